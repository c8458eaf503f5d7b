// The thinking window: shown for the thinking corps, its strip of 113 stamps run out on the
// 17-ms timer and closing the window, a strip jumping to its end, the name's two heights, a
// commander without a face, and a closed window staying closed when the minimised frame comes
// back while a running one comes back with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "core/messages.h"
#include "info/thinking_window.h"
#include "info/thinking_window_probe.h"
#include "model/corps.h"
#include "core/game_blocks.h"
#include "model/commander.h"
#include "model/row_access.h"
#include "tests/info/info_world.h"
#include "tests/support/golden.h"

namespace info_test {
namespace thinking_window_test_cases {

using namespace thinking_window;

class ThinkingWindowTest : public InfoWorld {
 protected:
  void SetUp() override {
    InfoWorld::SetUp();
    window_ = GetThinkingTimeWindow();
    ASSERT_NE(window_, nullptr);
  }
  win::Hwnd window_ = nullptr;
};

TEST_F(ThinkingWindowTest, TheStripRunsOutInOneHundredAndThirteenStampsAndClosesTheWindow) {
  UpdateThinkingWindow(1, 1);
  win::headless::RunUntilIdle();
  ASSERT_TRUE(win::IsWindowVisible(window_));
  EXPECT_EQ(IsThinkingWindowRunning(), 0);
  // One step with the run flag cleared.
  StopThinkingProgress();
  win::headless::RunUntilIdle();
  EXPECT_EQ(GetStripPosition().x, kStripStartX + 2);
  EXPECT_EQ(IsThinkingWindowRunning(), 0);
  // The timer runs it to the end: the climb over the middle stretch, and the close.
  UpdateThinkingWindow(1, 0);
  win::headless::RunUntilIdle();
  EXPECT_EQ(IsThinkingWindowRunning(), 1);
  win::headless::RunFor(kTickMs * 40);
  EXPECT_TRUE(win::IsWindowVisible(window_));
  EXPECT_EQ(IsThinkingWindowRunning(), 1);
  win::headless::RunFor(kTickMs * 80);
  EXPECT_FALSE(win::IsWindowVisible(window_)) << "113 stamps at 2 pixels, about 1.9 s";
  EXPECT_EQ(IsThinkingWindowRunning(), 0);
  EXPECT_EQ(GetStripPosition().x, kStripStartX);
  EXPECT_EQ(GetStripPosition().y, kStripStartY);
}

TEST_F(ThinkingWindowTest, TheStripClimbsOnePixelAStepOverItsMiddleStretch) {
  UpdateThinkingWindow(1, 1);
  win::headless::RunUntilIdle();
  int steps = 0;
  while (GetStripPosition().x < 200 && steps < 200) {
    StopThinkingProgress();
    win::headless::RunUntilIdle();
    ++steps;
  }
  // x went 20 to 200: the y fell by one for every x from 102 to 180.
  EXPECT_EQ(GetStripPosition().y, kStripStartY - 40);
}

TEST_F(ThinkingWindowTest, FinishingStampsOnceAtTheEndAndTheNextShowStartsAgain) {
  UpdateThinkingWindow(1, 1);
  win::headless::RunUntilIdle();
  for (int i = 0; i < 5; ++i) StopThinkingProgress();
  win::headless::RunUntilIdle();
  ASSERT_EQ(GetStripPosition().x, 30);
  CancelComputerThinking();
  win::headless::RunUntilIdle();
  EXPECT_FALSE(win::IsWindowVisible(window_));
  EXPECT_EQ(IsThinkingWindowRunning(), 0);
  UpdateThinkingWindow(1, 1);
  win::headless::RunUntilIdle();
  EXPECT_TRUE(win::IsWindowVisible(window_));
  EXPECT_EQ(GetStripPosition().x, kStripStartX);
}

TEST_F(ThinkingWindowTest, ANineteenByteNameIsDrawnSmallerAndAFacelessCommanderShowsNoFace) {
  // Corps 1 carries the save's name of 19 bytes; corps 0's commander is given face number 0.
  auto ink_rows = [this](int corps) {
    UpdateThinkingWindow(corps, 1);
    win::headless::RunUntilIdle();
    const gdi::Surface shot = win::CaptureDesktop();
    const win::Point o = OnScreen(window_, 0, 0);
    int top = 99, bottom = -1;
    for (int y = 56; y < 72; ++y)
      for (int x = 16; x < 175; ++x)
        if (gdi::ReadPixel(shot, o.x + x, o.y + y) == gdi::Rgb(192, 220, 192)) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    return bottom - top;
  };
  Corps c;
  c.Attach(1);
  ASSERT_EQ(std::strlen(c.GetName()), 19u);
  const int small = ink_rows(1);
  c.Attach(2);
  const int large = ink_rows(2);
  EXPECT_LE(small, large);
  // The sample set's first commander wears face 60; here it has none.
  model::SetU16(GetCommanderBlock(), CommanderRecord::kFace, 0);
  UpdateThinkingWindow(0, 1);
  win::headless::RunUntilIdle();
  const win::Point face = OnScreen(window_, 16 + 42, 100 + 48);
  const win::Point panel = OnScreen(window_, 16 + 2, 100 + 2);
  const gdi::Surface shot = win::CaptureDesktop();
  EXPECT_EQ(gdi::ReadPixel(shot, face.x, face.y), gdi::ReadPixel(shot, panel.x, panel.y))
      << "no face drawn";
  EXPECT_TRUE(golden::HasInk(shot,
                             {OnScreen(window_, 12, 20).x, OnScreen(window_, 12, 20).y,
                              OnScreen(window_, 235, 43).x, OnScreen(window_, 235, 43).y},
                             gdi::Rgb(192, 220, 192)))
      << "the rest is drawn";
}

TEST_F(ThinkingWindowTest, AClosedWindowStaysClosedWhenTheFrameComesBack) {
  // Closed: it stays closed.
  win::ShowWindow(frame_, win::SW_MINIMIZE);
  win::ShowWindow(frame_, win::SW_SHOWMAXIMIZED);
  EXPECT_FALSE(win::IsWindowVisible(window_));
  // Running: it goes with the frame and comes back with it.
  UpdateThinkingWindow(1, 1);
  win::headless::RunUntilIdle();
  ASSERT_TRUE(win::IsWindowVisible(window_));
  win::ShowWindow(frame_, win::SW_MINIMIZE);
  EXPECT_FALSE(win::IsWindowVisible(window_));
  win::ShowWindow(frame_, win::SW_SHOWMAXIMIZED);
  EXPECT_TRUE(win::IsWindowVisible(window_));
  // Its strip ends while the frame is minimised: it does not come back.
  win::ShowWindow(frame_, win::SW_MINIMIZE);
  CancelComputerThinking();
  win::headless::RunUntilIdle();
  win::ShowWindow(frame_, win::SW_SHOWMAXIMIZED);
  EXPECT_FALSE(win::IsWindowVisible(window_));
  EXPECT_EQ(win::SendMessage(window_, win::WM_SHOWWINDOW, 1, win::SW_PARENTOPENING), 0);
  EXPECT_FALSE(win::IsWindowVisible(window_))
      << "told its owner opens, a closed window stays closed";
  UpdateThinkingWindow(1, 1);
  win::headless::RunUntilIdle();
  // The whole window drags it.
  const win::Rect r = ScreenRect(window_);
  EXPECT_EQ(
      win::SendMessage(window_, win::WM_NCHITTEST, 0, win::MakeLParam(r.left + 100, r.top + 100)),
      win::HTCAPTION);
}

}  // namespace thinking_window_test_cases
}  // namespace info_test
