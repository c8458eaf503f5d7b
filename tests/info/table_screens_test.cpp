// The terrain window in both blink phases, the terrain details, the country window and the
// operation window as a player sees them on the loaded exercise, at 640 x 480, 800 x 600 and
// 1024 x 768: each lies inside the desktop and matches its reviewed picture (the same at every
// size); their texts are left out of the comparison and probed for ink of their colour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/messages.h"
#include "core/options.h"
#include "info/arm_details_window.h"
#include "info/arm_details_window_probe.h"
#include "info/info_launchers.h"
#include "info/info_launchers_probe.h"
#include "info/info_window_updates.h"
#include "info/terrain_windows.h"
#include "info/terrain_windows_probe.h"
#include "info/info_windows.h"
#include "platform/win/mdi.h"
#include "tests/info/info_world.h"
#include "tests/support/golden.h"

namespace info_test {
namespace table_screens_test_cases {

// Opens the info windows through their launchers on an exercise loaded at each of three desktop
// sizes, then hands each one to Check with two lists in client coordinates: boxes whose text is
// left out of the picture comparison, and boxes that must contain a given ink. Check photographs
// the whole desktop, so a window must be on top and uncovered when its turn comes. That is why
// several tests close one window before opening the next. A golden name carries no size, so the
// same picture has to fit all three desktops.
constexpr gdi::ColorRef kPale = gdi::Rgb(192, 220, 192);
constexpr gdi::ColorRef kWhite = gdi::Rgb(255, 255, 255);

// Stands in for the pixel comparison where text is skipped: without it, a text that failed to draw
// would go unnoticed.
struct Probe {
  win::Rect area;
  gdi::ColorRef ink;
};

class TableScreensTest : public InfoWorld, public ::testing::WithParamInterface<win::Size> {
 protected:
  // StartAt takes the place of InfoWorld::SetUp, which is not called here, so the desktop gets its
  // size from the test parameter.
  void SetUp() override {
    StartAt(GetParam());
    click_notices_away_ = false;
  }
  // The client area on the desktop: inside it, against its picture, with its inks.
  static void Check(win::Hwnd w, const std::string& name, const std::vector<win::Rect>& texts,
                    const std::vector<Probe>& probes) {
    SCOPED_TRACE(name);
    win::headless::RunUntilIdle();
    // A failed ASSERT leaves only Check, not the calling test, so the test still goes on to its
    // next window.
    ASSERT_TRUE(win::IsWindowVisible(w));
    win::Rect client;
    win::GetClientRect(w, &client);
    const win::Point at = OnScreen(w, 0, 0);
    // A client rectangle starts at 0, 0, so its right and bottom are the width and height; adding
    // the window's desktop position gives the area in the shot.
    const gdi::Rect area{at.x, at.y, at.x + client.right, at.y + client.bottom};
    EXPECT_TRUE(area.left >= 0 && area.top >= 0 && area.right <= GetParam().cx &&
                area.bottom <= GetParam().cy)
        << "at (" << area.left << ", " << area.top << ")-(" << area.right << ", " << area.bottom
        << ")";
    std::vector<gdi::Rect> skip;
    // These boxes stay relative to the client area, while the probes below are moved by its corner
    // because HasInk gets the whole desktop. With the area at 100, 50, the probe {20, 64, 82, 76}
    // is looked up at {120, 114, 182, 126}.
    for (const win::Rect& r : texts) skip.push_back(gdi::Rect{r.left, r.top, r.right, r.bottom});
    const gdi::Surface shot = win::CaptureDesktop();
    EXPECT_TRUE(golden::MatchesGolden(shot, area, name, skip));
    for (const Probe& p : probes)
      EXPECT_TRUE(golden::HasInk(shot,
                                 gdi::Rect{area.left + p.area.left, area.top + p.area.top,
                                           area.left + p.area.right, area.top + p.area.bottom},
                                 p.ink));
  }
};

TEST_P(TableScreensTest, TheTerrainWindowInBothBlinkPhases) {
  // The blink advances only with SysAnm on and the frame active. Without both, the waiting loop
  // below might never see phase 1 and would not end.
  Options().SetSysAnm(1);
  win::SetActiveWindow(frame_);
  win::Hwnd land = GetLandFormWindow();
  if (!win::IsWindowVisible(land)) ToggleLandFormWindow();
  // The placement the sample settings keep was made on a larger desktop: put it in the corner.
  if (!win::IsWindowVisible(GetTroopWindow())) ToggleTroopWindow();
  // HWND_TOP puts the window over the troop window just shown, which could otherwise cover it in
  // the desktop shot. SWP_NOSIZE makes the two zero sizes ignored.
  win::SetWindowPos(land, win::HWND_TOP, 0, 0, 0, 0, win::SWP_NOSIZE);
  SelectOnMap(info_save::kModifiedTroop);
  static const char kName[] = "ﾃｽﾄ司令部";
  // The high word carries the terrain class and the low word the mark, here class 21 with mark 1.
  // The name travels as a pointer, and its static storage keeps it valid for later repaints.
  win::SendMessage(land, UM_LANDFORM_UPDATE, 21u << 16 | 1, reinterpret_cast<win::LParam>(kName));
  const std::vector<win::Rect> texts = {{20, 64, 82, 76}, {20, 112, 80, 132}};
  // Step until the window shows phase 0 drawn, then the next two.
  while (terrain_windows::GetLandFormBlinkPhase() != 1) win::headless::RunFor(300);
  Check(land, "info_terrain_phase0", texts,
        {{{20, 64, 82, 76}, kPale}, {{20, 112, 80, 132}, kPale}});
  // One blink step takes 300 ms and the phase counts modulo 3, so two steps take the counter from
  // 1 through 2 to 0, with phase 2 on the screen.
  win::headless::RunFor(300);
  win::headless::RunFor(300);
  Check(land, "info_terrain_phase2", texts, {{{20, 112, 80, 132}, kPale}});
}

TEST_P(TableScreensTest, TheTerrainDetails) {
  ShowTerrainDetails(frame_, TroopAt(info_save::kModifiedTroop).GetWeaponId());
  std::vector<win::Rect> texts;
  // The table is five by five cells of 120 x 80, each with two value boxes. Cell 7 is column 2 of
  // row 1, so x = 240 and y = 80, and its upper box is {330, 112, 350, 128}.
  for (int cell = 0; cell < 25; ++cell) {
    const int x = 120 * (cell % 5), y = 80 * (cell / 5);
    texts.push_back({x + 90, y + 32, x + 110, y + 48});
    texts.push_back({x + 90, y + 56, x + 110, y + 72});
  }
  Check(GetTerrainDetailsWindow(), "info_terrain_details", texts, {{{90, 32, 110, 48}, kPale}});
}

TEST_P(TableScreensTest, TheCountryAndOperationWindows) {
  ShowCountryInfo(GetMdiClient());
  std::vector<win::Rect> texts;
  // Rows are 24 pixels apart from y = 44, so row 2 lies at y = 92. Each gives four narrow number
  // boxes, a wider one at 310 and the long one at 24.
  for (int row = 0; row < 5; ++row) {
    const int y = 44 + 24 * row;
    for (int x : {182, 214, 246, 278}) texts.push_back({x, y, x + 19, y + 16});
    texts.push_back({310, y, 367, y + 16});
    texts.push_back({24, y, 168, y + 16});
  }
  Check(GetCountryInfoWindow(), "info_country", texts,
        {{{24, 44, 168, 60}, kPale}, {{310, 44, 367, 60}, kPale}});
  // Closed first so that it cannot lie over the operation window in the next shot.
  win::SendMessage(GetCountryInfoWindow(), win::WM_CLOSE, 0, 0);
  ToggleStrategyInfo(GetMdiClient(), 0);
  const std::vector<win::Rect> operation = {{10, 8, 30, 24},    {190, 52, 210, 68},
                                            {190, 28, 210, 44}, {222, 28, 242, 44},
                                            {72, 28, 120, 44},  {100, 8, 236, 22}};
  Check(GetStrategyInfoWindow(), "info_operation", operation,
        {{{10, 8, 30, 24}, kPale}, {{222, 28, 242, 44}, kPale}, {{100, 8, 236, 22}, kWhite}});
}

TEST_P(TableScreensTest, TheLoadListFormationAndArmDetails) {
  ShowLoadList(frame_, info_save::kTransport);
  win::Hwnd list = win::FindWindow("LoadListWindow", "");
  std::vector<win::Rect> rows = {{400, 68, 416, 84}, {512, 68, 528, 84}};
  // Three blocks of three text lines each. The first line of the first block is {116, 25, 256, 39}
  // and the second line of the last is {380, 146, 520, 160}, the two boxes probed below.
  for (win::Point at : {win::Point{16, 17}, win::Point{16, 118}, win::Point{280, 118}})
    for (int dy : {8, 28, 48}) rows.push_back({at.x + 100, at.y + dy, at.x + 240, at.y + dy + 14});
  Check(list, "info_load_list", rows, {{{116, 25, 256, 39}, kPale}, {{380, 146, 520, 160}, kPale}});
  win::SendMessage(list, win::WM_CLOSE, 0, 0);
  ShowFormationWindow(frame_, 0, info_save::kModifiedTroop);
  win::Hwnd formation = win::FindWindow("FormationWindow", "");
  std::vector<win::Rect> texts = {
      {132, 16, 181, 30}, {196, 16, 336, 30}, {24, 96, 444, 110}, {24, 112, 444, 126}};
  // The two passes interleave: columns are 68 apart within a pass and the second is shifted by 34,
  // giving ten columns 34 apart. For p = 1 and t = 3, x = 120 + 204 + 34 = 358.
  for (int p = 0; p < 2; ++p) {
    for (int t = 0; t < 5; ++t) {
      const int x = 120 + 68 * t + 34 * p;
      texts.push_back({x, 156, x + 28, 172});
      texts.push_back({x, 180, x + 28, 196});
    }
    texts.push_back({396 + 32 * p, 204, 415 + 32 * p, 220});
  }
  Check(formation, "info_formation", texts,
        {{{196, 16, 336, 30}, kPale}, {{120, 180, 148, 196}, kWhite}});
  win::SendMessage(formation, win::WM_CLOSE, 0, 0);
  ShowArmDetails(frame_, 0, info_save::kFourSetTroop);
  std::vector<win::Rect> arms;
  // One origin for each of the four sets, with the same four text boxes offset from it. The last
  // origin turns the first box into {312, 301, 512, 317}.
  for (win::Point o :
       {win::Point{0, 0}, win::Point{272, 0}, win::Point{0, 180}, win::Point{272, 180}}) {
    arms.push_back({o.x + 40, o.y + 121, o.x + 240, o.y + 137});
    arms.push_back({o.x + 52, o.y + 144, o.x + 228, o.y + 160});
    arms.push_back({o.x + 76, o.y + 184, o.x + 248, o.y + 200});
    arms.push_back({o.x + 71, o.y + 208, o.x + 242, o.y + 224});
  }
  Check(GetArmDetailsWindow(), "info_arm_details", arms, {{{40, 121, 240, 137}, kPale}});
  // Mid-change: the cover over the page one tick after a click on the third set's tab.
  const win::Rect tab = arm_details::TabRect(2);
  ClickIn(GetArmDetailsWindow(), tab.left + 10, tab.top + 10);
  win::headless::RunFor(20);
  // Stops the test if the change is at another stage, since the picture below holds only for this
  // moment.
  ASSERT_EQ(arm_details::GetWipeState(), 2) << "the cover in, the new page about to be revealed";
  // With both lists empty, the whole client area is compared, including whatever text the cover
  // leaves visible.
  Check(GetArmDetailsWindow(), "info_arm_details_wipe", {}, {});
}

TEST_P(TableScreensTest, TheSituationGraphAndTheTechnologyWindows) {
  ShowSituationWindow(GetMdiClient());
  Check(GetSituationWindow(), "info_situation", {{18, 53, 40, 66}}, {});
  win::SendMessage(GetSituationWindow(), win::WM_CLOSE, 0, 0);
  win::Hwnd list = GetTechListWindow();
  // The update is posted, not sent, so the queue has to run dry before the list is moved and
  // clicked.
  win::PostMessage(list, UM_TECH_LIST_UPDATE, 0, 0);
  win::headless::RunUntilIdle();
  win::SetWindowPos(list, win::HWND_TOP, 0, 0, 0, 0, win::SWP_NOSIZE);
  ClickIn(list, 20, 112);
  win::headless::RunUntilIdle();
  const std::vector<win::Rect> panel = {
      {448, 108, 464, 124}, {75, 24, 228, 40}, {246, 34, 475, 124}, {84, 72, 230, 88}};
  Check(list, "info_tech_list", panel, {{{75, 24, 228, 40}, kPale}});
  // This click brings up the details window, which Check then requires to be visible.
  ClickIn(list, 30, 30);
  win::headless::RunUntilIdle();
  Check(GetTechDetailsWindow(), "info_tech_details",
        {{76, 16, 229, 32},
         {111, 144, 165, 160},
         {64, 203, 125, 224},
         {144, 168, 168, 192},
         {20, 68, 240, 164}},
        {{{76, 16, 229, 32}, kWhite}});
}

INSTANTIATE_TEST_SUITE_P(Desktops, TableScreensTest,
                         ::testing::Values(win::Size{1024, 768}, win::Size{800, 600},
                                           win::Size{640, 480}),
                         [](const ::testing::TestParamInfo<win::Size>& info) {
                           // The size becomes the suffix of the test name, as in
                           // TheTerrainDetails/640x480. Such names must be unique and hold only
                           // letters, digits and underscores, hence the x between the numbers.
                           return std::to_string(info.param.cx) + "x" +
                                  std::to_string(info.param.cy);
                         });

}  // namespace table_screens_test_cases
}  // namespace info_test
