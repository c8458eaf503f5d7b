/*
 * Calls AppTimerProc directly with a timer id and checks which window messages come out. Recording
 * windows stand in for the real targets, so each test registers its own before the tick. With
 * blinking off, the map tick reaches the view during the call; with blinking on, it waits in the
 * queue until the message loop runs.
 */
#include "shell/app_timer.h"

#include "core/game_blocks.h"
#include "core/messages.h"
#include "core/options.h"
#include "map/view_commands.h"
#include "media/game_palette.h"
#include "media/palette_cycle.h"
#include "platform/os/clock.h"
#include "tests/support/shell_fixture.h"

namespace app_timer_test_cases {

class TimerTest : public ShellTest {
 protected:
  GameBlocks blocks_;
};

TEST_F(TimerTest, MapAnimationTickWithoutBlinkingOnlyTicksTheView) {
  win::Hwnd view = MakeRecordingWindow();
  SetMapViewWindow(view);
  Options().SetBlinkEf(0);
  // Copied by value: GetGameColorTable() returns a pointer, and reading through it only after the
  // tick would compare the table with itself.
  std::array<gdi::RgbQuad, 256> before;
  std::copy(GetGameColorTable(), GetGameColorTable() + 256, before.begin());
  AppTimerProc(nullptr, win::WM_TIMER, TIMER_MAP_ANIMATION, 0);
  auto cmds = RecordedFor(view, UM_VIEW_COMMAND);
  ASSERT_EQ(cmds.size(), 1u) << "sent, not posted";
  EXPECT_EQ(cmds[0].wp, VIEWCMD_TICK);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), GetGameColorTable()));
}

TEST_F(TimerTest, MapAnimationTickWithBlinkingPostsTheCycledColours) {
  win::Hwnd view = MakeRecordingWindow();
  SetMapViewWindow(view);
  Options().SetBlinkEf(1);
  uint8_t green_before = GetAnimatedPaletteEntries()[0].green;
  AppTimerProc(nullptr, win::WM_TIMER, TIMER_MAP_ANIMATION, 0);
  EXPECT_TRUE(RecordedFor(view, UM_VIEW_COMMAND).empty()) << "posted, so not there yet";
  win::headless::RunUntilIdle();
  auto cmds = RecordedFor(view, UM_VIEW_COMMAND);
  ASSERT_EQ(cmds.size(), 1u);
  EXPECT_EQ(cmds[0].wp, VIEWCMD_PALETTE_FRAME);
  // Compared by address: the message carries a pointer to the entries, not a copy of the colours.
  EXPECT_EQ(cmds[0].lp, reinterpret_cast<win::LParam>(GetAnimatedPaletteEntries()));
  EXPECT_NE(GetAnimatedPaletteEntries()[0].green, green_before);
}

TEST_F(TimerTest, TimerIdsBecomeMessagesToTheirWindows) {
  win::Hwnd land = MakeRecordingWindow(), tip = MakeRecordingWindow(), bk = MakeRecordingWindow();
  SetLandFormWindow(land);
  SetToolTipWindow(tip);
  SetBkWindow(bk);
  struct Case {
    uintptr_t id;
    win::Hwnd to;
    win::Msg msg;
    win::WParam wp;
  } cases[] = {
      {TIMER_LANDFORM_BLINK, land, UM_LANDFORM_BLINK, 0},
      {TIMER_TOOLTIP, tip, UM_TOOLTIP, 4},
      {TIMER_BK_ANIMATION, bk, UM_BK_ANIMATE, 0},
  };
  for (const Case& c : cases) {
    // Keeps the total below to this timer alone; without it the second pass would count 2
    // messages, not 1.
    Recorded().clear();
    AppTimerProc(nullptr, win::WM_TIMER, c.id, 0);
    auto got = RecordedFor(c.to, c.msg);
    ASSERT_EQ(got.size(), 1u) << "timer " << c.id;
    EXPECT_EQ(got[0].wp, c.wp);
    EXPECT_EQ(Recorded().size(), 1u) << "only that window hears of timer " << c.id;
  }
  Recorded().clear();
  AppTimerProc(nullptr, win::WM_TIMER, 12345, 0);
  // A known id under the wrong message, so the id alone must not be enough.
  AppTimerProc(nullptr, win::WM_PAINT, TIMER_TOOLTIP, 0);
  EXPECT_TRUE(Recorded().empty()) << "other ids and other messages are ignored";
}

}  // namespace app_timer_test_cases
