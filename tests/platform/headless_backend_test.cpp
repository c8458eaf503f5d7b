// The headless backend: virtual time, the idle script, and the loud end of a loop nobody ends.
#include "platform/os/clock.h"
#include "tests/platform/win_test_util.h"

namespace {

using namespace win;
using wintest::Count;
using wintest::MakeTop;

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
    if (step++ == 0) {
      headless::Click(10, 10);
      return true;
    }
    return false;
  });
  headless::RunUntilIdle();
  ASSERT_TRUE(WaitMessage());
  headless::RunUntilIdle();
  EXPECT_EQ(Count(w, WM_LBUTTONDOWN), 1);
  EXPECT_FALSE(WaitMessage());
}

TEST_F(HeadlessTest, AWaitThatRunsThroughTheTimeLimitStopsLoudly) {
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

TEST_F(HeadlessTest, ScreenshotIsWritten) {
  MakeTop(0, 0, 10, 10);
  std::string path = std::string(TZ2_BINARY_DIR) + "/headless_backend_test.png";
  EXPECT_TRUE(headless::Screenshot(path));
}

}  // namespace
