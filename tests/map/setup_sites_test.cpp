// The set-up turn on the exercise map: a click on an HQ of country 1 opens the site screen, the
// player picks a sortie commander there and confirms (tests/support/campaign_answers.h), and the
// HQs still unmanned are marked; a click on a manned HQ is refused with a message.
#include <gtest/gtest.h>

#include <vector>

#include "campaign/commanders/commander_sites.h"
#include "campaign/commanders/sortie_commanders.h"
#include "model/building.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "platform/win/dialog.h"
#include "rules/upper_calls.h"
#include "tests/map/map_world.h"
#include "tests/support/campaign_answers.h"
#include "tests/support/dialog_log.h"
#include "ui/message_box_dialog.h"

namespace setup_sites_test_cases {

class SetUpSitesTest : public map_test::MapWorld {
 protected:
  void SetUp() override {
    MapWorld::SetUp();
    win::headless::SetIdleScript(
        [this] { return answers_.Step() || dialog_log::ClickAwayANotice(); });
    OpenMap();
    FillClient();
    SetFog(0);
    Scenario().SetTurn(0);
    Command(VIEWCMD_SET_ORIGIN, 0);
    win::headless::RunUntilIdle();
  }
  void TearDown() override {
    win::headless::SetIdleScript(nullptr);
    MapWorld::TearDown();
  }
  // Country 1's HQs, their commander slots emptied.
  static std::vector<int> Hqs() {
    std::vector<int> rows;
    Building b;
    for (int i = 0; i < kBuildingCount; ++i) {
      b.Attach(i);
      if (b.GetKind() != BUILDING_HEADQUARTERS || b.GetOwner() != 1) continue;
      for (int s = 0; s < 3; ++s) b.SetCommanderSlot(s, 255);
      rows.push_back(i);
    }
    return rows;
  }
  // The player scrolls the HQ into the middle of the view and clicks it.
  void ClickBuilding(int row) {
    Building b;
    b.Attach(row);
    Command(VIEWCMD_CENTER_HEX, (b.GetPosition() & 0xFF) | ((b.GetPosition() >> 8) << 16));
    win::headless::RunUntilIdle();
    const win::Point in_view = PointOfHex(b.GetPosition() & 0xFF, b.GetPosition() >> 8);
    ASSERT_GE(in_view.x, 0);
    const win::Point p = OnScreen(child_, in_view.x, in_view.y);
    win::headless::Click(p.x, p.y);
    win::headless::RunUntilIdle();
  }
  static int SlotOf(int row) {
    Building b;
    b.Attach(row);
    return b.GetCommanderSlot(0);
  }
  static bool Marked(int row) {
    Building b;
    b.Attach(row);
    MapHex hex;
    hex.AttachPos(b.GetPosition());
    return hex.HasHighlightMark() != 0;
  }
  static int Opened(win::DlgProc proc) { return dialog_log::Count(proc); }
  talk_test::CampaignAnswers answers_;
};

TEST_F(SetUpSitesTest, ClickedHqsTakeTheSortieCommandersThroughTheSiteScreen) {
  const std::vector<int> hqs = Hqs();
  ASSERT_GE(hqs.size(), 2u) << "two HQs of country 1";
  SetSortieCommander(0, 0);
  SetSortieCommander(1, 255);
  SetSortieCommander(2, 2);

  ClickBuilding(hqs[0]);
  EXPECT_EQ(Opened(SiteCommanderDlgProc), 1);
  EXPECT_EQ(SlotOf(hqs[0]), 0) << "the first sortie commander";
  EXPECT_EQ(GetSortieCommander(0), 255);
  EXPECT_FALSE(Marked(hqs[0]));
  EXPECT_TRUE(Marked(hqs[1])) << "an unmanned HQ waits for the second";

  // The manned HQ is refused with a message and no screen.
  ClickBuilding(hqs[0]);
  EXPECT_EQ(Opened(SiteCommanderDlgProc), 1);
  EXPECT_EQ(Opened(MessageBoxDialogProc), 1);

  ClickBuilding(hqs[1]);
  EXPECT_EQ(Opened(SiteCommanderDlgProc), 2);
  EXPECT_EQ(SlotOf(hqs[1]), 2);
  EXPECT_EQ(GetSortieCommander(2), 255);
  EXPECT_EQ(ConvertUnmannedHQs(), 1) << "every sortie commander is placed";
}

// The site screen is the campaign's, above the map: a click on an HQ in the set-up turn asks it
// through the calls the shell installs, with the hex clicked, and opens nothing of its own.
TEST_F(SetUpSitesTest, TheSiteScreenIsAskedWithTheClickedHeadquarters) {
  static std::vector<HexInfo> asked;
  asked.clear();
  UpperCalls calls = GetUpperCalls();
  calls.PlaceCommanderAtSite = [](win::Hwnd, HexInfo hex) {
    asked.push_back(hex);
    return 1;
  };
  InstallSeam(calls);
  const std::vector<int> hqs = Hqs();
  ASSERT_GE(hqs.size(), 1u);
  Building b;
  b.Attach(hqs[0]);
  ClickBuilding(hqs[0]);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].x, b.GetPosition() & 0xFF);
  EXPECT_EQ(asked[0].y, b.GetPosition() >> 8);
  EXPECT_EQ(asked[0].building_kind, BUILDING_HEADQUARTERS);
  EXPECT_EQ(Opened(SiteCommanderDlgProc), 0);
}

}  // namespace setup_sites_test_cases
