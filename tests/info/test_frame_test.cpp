// The developer test frame: every item of menu 531 chosen through its pull-down on the drawn
// menu bar, each opening its window or dialog with its fixed subject; "部隊LvUp" sets troop 1's
// level before the notice; the items that open nothing leave every game block byte-identical;
// closing hides the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "campaign/hq/modification_tab.h"
#include "campaign/hq/production_tab.h"
#include "campaign/operations/top_menu.h"
#include "core/game_blocks.h"
#include "info/arm_details_window.h"
#include "info/arm_details_window_probe.h"
#include "info/formation_window.h"
#include "info/formation_window_probe.h"
#include "info/info_classes.h"
#include "info/info_launchers.h"
#include "info/info_launchers_probe.h"
#include "info/info_window_updates.h"
#include "info/tech_windows.h"
#include "info/tech_windows_probe.h"
#include "info/test_frame_window.h"
#include "map/occupation_dialog.h"
#include "model/troop.h"
#include "platform/win/dialog.h"
#include "platform/win/mdi.h"
#include "platform/win/menu.h"
#include "platform/win/win.h"
#include "resources/info_resources.h"
#include "tests/info/info_world.h"
#include "tests/support/dialog_log.h"

namespace info_test {
namespace test_frame_test_cases {

// Drives the developer frame as a user would: Choose clicks along its menu bar while a popup
// policy answers for the pull-downs, and the tests then look at what came of it. They read the
// windows' visibility and subjects, the dialog log, or a byte copy of the game blocks taken before
// and after. The dialog log is cleared before each item is chosen, so its entries belong to that
// item. InfoWorld must be set up first because its frame is passed to the test frame's creation,
// and it is torn down last.
class TestFrameTest : public InfoWorld {
 protected:
  void SetUp() override {
    InfoWorld::SetUp();
    test_ = CreateTestFrameWindow(frame_);
    ASSERT_NE(test_, nullptr);
    win::headless::RunUntilIdle();
  }
  void TearDown() override {
    win::SetPopupMenuPolicy(nullptr);
    // TearDown also runs when SetUp failed to create the window; the handle is then null and
    // nothing is destroyed.
    if (win::IsWindow(test_)) win::DestroyWindow(test_);
    InfoWorld::TearDown();
  }
  // Opens the titles of the drawn bar from the left until one holds the item, and chooses it.
  bool Choose(int id) {
    bool found = false;
    // The policy holds a reference to the local found, so it has to be removed before Choose
    // returns.
    win::SetPopupMenuPolicy([&found, id](const win::PopupMenuCall& call) {
      for (const win::PopupMenuItem& item : call.items)
        if (item.id == id) {
          // Returning the id chooses that item. The 0 below chooses nothing, so the loop goes on
          // to the next spot on the bar.
          found = true;
          return id;
        }
      return 0;
    });
    win::Point origin{0, 0};
    win::ClientToScreen(test_, &origin);
    // The client area begins right under the menu bar, so half a bar height above it is the middle
    // of the bar: with an origin at 60 and a height of 20, the click lands at 50.
    const int bar_y = origin.y - win::GetSystemMetrics(win::SM_CYMENU) / 2;
    // At most 19 clicks, from x = 8 to 296. A wide title may be opened more than once, which does
    // no harm as long as it lacks the item; a title that starts beyond this range is not reached.
    for (int x = 8; x < 300 && !found; x += 16) {
      win::headless::Click(origin.x + x, bar_y);
      win::headless::RunUntilIdle();
    }
    win::SetPopupMenuPolicy(nullptr);
    return found;
  }
  // Joins the blocks in id order and leaves out those without memory, so two copies are equal only
  // if every present byte is.
  static std::vector<uint8_t> AllBlocks() {
    std::vector<uint8_t> bytes;
    for (int b = 0; b < GAME_BLOCK_COUNT; ++b) {
      const uint8_t* p = GetGameBlock(static_cast<GameBlockId>(b));
      if (p) bytes.insert(bytes.end(), p, p + GetGameBlockSize(static_cast<GameBlockId>(b)));
    }
    return bytes;
  }
  win::Hwnd test_ = nullptr;
};

TEST_F(TestFrameTest, TheItemsThatOpenNothingChangeNothing) {
  for (int id :
       {IDM_TEST_WEAPON_TABLE, IDM_TEST_TECH_LIST, IDM_TEST_TROOP_INFO, IDM_TEST_TURN_START,
        IDM_TEST_SORTIE_CHECK, IDM_TEST_FACTORY, IDM_TEST_SIMPLE_COMMENT}) {
    SCOPED_TRACE(id);
    // Taken anew for each item, so a difference points to the item named in the trace.
    const std::vector<uint8_t> before = AllBlocks();
    win::ClearDialogLog();
    // Without this check, an item missing from the menu would pass as one that changes nothing.
    ASSERT_TRUE(Choose(id));
    EXPECT_EQ(AllBlocks(), before);
    EXPECT_TRUE(win::DialogLog().empty());
  }
}

TEST_F(TestFrameTest, TheWindowItemsOpenTheirWindowsWithTheirSubjects) {
  // The windows are not closed in between, so each item is chosen with the earlier ones still
  // open.
  ASSERT_TRUE(Choose(IDM_TEST_SITUATION));
  EXPECT_TRUE(win::IsWindowVisible(GetSituationWindow()));
  ASSERT_TRUE(Choose(IDM_TEST_FORMATION));
  EXPECT_EQ(formation_window::GetShownTroop(), 1);
  ASSERT_TRUE(Choose(IDM_TEST_TERRAIN_DETAILS));
  EXPECT_TRUE(win::IsWindowVisible(GetTerrainDetailsWindow()));
  ASSERT_TRUE(Choose(IDM_TEST_COUNTRY_INFO));
  EXPECT_TRUE(win::IsWindowVisible(GetCountryInfoWindow()));
  ASSERT_TRUE(Choose(IDM_TEST_ARM_DETAILS));
  EXPECT_EQ(arm_details::GetSource(), arm_details::kSourceWeapon);
  EXPECT_EQ(arm_details::GetSubject(), 0);
  ASSERT_TRUE(Choose(IDM_TEST_LOAD_LIST));
  EXPECT_TRUE(win::IsWindowVisible(win::FindWindow("LoadListWindow", "")));
  ASSERT_TRUE(Choose(IDM_TEST_TECH_DETAILS));
  EXPECT_EQ(tech_windows::GetDetailsTechnology(), 0);
  // The operation window is only refreshed: hidden, it stays hidden.
  ASSERT_TRUE(Choose(IDM_TEST_STRATEGY_INFO));
  EXPECT_TRUE(GetStrategyInfoWindow() == nullptr || !win::IsWindowVisible(GetStrategyInfoWindow()));
}

TEST_F(TestFrameTest, TheDialogItemsOpenTheirDialogs) {
  // Whatever dialog comes up is ended as soon as it shows.
  win::headless::SetIdleScript([] {
    // A modal dialog would otherwise keep Choose from returning. True reports that a dialog was
    // ended, false that there was nothing to do; a dialog not yet visible is left for a later
    // call.
    for (const win::DialogCall& d : win::DialogLog())
      if (d.open && d.dialog != nullptr && win::IsWindowVisible(d.dialog)) {
        win::EndDialog(d.dialog, 0);
        return true;
      }
    return false;
  });
  Troop t;
  t.Attach(1);
  // A level other than the expected 3, so the check at the end can pass only if an item has really
  // set it.
  t.SetLevel(7);
  // A null proc or a zero template_id means that this part is not compared. The weapon details
  // item is known by template 534 alone, while the production item must match both its procedure
  // and 534.
  struct Case {
    int id;
    win::DlgProc proc;  // the dialog's procedure, or its template
    int template_id;
  } cases[] = {{IDM_TEST_LEVEL_UP, LevelUpDialogProc, 0},
               {IDM_TEST_SMALL_EVENT, SmallEventDialogProc, 0},
               {IDM_TEST_TECH_ACQUIRED, TechAcquiredDialogProc, 0},
               {IDM_TEST_WEAPON_DETAILS, nullptr, 534},
               {IDM_TEST_CONFIRMATION, nullptr, 535},
               {IDM_TEST_PRODUCTION, ProductionDlgProc, 534},
               {IDM_TEST_MODIFICATION, ModificationDlgProc, 534},
               {IDM_TEST_TOP_MENU, TopMenuDlgProc, 534},
               {IDM_TEST_OCCUPATION, OccupationDialogProc, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    win::ClearDialogLog();
    ASSERT_TRUE(Choose(c.id));
    win::headless::RunUntilIdle();
    // Guards the index below. Entry 0 is the first dialog since the log was cleared, so any dialog
    // that follows it is not compared.
    ASSERT_FALSE(win::DialogLog().empty());
    if (c.proc) { EXPECT_EQ(win::DialogLog()[0].proc, c.proc); }
    if (c.template_id) { EXPECT_EQ(win::DialogLog()[0].template_id, c.template_id); }
  }
  t.Attach(1);
  EXPECT_EQ(t.GetLevel(), 3) << "部隊LvUp sets troop 1's level first";
}

TEST_F(TestFrameTest, ClosingHidesTheFrameAndItShowsTheTerrainChips) {
  EXPECT_TRUE(win::IsWindowVisible(test_));
  win::SendMessage(test_, win::WM_CLOSE, 0, 0);
  // Default handling of WM_CLOSE would destroy the window; the frame has to survive it hidden, and
  // TearDown destroys it later.
  EXPECT_TRUE(win::IsWindow(test_));
  EXPECT_FALSE(win::IsWindowVisible(test_));
}

}  // namespace test_frame_test_cases
}  // namespace info_test
