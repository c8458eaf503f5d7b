#include "shell/app_timer.h"

#include <array>

#include "map/view_commands.h"
#include "media/game_palette.h"
#include "platform/os/clock.h"
#include "shell/messages.h"
#include "shell/options.h"
#include "tests/shell/shell_fixture.h"

namespace {

class TimerTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ResetPaletteCycleDirections();
  }
  GameBlocks blocks_;
};

struct CycleFixture {
  std::array<gdi::PaletteEntry, 8> animated{};
  std::array<gdi::RgbQuad, 256> table{};
  PaletteCycleColors colors() { return {animated.data(), table.data()}; }
};

TEST_F(TimerTest, GreenOfEntry64JoinsAtItsFloorThenClimbsAndFalls) {
  CycleFixture f;
  std::vector<int> seen;
  for (int i = 0; i < 12; ++i) {
    StepPaletteCycle(f.colors());
    seen.push_back(f.animated[0].green);
    EXPECT_EQ(f.table[64].green, f.animated[0].green) << "the colour table follows the entry";
  }
  std::vector<int> expected = {120, 130, 140, 150, 160, 170, 180, 190, 200, 200, 190, 180};
  EXPECT_EQ(seen, expected);
}

TEST_F(TimerTest, RedOfEntry65BouncesBetween120And250) {
  CycleFixture f;
  f.animated[1].red = 230;
  std::vector<int> seen;
  for (int i = 0; i < 5; ++i) {
    StepPaletteCycle(f.colors());
    seen.push_back(f.animated[1].red);
  }
  EXPECT_EQ(seen, (std::vector<int>{240, 250, 240, 230, 220}));
}

TEST_F(TimerTest, Entries70And71MoveHalfAPeriodApart) {
  CycleFixture f;
  f.animated[6] = {18, 44, 110, 0};
  f.animated[7] = {58, 84, 150, 0};
  int top70 = -1, top71 = -1;
  for (int i = 1; i <= 12; ++i) {
    StepPaletteCycle(f.colors());
    if (top70 < 0 && f.animated[6].red == 108) top70 = i;
    if (top71 < 0 && f.animated[7].red == 108) top71 = i;
  }
  EXPECT_EQ(top70, 9);
  EXPECT_EQ(top71, 5);
  EXPECT_EQ(f.animated[7].green, 134 - 10 * 7) << "falling with its own flag";
  EXPECT_EQ(f.table[71].blue, f.animated[7].blue);
}

TEST_F(TimerTest, ResetPaletteCyclePutsTheBlueGroupsBack) {
  GetAnimatedPaletteEntries()[6] = {1, 2, 3, 0};
  ResetPaletteCycle();
  EXPECT_EQ(GetAnimatedPaletteEntries()[6], (gdi::PaletteEntry{18, 44, 110, GetAnimatedPaletteEntries()[6].flags}));
  EXPECT_EQ(GetGameColorTable()[71].red, 58);
  EXPECT_EQ(GetGameColorTable()[71].green, 84);
  EXPECT_EQ(GetGameColorTable()[71].blue, 150);
}

TEST_F(TimerTest, MapAnimationTickWithoutBlinkingOnlyTicksTheView) {
  win::Hwnd view = MakeRecordingWindow();
  SetMapViewWindow(view);
  Options().SetBlinkEf(0);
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
    Recorded().clear();
    AppTimerProc(nullptr, win::WM_TIMER, c.id, 0);
    auto got = RecordedFor(c.to, c.msg);
    ASSERT_EQ(got.size(), 1u) << "timer " << c.id;
    EXPECT_EQ(got[0].wp, c.wp);
    EXPECT_EQ(Recorded().size(), 1u) << "only that window hears of timer " << c.id;
  }
  Recorded().clear();
  AppTimerProc(nullptr, win::WM_TIMER, 12345, 0);
  AppTimerProc(nullptr, win::WM_PAINT, TIMER_TOOLTIP, 0);
  EXPECT_TRUE(Recorded().empty()) << "other ids and other messages are ignored";
}

TEST_F(TimerTest, WaitTicksLastsItsRunsOnTheClock) {
  win::Hwnd frame = MakeRecordingWindow();
  SetFrameWindow(frame);
  uint64_t start = os::NowMilliseconds();
  WaitTicks(3);
  uint64_t took = os::NowMilliseconds() - start;
  EXPECT_GE(took, 4u * 16u);
  EXPECT_LT(took, 4u * 16u + 40u);
  EXPECT_FALSE(win::KillTimer(frame, TIMER_WAIT_TICK)) << "its tick timer is gone";
}

TEST_F(TimerTest, WaitTicksRestartsARunWhenTheFrameHearsFromOthers) {
  win::Hwnd frame = MakeRecordingWindow();
  SetFrameWindow(frame);
  // A message for the frame every 10 ms during the first 100 ms keeps the first run from ending.
  int sent = 0;
  win::SetTimer(frame, 77, 10, [](win::Hwnd h, win::Msg, uintptr_t, uint32_t) {
    win::PostMessage(h, win::WM_USER + 9, 0, 0);
  });
  win::SetTimer(frame, 78, 100, [](win::Hwnd h, win::Msg, uintptr_t, uint32_t) { win::KillTimer(h, 77); });
  uint64_t start = os::NowMilliseconds();
  WaitTicks(0);
  uint64_t took = os::NowMilliseconds() - start;
  EXPECT_GE(took, 100u + 16u);
  EXPECT_GT(RecordedFor(frame, win::WM_USER + 9).size(), 5u);
  (void)sent;
}

TEST_F(TimerTest, AQuitDuringAWaitEndsItAndIsPostedAgain) {
  SetFrameWindow(MakeRecordingWindow());
  win::PostQuitMessage(7);
  WaitTicks(1000);
  win::Message m;
  ASSERT_TRUE(win::PeekMessage(&m, nullptr, 0, 0, win::PM_REMOVE));
  EXPECT_EQ(m.message, win::WM_QUIT);
  EXPECT_EQ(m.wParam, 7u);
}

TEST_F(TimerTest, WaitTenthsPassesMoreThanItsTenths) {
  uint64_t start = os::NowMilliseconds();
  WaitTenths(3);
  EXPECT_GT(os::NowMilliseconds() - start, 300u);
}

TEST_F(TimerTest, TimerWrappers) {
  win::Hwnd w = MakeRecordingWindow();
  EXPECT_EQ(KillTimerIfAny(w, 0), 0u);
  uintptr_t timer = 0;
  EXPECT_NE(SetTimerOnce(timer, w, 5, 100, nullptr), 0u);
  EXPECT_EQ(SetTimerOnce(timer, w, 5, 100, nullptr), 0u) << "a timer already set is left alone";
  EXPECT_EQ(KillTimerIfAny(w, 5), 0u);
  EXPECT_EQ(KillTimerIfAny(w, 5), 5u) << "nothing left to kill";
  win::Hwnd gone = MakeRecordingWindow();
  EXPECT_EQ(DestroyWindowAndClear(gone), nullptr);
  EXPECT_EQ(gone, nullptr);
  EXPECT_EQ(ShowWindowIfAny(nullptr, win::SW_SHOW), 0);
  EXPECT_EQ(SendMessageIfAny(nullptr, win::WM_USER, 0, 0), 0);
}

}  // namespace
