// The map view under a scripted mouse on virtual time: dragging the map, the edge-scroll zones
// of the framed window, the troop tooltip and the right click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/computer_player.h"
#include "core/window_registry.h"
#include "map/comment_window.h"
#include "map/map_interaction.h"
#include "map/map_interaction_probe.h"
#include "map/map_menus.h"
#include "map/order_context.h"
#include "platform/win/resources.h"
#include "rules/special_skills.h"
#include "resources/cursors.h"
#include "tests/map/map_world.h"
#include "tests/support/dialog_log.h"
#include "ui/tooltip.h"

namespace map_mouse_test_cases {

using map_test::HqMessages;

class MapMouseTest : public map_test::MapWorld {
 protected:
  void SetUp() override {
    MapWorld::SetUp();
    OpenMap();
    FillClient();
    Command(VIEWCMD_SET_ORIGIN, 10 | (20 << 16));
    win::headless::RunUntilIdle();
    HqMessages().clear();
  }
  std::pair<int, int> Origin() const { return {Graphics()->origin.x, Graphics()->origin.y}; }
  static int CursorId() { return win::CursorResourceId(win::GetCursor()); }
  win::Point InMap(int x, int y) const { return OnScreen(child_, x, y); }
  win::Point InFrame(int x, int y) const { return OnScreen(view_, x, y); }
};

TEST_F(MapMouseTest, ADragFromAnEmptyHexMovesTheMapTwoColumnsAndRowsAtATimeWithTheGrabbingHand) {
  const win::Point start = InMap(400, 300);
  win::headless::MouseDown(start.x, start.y);
  win::headless::RunUntilIdle();
  // An empty hex selects nothing and shows no range: the press grabs the map.
  EXPECT_EQ(GetOrderState(), ORDER_IDLE);
  EXPECT_EQ(IsEnemyRangeShown(), 0);
  EXPECT_TRUE(GetMapViewState()->dragging);
  EXPECT_EQ(CursorId(), kCursorGrab);
  auto [x0, y0] = Origin();
  int last_x = x0, last_y = y0;
  for (int step = 1; step <= 8; ++step) {
    win::headless::MoveMouse(start.x - 16 * step, start.y - 8 * step);
    win::headless::RunUntilIdle();
    auto [x, y] = Origin();
    EXPECT_TRUE(x - last_x == 0 || x - last_x == 2) << step;
    EXPECT_TRUE(y - last_y == 0 || y - last_y == 2) << step;
    EXPECT_EQ(y % 2, 0);
    last_x = x;
    last_y = y;
    EXPECT_EQ(CursorId(), kCursorGrab) << step;
  }
  // 128 pixels left and 64 up: two boundaries of two columns and two of two rows crossed.
  EXPECT_EQ(last_x - x0, 4);
  EXPECT_EQ(last_y - y0, 4);
  EXPECT_FALSE(HqMessages().empty());  // the overview follows the view
  for (const map_test::Received& r : HqMessages()) EXPECT_EQ(r.wp, 1u);
  win::headless::MouseUp(start.x - 128, start.y - 64);
  win::headless::RunUntilIdle();
  EXPECT_FALSE(GetMapViewState()->dragging);
  EXPECT_EQ(win::GetCursor(), win::LoadCursor(nullptr, win::IDC_ARROW));
  EXPECT_EQ(win::GetCapture(), nullptr);
}

TEST_F(MapMouseTest, ThePressOffTheMapStartsNoDrag) {
  Command(VIEWCMD_SET_ORIGIN, 0);
  const win::Point corner = InMap(2, 2);  // hex space (2, 2): no hex there
  win::headless::MouseDown(corner.x, corner.y);
  win::headless::RunUntilIdle();
  EXPECT_FALSE(GetMapViewState()->dragging);
  EXPECT_EQ(GetOrderState(), ORDER_IDLE);
  win::headless::MouseUp(corner.x, corner.y);
}

TEST_F(MapMouseTest, TheLeftBorderScrollsAColumnAtOnceAndOneEveryTickUntilTheMouseMoves) {
  const win::Point border = InFrame(16, 300);
  win::headless::MoveMouse(border.x, border.y);
  win::headless::RunUntilIdle();
  EXPECT_EQ(CursorId(), kCursorScrollLeft);
  win::headless::MouseDown(border.x, border.y);
  win::headless::RunUntilIdle();
  EXPECT_EQ(Origin(), std::make_pair(9, 20));
  EXPECT_TRUE(GetMapViewState()->autoScroll);
  win::headless::RunFor(20);
  EXPECT_EQ(Origin().first, 8);
  win::headless::RunFor(40);
  EXPECT_EQ(Origin().first, 6);
  // A move over the title strip stops it.
  const win::Point strip = InFrame(100, 10);
  win::headless::MoveMouse(strip.x, strip.y);
  win::headless::RunUntilIdle();
  EXPECT_FALSE(GetMapViewState()->autoScroll);
  win::headless::RunFor(60);
  EXPECT_EQ(Origin().first, 6);
  win::headless::MouseUp(strip.x, strip.y);
  win::headless::RunUntilIdle();
}

TEST_F(MapMouseTest, EveryZoneShowsItsCursorAndAMoveOverTheMapBringsTheArrowBack) {
  win::Rect rc;
  win::GetClientRect(view_, &rc);
  struct Case {
    int x, y, cursor;
  };
  const Case cases[] = {{300, 30, kCursorScrollUp},
                        {300, rc.bottom - 10, kCursorScrollDown},
                        {16, 300, kCursorScrollLeft},
                        {rc.right - 10, 300, kCursorScrollRight},
                        {16, 30, 0},
                        {rc.right - 10, rc.bottom - 10, 0}};
  for (const Case& c : cases) {
    const win::Point p = InFrame(c.x, c.y);
    win::headless::MoveMouse(p.x, p.y);
    win::headless::RunUntilIdle();
    EXPECT_EQ(CursorId(), c.cursor) << c.x << "," << c.y;
    if (c.cursor == 0) { EXPECT_EQ(win::GetCursor(), win::LoadCursor(nullptr, win::IDC_ARROW)); }
    EXPECT_EQ(win::GetCapture(), view_);
  }
  const win::Point map = InMap(300, 300);
  win::headless::MoveMouse(map.x, map.y);
  win::headless::RunUntilIdle();
  EXPECT_EQ(win::GetCursor(), win::LoadCursor(nullptr, win::IDC_ARROW));
  EXPECT_EQ(win::GetCapture(), nullptr);
}

// A stand-in comment window: it keeps the texts it is sent.
std::vector<std::string>& CommentTexts() {
  static std::vector<std::string> texts;
  return texts;
}
win::LResult CommentRecorderProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  if (msg == UM_COMMENT_TEXT && wp == COMMENT_TYPE_TEXT)
    CommentTexts().push_back(lp != 0 ? reinterpret_cast<const char*>(lp) : "");
  return win::DefWindowProc(hwnd, msg, wp, lp);
}

