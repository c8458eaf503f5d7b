// The info windows' small services: placing a window over another, the hit codes that drag and
// resize a window without a caption, copying the picture to the window, the three deferred
// actions on window timers and the blinking rectangle.
#include <gtest/gtest.h>

#include <vector>

#include "helper_world.h"
#include "platform/win/dialog.h"
#include "ui/blink.h"
#include "ui/blink_probe.h"
#include "ui/center_window.h"
#include "ui/deferred_actions.h"
#include "ui/picture_window.h"

namespace box_test {
namespace info_helpers_test_cases {

class InfoHelpersTest : public HelperWorld {
 protected:
  void SetUp() override {
    HelperWorld::SetUp();
    canvas_ = MakeCanvas(120, 80, 40);
    record_.canvas = canvas_.get();
    window_ = OpenPictureWindow(50, 40, &record_);
  }
  std::unique_ptr<DibPicture> canvas_;
  PictureWindowRecord record_;
  win::Hwnd window_ = nullptr;
};

// ---- Placement and hit codes ----------------------------------------------------------------

win::Hwnd TopWindow(int x, int y, int w, int h) {
  return win::CreateWindow("BoxTestHost", "", win::WS_POPUP | win::WS_VISIBLE, x, y, w, h, nullptr,
                           nullptr, nullptr, nullptr);
}

TEST_F(InfoHelpersTest, CenterWindowOnPlacesByModeAndClampsNegativeOffsets) {
  const int cap = win::GetSystemMetrics(win::SM_CYCAPTION),
            menu = win::GetSystemMetrics(win::SM_CYMENU);
  const int fx = win::GetSystemMetrics(win::SM_CXFRAME),
            fy = win::GetSystemMetrics(win::SM_CYFRAME);
  struct Case {
    int mode;
    int bw, bh;
    win::Point want;
  };
  // A is 300 x 200 at (100, 50).
  const Case cases[] = {
      {1, 100, 60, {200, 120}},
      {1, 400, 260, {100, 50}},  // B larger than A: both offsets clamp to 0
      {2, 100, 60, {100, 70}},
      {3, 100, 60, {200, 120 + cap / 2 + menu / 2}},
      {4, 100, 60, {100 - fx, 70 - cap - menu - fy}},
      {5, 100, 60, {7, 9}},  // moves nothing
      {0, 100, 60, {7, 9}},
  };
  const win::Hwnd a = TopWindow(100, 50, 300, 200);
  for (const Case& c : cases) {
    const win::Hwnd b = TopWindow(7, 9, c.bw, c.bh);
    CenterWindowOn(a, b, c.mode);
    const win::Rect r = DesktopRectOf(b);
    EXPECT_EQ(r.left, c.want.x) << c.mode;
    EXPECT_EQ(r.top, c.want.y) << c.mode;
    EXPECT_EQ(r.right - r.left, c.bw) << c.mode;
    win::DestroyWindow(b);
  }
}

intptr_t CaptionDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam, win::LParam lp) {
  if (msg == win::WM_INITDIALOG) return 1;
  if (msg == win::WM_NCHITTEST) return DialogCaptionHitTest(dialog, lp, win::Rect{10, 10, 40, 30});
  return 0;
}

TEST_F(InfoHelpersTest, DialogCaptionHitTestDragsByEveryPointOutsideItsRectangle) {
  win::DialogTemplate t;
  t.style = win::WS_POPUP | win::WS_VISIBLE;
  t.cx = 80;
  t.cy = 40;
  const win::Hwnd dialog = win::CreateDialogIndirectParam(nullptr, t, host_, CaptionDialogProc, 0);
  ASSERT_NE(dialog, nullptr);
  win::SetWindowPos(dialog, win::HWND_TOP, 200, 100, 0, 0, win::SWP_NOSIZE);
  struct Case {
    int x, y;
    int answer;
  };
  const Case cases[] = {{10, 10, 0}, {39, 29, 0}, {25, 20, 0}, {40, 20, 1},
                        {25, 30, 1}, {9, 20, 1},  {60, 35, 1}};
  for (const Case& c : cases) {
    win::SetWindowLong(dialog, win::DWL_MSGRESULT, 0);
    const win::Point p = OnDesktop(dialog, c.x, c.y);
    EXPECT_EQ(DialogCaptionHitTest(dialog, win::MakeLParam(p.x, p.y), win::Rect{10, 10, 40, 30}),
              c.answer)
        << c.x << ", " << c.y;
    EXPECT_EQ(win::GetWindowLong(dialog, win::DWL_MSGRESULT), c.answer == 1 ? win::HTCAPTION : 0)
        << c.x << ", " << c.y;
  }
  win::DestroyWindow(dialog);
}

TEST_F(InfoHelpersTest, HitTestResizeBorderAnswersTheBandsItsFlagsSwitchOn) {
  const int cx = win::GetSystemMetrics(win::SM_CXFRAME),
            cy = win::GetSystemMetrics(win::SM_CYFRAME);
  const win::Hwnd w = TopWindow(100, 100, 200, 150);  // (100, 100)-(300, 250)
  const int mx = 200, my = 175;
  struct Case {
    int flags, x, y;
    win::LResult hit;
  };
  const Case cases[] = {
      {4, mx, my, win::HTCLIENT},
      {0, mx, my, win::HTCAPTION},
      {3, 101, 101, win::HTTOPLEFT},
      {1, 101, my, win::HTCAPTION},  // the left edge does not resize without bit 1
      {2, 101, my, win::HTLEFT},
      {2, 100, my, win::HTCAPTION},  // the outermost column belongs to no band
      {2, 100 + cx, my, win::HTLEFT},
      {2, 101 + cx, my, win::HTCAPTION},
      {2, 300 - cx, my, win::HTRIGHT},
      {2, 299, my, win::HTRIGHT},
      {2, 300, my, win::HTCAPTION},
      {2, 299, 101, win::HTTOPRIGHT},
      {2, 101, 249, win::HTBOTTOMLEFT},
      {2, 299, 250 - cy, win::HTBOTTOMRIGHT},
      {1, mx, 101, win::HTTOP},
      {1, mx, 100 + cy, win::HTTOP},
      {1, mx, 100, win::HTCAPTION},
      {1, mx, 249, win::HTBOTTOM},
      {5, mx, 250 - cy - 1, win::HTCLIENT},
      {1, 101, 101, win::HTTOP},  // the corner is the top edge while the sides do not resize
  };
  for (const Case& c : cases)
    EXPECT_EQ(HitTestResizeBorder(w, win::MakeLParam(c.x, c.y), c.flags), c.hit)
        << "flags " << c.flags << " at " << c.x << ", " << c.y;
  win::DestroyWindow(w);
}

TEST_F(InfoHelpersTest, CopyPictureToWindowShowsTheWholePictureAtTheClientOrigin) {
  for (int y = 0; y < 80; ++y) *canvas_->GetPixelAddress(0, y) = 120;
  *canvas_->GetPixelAddress(119, 79) = 200;
  CopyPictureToWindow(window_, canvas_.get());
  EXPECT_EQ(ShownAt(window_, 0, 0), ColorOf(120));
  EXPECT_EQ(ShownAt(window_, 0, 79), ColorOf(120));
  EXPECT_EQ(ShownAt(window_, 60, 40), ColorOf(40));
  EXPECT_EQ(ShownAt(window_, 119, 79), ColorOf(200));
  CopyPictureToWindow(window_, nullptr);  // nothing to show: nothing happens
}

// ---- Deferred actions -----------------------------------------------------------------------

TEST_F(InfoHelpersTest, StartAutoCloseClosesAfterItsPeriodAndAtOnceWhenAskedAgain) {
  EXPECT_EQ(StartAutoClose(window_, 0), 0);
  win::headless::RunFor(499);
  EXPECT_EQ(record_.closes, 0);
  win::headless::RunFor(1);
  EXPECT_EQ(record_.closes, 1);
  win::headless::RunFor(2000);
  EXPECT_EQ(record_.closes, 1);  // one shot

  EXPECT_EQ(StartAutoClose(window_, 300), 0);
  EXPECT_EQ(StartAutoClose(window_, 300), 1);  // WM_CLOSE sent at once, not posted
  EXPECT_EQ(record_.closes, 2);
  win::headless::RunFor(1000);
  EXPECT_EQ(record_.closes, 2);
  EXPECT_EQ(StartAutoClose(window_, 300), 0);  // forgotten after the close
}

TEST_F(InfoHelpersTest, ADeferredCloseAndARedrawReplaceEachOther) {
  // The redraw asked for later wins: the window is redrawn and stays open...
  StartAutoClose(window_, 0);
  InvalidateDelayed(window_, 0, 10, 20, 30, 40);
  win::headless::RunFor(199);
  EXPECT_TRUE(record_.paints.empty());
  win::headless::RunFor(1);
  ASSERT_EQ(record_.paints.size(), 1u);
  EXPECT_EQ(record_.paints[0], (win::Rect{10, 20, 30, 40}));
  win::headless::RunFor(1000);
  EXPECT_EQ(record_.closes, 0);
  EXPECT_EQ(record_.paints.size(), 1u);
  // ... while still remembered as the window to close: a later close request closes it at once.
  EXPECT_EQ(StartAutoClose(window_, 0), 1);
  EXPECT_EQ(record_.closes, 1);

  // The close asked for later wins over a waiting redraw.
  record_.paints.clear();
  InvalidateDelayed(window_, 0, 10, 20, 30, 40);
  EXPECT_EQ(StartAutoClose(window_, 0), 0);
  win::headless::RunFor(1000);
  EXPECT_EQ(record_.closes, 2);
  EXPECT_TRUE(record_.paints.empty());
}

TEST_F(InfoHelpersTest, InvalidateDelayedWithTopMinusOneRedrawsTheWholeWindow) {
  InvalidateDelayed(window_, 50, 0, -1, 0, 0);
  win::headless::RunFor(60);
  ASSERT_EQ(record_.paints.size(), 1u);
  EXPECT_EQ(record_.paints[0], (win::Rect{0, 0, 120, 80}));
}

TEST_F(InfoHelpersTest, PostMessageDelayedDeliversAWaitingPostAtOnceBeforeWaitingForTheNext) {
  constexpr win::Msg kFirst = win::WM_USER + 500, kSecond = win::WM_USER + 501;
  PictureWindowRecord other_record;
  other_record.canvas = canvas_.get();
  const win::Hwnd other = OpenPictureWindow(300, 40, &other_record);
  PostMessageDelayed(window_, 0, kFirst, 1, 2);
  win::headless::RunFor(100);
  EXPECT_TRUE(record_.messages.empty());
  PostMessageDelayed(other, 300, kSecond, 3, 4);
  win::headless::RunUntilIdle();
  EXPECT_EQ(record_.messages, std::vector<win::Msg>{kFirst});  // at once, and its timer is gone
  EXPECT_TRUE(other_record.messages.empty());
  win::headless::RunFor(250);
  EXPECT_TRUE(other_record.messages.empty());
  win::headless::RunFor(100);
  EXPECT_EQ(other_record.messages, std::vector<win::Msg>{kSecond});
  win::headless::RunFor(2000);
  EXPECT_EQ(record_.messages.size(), 1u);
  EXPECT_EQ(other_record.messages.size(), 1u);
}

TEST_F(InfoHelpersTest, ACancelledPostPostsNothingEvenWhenItsTimerIsLeftRunning) {
  PostMessageDelayed(window_, 100, win::WM_USER + 500, 0, 0);
  CancelDelayedPost();
  win::headless::RunFor(500);
  EXPECT_TRUE(record_.messages.empty());
  EXPECT_FALSE(win::KillTimer(window_, TIMER_DELAYED_POST));  // its timer went with its tick
}

// ---- The blinking rectangle ----------------------------------------------------------------

class BlinkTest : public InfoHelpersTest {
 protected:
  void SetUp() override {
    InfoHelpersTest::SetUp();
    alternate_ = MakeCanvas(120, 80, 180);
    for (int y = 10; y < 30; ++y)
      for (int x = 20; x < 60; ++x) *canvas_->GetPixelAddress(x, y) = 90;
  }
  std::unique_ptr<DibPicture> alternate_;
};

TEST_F(BlinkTest, TheFirstTickShowsTheTargetsOwnPixelsTheSecondTheAlternates) {
  ASSERT_EQ(GetBlinkPhase(), 0);
  StartBlink(window_, 0, 20, 10, 60, 30, canvas_.get(), alternate_.get());
  *canvas_->GetPixelAddress(30, 15) =
      7;  // drawn over after the start: the blink puts its copy back
  win::headless::RunFor(500);
  EXPECT_EQ(IndexAt(canvas_.get(), 30, 15), 90);
  EXPECT_EQ(GetBlinkPhase(), 1);
  ASSERT_EQ(record_.paints.size(), 1u);
  EXPECT_EQ(record_.paints[0], (win::Rect{20, 10, 60, 30}));
  EXPECT_EQ(ShownAt(window_, 30, 15), ColorOf(90));
  win::headless::RunFor(500);
  EXPECT_EQ(IndexAt(canvas_.get(), 30, 15), 180);
  EXPECT_EQ(IndexAt(canvas_.get(), 59, 29), 180);
  EXPECT_EQ(IndexAt(canvas_.get(), 60, 29), 40);  // outside the rectangle
  EXPECT_EQ(ShownAt(window_, 30, 15), ColorOf(180));
  EXPECT_EQ(GetBlinkPhase(), 0);
  win::headless::RunFor(500);
  EXPECT_EQ(IndexAt(canvas_.get(), 30, 15), 90);

  // Stopping leaves the target as the last tick left it and keeps the phase.
  StopBlink(window_);
  EXPECT_FALSE(win::KillTimer(window_, TIMER_BLINK));
  win::headless::RunFor(2000);
  EXPECT_EQ(IndexAt(canvas_.get(), 30, 15), 90);
  EXPECT_EQ(GetBlinkPhase(), 1);
  StopBlink(window_);  // no blink: nothing
  StartBlink(window_, 100, 20, 10, 60, 30, canvas_.get(), alternate_.get());
  win::headless::RunFor(100);
  EXPECT_EQ(IndexAt(canvas_.get(), 30, 15), 180);  // phase 1 first, as the last blink left it
  StopBlink(window_);
}

TEST_F(BlinkTest, StartingASecondBlinkStopsTheFirstOnItsOwnWindow) {
  auto second_canvas = MakeCanvas(120, 80, 40);
  PictureWindowRecord second_record;
  second_record.canvas = second_canvas.get();
  const win::Hwnd second = OpenPictureWindow(300, 40, &second_record);
  StartBlink(window_, 100, 20, 10, 60, 30, canvas_.get(), alternate_.get());
  win::headless::RunFor(100);
  StartBlink(second, 100, 0, 0, 10, 10, second_canvas.get(), alternate_.get());
  EXPECT_FALSE(win::KillTimer(window_, TIMER_BLINK));  // the first window's timer is gone
  record_.paints.clear();
  win::headless::RunFor(1000);
  EXPECT_TRUE(record_.paints.empty());
  EXPECT_EQ(second_record.paints.size(), 10u);
  EXPECT_EQ(IndexAt(canvas_.get(), 30, 15), 90);  // the first target as its one tick left it
  EXPECT_EQ(IndexAt(canvas_.get(), 5, 5), 40);
  StopBlink(second);
}

}  // namespace info_helpers_test_cases
}  // namespace box_test
