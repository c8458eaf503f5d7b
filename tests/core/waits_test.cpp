/*
 * Measures the waits against the clock and checks the small timer and window wrappers. A tick wait
 * is made of short runs that start again when other messages reach the frame, and a quit ends it
 * at once but stays queued for the caller's loop.
 */
#include "core/waits.h"

#include "core/game_blocks.h"
#include "core/messages.h"
#include "platform/os/clock.h"
#include "realfight/win_wrappers.h"
#include "tests/support/shell_fixture.h"

namespace waits_test_cases {

class WaitTest : public ShellTest {
 protected:
  GameBlocks blocks_;
};

TEST_F(WaitTest, WaitTicksLastsItsRunsOnTheClock) {
  win::Hwnd frame = MakeRecordingWindow();
  SetFrameWindow(frame);
  uint64_t start = os::NowMilliseconds();
  WaitTicks(3);
  uint64_t took = os::NowMilliseconds() - start;
  // WaitTicks(n) lasts n + 1 runs of 16 ms, so 3 gives 64 ms, with 40 ms of slack above.
  EXPECT_GE(took, 4u * 16u);
  EXPECT_LT(took, 4u * 16u + 40u);
  EXPECT_FALSE(win::KillTimer(frame, TIMER_WAIT_TICK)) << "its tick timer is gone";
}

TEST_F(WaitTest, WaitTicksRestartsARunWhenTheFrameHearsFromOthers) {
  win::Hwnd frame = MakeRecordingWindow();
  SetFrameWindow(frame);
  // A message for the frame every 10 ms during the first 100 ms keeps the first run from ending.
  int sent = 0;
  // 10 ms is shorter than a run, so no run can finish until timer 78 stops the stream at 100 ms.
  // One quiet run must still follow, hence at least 116 ms.
  win::SetTimer(frame, 77, 10, [](win::Hwnd h, win::Msg, uintptr_t, uint32_t) {
    win::PostMessage(h, win::WM_USER + 9, 0, 0);
  });
  win::SetTimer(frame, 78, 100,
                [](win::Hwnd h, win::Msg, uintptr_t, uint32_t) { win::KillTimer(h, 77); });
  uint64_t start = os::NowMilliseconds();
  WaitTicks(0);
  uint64_t took = os::NowMilliseconds() - start;
  EXPECT_GE(took, 100u + 16u);
  EXPECT_GT(RecordedFor(frame, win::WM_USER + 9).size(), 5u);
  (void)sent;
}

TEST_F(WaitTest, AQuitDuringAWaitEndsItAndIsPostedAgain) {
  SetFrameWindow(MakeRecordingWindow());
  win::PostQuitMessage(7);
  // Without the quit this would last about 16 seconds (1001 x 16 ms).
  WaitTicks(1000);
  win::Message m;
  ASSERT_TRUE(win::PeekMessage(&m, nullptr, 0, 0, win::PM_REMOVE));
  EXPECT_EQ(m.message, win::WM_QUIT);
  EXPECT_EQ(m.wParam, 7u);
}

TEST_F(WaitTest, WaitTenthsPassesMoreThanItsTenths) {
  uint64_t start = os::NowMilliseconds();
  WaitTenths(3);
  EXPECT_GT(os::NowMilliseconds() - start, 300u);
}

TEST_F(WaitTest, TimerWrappers) {
  win::Hwnd w = MakeRecordingWindow();
  // The result is the id left unkilled: 0 for no timer or a successful kill, the id itself when
  // the kill fails.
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

}  // namespace waits_test_cases
