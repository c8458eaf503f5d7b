// The country and operation windows: funds colours at their limits, the corps' room, rows of
// countries out of play closed up, every ally's flag and never the country's own, the hidden
// window's sound and the close strip; the operation window placed once, its numbers and its
// briefing button opening the briefing of the map in play once.
#include <gtest/gtest.h>

#include <vector>

#include <algorithm>

#include "campaign/operations/operation_briefing.h"
#include "campaign/operations/operation_briefing_probe.h"
#include "core/game_blocks.h"
#include "info/country_windows.h"
#include "info/country_windows_probe.h"
#include "info/info_launchers.h"
#include "info/info_launchers_probe.h"
#include "info/info_window_updates.h"
#include "model/country.h"
#include "platform/win/mdi.h"
#include "platform/win/win.h"
#include "platform/win/window_order_probe.h"
#include "tests/info/info_world.h"

namespace info_test {
namespace country_windows_test_cases {

using namespace country_windows;

class CountryWindowTest : public InfoWorld {
 protected:
  // The colour of a client pixel of the window on the screen.
  static uint32_t PixelAt(win::Hwnd w, int x, int y) {
    win::headless::RunUntilIdle();
    const win::Point p = OnScreen(w, x, y);
    const gdi::Surface shot = win::CaptureDesktop();
    const uint8_t* row = shot.Row(p.y) + 4 * p.x;
    return static_cast<uint32_t>(row[0] | row[1] << 8 | row[2] << 16);
  }
  // The briefing on show, or null.
  static win::Hwnd ShownBriefing() {
    for (win::Hwnd h = win::GetTopWindow(nullptr); h; h = win::GetWindow(h, win::GW_HWNDNEXT))
      if (win::GetClassName(h) == "#32770" && win::IsWindowVisible(h) &&
          win::GetWindowLong(h, win::DWL_DLGPROC) == reinterpret_cast<intptr_t>(BriefingDlgProc))
        return h;
    return nullptr;
  }
  static void SetControl(int country, int control) {
    GetCountryBlock()[CountryRecord::kSize * country + CountryRecord::kControl] =
        static_cast<uint8_t>(control);
  }
  win::Hwnd ShowCountries() {
    ShowCountryInfo(GetMdiClient());
    win::headless::RunUntilIdle();
    return GetCountryInfoWindow();
  }
};

TEST(CountryTables, FundsColoursAtTheirLimits) {
  struct Case {
    int32_t funds;
    int color;
  } cases[] = {{0, 0}, {999999, 0}, {-1, 5}, {-10000, 5}, {-10001, 2}, {-999999, 2}};
  for (const Case& c : cases) EXPECT_EQ(FundsColor(c.funds), c.color) << c.funds;
}

TEST_F(CountryWindowTest, RowsOfCountriesOutOfPlayCloseUp) {
  for (int n = 1; n <= 5; ++n) SetControl(n, n == 4 ? 0 : 2);
  win::Hwnd w = ShowCountries();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(win::IsWindowVisible(w));
  // Rows 0 to 3: countries 1, 2, 3, 5; the flag sits at (4, y).
  std::vector<uint32_t> flags;
  for (int row = 0; row < 5; ++row) flags.push_back(PixelAt(w, 4 + 8, 44 + 24 * row + 8));
  SetControl(2, 1);
  win::PostMessage(w, UM_COUNTRY_INFO_UPDATE, 0, 0);
  std::vector<uint32_t> closed;
  for (int row = 0; row < 5; ++row) closed.push_back(PixelAt(w, 4 + 8, 44 + 24 * row + 8));
  EXPECT_EQ(closed[0], flags[0]);
  EXPECT_EQ(closed[1], flags[2]) << "country 3 moves up into country 2's row";
  EXPECT_EQ(closed[2], flags[3]);
  EXPECT_EQ(closed[3], flags[4]) << "the empty last row";
}

TEST_F(CountryWindowTest, AnAllyOfEveryCountryShowsFourFlagsNeverItsOwn) {
  for (int n = 1; n <= 5; ++n) SetControl(n, 2);
  Country c;
  c.Attach(1);
  c.AddAllies(0x1F);
  win::Hwnd w = ShowCountries();
  ASSERT_NE(w, nullptr);
  std::vector<uint32_t> own;
  for (int row = 0; row < 5; ++row) own.push_back(PixelAt(w, 12, 44 + 24 * row + 8));
  const int y = 44 + 8;
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(PixelAt(w, 376 + 16 * i + 8, y), own[i + 1]) << "ally flag " << i;
  EXPECT_NE(PixelAt(w, 376 + 16 * 4 + 8, y), own[0]) << "its own flag is not repeated";
}

TEST_F(CountryWindowTest, AHiddenWindowComesOnTopWithItsSoundAndClosesByItsStrip) {
  win::Hwnd w = ShowCountries();
  ASSERT_NE(w, nullptr);
  win::SendMessage(w, win::WM_CLOSE, 0, 0);
  ASSERT_FALSE(win::IsWindowVisible(w));
  av::ClearSoundPlayLog();
  ShowCountries();
  EXPECT_EQ(SoundsPlayed(), (std::vector<int>{49}));
  av::ClearSoundPlayLog();
  win::PostMessage(w, UM_COUNTRY_INFO_UPDATE, 0, 0);  // visible: a refresh without its sound
  win::headless::RunUntilIdle();
  EXPECT_TRUE(SoundsPlayed().empty());
  ClickIn(w, 450, 80);
  win::headless::RunUntilIdle();
  EXPECT_EQ(SoundsPlayed(), (std::vector<int>{10}));
  win::headless::RunFor(520);
  EXPECT_FALSE(win::IsWindowVisible(w));
}

TEST_F(CountryWindowTest, TheOperationWindowPlacesItselfOnceAndItsButtonOpensTheBriefingOnce) {
  Country c;
  c.Attach(1);
  c.SetCorpsSlot(0, 0);
  c.SetCorpsSlot(1, 1);
  c.SetCorpsSlot(2, 255);
  EXPECT_EQ(CorpsCapacity(1), 40);
  c.SetCorpsSlot(2, 2);
  EXPECT_EQ(CorpsCapacity(1), 60);
  av::ClearSoundPlayLog();
  ToggleStrategyInfo(GetMdiClient(), 0);
  win::headless::RunUntilIdle();
  win::Hwnd w = GetStrategyInfoWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(win::IsWindowVisible(w));
  EXPECT_EQ(SoundsPlayed(), (std::vector<int>{49}));
  EXPECT_EQ(IsStrategyInfoPlaced(), 1);
  // Moved by the player, a refresh leaves it where it is.
  win::SetWindowPos(w, nullptr, 10, 20, 0, 0, win::SWP_NOSIZE | win::SWP_NOZORDER);
  const win::Rect before = ScreenRect(w);
  ToggleStrategyInfo(GetMdiClient(), 1);
  win::headless::RunUntilIdle();
  const win::Rect after = ScreenRect(w);
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
  // The button: sound 5 and the briefing of the map in play, once; the map stays as it was.
  av::ClearSoundPlayLog();
  const std::vector<uint8_t> scenario(GetScenarioBlock(),
                                      GetScenarioBlock() + GetGameBlockSize(BLOCK_SCENARIO));
  int briefings = 0;
  ThenWhen([&] {
    win::Hwnd d = ShownBriefing();
    if (d == nullptr || !IsBriefingIdle(d)) return false;
    ++briefings;
    ClickIn(d, 560, 430);  // its return button
    return true;
  });
  ClickIn(w, 20, 60);
  win::headless::RunUntilIdle();
  EXPECT_EQ(briefings, 1);
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(SoundsPlayed().front(), 5);
  EXPECT_TRUE(std::equal(scenario.begin(), scenario.end(), GetScenarioBlock()))
      << "the map in play is kept";
  ClickIn(w, 20, 60);
  win::headless::RunUntilIdle();
  EXPECT_EQ(ShownBriefing(), nullptr);
  const win::Point corner = OnScreen(w, 20, 60);
  EXPECT_EQ(win::SendMessage(w, win::WM_NCHITTEST, 0, win::MakeLParam(corner.x, corner.y)),
            win::HTCAPTION);
}

}  // namespace country_windows_test_cases
}  // namespace info_test
