/*
 * Saves a window's place into a numbered placement entry and puts windows back from such entries,
 * checking the result against worked-out rectangles. Saving turns the screen position into MDI
 * client coordinates and records size and visibility. Restoring reads the entry, bounds it to the
 * screen and the client, then moves, sizes and perhaps shows the window. The first fixture uses
 * plain popups; the parameterised one builds a frame and client for each desktop size and tries
 * values on both sides of the limits. Entries and the registered client live outside the fixtures,
 * so a test sets those it relies on.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "core/settings.h"
#include "core/window_registry.h"
#include "platform/headless/headless.h"
#include "platform/win/desktop.h"
#include "platform/win/message_box_log_probe.h"
#include "platform/win/win.h"
#include "settings_test_env.h"
#include "tests/support/desktop_sizes.h"

namespace settings_placement_test_cases {

// Registers a window class with default message handling on top of the temporary program folder,
// so the tests can work on live windows.
class SettingsPlacementTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    win::WndClass wc;
    wc.lpfnWndProc = win::DefWindowProc;
    wc.lpszClassName = "PlacementTestWindow";
    win::RegisterClass(wc);
  }
  // A popup has no parent here, so x and y are screen coordinates and RectOf gives them back
  // unchanged. Pass visible = false where a test must see whether the restore shows the window.
  win::Hwnd Popup(int x, int y, int w, int h, bool visible = true) {
    return win::CreateWindowEx(0, "PlacementTestWindow", "",
                               win::WS_POPUP | (visible ? win::WS_VISIBLE : 0u), x, y, w, h,
                               nullptr, nullptr, nullptr, nullptr);
  }
  win::Rect RectOf(win::Hwnd hwnd) {
    win::Rect r{};
    win::GetWindowRect(hwnd, &r);
    return r;
  }
};

TEST_F(SettingsPlacementTest, SaveStoresPlaceInClientCoordinatesSizeAndState) {
  EXPECT_EQ(SaveWindowPlacement(nullptr, 18), 0);
  // The client's origin on the screen is the frame's corner plus the child's offset: (10 + 0, 20 +
  // 30) = (10, 50). The popup at (110, 150) is therefore stored as (100, 100).
  win::Hwnd frame = Popup(10, 20, 600, 500);
  win::Hwnd client =
      win::CreateWindowEx(0, "PlacementTestWindow", "", win::WS_CHILD | win::WS_VISIBLE, 0, 30, 600,
                          470, frame, 1, nullptr, nullptr);
  SetMdiClient(client);
  // The 5 must survive the save, and the zeros prove that the other values read below were written
  // by it.
  SetWindowPlacementEntry(18, {5, 0, 0, 0, 0, 0});
  win::Hwnd w = Popup(110, 150, 300, 200);
  ASSERT_EQ(SaveWindowPlacement(w, 18), 1);
  WindowPlacement p = GetWindowPlacementEntry(18);
  EXPECT_EQ(p.flag, 5);  // kept
  EXPECT_EQ(p.x, 100);
  EXPECT_EQ(p.y, 100);
  EXPECT_EQ(p.width, 300);
  EXPECT_EQ(p.height, 200);
  EXPECT_EQ(p.state, 3);
  win::ShowWindow(w, win::SW_HIDE);
  SaveWindowPlacement(w, 18);
  EXPECT_EQ(GetWindowPlacementEntry(18).state, 0);
}

TEST_F(SettingsPlacementTest, RestoreKeepsWindowsWithinTheScreen) {
  // Stored entries run flag, x, y, width, height, state. In the second row x 5000 is past the
  // screen and y -10 before it, so both become 0 and the size stays. In the last two rows the
  // window keeps its own 100 x 50, giving 40 + 100 = 140 and 60 + 50 = 110; a stored width of 0
  // makes the height of 999 ignored as well.
  struct Case {
    const char* what;
    WindowPlacement stored;
    int keep_size;
    win::Rect want;
  } cases[] = {
      {"inside", {1, 40, 60, 320, 240, 3}, 0, {40, 60, 360, 300}},
      {"x and y outside", {1, 5000, -10, 320, 240, 3}, 0, {0, 0, 320, 240}},
      {"width 0 keeps the size", {1, 40, 60, 0, 999, 3}, 0, {40, 60, 140, 110}},
      {"keep-size flag", {1, 40, 60, 320, 240, 3}, 1, {40, 60, 140, 110}},
  };
  for (const Case& c : cases) {
    // Starts hidden at (1, 2), so both the move and the visibility have to come from the restore.
    win::Hwnd w = Popup(1, 2, 100, 50, false);
    SetWindowPlacementEntry(21, c.stored);
    EXPECT_EQ(RestoreWindowPlacement(w, 21, c.keep_size), 1);
    win::Rect r = RectOf(w);
    EXPECT_EQ(r.left, c.want.left) << c.what;
    EXPECT_EQ(r.top, c.want.top) << c.what;
    EXPECT_EQ(r.right, c.want.right) << c.what;
    EXPECT_EQ(r.bottom, c.want.bottom) << c.what;
    EXPECT_TRUE(win::IsWindowVisible(w)) << c.what;
  }
  win::Hwnd hidden = Popup(1, 2, 100, 50, false);
  SetWindowPlacementEntry(22, {1, 10, 10, 50, 50, 0});
  RestoreWindowPlacement(hidden, 22, 0);
  EXPECT_FALSE(win::IsWindowVisible(hidden));  // state 0 shows nothing
}

TEST_F(SettingsPlacementTest, MapViewEntryReachingPastTheScreenIsCut) {
  // Here the entry arrives through the settings file: ViewWnd is the key behind entry 31.
  dir_.Put("VKTZ2.INI", "[ヴァルコン Terzane2]\r\nViewWnd=1,0,0,5000,5000,1\r\n");
  ASSERT_EQ(LoadSettings(), 1);
  win::Hwnd view = Popup(5, 5, 100, 100, false);
  EXPECT_EQ(RestoreWindowPlacement(view, 31, 0), 1);
  win::Rect r = RectOf(view);
  // Asked for rather than assumed, since the desktop size can differ between runs. From x = 0 the
  // stored 5000 is cut so that the right edge stops 32 short of the full-screen width, and the
  // bottom edge likewise.
  const int fw = win::GetSystemMetrics(win::SM_CXFULLSCREEN),
            fh = win::GetSystemMetrics(win::SM_CYFULLSCREEN);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 0);
  EXPECT_EQ(r.right - r.left, fw - 32);
  EXPECT_EQ(r.bottom - r.top, fh - 32);
  EXPECT_TRUE(win::MessageBoxLog().empty());  // no frame: the desktop bounds, no box
}

// Placements at and around the edges of the screen, on each desktop size: windows inside an MDI
// client that starts below the frame's caption and menu bar, as the game's does. Whatever the
// entry holds, the window comes back with some of its caption on the client and never smaller
// than it can be made by hand.
constexpr int kClientTop = 44;  // the game's MDI client starts below the caption and menu bar
constexpr int kMinWidth = 382, kMinHeight = 190;  // the map window's smallest size
constexpr int kHqWidth = 156, kHqHeight = 144;

// WM_GETMINMAXINFO is how a window states its size limits. The plain class leaves it to the
// default procedure, so a test that needs the 382 x 190 floor must use this class.
win::LResult SmallestSizeProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  if (m == win::WM_GETMINMAXINFO) {
    reinterpret_cast<win::MinMaxInfo*>(lp)->ptMinTrackSize = {kMinWidth, kMinHeight};
    return 0;
  }
  return win::DefWindowProc(h, m, wp, lp);
}

// The desktop size is set before the windows are made because frame and client are both measured
// from it. The frame fills the desktop from (0, 0), so client y is screen y - 44.
class PlacementEdgeTest : public ProgramFolderTest,
                          public ::testing::WithParamInterface<win::Size> {
 protected:
  void SetUp() override {
    win::SetDesktopSize(GetParam().cx, GetParam().cy);
    win::headless::Init();
    ProgramFolderTest::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so no row is judged against the
    // wrong desktop.
    ASSERT_EQ(win::GetDesktopSize(), GetParam());
    win::WndClass wc;
    wc.lpfnWndProc = win::DefWindowProc;
    wc.lpszClassName = "PlacementEdgePlain";
    win::RegisterClass(wc);
    wc.lpfnWndProc = SmallestSizeProc;
    wc.lpszClassName = "PlacementEdgeSmallest";
    win::RegisterClass(wc);
    const win::Size d = GetParam();
    frame_ = win::CreateWindowEx(0, "PlacementEdgePlain", "", win::WS_POPUP | win::WS_VISIBLE, 0, 0,
                                 d.cx, d.cy, nullptr, nullptr, nullptr, nullptr);
    client_ = win::CreateWindowEx(0, "PlacementEdgePlain", "", win::WS_CHILD | win::WS_VISIBLE, 0,
                                  kClientTop, d.cx, d.cy - kClientTop, frame_, 1, nullptr, nullptr);
    SetMdiClient(client_);
  }
  // The client is registered outside the fixture; clearing it keeps later tests from measuring
  // against this test's window.
  void TearDown() override { SetMdiClient(nullptr); }
  // The window's place in the client's coordinates.
  win::Rect InClient(win::Hwnd w) const {
    win::Rect r{};
    win::GetWindowRect(w, &r);
    // Only the corner needs converting, as the size is the same in both systems: screen top 104
    // becomes client top 60.
    win::Point p{r.left, r.top};
    win::ScreenToClient(client_, &p);
    return {p.x, p.y, p.x + r.right - r.left, p.y + r.bottom - r.top};
  }
  win::Hwnd Child(const char* cls, int w, int h) {
    return win::CreateWindowEx(0, cls, "", win::WS_CHILD, 3, 4, w, h, client_, 2, nullptr, nullptr);
  }
  win::Hwnd frame_ = nullptr, client_ = nullptr;
};

// The screen a case is measured on: the client's width and height, the full-screen size.
struct Screen {
  int w, h, fw, fh;
};

TEST_P(PlacementEdgeTest, TheMapWindowComesBackOnTheClientAtLeastItsSmallestSize) {
  const Screen s{GetParam().cx, GetParam().cy - kClientTop, FullScreenWidth(), FullScreenHeight()};
  // The rows write their x limits from the desktop width, so "one past the right edge" holds only
  // while the full-screen width equals it.
  ASSERT_EQ(s.fw, GetParam().cx);
  struct Case {
    const char* what;
    WindowPlacement stored;
    std::function<win::Rect(const Screen&)> want;
  };
  // The rows pin down successive rules. A coordinate below 0 or past the full-screen size becomes
  // 0, though x equal to the width is accepted. The size is then cut to end 32 short of the full
  // screen, raised to the window's smallest, and a window with too little on the client is brought
  // back to its edge. On a 640-wide desktop x = 640 leaves no width, the smallest makes it 382,
  // and left becomes 640 - 382 = 258.
  const Case cases[] = {
      {"inside",
       {1, 40, 60, 500, 300, 3},
       [](const Screen&) {
         return win::Rect{40, 60, 540, 360};
       }},
      {"x at the right edge: cut to nothing, then its smallest, brought back whole",
       {1, GetParam().cx, 0, 400, 300, 3},
       [](const Screen& s) {
         return win::Rect{s.w - kMinWidth, 0, s.w, 300};
       }},
      {"x one inside the right edge",
       {1, GetParam().cx - 1, 0, 400, 300, 3},
       [](const Screen& s) {
         return win::Rect{s.w - kMinWidth, 0, s.w, 300};
       }},
      {"x one past the right edge: taken as 0",
       {1, GetParam().cx + 1, 0, 400, 300, 3},
       [](const Screen&) {
         return win::Rect{0, 0, 400, 300};
       }},
      {"the largest numbers",
       {1, INT_MAX, INT_MAX, INT_MAX, INT_MAX, 3},
       [](const Screen& s) {
         return win::Rect{0, 0, s.fw - 32, s.fh - 32};
       }},
      {"a width and height that overflow x + w and y + h",
       {1, 100, 50, INT_MAX, INT_MAX - 10, 3},
       [](const Screen& s) {
         // The far edges come from the cut, not from x + w: 100 + INT_MAX does not fit in an int.
         return win::Rect{100, 50, s.fw - 32, s.fh - 32};
       }},
      {"the smallest numbers",
       {1, INT_MIN, INT_MIN, INT_MIN, INT_MIN, 3},
       [](const Screen&) {
         return win::Rect{0, 0, kMinWidth, kMinHeight};
       }},
      {"negative place and size",
       {1, -50, -50, -100, -100, 3},
       [](const Screen&) {
         return win::Rect{0, 0, kMinWidth, kMinHeight};
       }},
      {"below the client, within the full screen",
       {1, 0, GetParam().cy - 30, 400, 300, 3},
       [](const Screen& s) {
         return win::Rect{0, s.h - kMinHeight, 400, s.h};
       }},
      {"its caption one below the client's bottom",
       {1, 0, GetParam().cy - kClientTop - 18, 400, 20, 3},
       [](const Screen& s) {
         return win::Rect{0, s.h - kMinHeight, 400, s.h};
       }},
      {"its caption just on the client",
       {1, 0, GetParam().cy - kClientTop - 19, 400, 200, 3},
       [](const Screen& s) {
         // With y = h - 19 the caption test y + 19 <= h just holds, so the top stays; one pixel
         // lower, in the row above, the window is brought back whole. The height of 200 is cut,
         // then raised to 190.
         return win::Rect{0, s.h - 19, 400, s.h - 19 + kMinHeight};
       }},
      {"narrower and lower than its smallest",
       {1, 10, 10, 100, 50, 3},
       [](const Screen&) {
         return win::Rect{10, 10, 10 + kMinWidth, 10 + kMinHeight};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    win::Hwnd view = Child("PlacementEdgeSmallest", 500, 400);
    SetWindowPlacementEntry(31, c.stored);
    EXPECT_EQ(RestoreWindowPlacement(view, 31, 0), 1);
    const win::Rect r = InClient(view);
    EXPECT_EQ(r, c.want(s));
    // Some of its caption on the client, and never below its smallest size.
    EXPECT_GE(r.right - r.left, kMinWidth);
    EXPECT_GE(r.bottom - r.top, kMinHeight);
    EXPECT_GE(r.top, 0);
    EXPECT_LE(r.top + 19, s.h);
    EXPECT_GE(r.right, 32);
    EXPECT_LE(r.left, s.w - 32);
    EXPECT_TRUE(win::IsWindowVisible(view));
    win::DestroyWindow(view);
  }
}

// The keep-size argument is 1 here, so stored sizes, even INT_MAX or -5, have no effect and only
// the position rules are tested.
TEST_P(PlacementEdgeTest, AWindowOfKeptSizeKeepsItsCaptionOnTheClient) {
  const Screen s{GetParam().cx, GetParam().cy - kClientTop, FullScreenWidth(), FullScreenHeight()};
  struct Case {
    const char* what;
    WindowPlacement stored;
    std::function<win::Rect(const Screen&)> want;
  };
  const auto at = [](int x, int y) { return win::Rect{x, y, x + kHqWidth, y + kHqHeight}; };
  // On 640 x 480 the client is 436 high; 436 + 19 = 455 does not fit, so the first row moves up to
  // 436 - 144 = 292. On 1024 x 768 the client is 724 high and 436 stays.
  const Case cases[] = {
      // The HQ window's first place: below the map window, which on a 640 x 480 screen is
      // below the client's bottom edge.
      {"the HQ window's first place",
       {1, 0, 436, 0, 0, 1},
       [&](const Screen& s) { return at(0, s.h < 436 + 19 ? s.h - kHqHeight : 436); }},
      {"x at the right edge",
       {1, GetParam().cx, 20, 0, 0, 1},
       [&](const Screen& s) { return at(s.w - kHqWidth, 20); }},
      {"32 pixels left on the client",
       {1, GetParam().cx - 32, 20, 0, 0, 1},
       [&](const Screen& s) { return at(s.w - 32, 20); }},
      {"31 pixels left on the client",
       {1, GetParam().cx - 31, 20, 0, 0, 1},
       [&](const Screen& s) { return at(s.w - kHqWidth, 20); }},
      {"y at the bottom edge",
       {1, 10, GetParam().cy, 0, 0, 1},
       [&](const Screen& s) { return at(10, s.h - kHqHeight); }},
      {"the largest numbers",
       {1, INT_MAX, INT_MAX, INT_MAX, INT_MAX, 1},
       [&](const Screen&) { return at(0, 0); }},
      {"negative", {1, -1, -1, -5, -5, 1}, [&](const Screen&) { return at(0, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    win::Hwnd hq = Child("PlacementEdgePlain", kHqWidth, kHqHeight);
    SetWindowPlacementEntry(28, c.stored);
    EXPECT_EQ(RestoreWindowPlacement(hq, 28, 1), 1);
    const win::Rect r = InClient(hq);
    EXPECT_EQ(r, c.want(s));
    EXPECT_GE(r.top, 0);
    EXPECT_LE(r.top + 19, s.h);
    EXPECT_GE(r.right, 32);
    EXPECT_LE(r.left, s.w - 32);
    win::DestroyWindow(hq);
  }
}

// The TEST_P bodies run only through this, so a size added to kDesktopSizes is covered by both
// tests.
INSTANTIATE_TEST_SUITE_P(Desktops, PlacementEdgeTest,
                         ::testing::ValuesIn(test_sizes::kDesktopSizes),
                         test_sizes::SizeParamName());

}  // namespace settings_placement_test_cases
