// The lists as a player uses them, by scripted input on the virtual clock: opened from the
// launcher, the unit list is set up with clicks, drags and a held arrow, a double click selects
// a troop on the map, and after closing it a second start of the window system opens it as it
// was left; the weapon list opens the explanation, which scrolls and closes, and the details.
#include <gtest/gtest.h>

#include "core/app_instance.h"
#include "info/list_scroll_bar.h"
#include "info/list_scroll_bar_probe.h"
#include "info/list_windows.h"
#include "info/unit_list_state.h"
#include "info/weapon_details.h"
#include "info/weapon_explanation.h"
#include "info/weapon_explanation_probe.h"
#include "map/order_selection.h"
#include "map/troop_deployment.h"
#include "platform/win/dialog.h"
#include "platform/win/message_box_log_probe.h"
#include "resources/list_templates.h"
#include "tests/info/list_world.h"

namespace list_test {
namespace list_flows_test_cases {

class ListFlows : public ListWorld {
 protected:
  static win::Hwnd Box() { return win::FindWindow("#32770", ""); }
  // Runs the launcher, pressing the button of `id` and then "ｷｬﾝｾﾙ".
  void Launch(int id) {
    Then([id] {
      const win::Rect r = DesktopRectOf(win::GetDlgItem(Box(), id));
      win::headless::Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    });
    Then([] {
      const win::Rect r = DesktopRectOf(win::GetDlgItem(Box(), win::IDCANCEL));
      win::headless::Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    });
    EXPECT_EQ(
        win::DialogBoxParam(GetAppInstance(), IDD_LIST_LAUNCHER, frame_, ListLauncherDialogProc, 0),
        win::IDCANCEL);
    win::headless::RunUntilIdle();
  }
};

TEST_F(ListFlows, TheUnitListIsSetUpUsedAndComesBackAsLeft) {
  Launch(40082);
  win::Hwnd window = GetUnitListWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(win::IsWindowVisible(window));
  const win::Hwnd list = win::GetDlgItem(window, kListControlId);
  using namespace unit_list;
  ClickControl(window, kFirstCountry + 3);  // the ally, country 3: nothing of its own
  EXPECT_EQ(Current()->rows->GetCount(), 0);
  ClickControl(window, kFirstCountry + 0);  // back to country 1
  ClickControl(window, kFirstFilter + 2);   // corps 2 left out
  EXPECT_EQ(Current()->rows->GetCount(), 2 * kTroopsPerCorps);
  ClickControl(window, kFirstToggle + 4);  // the count column off
  ClickControl(window, kFirstHeader + 7);
  ClickControl(window, kFirstHeader + 7);  // fuel, descending
  EXPECT_EQ(Current()->sort_key, 7);
  EXPECT_EQ(Current()->direction, 1);
  win::Rect r = DesktopRectOf(window);
  win::headless::Drag({r.left + 200, r.bottom - 2}, {r.left + 200, r.bottom + 70}, 6);
  win::headless::RunUntilIdle();
  EXPECT_EQ(DesktopRectOf(window).Height(), 380 + 72);
  // The down arrow held 1.2 s: a row at once, one at 500 ms, then one every 100 ms.
  const win::Rect bar = DesktopRectOf(GetScrollBar(SCROLL_SET_UNIT_LIST));
  win::headless::MouseDown(bar.left + 10, bar.bottom - 10);
  win::headless::RunFor(1200);
  win::headless::MouseUp(bar.left + 10, bar.bottom - 10);
  win::headless::RunUntilIdle();
  const int top = static_cast<int>(win::SendMessage(list, win::LB_GETTOPINDEX, 0, 0));
  EXPECT_GE(top, 8);
  EXPECT_LE(top, 9);
  // The thumb dragged to the top of its track.
  const win::Rect thumb = DesktopRectOf(GetScrollThumb(SCROLL_SET_UNIT_LIST));
  win::headless::Drag({thumb.left + 10, thumb.top + 10}, {thumb.left + 10, thumb.top - 300}, 5);
  win::headless::RunUntilIdle();
  EXPECT_EQ(win::SendMessage(list, win::LB_GETTOPINDEX, 0, 0), 0);
  // A double click on a row selects its troop on the map: the first shown row of a troop on it.
  int row = 0;
  int32_t troop = -1;
  for (; row < 12; ++row) {
    Current()->rows->GetEntry(row, nullptr, &troop);
    Troop t;
    if (t.Attach(troop) && (t.GetStatus() & TROOP_UNDEPLOYED) == 0) break;
  }
  ASSERT_LT(row, 12);
  PlaceTroopOnHex(static_cast<uint16_t>(troop), 0x0505);
  ClickRow(list, row, true);
  EXPECT_EQ(GetSelectedTroop(), troop);
  ClickControl(window, kClose);
  EXPECT_EQ(GetUnitListWindow(), nullptr);

  // A second start of the window system: the list opens as it was left.
  Start();
  Launch(40082);
  window = GetUnitListWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(DesktopRectOf(window).Height(), 380 + 72);
  EXPECT_EQ(Current()->sort_key, 7);
  EXPECT_EQ(Current()->direction, 1);
  EXPECT_FALSE(Toggle(*Current(), 6).IsPressed());
  EXPECT_TRUE(Toggle(*Current(), 5).IsPressed());
  EXPECT_TRUE(win::MessageBoxLog().empty());
}

TEST_F(ListFlows, TheWeaponListOpensTheExplanationAndTheDetails) {
  Launch(40083);
  const win::Hwnd window = GetWeaponListWindow();
  ASSERT_NE(window, nullptr);
  const win::Hwnd list = win::GetDlgItem(window, kListControlId);
  ClickRow(list, 0);  // the first fighter: five lines of explanation
  ExplanationView opened, scrolled;
  Then([&opened] {
    opened = GetExplanationView();
    const win::Point p = OnDesktop(Box(), 510, 365);
    win::headless::Click(p.x, p.y);
  });
  Then([&scrolled] {
    scrolled = GetExplanationView();
    const win::Point p = OnDesktop(Box(), 580, 100);
    win::headless::Click(p.x, p.y);
  });
  ClickControl(window, 40134);
  EXPECT_EQ(opened.lines, 5);
  EXPECT_EQ(scrolled.first_line, 1);
  EXPECT_EQ(Box(), nullptr);
  ClearWeaponDetails();
  ClickControl(window, 40133);
  ASSERT_EQ(GetWeaponDetailCount(), 1);
  EXPECT_EQ(GetWeaponDetail(0), 0);
  EXPECT_TRUE(win::MessageBoxLog().empty());
}

}  // namespace list_flows_test_cases
}  // namespace list_test
