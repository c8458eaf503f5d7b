// Painting: update areas and the paint rectangle, erasing with the class brush, clipping of
// children, redraw on resize, and the composed desktop.
#include "platform/gdi/gdi.h"
#include "platform/win/window_order_probe.h"
#include "tests/platform/win_test_util.h"

namespace win_paint_test_cases {

using namespace win;
using wintest::Count;
using wintest::Handlers;
using wintest::MakeChild;
using wintest::MakeTop;
using wintest::Received;

class PaintTest : public wintest::WinTest {};

// A paint handler that fills its update rectangle with one colour and remembers it.
wintest::Handler FillOnPaint(gdi::ColorRef color, std::vector<Rect>* rects = nullptr) {
  return [color, rects](Hwnd h, Msg m, WParam, LParam) -> std::optional<LResult> {
    if (m != WM_PAINT) return std::nullopt;
    PaintStruct ps;
    Hdc dc = BeginPaint(h, &ps);
    if (rects) rects->push_back(ps.rcPaint);
    Rect c;
    GetClientRect(h, &c);
    gdi::Hbrush b = gdi::CreateSolidBrush(color);
    gdi::FillRect(dc, &c, b);  // the DC clips it to the update area
    gdi::DeleteObject(b);
    EndPaint(h, &ps);
    return 0;
  };
}

TEST_F(PaintTest, UpdateAreaIsTheUnionAndPaintClearsIt) {
  Hwnd w = MakeTop(0, 0, 200, 200);
  std::vector<Rect> painted;
  Handlers()[w] = FillOnPaint(gdi::Rgb(255, 0, 0), &painted);
  Pump();
  painted.clear();
  Rect a{10, 10, 20, 20}, b{50, 40, 60, 80};
  InvalidateRect(w, &a, false);
  InvalidateRect(w, &b, false);
  Rect u;
  EXPECT_TRUE(GetUpdateRect(w, &u, false));
  EXPECT_EQ(u, (Rect{10, 10, 60, 80}));
  Pump();
  ASSERT_EQ(painted.size(), 1u);
  EXPECT_EQ(painted[0], (Rect{10, 10, 60, 80}));
  EXPECT_FALSE(GetUpdateRect(w, &u, false));
  // Only the update area was drawn.
  gdi::Surface shot = CaptureDesktop();
  EXPECT_EQ(gdi::ReadPixel(shot, 30, 30), gdi::Rgb(255, 0, 0));
  EXPECT_EQ(gdi::ReadPixel(shot, 100, 100), gdi::Rgb(255, 0, 0));  // from the first paint
}

TEST_F(PaintTest, UpdateWindowPaintsAtOnceAndValidateRectCancels) {
  Hwnd w = MakeTop(0, 0, 100, 100);
  Pump();
  Received().clear();
  InvalidateRect(w, nullptr, false);
  UpdateWindow(w);
  EXPECT_EQ(Count(w, WM_PAINT), 1);
  InvalidateRect(w, nullptr, false);
  ValidateRect(w, nullptr);
  Pump();
  EXPECT_EQ(Count(w, WM_PAINT), 1);
}

TEST_F(PaintTest, EraseUsesTheClassBrush) {
  wintest::RegisterProbe("Grey", 0, gdi::GetStockObject(gdi::DKGRAY_BRUSH));
  Hwnd w = MakeTop(10, 10, 50, 50, WS_POPUP | WS_VISIBLE, "Grey");
  Pump();
  EXPECT_GE(Count(w, WM_ERASEBKGND), 1);
  gdi::Surface shot = CaptureDesktop();
  EXPECT_EQ(gdi::ReadPixel(shot, 30, 30), gdi::Rgb(64, 64, 64));
  Received().clear();
  InvalidateRect(w, nullptr, false);  // no erase asked
  Pump();
  EXPECT_EQ(Count(w, WM_ERASEBKGND), 0);
}

TEST_F(PaintTest, ClipChildrenKeepsTheParentOffItsChildren) {
  Hwnd parent = MakeTop(0, 0, 200, 200, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
  Hwnd child = MakeChild(parent, 50, 50, 40, 40, 1);
  Handlers()[child] = FillOnPaint(gdi::Rgb(0, 0, 255));
  Pump();
  Handlers()[parent] = FillOnPaint(gdi::Rgb(0, 255, 0));
  InvalidateRect(parent, nullptr, false);
  Pump();
  gdi::Surface shot = CaptureDesktop();
  EXPECT_EQ(gdi::ReadPixel(shot, 10, 10), gdi::Rgb(0, 255, 0));
  EXPECT_EQ(gdi::ReadPixel(shot, 60, 60), gdi::Rgb(0, 0, 255));
}

TEST_F(PaintTest, WithoutClipChildrenTheChildIsRepaintedAfterItsParent) {
  Hwnd parent = MakeTop(0, 0, 200, 200);
  Hwnd child = MakeChild(parent, 50, 50, 40, 40, 1);
  Handlers()[parent] = FillOnPaint(gdi::Rgb(0, 255, 0));
  Handlers()[child] = FillOnPaint(gdi::Rgb(0, 0, 255));
  Pump();
  Received().clear();
  InvalidateRect(parent, nullptr, false);
  Pump();
  EXPECT_EQ(Count(child, WM_PAINT), 1);
  gdi::Surface shot = CaptureDesktop();
  EXPECT_EQ(gdi::ReadPixel(shot, 60, 60), gdi::Rgb(0, 0, 255));
}

TEST_F(PaintTest, ResizeRepaintsAllWithRedrawStylesElseOnlyTheNewPart) {
  wintest::RegisterProbe("Redraw", CS_HREDRAW | CS_VREDRAW);
  Hwnd plain = MakeTop(0, 0, 100, 100);
  Hwnd redraw = MakeTop(200, 0, 100, 100, WS_POPUP | WS_VISIBLE, "Redraw");
  std::vector<Rect> a, b;
  Handlers()[plain] = FillOnPaint(0, &a);
  Handlers()[redraw] = FillOnPaint(0, &b);
  Pump();
  a.clear();
  b.clear();
  MoveWindow(plain, 0, 0, 150, 100, true);
  MoveWindow(redraw, 200, 0, 150, 100, true);
  Pump();
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0], (Rect{100, 0, 150, 100}));
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0], (Rect{0, 0, 150, 100}));
  // Moving without a change of size sends no WM_SIZE.
  Received().clear();
  SetWindowPos(plain, nullptr, 5, 5, 150, 100, SWP_NOZORDER);
  EXPECT_EQ(Count(plain, WM_SIZE), 0);
  EXPECT_EQ(Count(plain, WM_MOVE), 1);
  SetWindowPos(plain, nullptr, 5, 5, 150, 100, SWP_NOZORDER);
  EXPECT_EQ(Count(plain, WM_MOVE), 1);
}

