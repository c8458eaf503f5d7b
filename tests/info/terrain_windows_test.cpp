// The terrain window and the terrain details: the kind icons of every class and of a victory
// mark, a damaged class without chip or name, the blink that cycles only with SysAnm on and only
// while the frame is active, the defence left blank without a troop, and the details' values,
// sound, centring and close strip.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/messages.h"
#include "core/options.h"
#include "info/info_launchers.h"
#include "info/terrain_windows.h"
#include "info/terrain_windows_probe.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/win/mdi.h"
#include "platform/win/win.h"
#include "tests/info/info_world.h"
#include "tests/support/golden.h"

namespace info_test {
namespace terrain_windows_test_cases {

using namespace terrain_windows;

class TerrainWindowTest : public InfoWorld {
 protected:
  void SetUp() override {
    InfoWorld::SetUp();
    land_ = GetLandFormWindow();
    ASSERT_NE(land_, nullptr);
    if (!win::IsWindowVisible(land_)) ToggleLandFormWindow();
    if (!win::IsWindowVisible(GetTroopWindow())) ToggleTroopWindow();
    win::SetActiveWindow(frame_);
    win::headless::RunUntilIdle();
  }
  // The update, and the blink step that brings its chip to the window.
  void Update(int terrain_class, int mark, const char* name) {
    win::SendMessage(land_, UM_LANDFORM_UPDATE,
                     static_cast<win::WParam>(terrain_class) << 16 | mark,
                     reinterpret_cast<win::LParam>(name));
    win::headless::RunFor(310);
  }
  // The window's client area as the screen shows it.
  gdi::Surface Shot(win::Rect area) {
    win::headless::RunUntilIdle();
    const win::Point p = OnScreen(land_, area.left, area.top);
    return golden::Crop(win::CaptureDesktop(), gdi::Rect{p.x, p.y, p.x + area.right - area.left,
                                                         p.y + area.bottom - area.top});
  }
  static bool Same(const gdi::Surface& a, const gdi::Surface& b) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y)
      if (std::memcmp(a.Row(y), b.Row(y), static_cast<size_t>(a.width()) * 4) != 0) return false;
    return true;
  }
  win::Hwnd land_ = nullptr;
};

TEST(TerrainTables, KindsAndIconsOfEveryClassAndOfAVictoryMark) {
  struct Case {
    int terrain_class, mark, kind, icon;
  } cases[] = {{1, 0, 0, 0},    {2, 0, 1, 2},    {20, 0, 19, 29}, {21, 0, 20, 20}, {25, 0, 24, 24},
               {12, 1, 25, 25}, {21, 7, 20, 20}, {0, 0, -1, 0},   {26, 0, -1, 0},  {255, 0, -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.terrain_class);
    EXPECT_EQ(KindIndex(c.terrain_class, c.mark), c.kind);
    EXPECT_EQ(IconCell(KindIndex(c.terrain_class, c.mark)), c.icon);
  }
  char out[16];
  EXPECT_STREQ(DetailValueText(0, out, sizeof out), "－");
  EXPECT_STREQ(DetailValueText(1, out, sizeof out), "１");
  EXPECT_STREQ(DetailValueText(9, out, sizeof out), "９");
  EXPECT_STREQ(DetailValueText(10, out, sizeof out), "10");
  EXPECT_STREQ(DetailValueText(150, out, sizeof out), "150");
}

TEST_F(TerrainWindowTest, TheFrameBlinksInThreePhasesOnlyWithSysAnmWhileTheFrameIsActive) {
  Options().SetSysAnm(1);
  Update(3, 0, "");
  const int first = GetLandFormBlinkPhase();
  std::vector<int> phases;
  for (int i = 0; i < 3; ++i) {
    win::headless::RunFor(300);
    phases.push_back(GetLandFormBlinkPhase());
  }
  EXPECT_EQ(phases, (std::vector<int>{(first + 1) % 3, (first + 2) % 3, first}));
  // Another window active: the steps do nothing.
  win::Hwnd other = win::CreateWindowEx(0, "STATIC", "other", win::WS_POPUP | win::WS_VISIBLE, 0, 0,
                                        10, 10, nullptr, nullptr, nullptr, nullptr);
  win::SetActiveWindow(other);
  const int held = GetLandFormBlinkPhase();
  win::headless::RunFor(900);
  EXPECT_EQ(GetLandFormBlinkPhase(), held);
  win::DestroyWindow(other);
  win::SetActiveWindow(frame_);
  // SysAnm off: the frame stands still in phase 0.
  Options().SetSysAnm(0);
  win::headless::RunFor(900);
  EXPECT_EQ(GetLandFormBlinkPhase(), 0);
  // Hidden, the timer stops.
  ToggleLandFormWindow();
  Options().SetSysAnm(1);
  win::headless::RunFor(900);
  EXPECT_EQ(GetLandFormBlinkPhase(), 0);
}

