// Moving the map view's origin: clamping, centring and following, edge-scroll steps, drags and
// the edge zones, each as a table of cases on a 600 x 400 view.
#include "map/view_scroll.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/game_blocks.h"
#include "core/window_registry.h"
#include "map/hex_geometry.h"
#include "map/map_graphics.h"
#include "platform/win/win.h"

namespace view_scroll_test_cases {

class ViewScrollTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memset(&g_, 0, sizeof g_);
    view_ = Window(600, 400);
    SetMapViewWindow(view_);
  }
  static win::Hwnd Window(int w, int h) {
    return win::CreateWindow("STATIC", "", win::WS_POPUP, 0, 0, w, h, nullptr, nullptr, nullptr,
                             nullptr);
  }
  void Origin(int x, int y) {
    g_.origin.x = static_cast<uint8_t>(x);
    g_.origin.y = static_cast<uint8_t>(y);
  }
  std::pair<int, int> Origin() const { return {g_.origin.x, g_.origin.y}; }

  GameBlocks blocks_;
  MapGraphics g_;
  win::Hwnd view_ = nullptr;
};

using XY = std::pair<int, int>;

TEST_F(ViewScrollTest, ClampKeepsTheViewInsideThePictureWithEvenColumnsAndRows) {
  struct Case {
    int size, w, h;
    XY from, to;
    int answer;
  };
  const Case cases[] = {
      {32, 600, 400, {60, 110}, {32, 80}, 1},  // (1680 - 400) / 16 = 80; (1680 - 600) / 32 = 33,
                                               // lowered
      {32, 600, 400, {10, 20}, {10, 20}, 0},   // the view ends inside the picture
      {32, 600, 400, {32, 79}, {32, 79}, 0},
      {32, 2000, 1800, {5, 6}, {0, 0}, 1},    // a view larger than the picture
      {16, 600, 400, {30, 60}, {14, 54}, 1},  // (840 - 400) / 8 = 55, lowered; (840 - 600) / 16 =
                                              // 15, lowered
  };
  for (const Case& c : cases) {
    if (c.size == 16) SetHexSize(16);
    win::Hwnd w = Window(c.w, c.h);
    Origin(c.from.first, c.from.second);
    EXPECT_EQ(ClampScrollOrigin(w, &g_), c.answer) << c.w << "x" << c.h;
    EXPECT_EQ(Origin(), c.to) << c.w << "x" << c.h << " from " << c.from.first << ","
                              << c.from.second;
    ResetHexSize();
  }
}

TEST_F(ViewScrollTest, CentringAndFollowingAHex) {
  // The 600 x 400 view is 19 x 25 cells: 17 x 21 of them count, half of that each side.
  Origin(8, 18);
  EXPECT_EQ(ShowHexInViewArea(view_, &g_, 10 | (10 << 8), SHOW_HEX_FOLLOW), 0);  // in view: nothing
  EXPECT_EQ(Origin(), XY(8, 18));
  Origin(30, 60);
  EXPECT_EQ(ShowHexInViewArea(view_, &g_, 10 | (10 << 8), SHOW_HEX_FOLLOW),
            1);  // out of view: centred
  EXPECT_EQ(Origin(), XY(8, 18));
  Origin(30, 60);
  EXPECT_EQ(ShowHexInViewArea(view_, &g_, 0, SHOW_HEX_CENTRE), 1);
  EXPECT_EQ(Origin(), XY(0, 0));
  // Near the far corner the view ends at the picture's last cell (53, 105).
  EXPECT_EQ(ShowHexInViewArea(view_, &g_, 39 | (39 << 8), SHOW_HEX_CENTRE), 1);
  EXPECT_EQ(Origin(), XY(36, 84));
  // Centring on a hex already in view still sets the origin.
  EXPECT_EQ(ShowHexInViewArea(view_, &g_, 10 | (10 << 8), SHOW_HEX_CENTRE), 1);
  EXPECT_EQ(Origin(), XY(8, 18));
}

