// The framed map window: its hit-test zones and the move and size loops they start inside the
// MDI client, the bars and their texts at every width threshold, the funds' colours, the two
// buttons of the title strip and the largest size at small hexes.
#include <gtest/gtest.h>

#include "map/view_frame_window.h"
#include "model/country.h"
#include "tests/map/map_world.h"
#include "tests/support/golden.h"

namespace view_frame_test_cases {

// Drives the framed map window with hit-test messages, mouse drags, clicks and resizes, and checks
// its rectangle or the ink colours in a capture of the desktop. Positions are written relative to
// the window and turned into desktop coordinates before use, because the mouse and the capture
// both work there. A change shows in the capture only once it has been painted, so the tests that
// read pixels let the message queue run idle first.
constexpr gdi::ColorRef kWhiteInk = gdi::Rgb(255, 255, 255);
constexpr gdi::ColorRef kRedInk = gdi::Rgb(255, 0, 0);
constexpr gdi::ColorRef kYellowInk = gdi::Rgb(255, 255, 0);

class ViewFrameTest : public map_test::MapWorld {
 protected:
  void Open() {
    OpenMap();
    FillClient();
  }
  win::Rect WindowRect() {
    win::Rect r;
    win::GetWindowRect(view_, &r);
    return r;
  }
  // A rectangle of the framed window's client area on the desktop.
  gdi::Rect OnDesktop(int x, int y, int w, int h) {
    const win::Point p = OnScreen(view_, x, y);
    return gdi::Rect{p.x, p.y, p.x + w, p.y + h};
  }
  void Resize(int w, int h) {
    win::MoveWindow(view_, 0, 0, w, h, true);
    win::headless::RunUntilIdle();
  }
};

TEST_F(ViewFrameTest, TheHitTestZones) {
  Open();
  Resize(700, 500);
  const win::Rect r = WindowRect();
  const int L = r.left, T = r.top, R = r.right, B = r.bottom;
  struct Case {
    int x, y;
    win::LResult zone;
  };
  // The left border includes pixel 8, but neither 9 nor the outermost pixel 0. Going down at L +
  // 100, the answer passes from HTTOP at 4 to HTCAPTION at 15 and back to client at 21. Corners
  // reach further in than the borders: (L + 31, T + 51) still sizes from the top left. R - 20 and
  // R - 50 are the two buttons, which answer as client so that a press on them arrives as a client
  // mouse message and does not start a move.
  const Case cases[] = {
      {L + 5, T + 30, win::HTTOPLEFT},    {R - 5, T + 30, win::HTTOPRIGHT},
      {R - 5, B - 5, win::HTBOTTOMRIGHT}, {L + 5, B - 5, win::HTBOTTOMLEFT},
      {L + 31, T + 51, win::HTTOPLEFT},   {L + 4, T + 100, win::HTLEFT},
      {L + 8, T + 100, win::HTLEFT},      {L + 9, T + 100, win::HTCLIENT},
      {L + 4, T + 4, win::HTTOPLEFT},     {R - 4, T + 100, win::HTRIGHT},
      {R - 4, T + 4, win::HTTOPRIGHT},    {L + 100, T + 4, win::HTTOP},
      {L + 100, B - 4, win::HTBOTTOM},    {L + 100, T + 15, win::HTCAPTION},
      {R - 20, T + 15, win::HTCLIENT},    {R - 50, T + 15, win::HTCLIENT},
      {R - 73, T + 15, win::HTCAPTION},   {L + 100, T + 100, win::HTCLIENT},
      {L, T + 100, win::HTCLIENT},        {L + 100, T, win::HTCLIENT},
      {L + 100, T + 21, win::HTCLIENT},
  };
  for (const Case& c : cases)
    EXPECT_EQ(win::SendMessage(view_, win::WM_NCHITTEST, 0, win::MakeLParam(c.x, c.y)), c.zone)
        << c.x - L << "," << c.y - T;
  // While the map is being dragged the frame answers as any window: its client area.
  GetMapViewState()->dragging = 1;
  EXPECT_EQ(win::SendMessage(view_, win::WM_NCHITTEST, 0, win::MakeLParam(L + 100, T + 15)),
            win::HTCLIENT);
  GetMapViewState()->dragging = 0;
}

TEST_F(ViewFrameTest, TheStripMovesTheWindowAndACornerSizesItWithinItsLimits) {
  Open();
  Resize(700, 500);
  win::Rect r = WindowRect();
  // The start lies in the caption zone, so the whole window follows the mouse's travel of 50 and
  // 30 pixels.
  win::headless::Drag({r.left + 100, r.top + 10}, {r.left + 150, r.top + 40});
  win::headless::RunUntilIdle();
  win::Rect moved = WindowRect();
  EXPECT_EQ(moved.left, r.left + 50);
  EXPECT_EQ(moved.top, r.top + 30);
  EXPECT_EQ(moved.Width(), 700);
  // The bottom-right corner: larger, then past the frame's size, then below the smallest size.
  r = moved;
  win::headless::Drag({r.right - 5, r.bottom - 5}, {r.right + 45, r.bottom + 25});
  win::headless::RunUntilIdle();
  EXPECT_EQ(WindowRect().Width(), 750);
  EXPECT_EQ(WindowRect().Height(), 530);
  // (from up and left of the client, so that the mouse can go further than the limits)
  win::MoveWindow(view_, -400, -300, 700, 500, true);
  r = WindowRect();
  // The window's right edge starts at client x = 300 though it is 700 wide, which leaves the mouse
  // enough travel to ask for more than the frame's width.
  win::headless::Drag({r.right - 5, r.bottom - 5}, {1023, 767});
  win::headless::RunUntilIdle();
  win::Rect frame;
  win::GetClientRect(frame_, &frame);
  EXPECT_EQ(WindowRect().Width(), frame.right);
  EXPECT_EQ(WindowRect().Height(), frame.bottom + 20);
  win::MoveWindow(view_, 100, 100, 700, 500, true);
  r = WindowRect();
  // This asks for a window of about 15 x 15 pixels, so the size stops at the smallest allowed, 382
  // x 190.
  win::headless::Drag({r.right - 5, r.bottom - 5}, {r.left + 10, r.top + 10});
  win::headless::RunUntilIdle();
  EXPECT_EQ(WindowRect().Width(), 382);
  EXPECT_EQ(WindowRect().Height(), 190);
  // The top-left corner moves the window's corner, its bottom right staying where it was.
  Resize(700, 500);
  r = WindowRect();
  // (5, 30) is in the top left corner zone of the hit test. Moving it 100 right and 50 down leaves
  // a window of 600 x 450.
  win::headless::Drag({r.left + 5, r.top + 30}, {r.left + 105, r.top + 80});
  win::headless::RunUntilIdle();
  EXPECT_EQ(WindowRect().left, r.left + 100);
  EXPECT_EQ(WindowRect().top, r.top + 50);
  EXPECT_EQ(WindowRect().right, r.right);
  EXPECT_EQ(WindowRect().bottom, r.bottom);
}

TEST_F(ViewFrameTest, TheBarsShowTheirTextsFromTheirWidthsOn) {
  Open();
  struct Case {
    int width;
    bool name, turn, limit, panel;
  };
  // Each threshold is tried from both sides: 299 and 300 for the name, 419 and 420 for the turn,
  // 463 and 464 for the limit, 500 and 501 for the country panel.
  const Case cases[] = {{299, false, false, false, false}, {300, true, false, false, false},
                        {419, true, false, false, false},  {420, true, true, false, false},
                        {463, true, true, false, false},   {464, true, true, true, false},
                        {500, true, true, true, false},    {501, true, true, true, true}};
  for (const Case& c : cases) {
    Resize(c.width, 400);
    // One capture serves all the checks of a width. Texts of the top bar are sought at fixed
    // distances from the left, those of the bottom bar from the right and bottom. In a narrow
    // window some rectangles lie outside it, such as the turn's at x = 372 with a width of 299, so
    // no white may show around the window either.
    const gdi::Surface shot = win::CaptureDesktop();
    const int H = 400, W = c.width;
    EXPECT_EQ(golden::CountInk(shot, OnDesktop(108, 28, 60, 16), kWhiteInk) > 0, c.name)
        << W << " name";
    EXPECT_EQ(golden::CountInk(shot, OnDesktop(372, 28, 24, 16), kWhiteInk) > 0, c.turn)
        << W << " turn";
    EXPECT_EQ(golden::CountInk(shot, OnDesktop(416, 28, 24, 16), kWhiteInk) > 0, c.limit)
        << W << " limit";
    EXPECT_EQ(golden::CountInk(shot, OnDesktop(W - 492, H - 24, 60, 14), kWhiteInk) > 0, c.panel)
        << W << " country";
    // Funds and troop counts are drawn at every width.
    EXPECT_GT(golden::CountInk(shot, OnDesktop(W - 232, H - 24, 60, 16), kWhiteInk), 0)
        << W << " funds";
    EXPECT_GT(golden::CountInk(shot, OnDesktop(W - 60, H - 24, 20, 16), kWhiteInk), 0)
        << W << " troops";
  }
}

TEST_F(ViewFrameTest, FundsBelowZeroAndBelowMinusTenThousandChangeColour) {
  struct Case {
    int32_t funds;
    int style;
    gdi::ColorRef ink;
  };
  // Yellow covers -10000 to -1, so -10000 itself is not yet red and 0 is already white.
  const Case cases[] = {{-10001, 5, kRedInk},
                        {-10000, 13, kYellowInk},
                        {-1, 13, kYellowInk},
                        {0, 7, kWhiteInk},
                        {99999, 7, kWhiteInk}};
  Open();
  Resize(700, 400);
  for (const Case& c : cases) {
    EXPECT_EQ(FundsTextStyle(c.funds), c.style) << c.funds;
    Country country;
    country.Attach(1);
    country.SetFunds(c.funds);
    // The bar has to be painted again with the new funds before the capture, or the ink of the
    // case before could be read.
    win::SendMessage(view_, UM_VIEW_REPAINT, 0, 0);
    win::headless::RunUntilIdle();
    EXPECT_TRUE(
        golden::HasInk(win::CaptureDesktop(), OnDesktop(700 - 232, 400 - 24, 60, 16), c.ink))
        << c.funds;
  }
}

TEST_F(ViewFrameTest, TheStripButtonsActOnlyWhenReleasedOverThemselves) {
  Open();
  Resize(700, 500);
  // Placed away from (0, 0), so that the fill checked below has to move the window as well as size
  // it.
  win::MoveWindow(view_, 40, 30, 700, 500, true);
  win::headless::RunUntilIdle();
  const win::Rect before = WindowRect();
  const win::Point right = OnScreen(view_, 700 - 20, 10);
  const win::Point elsewhere = OnScreen(view_, 300, 300);
  // Pressed on the button but released elsewhere: the window must stay as it was, and the mouse
  // capture must not be left behind.
  win::headless::MouseDown(right.x, right.y);
  win::headless::MoveMouse(elsewhere.x, elsewhere.y);
  win::headless::MouseUp(elsewhere.x, elsewhere.y);
  win::headless::RunUntilIdle();
  EXPECT_EQ(WindowRect(), before);
  EXPECT_EQ(win::GetCapture(), nullptr);
  // Released over it, the right button fills the frame but for 20 pixels at the bottom.
  win::headless::Click(right.x, right.y);
  win::headless::RunUntilIdle();
  win::Rect frame;
  win::GetClientRect(frame_, &frame);
  win::Rect r = WindowRect();
  win::Point corner{r.left, r.top};
  win::ScreenToClient(client_, &corner);
  EXPECT_EQ(corner.x, 0);
  EXPECT_EQ(corner.y, 0);
  EXPECT_EQ(r.Width(), frame.right);
  EXPECT_EQ(r.Height(), frame.bottom - 20);
  // The left button shrinks it to 382 x 190, 20 pixels above the frame's bottom.
  const win::Point left = OnScreen(view_, r.Width() - 50, 10);
  win::headless::Click(left.x, left.y);
  win::headless::RunUntilIdle();
  r = WindowRect();
  corner = {r.left, r.top};
  win::ScreenToClient(client_, &corner);
  EXPECT_EQ(corner.x, 0);
  EXPECT_EQ(corner.y, frame.bottom - 210);
  EXPECT_EQ(r.Width(), 382);
  EXPECT_EQ(r.Height(), 190);
}

TEST_F(ViewFrameTest, BeforeTheFirstTurnTheBottomBarShowsCountryOne) {
  Open();
  Resize(700, 400);
  Scenario().SetCurrentCountry(0);
  win::SendMessage(view_, UM_VIEW_REPAINT, 0, 0);
  win::headless::RunUntilIdle();
  // The panel's colour square at its right end: country 1's blue.
  const win::Point p = OnScreen(view_, 700 - 500 + 140, 400 - 28 + 10);
  EXPECT_EQ(DesktopPixel(p.x, p.y), gdi::Rgb(0, 102, 255));
  EXPECT_TRUE(
      golden::HasInk(win::CaptureDesktop(), OnDesktop(700 - 492, 400 - 24, 80, 14), kWhiteInk));
}

class LargeDesktopFrameTest : public ViewFrameTest {
 protected:
  // The height is otherwise limited to the frame's plus 20, so a frame lower than 920 pixels would
  // stop the window before it reached the 940 of size 16.
  void SetUp() override { Start({1280, 1024}); }
};

TEST_F(LargeDesktopFrameTest, AtSize16TheWindowGrowsToNoMoreThan920By940) {
  Open();
  Command(VIEWCMD_SET_HEX_SIZE, 16);
  win::MinMaxInfo mmi{};
  // Reads the limits directly; the drag below then shows that the sizing loop keeps to them.
  win::SendMessage(view_, win::WM_GETMINMAXINFO, 0, reinterpret_cast<win::LParam>(&mmi));
  EXPECT_EQ(mmi.ptMaxTrackSize.x, 920);
  EXPECT_EQ(mmi.ptMaxTrackSize.y, 940);
  EXPECT_EQ(mmi.ptMinTrackSize.x, 382);
  EXPECT_EQ(mmi.ptMinTrackSize.y, 190);
  const win::Rect r = WindowRect();
  win::headless::Drag({r.right - 5, r.bottom - 5}, {r.right + 900, r.bottom + 900});
  win::headless::RunUntilIdle();
  EXPECT_EQ(WindowRect().Width(), 920);
  EXPECT_EQ(WindowRect().Height(), 940);
  // Back at size 32 the limits come from the frame again: its full width, and 20 pixels more than
  // its height.
  Command(VIEWCMD_SET_HEX_SIZE, 32);
  win::SendMessage(view_, win::WM_GETMINMAXINFO, 0, reinterpret_cast<win::LParam>(&mmi));
  EXPECT_EQ(mmi.ptMaxTrackSize.x, 1280);
  EXPECT_EQ(mmi.ptMaxTrackSize.y, 1024 + 20);
}

}  // namespace view_frame_test_cases
