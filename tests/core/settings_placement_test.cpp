#include <gtest/gtest.h>

#include "core/settings.h"
#include "core/window_registry.h"
#include "platform/win/message_box_log_probe.h"
#include "platform/win/win.h"
#include "settings_test_env.h"

namespace settings_placement_test_cases {

class SettingsPlacementTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    win::WndClass wc;
    wc.lpfnWndProc = win::DefWindowProc;
    wc.lpszClassName = "PlacementTestWindow";
    win::RegisterClass(wc);
  }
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
  win::Hwnd frame = Popup(10, 20, 600, 500);
  win::Hwnd client =
      win::CreateWindowEx(0, "PlacementTestWindow", "", win::WS_CHILD | win::WS_VISIBLE, 0, 30, 600,
                          470, frame, 1, nullptr, nullptr);
  SetMdiClient(client);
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
  dir_.Put("VKTZ2.INI", "[ヴァルコン Terzane2]\r\nViewWnd=1,0,0,5000,5000,1\r\n");
  ASSERT_EQ(LoadSettings(), 1);
  win::Hwnd view = Popup(5, 5, 100, 100, false);
  EXPECT_EQ(RestoreWindowPlacement(view, 31, 0), 1);
  win::Rect r = RectOf(view);
  const int fw = win::GetSystemMetrics(win::SM_CXFULLSCREEN),
            fh = win::GetSystemMetrics(win::SM_CYFULLSCREEN);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 0);
  EXPECT_EQ(r.right - r.left, fw - 32);
  EXPECT_EQ(r.bottom - r.top, fh - 32);
  EXPECT_TRUE(win::MessageBoxLog().empty());  // no frame: the desktop bounds, no box
}

}  // namespace settings_placement_test_cases