TEST_F(ViewScrollTest, StepsInEightDirectionsMeasuredOnTheFramedWindow) {
  struct Case {
    int direction;
    XY from, to;
    int answer;
  };
  // The framed window is 19 x 25 cells: 17 columns and 17 rows of them count at size 32.
  const Case cases[] = {
      {SCROLL_UP, {4, 0}, {4, 0}, 0},         {SCROLL_UP, {4, 6}, {4, 4}, 1},
      {SCROLL_UP, {4, 5}, {4, 2}, 1},  // an odd row is lowered first
      {SCROLL_LEFT, {1, 4}, {0, 4}, 1},       {SCROLL_LEFT, {0, 4}, {0, 4}, 0},
      {SCROLL_UP_LEFT, {1, 4}, {0, 2}, 1},    {SCROLL_DOWN_LEFT, {1, 4}, {0, 6}, 1},
      {SCROLL_UP_LEFT, {5, 4}, {3, 2}, 1},    {SCROLL_RIGHT, {35, 0}, {36, 0}, 1},
      {SCROLL_RIGHT, {36, 0}, {36, 0}, 0},  // the view reaches the picture's last column
      {SCROLL_UP_RIGHT, {35, 4}, {37, 2}, 1}, {SCROLL_DOWN, {4, 86}, {4, 88}, 1},
      {SCROLL_DOWN, {4, 88}, {4, 88}, 0},     {SCROLL_DOWN_RIGHT, {36, 88}, {36, 88}, 0},
      {SCROLL_NONE, {4, 4}, {4, 4}, 0},       {9, {4, 4}, {4, 4}, 0},
  };
  for (const Case& c : cases) {
    Origin(c.from.first, c.from.second);
    EXPECT_EQ(ScrollStep(view_, &g_, c.direction), c.answer)
        << c.direction << " from " << c.from.first << "," << c.from.second;
    EXPECT_EQ(Origin(), c.to) << c.direction << " from " << c.from.first << "," << c.from.second;
  }
}

TEST_F(ViewScrollTest, ADragMovesTheOriginTwoColumnsAndTwoRowsAtATime) {
  struct Case {
    int x, y, sx, sy;
    XY to;
  };
  // From the origin (10, 20); one column is 32 pixels, one row 16.
  const Case cases[] = {
      {60, 0, 0, 0, {10, 20}},  // under two columns: nothing
      {0, 30, 0, 0, {10, 20}},  // under two rows: nothing
      {0, 0, 64, 0, {12, 20}},  // the map follows the mouse to the left
      {128, 0, 0, 0, {6, 20}},   {0, 0, 0, 64, {10, 24}},
      {0, 400, 0, 0, {10, 20}},   // the row would be negative: it stays
      {0, 0, 1400, 0, {10, 20}},  // the column would pass the picture's last one: it stays
  };
  for (const Case& c : cases) {
    Origin(10, 20);
    EXPECT_EQ(ScrollByDrag(view_, &g_, c.x, c.y, c.sx, c.sy), 0);
    EXPECT_EQ(Origin(), c.to) << c.x << "," << c.y << " from " << c.sx << "," << c.sy;
  }
}

TEST_F(ViewScrollTest, TheEdgeZonesOfTheFramedWindow) {
  struct Case {
    int x, y, zone;
  };
  const Case cases[] = {{0, 100, 0},   {16, 100, 3},  {16, 30, 2},  {599, 399, 6}, {100, 10, 0},
                        {300, 30, 1},  {300, 380, 5}, {590, 30, 8}, {16, 390, 4},  {590, 200, 7},
                        {300, 200, 0}, {32, 52, 2},   {33, 52, 1},  {33, 53, 0},   {600, 200, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(ScrollZoneHitTest(view_, win::MakeLParam(c.x, c.y)), c.zone) << c.x << "," << c.y;
  // Over the map itself the arrow comes back and the capture goes.
  win::SetCapture(view_);
  win::SetCursor(nullptr);
  ScrollZoneHitTest(view_, win::MakeLParam(300, 200));
  EXPECT_EQ(win::GetCapture(), nullptr);
  EXPECT_EQ(win::GetCursor(), win::LoadCursor(nullptr, win::IDC_ARROW));
}

TEST_F(ViewScrollTest, EveryScrollKeepsTheOriginRowEven) {
  // Odd rows from anywhere go in; even rows come out of every operation that moves the origin
  // (the clamp leaves an origin alone when the view ends inside the picture).
  for (int start_y = 1; start_y < 100; start_y += 7) {
    Origin(5, start_y);
    if (ClampScrollOrigin(Window(600, 1100), &g_)) {
      EXPECT_EQ(g_.origin.y % 2, 0) << "clamp from " << start_y;
    }
    Origin(5, start_y);
    ScrollStep(view_, &g_, SCROLL_UP);
    EXPECT_EQ(g_.origin.y % 2, 0) << "step from " << start_y;
    Origin(5, start_y);
    ScrollByDrag(view_, &g_, 0, 0, 0, 16);
    EXPECT_EQ(g_.origin.y % 2, 0) << "drag from " << start_y;
    ShowHexInViewArea(view_, &g_, static_cast<uint16_t>((start_y % 40) | ((start_y % 37) << 8)),
                      SHOW_HEX_CENTRE);
    EXPECT_EQ(g_.origin.y % 2, 0) << "centre " << start_y;
  }
}

}  // namespace view_scroll_test_cases
