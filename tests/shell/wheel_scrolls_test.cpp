// The wheel in the game: the unit list "部隊一覧表" and the weapon list "兵器一覧表", opened from
// the menu bar in the exercise, scroll three rows a notch over their rows, their own scroll bar and
// its arrows, and their thumb follows; the save's file dialog scrolls its list over the list and
// over its arrow buttons.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "campaign/commanders/sortie_commanders.h"
#include "campaign/system/system_menu.h"
#include "core/window_registry.h"
#include "info/list_scroll_bar.h"
#include "info/list_scroll_bar_probe.h"
#include "info/list_windows.h"
#include "model/campaign_progress.h"
#include "model/country.h"
#include "platform/headless/file_dialog_player.h"
#include "platform/win/file_dialog.h"
#include "shell/frame_menu_bar.h"
#include "shell/game_flow.h"
#include "tests/shell/flow_world.h"
#include "tests/shell/pulldown_probe.h"

namespace flow_test {
namespace wheel_scrolls_test_cases {

constexpr int kUnitListItem = 40066;
constexpr int kWeaponListItem = 40067;

class WheelScrollsTest : public FlowWorld {
 protected:
  void SetUp() override {
    FlowWorld::SetUp();
    std::filesystem::remove(root_ / "blist.ini");
    std::filesystem::remove(root_ / "heiki.ini");
    StartFrameWithoutTitle();
    Country player;
    player.Attach(1);
    for (int s = 0; s < 3; ++s) SetSortieCommander(s, player.GetCorpsSlot(s));
    CampaignProgress().SetMode(2);
    ASSERT_EQ(StartOperationFromStage(0), 1);
    win::headless::RunUntilIdle();
  }
  // Chooses the item of `command` under the menu bar's second title, by clicks.
  void Choose(int command) {
    shell_test::AnswerNextPulldown([this](std::function<void()> step) { Then(std::move(step)); },
                                   command);
    win::Point p{kMenuTitleWidth + 40, 12};
    win::ClientToScreen(GetMenuBarWindow(), &p);
    win::headless::Click(p.x, p.y);
    win::headless::RunUntilIdle();
  }
  static int Top(win::Hwnd list) {
    return static_cast<int>(win::SendMessage(list, win::LB_GETTOPINDEX, 0, 0));
  }
  // The wheel turned over a point of `w` (client coordinates), and everything done.
  static void TurnOver(win::Hwnd w, int x, int y, int notches) {
    win::Point p{x, y};
    win::ClientToScreen(w, &p);
    win::headless::TurnWheel(p.x, p.y, notches);
    win::headless::RunUntilIdle();
  }
  static int ThumbY(ListScrollSet set) {
    win::Rect r;
    win::GetWindowRect(GetScrollThumb(set), &r);
    win::Point p{r.left, r.top};
    win::ScreenToClient(GetScrollBar(set), &p);
    return p.y;
  }
  // The list's rows over one notch after another at each place, and how far its thumb moved.
  void WalkTheList(win::Hwnd window, ListScrollSet set) {
    const win::Hwnd list = win::GetDlgItem(window, kListControlId);
    const win::Hwnd bar = GetScrollBar(set);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(Top(list), 0);
    const int thumb_at_top = ThumbY(set);
    TurnOver(list, 100, 30, -1);
    EXPECT_EQ(Top(list), 3) << "a notch down over the rows";
    EXPECT_GT(ThumbY(set), thumb_at_top) << "the thumb follows the rows";
    TurnOver(bar, 10, 60, -2);
    EXPECT_EQ(Top(list), 9) << "two notches over the list's own bar";
    TurnOver(bar, 10, 5, 1);
    EXPECT_EQ(Top(list), 6) << "a notch up over its up arrow";
    TurnOver(list, 100, 30, 5);
    EXPECT_EQ(Top(list), 0) << "up to the first row, no further";
    EXPECT_EQ(ThumbY(set), thumb_at_top);
    TurnOver(list, 100, 30, -100);
    const int count = static_cast<int>(win::SendMessage(list, win::LB_GETCOUNT, 0, 0));
    win::Rect c;
    win::GetClientRect(list, &c);
    const int rows =
        c.Height() / static_cast<int>(win::SendMessage(list, win::LB_GETITEMHEIGHT, 0, 0));
    EXPECT_EQ(Top(list), count - rows) << "down to the last full page, no further";
  }
};

TEST_F(WheelScrollsTest, TheUnitListScrollsOverItsRowsAndItsOwnBar) {
  Choose(kUnitListItem);
  ASSERT_NE(GetUnitListWindow(), nullptr);
  WalkTheList(GetUnitListWindow(), SCROLL_SET_UNIT_LIST);
}

TEST_F(WheelScrollsTest, TheWeaponListScrollsOverItsRowsAndItsOwnBar) {
  Choose(kWeaponListItem);
  ASSERT_NE(GetWeaponListWindow(), nullptr);
  WalkTheList(GetWeaponListWindow(), SCROLL_SET_WEAPON_LIST);
}

TEST_F(WheelScrollsTest, TheSavesFileDialogScrollsItsListOverItAndItsArrows) {
  for (int i = 0; i < 40; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "SAVE%02d.VKG", i);
    std::ofstream(root_ / "GData" / name) << "x";
  }
  win::headless::ClearFileDialogActions();  // the steps below play the dialog
  std::vector<int> tops;
  auto list = [] { return win::GetDlgItem(win::GetOpenFileDialog(), win::kFileDialogList); };
  ThenWhen([&] {
    if (win::GetOpenFileDialog() == nullptr) return false;
    tops.push_back(Top(list()));
    win::Rect r;
    win::GetClientRect(list(), &r);
    TurnOver(list(), r.Width() / 2, r.Height() / 2, -1);
    return true;
  });
  Then([&] {
    tops.push_back(Top(list()));
    const win::Hwnd down = win::GetDlgItem(win::GetOpenFileDialog(), win::kFileDialogScrollDown);
    TurnOver(down, 4, 4, -2);
  });
  Then([&] {
    tops.push_back(Top(list()));
    TurnOver(win::GetOpenFileDialog(), 4, 4, 1);  // over the dialog beside its controls
  });
  Then([&] {
    tops.push_back(Top(list()));
    win::PostMessage(win::GetOpenFileDialog(), win::WM_COMMAND,
                     win::MakeWParam(win::IDCANCEL, win::BN_CLICKED), 0);
  });
  ShowSystemMenu(frame_, SYSTEM_MENU_SAVE);
  SetSystemMenuMode(SYSTEM_MENU_MENU);
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(tops, (std::vector<int>{0, 3, 9, 6}));
}

}  // namespace wheel_scrolls_test_cases
}  // namespace flow_test
