// The developer's strategy map in the colour mode "戦線" on a sector table with known flags,
// against its reviewed picture at every desktop size, with probes of cell backgrounds and texts.
#include <gtest/gtest.h>

#include <cstring>

#include "ai/sector_evaluation.h"
#include "ai/strategy_map_window.h"
#include "ai/strategy_map_window_probe.h"
#include "platform/win/win.h"
#include "tests/screens/sized_screen_world.h"
#include "tests/support/golden.h"

namespace strategy_map_golden_test_cases {

// Opens the map window on a desktop of the parameter's size, fills the live sector table with
// known flags and captures the desktop once the window system is idle. The table is filled after
// the window is open and its colour mode chosen, so the map has to be invalidated before the
// messages are run, or the picture could show older data. The shot is first compared as a whole,
// then probed cell by cell, which tells which colour or text is gone.
class StrategyMapGoldenTest : public screens_test::SizedScreenWorld,
                              public ::testing::WithParamInterface<win::Size> {
 protected:
  void SetUp() override {
    StartAt(GetParam());
    // A failed ASSERT inside StartAt returns from StartAt alone, so the set-up has to stop here by
    // itself.
    if (HasFatalFailure()) return;
    ResetStrategyMapViewer();
  }
  void TearDown() override { ResetStrategyMapViewer(); }
};

TEST_P(StrategyMapGoldenTest, ShowsTheFrontColoursOfItsSectors) {
  win::Hwnd w = OpenStrategyMapWindow(nullptr);
  ASSERT_NE(w, nullptr);
  win::SendMessage(w, win::WM_COMMAND, 653, 0);  // "戦線"
  SectorRecord* t = GetSectorTable();
  std::memset(t, 0, sizeof(SectorRecord) * kSectorRecords);
  SetAnalysedCountry(2);
  // Records run eight to a row: t[8] is probed below as cell (0, 1) and t[10] as cell (2, 1).
  t[0].front_flags = SECTOR_FRONT;    // red
  t[1].front_flags = SECTOR_ALERT;    // olive
  t[2].front_flags = SECTOR_ASSAULT;  // magenta
  t[8].front_flags = SECTOR_SUPPORT;  // cyan
  t[9].front_flags = SECTOR_DEFENCE;  // green
  t[10].dominant = 2;                 // grey: the analysed country's own
  t[0].friendly_buildings[SB_ALL] = 3;
  t[0].sides[SIDE_FRIENDLY].troops = 5;
  // The same place and size on every desktop lets one stored picture serve all of them.
  win::SetWindowPos(w, nullptr, 0, 0, 500, 460, win::SWP_NOZORDER);
  win::ShowWindow(w, win::SW_SHOWNORMAL);
  InvalidateStrategyMap();
  win::headless::RunUntilIdle();
  win::Rect r;
  win::GetWindowRect(w, &r);
  const gdi::Surface shot = win::CaptureDesktop();
  EXPECT_TRUE(golden::MatchesGolden(shot, r, "strategy_map"));
  win::Point origin{0, 0};
  win::ClientToScreen(w, &origin);
  const int cw = GetStrategyCellWidth();
  const int ch = GetStrategyCellHeight();
  // Cells are counted from the client area's corner, with a margin of 2 pixels at the left. The
  // top starts one pixel lower while the bottom is not moved, so a rectangle is ch - 1 pixels
  // high.
  auto cell = [&](int c, int row) {
    return gdi::Rect{origin.x + 2 + c * cw, origin.y + 1 + row * ch, origin.x + 2 + (c + 1) * cw,
                     origin.y + (row + 1) * ch};
  };
  EXPECT_TRUE(golden::HasInk(shot, cell(0, 0), gdi::Rgb(255, 0, 0), 20))
      << "front: red behind its lines";
  EXPECT_TRUE(golden::HasInk(shot, cell(0, 0), gdi::Rgb(255, 255, 255), 5)) << "white text on red";
  EXPECT_TRUE(golden::HasInk(shot, cell(1, 0), gdi::Rgb(128, 128, 0), 20));
  EXPECT_TRUE(golden::HasInk(shot, cell(2, 0), gdi::Rgb(255, 0, 255), 20));
  EXPECT_TRUE(golden::HasInk(shot, cell(0, 1), gdi::Rgb(0, 255, 255), 20));
  EXPECT_TRUE(golden::HasInk(shot, cell(1, 1), gdi::Rgb(0, 255, 0), 20));
  EXPECT_TRUE(golden::HasInk(shot, cell(2, 1), gdi::Rgb(128, 128, 128), 20));
  EXPECT_TRUE(golden::HasInk(shot, cell(2, 1), gdi::Rgb(0, 0, 0), 5)) << "black text on grey";
  // Cell (4, 4) is record 4 * 8 + 4 = 36, which is still all zeros.
  EXPECT_FALSE(golden::HasInk(shot, cell(4, 4), gdi::Rgb(255, 0, 0), 20))
      << "no colour without a flag";
  EXPECT_TRUE(golden::HasInk(shot, cell(7, 7), gdi::Rgb(0, 0, 0), 5))
      << "row 7 shows the zeros of an empty record";
}

INSTANTIATE_TEST_SUITE_P(Desktops, StrategyMapGoldenTest,
                         ::testing::ValuesIn(screens_test::kDesktopSizes),
                         screens_test::SizeParamName());

}  // namespace strategy_map_golden_test_cases