TEST_F(TerrainWindowTest, ABuildingShowsItsNameAPlainHexAndADamagedClassOnlyTheIcon) {
  Options().SetSysAnm(0);
  SelectOnMap(0xFFFF);
  const win::Rect name_area{20, 64, 82, 76};
  Update(5, 0, "");
  const gdi::Surface plain = Shot(name_area);
  Update(22, 0, "ﾃｽﾄ市");
  const gdi::Surface building = Shot(name_area);
  EXPECT_FALSE(Same(plain, building));
  // The same building with its name and without it differ only by the name.
  Update(22, 0, "");
  EXPECT_FALSE(Same(building, Shot(name_area)));
  // A class past the table: icon cell 0 (that of class 1) and the empty chip area.
  const win::Rect chip{12, 12, 88, 56};
  const win::Rect icon{16, 60, 84, 88};
  Update(1, 0, "");
  const gdi::Surface class_one_icon = Shot(icon);
  Update(40, 0, "進入禁止");
  EXPECT_TRUE(Same(Shot(icon), class_one_icon));
  const gdi::Surface empty_chip = Shot(chip);
  Update(0, 0, "進入禁止");
  EXPECT_TRUE(Same(Shot(chip), empty_chip)) << "no chip from above the sheet";
  Update(1, 0, "");
  EXPECT_FALSE(Same(Shot(chip), empty_chip));
}

TEST_F(TerrainWindowTest, TheDefenceOfTheTroopShownIsBlankWithoutOne) {
  Options().SetSysAnm(0);
  const win::Rect defence{16, 111, 76, 131};
  SelectOnMap(0xFFFF);
  Update(3, 0, "");
  const gdi::Surface blank = Shot(defence);
  SelectOnMap(info_save::kModifiedTroop);
  Update(3, 0, "");
  EXPECT_FALSE(Same(Shot(defence), blank)) << "the percentage drawn";
  SelectOnMap(0xFFFF);
  Update(3, 0, "");
  EXPECT_TRUE(Same(Shot(defence), blank)) << "restored from the background";
}

TEST_F(TerrainWindowTest, TheDetailsPlayTheirSoundCentreAndCloseByTheirStrip) {
  av::ClearSoundPlayLog();
  const int weapon = TroopAt(info_save::kModifiedTroop).GetWeaponId();
  ShowTerrainDetails(frame_, weapon);
  win::headless::RunUntilIdle();
  win::Hwnd details = GetTerrainDetailsWindow();
  ASSERT_NE(details, nullptr);
  EXPECT_TRUE(win::IsWindowVisible(details));
  EXPECT_EQ(SoundsPlayed(), (std::vector<int>{49}));
  const win::Rect r = ScreenRect(details);
  EXPECT_EQ(r.right - r.left, 640);
  EXPECT_EQ(r.bottom - r.top, 420);
  EXPECT_EQ(r.left, (1024 - 640) / 2);
  EXPECT_EQ(r.top, (768 - 420) / 2);
  // One click on the strip: pressed look and sound 10, closed half a second later.
  av::ClearSoundPlayLog();
  ClickIn(details, 620, 200);
  win::headless::RunUntilIdle();
  EXPECT_EQ(SoundsPlayed(), (std::vector<int>{10}));
  EXPECT_TRUE(win::IsWindowVisible(details));
  win::headless::RunFor(520);
  EXPECT_FALSE(win::IsWindowVisible(details));
  // Shown again at the next update; two clicks close it at the second.
  ShowTerrainDetails(frame_, weapon);
  win::headless::RunUntilIdle();
  ASSERT_TRUE(win::IsWindowVisible(details));
  ClickIn(details, 620, 200);
  win::headless::RunUntilIdle();
  ClickIn(details, 620, 200);
  win::headless::RunUntilIdle();
  EXPECT_FALSE(win::IsWindowVisible(details));
  // A click beside the strip drags the window instead.
  EXPECT_EQ(
      win::SendMessage(details, win::WM_NCHITTEST, 0, win::MakeLParam(r.left + 100, r.top + 100)),
      win::HTCAPTION);
}

TEST_F(TerrainWindowTest, ShownPastTheClientAreaItComesBackInside) {
  ToggleLandFormWindow();
  ASSERT_FALSE(win::IsWindowVisible(land_));
  win::SetWindowPos(land_, nullptr, 5000, 5000, 0, 0, win::SWP_NOSIZE | win::SWP_NOZORDER);
  ToggleLandFormWindow();
  win::Rect client, r;
  win::GetWindowRect(GetMdiClient(), &client);
  win::GetWindowRect(land_, &r);
  EXPECT_LE(r.right, client.right);
  EXPECT_LE(r.bottom, client.bottom);
  EXPECT_EQ(r.right - r.left, 100) << "its size kept";
}

}  // namespace terrain_windows_test_cases
}  // namespace info_test
