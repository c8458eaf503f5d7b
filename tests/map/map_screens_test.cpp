// The map in its framed window on the exercise map, as a player sees it in the middle of an
// order, against reviewed pictures: at size 32 on every desktop size, at size 16, after a drag
// of six columns, and the framed window 600 and 1100 pixels wide. The bars' texts follow the
// installed fonts: their fields are left out of the comparison and probed for ink instead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/map_hex.h"
#include "tests/map/map_world.h"
#include "tests/support/golden.h"

namespace map_screens_test_cases {

constexpr gdi::ColorRef kWhiteInk = gdi::Rgb(255, 255, 255);

class MapScreensTest : public map_test::MapWorld {
 protected:
  void SetUp() override {}
  void Open(const win::Size& desktop, int origin_x, int origin_y) {
    Start(desktop);
    if (HasFatalFailure()) return;
    BuildScene();
    OpenMap();
    FillClient();
    Command(VIEWCMD_SET_ORIGIN, origin_x | (origin_y << 16));
    win::headless::RunUntilIdle();
  }
  gdi::Rect ViewArea() {
    win::Rect r;
    win::GetWindowRect(view_, &r);
    return gdi::Rect{std::max(0, r.left), std::max(0, r.top), r.right, r.bottom};
  }
  // The text fields of the bars, in the framed window's coordinates.
  std::vector<gdi::Rect> TextFields() {
    win::Rect rc;
    win::GetClientRect(view_, &rc);
    const int W = rc.right, H = rc.bottom;
    std::vector<gdi::Rect> fields = {{104, 24, 364, 48},
                                     {368, 24, 408, 48},
                                     {412, 24, 452, 48},
                                     {W - 236, H - 28, W - 160, H - 4},
                                     {W - 108, H - 28, W - 74, H - 4},
                                     {W - 64, H - 28, W - 30, H - 4}};
    if (W > 500) fields.push_back({W - 496, H - 27, W - 364, H - 7});
    return fields;
  }
  void ExpectTexts() {
    const gdi::Surface shot = win::CaptureDesktop();
    const gdi::Rect area = ViewArea();
    for (const gdi::Rect& f : TextFields()) {
      const gdi::Rect on{area.left + f.left, area.top + f.top, area.left + f.right,
                         area.top + f.bottom};
      if (on.left >= 0 && on.right <= shot.width()) {
        EXPECT_TRUE(golden::HasInk(shot, on, kWhiteInk));
      }
    }
  }
  // The picture of one render from a known animation phase: every hex's counter at 0 before it.
  void ExpectGolden(const std::string& name) {
    MapHex hex;
    for (int i = 0; i < 2304; ++i) {
      hex.Attach(i);
      hex.SetIdleCounter(0);
    }
    Command(VIEWCMD_REDRAW);
    win::headless::RunUntilIdle();
    EXPECT_TRUE(golden::MatchesGolden(win::CaptureDesktop(), ViewArea(), name, TextFields()));
    ExpectTexts();
  }
};

class MapScreensAtSize : public MapScreensTest, public ::testing::WithParamInterface<win::Size> {};

TEST_P(MapScreensAtSize, TheExerciseMapAtSize32WithFogTroopsMarksAndATrail) {
  Open(GetParam(), 12, 4);
  ExpectGolden("map_view_32_" + screens_test::SizeName(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Desktops, MapScreensAtSize,
                         ::testing::ValuesIn(screens_test::kDesktopSizes),
                         screens_test::SizeParamName());

TEST_F(MapScreensTest, TheExerciseMapAtSize16) {
  Open({1024, 768}, 0, 0);
  Command(VIEWCMD_SET_HEX_SIZE, 16);
  win::headless::RunUntilIdle();
  ExpectGolden("map_view_16");
}

TEST_F(MapScreensTest, TheMapAfterADragOfSixColumns) {
  Open({1024, 768}, 6, 4);
  // The scene's marks stay on the map; with no order in progress the press on an empty hex
  // grabs the map instead of being taken as a target.
  GetOrderContext()->orderState = ORDER_IDLE;
  const win::Point start = OnScreen(child_, 700, 400);
  win::headless::MouseDown(start.x, start.y);
  for (int step = 1; step <= 3; ++step) win::headless::MoveMouse(start.x - 64 * step, start.y);
  win::headless::MouseUp(start.x - 192, start.y);
  win::headless::RunUntilIdle();
  GetOrderContext()->orderState = ORDER_SELECTED;
  EXPECT_EQ(Graphics()->origin.x, 12);
  EXPECT_EQ(Graphics()->origin.y, 4);
  win::headless::RunFor(20);  // one tick of the map clock renders it again
  // The same picture as the view opened at that origin.
  ExpectGolden("map_view_32_1024x768");
}

TEST_F(MapScreensTest, TheFramedWindow600PixelsWide) {
  Open({1024, 768}, 12, 4);
  win::MoveWindow(view_, 20, 20, 600, 420, true);
  win::headless::RunUntilIdle();
  ExpectGolden("map_frame_600");
}

TEST_F(MapScreensTest, TheFramedWindow1100PixelsWide) {
  Open({1280, 960}, 12, 4);
  win::MoveWindow(view_, 40, 30, 1100, 800, true);
  win::headless::RunUntilIdle();
  ExpectGolden("map_frame_1100");
}

}  // namespace map_screens_test_cases
