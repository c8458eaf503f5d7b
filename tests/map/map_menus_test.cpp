// The map command menu of a right click: the states of its items by the turn, the computer's
// turn and the order in progress; and, with Shift held on the developer spot, the frame's test
// menu instead.
#include <gtest/gtest.h>

#include <map>

#include "ai/computer_player.h"
#include "core/game_flow_calls.h"
#include "core/messages.h"
#include "map/map_menus.h"
#include "map/order_context.h"
#include "model/scenario.h"
#include "platform/win/menu.h"
#include "platform/win/popup_menu_log_probe.h"
#include "rules/special_skills.h"
#include "tests/map/map_world.h"
#include "ui/popup_menu.h"
#include "ui/popup_menu_list.h"

namespace map_menus_test_cases {

// Checks the right-click command menu in two ways. One test builds the menu for a hex without
// showing it and reads the item states back from the shared popup list, so each reading must
// follow its own build. The other shows the menu at chosen points and tells two outcomes apart: a
// system popup, counted in the popup log, or a picture menu, counted by an idle script that also
// closes it. Turn, order state, installed calls and scripts are global, so both tests put most of
// them back at the end.
class MapMenusTest : public map_test::MapWorld {
 protected:
  void SetUp() override {
    MapWorld::SetUp();
    OpenMap();
    FillClient();
  }
  // The state of each command of the menu built for a hex.
  static std::map<int, int> States() {
    std::map<int, int> states;
    const PopupMenuList& list = ThePopupMenu();
    for (int i = 0; i < list.added; ++i)
      if (list.items[i].command != IDM_SEPARATOR)
        states[list.items[i].command] = list.items[i].state;
    return states;
  }
};

TEST_F(MapMenusTest, ItemStatesFollowTheTurnTheComputersTurnAndTheOrder) {
  constexpr int N = POPUP_ITEM_NORMAL, G = POPUP_ITEM_GREYED;
  struct Case {
    int turn;
    bool computer;
    int order;
    int end_turn, save, special, next;
  };
  // The computer's turn greys all four commands whatever the order state. Otherwise turn 0 greys
  // save and special orders, and a selected order greys special orders alone.
  const Case cases[] = {
      {1, false, ORDER_IDLE, N, N, N, N},    {0, false, ORDER_IDLE, N, G, G, N},
      {1, true, ORDER_IDLE, G, G, G, G},     {1, false, ORDER_SELECTED, N, N, G, N},
      {3, true, ORDER_SELECTED, G, G, G, G},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.turn << " " << c.computer << " " << c.order);
    Scenario().SetTurn(c.turn);
    SetComputerTurn(c.computer ? 1 : 0);
    GetOrderContext()->orderState = c.order;
    // The hex is packed with x in the low byte and y above it: 14 + 9 * 256 = 2318.
    BuildMapCommandMenu(view_, 14 | (9 << 8));
    std::map<int, int> states = States();
    EXPECT_EQ(states[IDM_END_TURN], c.end_turn);
    EXPECT_EQ(states[IDM_SAVE], c.save);
    EXPECT_EQ(states[IDM_SPECIAL_ORDERS], c.special);
    EXPECT_EQ(states[IDM_NEXT_TROOP], c.next);
    // The view commands are always there; no armament exchange on an empty hex.
    EXPECT_EQ(states[IDM_MAP_SIZE], N);
    EXPECT_EQ(states[IDM_WEAPON_EXCHANGE], G);
    EXPECT_EQ(GetWeaponExchangeTroop(), 0xFFFFu);
  }
  // The last row leaves the computer's turn on and an order selected.
  SetComputerTurn(0);
  GetOrderContext()->orderState = ORDER_IDLE;
}

win::Hmenu g_test_menu = nullptr;
win::Hmenu TestMenu() { return g_test_menu; }

TEST_F(MapMenusTest, ShiftOnTheDeveloperSpotOpensTheTestMenuAndJustOutsideItThePictureMenu) {
  g_test_menu = win::CreatePopupMenu();
  win::AppendMenu(g_test_menu, 0, 45001, "test");
  ShellCalls calls = GetShellCalls();
  // Only this call is replaced; the copy keeps the others as they were.
  calls.GetTestSubMenu = TestMenu;
  InstallSeam(calls);
  win::SetPopupMenuPolicy([](const win::PopupMenuCall&) { return 0; });
  int picture_menus = 0;
  // Returning true reports that a step was taken, false that nothing was left to do. The counter
  // is captured by reference, so the script must be removed before this test returns.
  win::headless::SetIdleScript([&picture_menus] {
    win::Hwnd menu = win::FindWindow("#32770", "");
    if (menu == nullptr || !win::IsWindowVisible(menu)) return false;
    ++picture_menus;
    win::PostMessage(menu, win::WM_RBUTTONDOWN, 0, 0);
    return true;
  });
  struct Case {
    int x, y;
    bool shift;
    bool test_menu;
  };
  // Columns 32 and 34 hit while 31 and 35 miss; row 54 hits while 55 misses. The point (33, 53) is
  // inside, so there only the missing Shift decides.
  const Case cases[] = {{32, 52, true, true},  {34, 54, true, true},  {33, 53, false, false},
                        {31, 53, true, false}, {35, 53, true, false}, {33, 55, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " shift " << c.shift);
    win::ClearPopupMenuLog();
    picture_menus = 0;
    if (c.shift) win::headless::KeyDown(0x10);
    win::headless::RunUntilIdle();
    win::Point p{c.x, c.y};
    win::ClientToScreen(view_, &p);
    BuildMapCommandMenu(view_, kNoHexAtPixel);
    ShowMapCommandMenu(frame_, p.x, p.y);
    win::headless::RunUntilIdle();
    // Shift must be up again before the next row, since the third row relies on it not being held.
    if (c.shift) win::headless::KeyUp(0x10);
    win::headless::RunUntilIdle();
    EXPECT_EQ(win::PopupMenuLog().size(), c.test_menu ? 1u : 0u);
    EXPECT_EQ(picture_menus, c.test_menu ? 0 : 1);
  }
  win::headless::SetIdleScript(nullptr);
  win::SetPopupMenuPolicy(nullptr);
  InstallSeam(ShellCalls{});
}

}  // namespace map_menus_test_cases
