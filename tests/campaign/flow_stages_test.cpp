// The campaign flow window's stages that open one strengthening tab by themselves (the
// modification and the re-equipment stages): the tab bar switches from it to another tab with
// only one tab open, and the headquarters menu is asked for once the visit ends.
#include <gtest/gtest.h>

#include "campaign/bk_window.h"
#include "campaign/modification_tab.h"
#include "campaign/reequip_tab.h"
#include "campaign/strengthen_frame.h"
#include "tests/campaign/strengthen_world.h"

namespace campaign_test {
namespace {

class FlowStagesTest : public StrengthenWorld {
 protected:
  void SetUp() override {
    StrengthenWorld::SetUp();
    for (int hint = 0; hint < kStrengthenHintCount; ++hint) SetStrengthenHint(hint, 0);
  }
  static int VisibleDialogs() {
    int n = 0;
    for (win::Hwnd h = win::GetTopWindow(nullptr); h; h = win::GetWindow(h, win::GW_HWNDNEXT))
      n += win::GetClassName(h) == "#32770" && win::IsWindowVisible(h);
    return n;
  }
  // Runs the window's own messages until it asks for the stage message `next`; true when it did.
  static bool RunUntilAsked(win::Hwnd bk, win::Msg next) {
    win::Message m;
    for (int i = 0; i < 50; ++i) {
      if (win::PeekMessage(&m, bk, next, next, win::PM_REMOVE)) return true;
      if (win::PeekMessage(&m, bk, 0, 0, win::PM_REMOVE)) win::DispatchMessage(&m);
    }
    return false;
  }
};

// Each stage opens its tab; a tab chosen on the bar opens once that tab has ended (one tab on
// show, none left open beneath), its owner the campaign window; the end, confirmed, ends the
// visit, and the stage asks for the headquarters menu.
TEST_F(FlowStagesTest, TheModificationAndReequipmentStagesSwitchTabsOneAtATimeThenAskForTheHeadquartersMenu) {
  struct Case {
    const char* name;
    win::Msg stage;
    win::DlgProc first;
    int next_tab;
    win::DlgProc next;
  };
  const Case cases[] = {
      {"modification", UM_BK_MODIFY, ModificationDlgProc, STRENGTHEN_REEQUIP, ReequipDlgProc},
      {"re-equipment", UM_BK_REEQUIP, ReequipDlgProc, STRENGTHEN_MODIFICATION, ModificationDlgProc},
  };
  win::Hwnd bk = GetBkWindow();
  ASSERT_NE(bk, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    win::ClearDialogLog();
    int shown_with_next = -1;
    bool first_open = true;
    win::Hwnd next_owner = nullptr;
    ThenIn(c.first, [&c](win::Hwnd tab) {
      ClickIn(tab, strengthen::kTabX + strengthen::kTabPitch * c.next_tab + 26, 20);
    });
    ThenIn(c.next, [&](win::Hwnd tab) {
      shown_with_next = VisibleDialogs();
      next_owner = win::GetWindowOwner(tab);
      first_open = dialog_log::Of(c.first).front().open;
    });
    ThenEndVisit();
    win::PostMessage(bk, c.stage, 0, 0);
    EXPECT_TRUE(RunUntilAsked(bk, UM_BK_HQ_MENU));
    EXPECT_TRUE(StepsDone());
    EXPECT_EQ(shown_with_next, 1);
    EXPECT_FALSE(first_open) << "the stage's own tab ended before the next opened: the modal depth stays one";
    EXPECT_EQ(next_owner, bk);
    EXPECT_EQ(dialog_log::Count(c.first), 1);
    EXPECT_EQ(dialog_log::Count(c.next), 1);
    EXPECT_EQ(GetStrengthenWindow(), nullptr) << "the visit ended";
  }
}

}  // namespace
}  // namespace campaign_test
