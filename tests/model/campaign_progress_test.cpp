/*
 * Pins the layout and the range checks of the campaign progress record by writing through a
 * CampaignProgress handle and reading the raw block, or the other way round. The entry accessors
 * work on the entry last chosen with SelectEntry, 0 in a new handle, while flags take their own
 * index and the money needs no selection.
 */
#include "model/campaign_progress.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/field.h"

namespace campaign_progress_test_cases {

class CampaignProgressTest : public ::testing::Test {
 protected:
  uint8_t* Record() { return GetCampaignProgressBlock(); }
  // Eight header bytes, then 60 entries of 8 bytes: entry 59 starts at 480 and ends at 488, where
  // the flags begin.
  uint8_t* Entry(int e) { return Record() + 8 + e * 8; }
  std::vector<uint8_t> Snapshot() {
    return {Record(), Record() + GetGameBlockSize(BLOCK_CAMPAIGN_PROGRESS)};
  }
  GameBlocks blocks_;
};

TEST_F(CampaignProgressTest, FieldsRoundTripAtTheirOffsets) {
  CampaignProgress p;
  p.SetChapter(5);
  p.SetMode(2);
  p.SetMoney(-123456);
  EXPECT_EQ(Record()[0], 5);
  EXPECT_EQ(Record()[3], 2);
  EXPECT_EQ(model::GetS32(Record(), 4), -123456);
  EXPECT_EQ(p.GetChapter(), 5);
  EXPECT_EQ(p.GetMode(), 2);
  EXPECT_EQ(p.GetMoney(), -123456);
  // The free functions and the handle share one money field, so the handle sees the change without
  // a new selection.
  SetCampaignMoney(9000000);
  EXPECT_EQ(GetCampaignMoney(), 9000000);
  EXPECT_EQ(p.GetMoney(), 9000000);

  ASSERT_EQ(p.SelectEntry(59), 1);
  p.SetEntryChapter(4);
  p.SetEntryTurns(0xFFFF);
  p.SetEntryResult(1);
  p.SetEntryFlag(0x0102);
  EXPECT_EQ(model::GetU16(Entry(59), 0), 4);
  EXPECT_EQ(model::GetU16(Entry(59), 2), 0xFFFF);
  EXPECT_EQ(model::GetU16(Entry(59), 4), 1);
  EXPECT_EQ(model::GetU16(Entry(59), 6), 0x0102);
  EXPECT_EQ(p.GetEntryChapter(), 4);
  EXPECT_EQ(p.GetEntryTurns(), 0xFFFF);
  EXPECT_EQ(p.GetEntryResult(), 1);
  EXPECT_EQ(p.GetEntryFlag(), 0x0102);
  EXPECT_EQ(Record()[488], 0);  // the flags follow the last entry

  p.SetFlag(0, 3);
  p.SetFlag(254, 4);
  EXPECT_EQ(Record()[488], 3);
  EXPECT_EQ(Record()[742], 4);
  EXPECT_EQ(p.GetFlag(0), 3);
  EXPECT_EQ(p.GetFlag(254), 4);
}

TEST_F(CampaignProgressTest, SelectionStaysWithinTheSixtyEntries) {
  model::SetU16(Entry(7), 2, 12);
  CampaignProgress p;
  EXPECT_EQ(p.GetSelectedEntry(), 0);
  p.SelectEntry(7);
  for (int e : {60, 255, 0xFFFF, -1}) {
    EXPECT_EQ(p.SelectEntry(e), 0) << e;
    EXPECT_EQ(p.GetSelectedEntry(), 7);
    EXPECT_EQ(p.GetEntryTurns(), 12);
  }
}

TEST_F(CampaignProgressTest, FlagsOutsideTheTableAreNotWritten) {
  auto before = Snapshot();
  CampaignProgress p;
  // Unchecked, flag -1 would hit byte 487 in the last entry, so the whole block is compared and
  // not just the flags.
  p.SetFlag(255, 1);
  p.SetFlag(-1, 1);
  EXPECT_EQ(p.GetFlag(255), 0);
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(CampaignProgressTest, StageResults) {
  model::SetU16(Entry(0), 4, 1);
  model::SetU16(Entry(3), 4, 2);
  // The stored result comes back as it is, here 2, so callers must test for nonzero and not for 1.
  EXPECT_EQ(IsMapCleared(3), 2);
  EXPECT_EQ(IsMapCleared(4), 0);
  EXPECT_EQ(IsMapCleared(60), 1);  // beyond the table: entry 0's result
  CampaignProgress p;
  p.SelectEntry(4);
  EXPECT_EQ(p.GetEntryTurns(), 0);  // a stage never played
  EXPECT_EQ(p.GetEntryResult(), 0);
}

}  // namespace campaign_progress_test_cases