TEST_F(MapMouseTest, HoveringAsksForTheTroopTipAndAnotherHexHidesItFirst) {
  win::WndClass wc;
  wc.lpfnWndProc = CommentRecorderProc;
  wc.lpszClassName = "CommentRecorder";
  win::RegisterClass(wc);
  SetCommentWindow(win::CreateWindow("CommentRecorder", "", win::WS_POPUP, 0, 0, 10, 10, nullptr,
                                     nullptr, nullptr, nullptr));
  const uint16_t a = HexUnderPoint(300, 300), b = HexUnderPoint(420, 300);
  ASSERT_NE(a, b);
  const win::Point pa = InMap(300, 300), pb = InMap(420, 300);
  win::headless::MoveMouse(pa.x, pa.y);
  win::headless::RunUntilIdle();
  // A hint is up when the mouse goes on to another hex: it is taken away before the new one is
  // asked for.
  ShowToolTip(child_, 300, 300, 100, 24);
  ASSERT_EQ(IsToolTipShown(), 1);
  CommentTexts().clear();
  win::headless::MoveMouse(pb.x, pb.y);
  win::headless::RunUntilIdle();
  EXPECT_EQ(IsToolTipShown(), 0);
  // No troop on the new hex: no tip troop; the comment window gets the plain hex's blank text.
  EXPECT_EQ(GetTipTroop(), 0xFFFF);
  EXPECT_EQ(CommentTexts(), std::vector<std::string>{"  "});
}

TEST_F(MapMouseTest, ARightClickCancelsAPendingOrderAndOtherwiseOpensTheCommandMenu) {
  // Every menu that opens is counted and closed by a right click on it; the notices a player
  // clicks away.
  int menus = 0;
  win::headless::SetIdleScript([&menus] {
    if (dialog_log::ClickAwayANotice()) return true;
    win::Hwnd menu = win::FindWindow("#32770", "");
    if (menu == nullptr || !win::IsWindowVisible(menu)) return false;
    ++menus;
    win::PostMessage(menu, win::WM_RBUTTONDOWN, 0, 0);
    return true;
  });
  ClearHexTroop(14, 9);
  Place(kFirstTroop, 1, W_TANK, 14, 9);
  RebuildSight();
  Command(VIEWCMD_SET_ORIGIN, 0);
  const win::Point in_view = PointOfHex(14, 9);
  ASSERT_GE(in_view.x, 0);
  const win::Point tank = InMap(in_view.x, in_view.y);
  win::headless::Click(tank.x, tank.y);
  win::headless::RunUntilIdle();
  ASSERT_EQ(GetOrderState(), ORDER_SELECTED);
  ResetGameMessage();
  win::headless::Click(tank.x, tank.y, win::input::Button::kRight);
  win::headless::RunUntilIdle();
  EXPECT_EQ(GetOrderState(), ORDER_IDLE);
  EXPECT_EQ(menus, 0);
  // Taken back in the exercise's first turn with no hex to deploy on: the advisor says so.
  EXPECT_STREQ(GetGameMessageText(),
               "配置した部隊は、そのターンの行動はできません。ターンを更新してください");
  // During the computer's turn the menu opens even with an order in progress.
  GetOrderContext()->orderState = ORDER_SELECTED;
  SetComputerTurn(1);
  win::headless::Click(tank.x, tank.y, win::input::Button::kRight);
  win::headless::RunUntilIdle();
  EXPECT_EQ(GetOrderState(), ORDER_SELECTED);
  EXPECT_EQ(menus, 1);
  SetComputerTurn(0);
  GetOrderContext()->orderState = ORDER_IDLE;
  // Off the map the menu opens too (for no hex).
  const win::Point off = InMap(2, 2);
  win::headless::Click(off.x, off.y, win::input::Button::kRight);
  win::headless::RunUntilIdle();
  EXPECT_EQ(menus, 2);
  EXPECT_EQ(GetWeaponExchangeTroop(), 0xFFFFu);
  win::headless::SetIdleScript(nullptr);
}

}  // namespace map_mouse_test_cases