TEST_F(PaintTest, ScreenshotShowsOverlappingWindowsInZOrder) {
  Hwnd back = MakeTop(100, 100, 200, 200);
  Handlers()[back] = FillOnPaint(gdi::Rgb(255, 0, 0));
  Hwnd front = MakeTop(200, 200, 200, 200);
  Handlers()[front] = FillOnPaint(gdi::Rgb(0, 0, 255));
  Pump();
  gdi::Surface shot = CaptureDesktop();
  EXPECT_EQ(shot.width(), 1024);
  EXPECT_EQ(shot.height(), 768);
  EXPECT_EQ(gdi::ReadPixel(shot, 150, 150), gdi::Rgb(255, 0, 0));
  EXPECT_EQ(gdi::ReadPixel(shot, 250, 250), gdi::Rgb(0, 0, 255));  // the overlap
  EXPECT_EQ(gdi::ReadPixel(shot, 50, 50), gdi::Rgb(0, 0, 0));      // bare desktop
  // What lies under the front window, as if it were not there.
  gdi::Surface under = CaptureDesktop(front);
  EXPECT_EQ(gdi::ReadPixel(under, 250, 250), gdi::Rgb(255, 0, 0));
  // Raising the back window changes the overlap without a repaint.
  SetWindowPos(back, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  shot = CaptureDesktop();
  EXPECT_EQ(gdi::ReadPixel(shot, 250, 250), gdi::Rgb(255, 0, 0));
  ShowWindow(back, SW_HIDE);
  shot = CaptureDesktop();
  EXPECT_EQ(gdi::ReadPixel(shot, 150, 150), gdi::Rgb(0, 0, 0));
  EXPECT_TRUE(headless::Screenshot(std::string(TZ2_BINARY_DIR) + "/win_paint_test.png"));
}

// Two windows inside one client, the back one clipping its children as the lists do, its rows a
// child window: brought to the front (a click, the MDI activation), it and its rows show again
// where the other covered them, and only there; sent back, the other shows again over it.
TEST_F(PaintTest, AChildBroughtToTheFrontIsPaintedAgainWhereTheOtherCoveredItAndItsChildren) {
  Hwnd top = MakeTop(0, 0, 400, 300, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
  Hwnd list = MakeChild(top, 10, 10, 200, 200, 1,
                        WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_CAPTION);
  Hwnd rows = MakeChild(list, 10, 30, 150, 120, 2);
  Hwnd map = MakeChild(top, 100, 100, 250, 150, 3, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS);
  std::vector<Rect> list_paints, row_paints, map_paints;
  Handlers()[top] = FillOnPaint(gdi::Rgb(0, 0, 0));
  Handlers()[list] = FillOnPaint(gdi::Rgb(255, 0, 0), &list_paints);
  Handlers()[rows] = FillOnPaint(gdi::Rgb(0, 255, 0), &row_paints);
  Handlers()[map] = FillOnPaint(gdi::Rgb(0, 0, 255), &map_paints);
  SetWindowPos(map, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);  // the map opened last, above
  Pump();
  gdi::Surface shot = CaptureDesktop();
  ASSERT_EQ(gdi::ReadPixel(shot, 150, 150), gdi::Rgb(0, 0, 255)) << "the map covers the rows";
  list_paints.clear();
  row_paints.clear();
  map_paints.clear();
  SetWindowPos(list, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  Pump();
  shot = CaptureDesktop();
  EXPECT_EQ(gdi::ReadPixel(shot, 150, 150), gdi::Rgb(0, 255, 0)) << "the rows where the map was";
  EXPECT_EQ(gdi::ReadPixel(shot, 200, 120), gdi::Rgb(255, 0, 0)) << "the list where the map was";
  EXPECT_EQ(gdi::ReadPixel(shot, 30, 100), gdi::Rgb(0, 255, 0));
  EXPECT_EQ(gdi::ReadPixel(shot, 300, 200), gdi::Rgb(0, 0, 255)) << "the map beside the list";
  // Only what was covered: the list's client starts 3 in and 3 + 19 below its top, at (13, 32),
  // its rows at (23, 62); the map's corner at (100, 100).
  ASSERT_EQ(row_paints.size(), 1u);
  EXPECT_EQ(row_paints[0], (Rect{100 - 23, 100 - 62, 150, 120}));
  ASSERT_EQ(list_paints.size(), 1u);
  EXPECT_EQ(list_paints[0], (Rect{100 - 13, 100 - 32, 194, 175}));
  EXPECT_TRUE(map_paints.empty()) << "the window now behind has nothing to show again";
  EXPECT_TRUE(headless::Screenshot(std::string(TZ2_BINARY_DIR) + "/win_paint_raised_child.png"));
  // Sent back, the map shows over it again.
  SetWindowPos(list, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  Pump();
  shot = CaptureDesktop();
  EXPECT_EQ(gdi::ReadPixel(shot, 150, 150), gdi::Rgb(0, 0, 255));
  // A raise that uncovers nothing paints nothing.
  row_paints.clear();
  SetWindowPos(map, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  Pump();
  EXPECT_TRUE(row_paints.empty());
}

// The desktop composed again and again, as a present does: its first composition does not
// clear the (new, black) desktop, every later one clears what no window covers any more, and a
// window covering the whole desktop hides the windows under it until it is hidden or moved.
TEST_F(PaintTest, TheComposedDesktopShowsOnlyWhatTheWindowsShowNowInOrder) {
  Hwnd small = MakeTop(100, 100, 200, 200);
  Handlers()[small] = FillOnPaint(gdi::Rgb(255, 0, 0));
  Pump();
  const gdi::Surface& desk = ComposeDesktop();
  EXPECT_EQ(gdi::ReadPixel(desk, 150, 150), gdi::Rgb(255, 0, 0));
  EXPECT_EQ(gdi::ReadPixel(desk, 50, 50), gdi::Rgb(0, 0, 0));
  // Moved away: its old place shows the bare desktop again.
  MoveWindow(small, 500, 300, 200, 200, true);
  Pump();
  ComposeDesktop();
  EXPECT_EQ(gdi::ReadPixel(desk, 150, 150), gdi::Rgb(0, 0, 0));
  EXPECT_EQ(gdi::ReadPixel(desk, 550, 350), gdi::Rgb(255, 0, 0));
  // A window over the whole desktop (and past it) hides the small one; a third one over it shows.
  Hwnd whole = MakeTop(-10, -10, 1100, 800);
  Handlers()[whole] = FillOnPaint(gdi::Rgb(0, 255, 0));
  Hwnd front = MakeTop(0, 0, 50, 50);
  Handlers()[front] = FillOnPaint(gdi::Rgb(0, 0, 255));
  Pump();
  ComposeDesktop();
  EXPECT_EQ(gdi::ReadPixel(desk, 550, 350), gdi::Rgb(0, 255, 0));
  EXPECT_EQ(gdi::ReadPixel(desk, 10, 10), gdi::Rgb(0, 0, 255));
  EXPECT_EQ(gdi::ReadPixel(desk, 1023, 767), gdi::Rgb(0, 255, 0));
  // What lies under the front window is the whole one; under the whole one, the small one.
  EXPECT_EQ(gdi::ReadPixel(CaptureDesktop(front), 10, 10), gdi::Rgb(0, 255, 0));
  const gdi::Surface under = CaptureDesktop(whole);
  EXPECT_EQ(gdi::ReadPixel(under, 550, 350), gdi::Rgb(255, 0, 0));
  EXPECT_EQ(gdi::ReadPixel(under, 150, 150), gdi::Rgb(0, 0, 0));
  // Moved so that it no longer covers the desktop, the whole one lets the bare desktop show.
  MoveWindow(whole, 600, 0, 1100, 800, true);
  Pump();
  ComposeDesktop();
  EXPECT_EQ(gdi::ReadPixel(desk, 150, 150), gdi::Rgb(0, 0, 0));
  EXPECT_EQ(gdi::ReadPixel(desk, 550, 350), gdi::Rgb(255, 0, 0));
  EXPECT_EQ(gdi::ReadPixel(desk, 700, 350), gdi::Rgb(0, 255, 0));
  ShowWindow(whole, SW_HIDE);
  Pump();
  ComposeDesktop();
  EXPECT_EQ(gdi::ReadPixel(desk, 650, 350), gdi::Rgb(255, 0, 0));
  EXPECT_EQ(gdi::ReadPixel(desk, 1000, 700), gdi::Rgb(0, 0, 0));
}

TEST_F(PaintTest, TheScreenDcReadsWhatTheWindowsShowButMakingPicturesFromItComposesNothing) {
  Hwnd w = MakeTop(100, 100, 200, 200);
  Handlers()[w] = FillOnPaint(gdi::Rgb(255, 0, 0));
  Pump();
  ASSERT_TRUE(IsDesktopDirty());
  // A compatible picture made from the screen DC, with a palette and an object selected and
  // text measured: nothing is read, the desktop waits for its next composition.
  Hdc screen = GetDC(nullptr);
  Hdc memory = gdi::CreateCompatibleDC(screen);
  gdi::Hbitmap bitmap = gdi::CreateCompatibleBitmap(screen, 40, 40);
  gdi::Hgdiobj old = gdi::SelectObject(memory, bitmap);
  gdi::Size extent{};
  gdi::GetTextExtentPoint32(screen, "ab", 2, &extent);
  EXPECT_TRUE(IsDesktopDirty()) << "no composition for DCs that only make pictures";
  // A copy from the screen reads the window, then a repaint in another colour is read too.
  gdi::BitBlt(memory, 0, 0, 40, 40, screen, 120, 120, gdi::SRCCOPY);
  EXPECT_EQ(gdi::GetPixel(memory, 5, 5), gdi::Rgb(255, 0, 0));
  EXPECT_FALSE(IsDesktopDirty());
  Handlers()[w] = FillOnPaint(gdi::Rgb(0, 255, 0));
  InvalidateRect(w, nullptr, false);
  Pump();
  EXPECT_EQ(gdi::GetPixel(screen, 150, 150), gdi::Rgb(0, 255, 0));
  gdi::SelectObject(memory, old);
  gdi::DeleteObject(bitmap);
  gdi::DeleteDC(memory);
  ReleaseDC(nullptr, screen);
}

TEST_F(PaintTest, TopmostWindowsStayInFront) {
  Hwnd tip = MakeTop(0, 0, 50, 50);
  SetWindowPos(tip, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  Hwnd later = MakeTop(0, 0, 50, 50);
  EXPECT_EQ(GetTopWindow(nullptr), tip);
  BringWindowToTop(later);
  EXPECT_EQ(GetTopWindow(nullptr), tip);
}

TEST_F(PaintTest, WindowsOwnedByATopmostWindowStayAboveItInTheirOrder) {
  Hwnd owner = MakeTop(0, 0, 100, 100);
  SetWindowPos(owner, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  Hwnd report = MakeTop(0, 0, 50, 50, WS_POPUP | WS_VISIBLE, "Probe", owner);
  Hwnd tool = MakeTop(0, 0, 50, 50, WS_POPUP | WS_VISIBLE, "Probe", report);
  Hwnd other = MakeTop(0, 0, 50, 50);
  // Raising the owner raises what it owns, and what they own, above it, into the topmost band.
  BringWindowToTop(owner);
  EXPECT_EQ(GetTopWindow(nullptr), tool);
  EXPECT_EQ(GetWindow(tool, GW_HWNDNEXT), report);
  EXPECT_EQ(GetWindow(report, GW_HWNDNEXT), owner);
  EXPECT_EQ(GetWindow(owner, GW_HWNDNEXT), other);
  EXPECT_EQ(WindowFromPoint(Point{10, 10}), tool);
  BringWindowToTop(other);
  EXPECT_EQ(GetTopWindow(nullptr), tool);
  EXPECT_EQ(GetWindow(owner, GW_HWNDNEXT), other);
}

class DesktopSizeTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(DesktopSizeTest, MetricsFollowTheChosenSize) {
  auto [w, h] = GetParam();
  SetDesktopSize(w, h);
  headless::Init();
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), w);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), h);
  EXPECT_EQ(GetSystemMetrics(SM_CXFULLSCREEN), w);
  EXPECT_EQ(GetSystemMetrics(SM_CYFULLSCREEN), h - GetSystemMetrics(SM_CYCAPTION));
  EXPECT_EQ(CaptureDesktop().width(), w);
  // A maximised frame's client area is the whole desktop below the caption.
  wintest::RegisterProbe();
  Hwnd f = CreateWindowEx(WS_EX_WINDOWEDGE, "Probe", "frame", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                          CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
                          nullptr, nullptr, nullptr);
  ShowWindow(f, SW_SHOWMAXIMIZED);
  EXPECT_TRUE(IsZoomed(f));
  Rect c;
  GetClientRect(f, &c);
  EXPECT_EQ(c.Width(), GetSystemMetrics(SM_CXFULLSCREEN));
  EXPECT_EQ(c.Height(), GetSystemMetrics(SM_CYFULLSCREEN));
  Point origin{0, 0};
  ClientToScreen(f, &origin);
  EXPECT_EQ(origin, (Point{0, GetSystemMetrics(SM_CYCAPTION)}));
  ShutdownPlatform();
}

INSTANTIATE_TEST_SUITE_P(Screens, DesktopSizeTest,
                         ::testing::Values(std::pair{640, 480}, std::pair{800, 600},
                                           std::pair{1024, 768}));

}  // namespace win_paint_test_cases
