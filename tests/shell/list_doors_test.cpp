// The lists' doors on the frame: "部隊一覧表" and "兵器一覧表" under the menu bar's second title
// open the lists themselves, checked while they are open; chosen again they close them. A list
// closed writes its settings, so the next opening shows it as it was left.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "campaign/commanders/sortie_commanders.h"
#include "core/window_registry.h"
#include "info/list_windows.h"
#include "model/campaign_progress.h"
#include "model/country.h"
#include "shell/frame_menu_bar.h"
#include "shell/game_flow.h"
#include "tests/shell/flow_world.h"
#include "tests/shell/pulldown_probe.h"

namespace flow_test {
namespace list_doors_test_cases {

constexpr int kUnitListItem = 40066;
constexpr int kWeaponListItem = 40067;

class ListDoorsTest : public FlowWorld {
 protected:
  void SetUp() override {
    FlowWorld::SetUp();
    std::filesystem::remove(root_ / "blist.ini");
    std::filesystem::remove(root_ / "heiki.ini");
    StartFrameWithoutTitle();
    // The exercise runs, as the title's start leaves it.
    Country player;
    player.Attach(1);
    for (int s = 0; s < 3; ++s) SetSortieCommander(s, player.GetCorpsSlot(s));
    CampaignProgress().SetMode(2);
    ASSERT_EQ(StartOperationFromStage(0), 1);
    win::headless::RunUntilIdle();
  }
  // Opens the second title of the bar by a click and chooses the item of `command` in its
  // pull-down; the look that item had there.
  int Choose(int command) {
    shell_test::AnswerNextPulldown([this](std::function<void()> step) { Then(std::move(step)); },
                                   command);
    win::Point p{kMenuTitleWidth + 40, 12};
    win::ClientToScreen(GetMenuBarWindow(), &p);
    win::headless::MoveMouse(p.x, p.y);
    win::headless::Click(p.x, p.y);
    win::headless::RunUntilIdle();
    for (int i = 0; i < shell_test::PulldownItemCount(); ++i)
      if (shell_test::PulldownItem(i).command == command) return shell_test::PulldownItem(i).state;
    return -1;
  }
  static win::Rect PlaceOf(win::Hwnd w) {
    win::Rect r;
    win::GetWindowRect(w, &r);
    return r;
  }
};

TEST_F(ListDoorsTest, TheUnitListOpensCheckedClosesAndComesBackAsLeft) {
  EXPECT_EQ(Choose(kUnitListItem), POPUP_ITEM_NORMAL);
  const win::Hwnd list = GetUnitListWindow();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(win::GetClassName(list), kUnitListClass);
  EXPECT_TRUE(win::IsWindowVisible(list));
  // Two rows taller and moved: the place it is closed at.
  const win::Rect opened = PlaceOf(list);
  win::Point client_at{opened.left, opened.top};
  win::ScreenToClient(GetMdiClient(), &client_at);
  win::MoveWindow(list, client_at.x + 8, client_at.y + 8, opened.Width(), opened.Height() + 48,
                  true);
  win::headless::RunUntilIdle();
  const win::Rect left = PlaceOf(list);
  EXPECT_EQ(left.Height(), opened.Height() + 48);

  EXPECT_EQ(Choose(kUnitListItem), POPUP_ITEM_CHECKED) << "checked while open";
  EXPECT_FALSE(win::IsWindow(list));
  EXPECT_EQ(GetUnitListWindow(), nullptr);
  EXPECT_TRUE(std::filesystem::exists(root_ / "blist.ini")) << "closing writes the settings";

  EXPECT_EQ(Choose(kUnitListItem), POPUP_ITEM_NORMAL);
  ASSERT_NE(GetUnitListWindow(), nullptr);
  const win::Rect again = PlaceOf(GetUnitListWindow());
  EXPECT_EQ(again.left, left.left);
  EXPECT_EQ(again.top, left.top);
  EXPECT_EQ(again.Width(), left.Width());
  EXPECT_EQ(again.Height(), left.Height());
}

TEST_F(ListDoorsTest, TheWeaponListOpensCheckedAndCloses) {
  EXPECT_EQ(Choose(kWeaponListItem), POPUP_ITEM_NORMAL);
  const win::Hwnd list = GetWeaponListWindow();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(win::GetClassName(list), kWeaponListClass);
  EXPECT_TRUE(win::IsWindowVisible(list));
  EXPECT_EQ(Choose(kWeaponListItem), POPUP_ITEM_CHECKED);
  EXPECT_EQ(GetWeaponListWindow(), nullptr);
  EXPECT_TRUE(std::filesystem::exists(root_ / "heiki.ini"));
}

}  // namespace list_doors_test_cases
}  // namespace flow_test
