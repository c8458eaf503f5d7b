// The headless backend: virtual time, the idle script, and the loud end of a loop nobody ends.
#include "platform/os/clock.h"
#include "tests/platform/win_test_util.h"

namespace headless_backend_test_cases {

using namespace win;
using wintest::Count;
using wintest::MakeTop;

// Tests the headless backend through its effects on a message loop: windows are made, input comes
// from an idle script or a timer, and the clock is virtual. Waits end by a scripted event, by the
// script giving up, or by the time limit.
class HeadlessTest : public wintest::WinTest {};

TEST_F(HeadlessTest, StartsOnAVirtualClockAtZero) {
  EXPECT_TRUE(os::IsVirtualClock());
  EXPECT_LT(os::NowMilliseconds(), 5u);
  EXPECT_FALSE(GetBackend()->IsInteractive());
}

TEST_F(HeadlessTest, TheIdleScriptFeedsAWaitingLoop) {
  Hwnd w = MakeTop(0, 0, 100, 100);
  int step = 0;
  headless::SetIdleScript([&] {
    // The first call sees step 0 and queues a click; a later call returns false, which makes the
    // last wait fail instead of blocking.
    if (step++ == 0) {
      headless::Click(10, 10);
      return true;
    }
    return false;
  });
  // Drains what creating the window queued, so the wait below depends on the script.
  headless::RunUntilIdle();
  ASSERT_TRUE(WaitMessage());
  headless::RunUntilIdle();
  EXPECT_EQ(Count(w, WM_LBUTTONDOWN), 1);
  EXPECT_FALSE(WaitMessage());
}

TEST_F(HeadlessTest, AWaitThatRunsThroughTheTimeLimitStopsLoudly) {
  // The body runs in a child process, so its limit and timer never reach this one. The timer keeps
  // the loop fed and nothing posts WM_QUIT.
  EXPECT_DEATH(
      {
        headless::SetVirtualTimeLimit(10'000);
        Hwnd w = MakeTop(0, 0, 10, 10);
        SetTimer(w, 1, 1000, nullptr);
        Message m;
        while (GetMessage(&m, nullptr, 0, 0)) DispatchMessage(&m);
      },
      "nothing ends");
}

TEST_F(HeadlessTest, ClassNamesListTheBuiltInClassesThenTheRegisteredOnesInOrder) {
  // Sizes are compared with this snapshot, not with fixed counts: n, then n + 2, then n + 1.
  const std::vector<std::string> before = headless::ClassNames();
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(before.front(), "MDICLIENT");
  wintest::RegisterProbe("SecondProbe");
  wintest::RegisterProbe("ThirdProbe");
  std::vector<std::string> after = headless::ClassNames();
  ASSERT_EQ(after.size(), before.size() + 2);
  EXPECT_EQ(after[after.size() - 2], "SecondProbe");
  EXPECT_EQ(after.back(), "ThirdProbe");
  ASSERT_TRUE(UnregisterClass("SecondProbe", nullptr));
  after = headless::ClassNames();
  EXPECT_EQ(after.back(), "ThirdProbe");
  EXPECT_EQ(after.size(), before.size() + 1);
}

TEST_F(HeadlessTest, ScreenshotIsWritten) {
  MakeTop(0, 0, 10, 10);
  std::string path = std::string(TZ2_BINARY_DIR) + "/headless_backend_test.png";
  EXPECT_TRUE(headless::Screenshot(path));
}

}  // namespace headless_backend_test_cases
