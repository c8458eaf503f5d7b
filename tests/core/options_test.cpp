/*
 * Checks that Options reads and writes single bytes of one shared 30-byte block, available while a
 * GameBlocks is alive. What one Options object sets, a fresh one reads back, so the state lies in
 * the block and not in the object. Per-view settings add the view index to a base byte, and
 * SwitchBgm changes the same option that GetBgm reads.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/game_blocks.h"
#include "core/options.h"

namespace options_test_cases {

TEST(Options, SetLandFormChangesItsByteOnly) {
  GameBlocks blocks;
  std::vector<uint8_t> before(GetOptionsBlock(), GetOptionsBlock() + kOptionCount);
  Options opt;
  opt.SetLandForm(1, 1);
  // The value comes first and the view second: view 1 lands at 17 + 1 = 18, and each other byte
  // must match the snapshot.
  for (int i = 0; i < kOptionCount; ++i)
    EXPECT_EQ(GetOptionsBlock()[i], i == 18 ? 1 : before[i]) << i;
  EXPECT_EQ(Options().GetLandForm(1), 1);
  EXPECT_EQ(Options().GetLandForm(0), 0);
}

TEST(Options, AccessorsReachTheirBytes) {
  GameBlocks blocks;
  Options opt;
  struct Case {
    int byte;
    void (Options::*set)(int);
    int (Options::*get)() const;
  } cases[] = {{0, &Options::SetBgm, &Options::GetBgm},
               {1, &Options::SetSw, &Options::GetSw},
               {2, &Options::SetVoice, &Options::GetVoice},
               {12, &Options::SetEnemy, &Options::GetEnemy},
               {14, &Options::SetDockIngWnd, &Options::GetDockIngWnd},
               {26, &Options::SetPaperNum, &Options::GetPaperNum},
               {28, &Options::SetSysAnm, &Options::GetSysAnm},
               {29, &Options::SetThink, &Options::GetThink}};
  for (const Case& c : cases) {
    // With the block cleared, a 7 at the expected byte can only come from this case's setter.
    std::memset(GetOptionsBlock(), 0, kOptionCount);
    (opt.*c.set)(7);
    EXPECT_EQ(GetOptionsBlock()[c.byte], 7) << c.byte;
    EXPECT_EQ((opt.*c.get)(), 7) << c.byte;
  }
  opt.SetTroop(5, 0);
  opt.SetCondition(6, 1);
  EXPECT_EQ(GetOptionsBlock()[21], 5);
  EXPECT_EQ(GetOptionsBlock()[24], 6);
}

TEST(Options, ViewIndexesPastTheTwoViewsStayInsideTheRecord) {
  GameBlocks blocks;
  Options opt;
  opt.SetCondition(9, 255);  // 23 + 255 would be far past the 30 bytes
  opt.SetLandForm(9, 13);    // 17 + 13 = 30, one past the end
  EXPECT_EQ(opt.GetCondition(255), 0);
  for (int i = 0; i < kOptionCount; ++i) EXPECT_EQ(GetOptionsBlock()[i], 0) << i;
}

TEST(Options, SwitchBgmKeepsTheSwitchAndTheOption) {
  GameBlocks blocks;
  SwitchBgm(1, 0);
  EXPECT_EQ(Options().GetBgm(), 0);
  EXPECT_EQ(SwitchBgm(0, 1), 0);  // change 0 only answers
  EXPECT_EQ(SwitchBgm(0, 99), 0);
  // A nonzero value is stored as 1, so 5 reads back as 1.
  EXPECT_EQ(SwitchBgm(1, 5), 1);
  EXPECT_EQ(Options().GetBgm(), 1);
  EXPECT_EQ(SwitchBgm(0, 0), 1);
}

// No GameBlocks is alive here, so the setter drops its value and the getter falls back to 0.
TEST(Options, WithoutTheBlockNothingIsTouched) {
  Options opt;
  opt.SetBgm(1);
  EXPECT_EQ(opt.GetBgm(), 0);
}

}  // namespace options_test_cases
