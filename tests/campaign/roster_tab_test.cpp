// The roster tab played by clicks: a troop deleted through the troop detail dialog's delete
// question (its trade-in value paid, the grid closing up) or kept when the question is declined;
// a weapon press that always opens the weapon detail dialog; the tab at three desktop sizes
// against its reviewed picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/campaign/reequip_world.h"
#include "ui/message_box_dialog.h"
#include "tests/support/golden.h"
#include "info/troop_details_probe.h"

namespace campaign_test {
namespace roster_tab_test_cases {

class RosterTabTest : public ReequipWorld {
 protected:
  void ThenDeleteFromCell(int cell, bool confirm) {
    ThenClickCell(RosterDlgProc, cell);
    ThenIn(TroopDetailDialogProc, [](win::Hwnd d) {
      EXPECT_EQ(GetTroopDetailMode(), TROOP_DETAIL_DELETE);
      ClickIn(d, troop_details::kDeployButtonArea.left + 20,
              troop_details::kDeployButtonArea.top + 20);
    });
    ThenConfirm(confirm);
    if (!confirm) {
      ThenIn(TroopDetailDialogProc, [](win::Hwnd d) {
        ClickIn(d, troop_details::kCloseButtonArea.left + 20,
                troop_details::kCloseButtonArea.top + 20);
      });
    }
  }
};

TEST_F(RosterTabTest, ADeletedTroopIsPaidAtHalfItsPriceAndTheGridClosesUp) {
  const std::vector<int> rows = AddTroops({kOld, kNew, kOld});
  SetCampaignMoney(100);
  ThenDeleteFromCell(0, true);
  ThenIn(RosterDlgProc, [rows](win::Hwnd) {
    EXPECT_EQ(GetCorpsPanelTroop(0), rows[1]);
    EXPECT_EQ(GetCorpsPanelTroop(1), rows[2]);
    EXPECT_EQ(GetCorpsPanelTroop(2), -1);
  });
  ThenEnd(RosterDlgProc);
  ShowRoster(GetBkWindow());
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(WeaponOf(rows[0]), TROOP_NONE);
  EXPECT_EQ(GetCampaignMoney(), 100 + 500);
  EXPECT_EQ(CountCorpsTroops(corps_), 2);
}

TEST_F(RosterTabTest, ADeclinedDeletionChangesNeitherThePanelNorTheMoney) {
  const std::vector<int> rows = AddTroops({kOld, kNew});
  SetCampaignMoney(100);
  ThenDeleteFromCell(1, false);
  ThenIn(RosterDlgProc, [rows](win::Hwnd) {
    EXPECT_EQ(GetCorpsPanelTroop(0), rows[0]);
    EXPECT_EQ(GetCorpsPanelTroop(1), rows[1]);
  });
  ThenEnd(RosterDlgProc);
  ShowRoster(GetBkWindow());
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(WeaponOf(rows[1]), kNew);
  EXPECT_EQ(GetCampaignMoney(), 100);
}

// A weapon press never refuses: the detail dialog opens 270 ms later, with the delete button
// (mode 4) for a modified weapon and without it (mode 5) for a weapon type.
struct WeaponPressCase {
  const char* what;
  bool modified;
  int mode;
};

class RosterWeaponPressTest : public RosterTabTest,
                              public ::testing::WithParamInterface<WeaponPressCase> {};

TEST_P(RosterWeaponPressTest, TheDetailOpensAfter270MsWithoutARefusal) {
  const WeaponPressCase c = GetParam();
  AddTroops({kOld});
  SetCampaignMoney(0);  // no money: the roster opens the detail all the same
  int weapon = kNew;
  if (c.modified) {
    Weapon w;
    weapon = w.AllocateModified(7);
    ASSERT_NE(weapon, 0xFFFF);
    w.SetModifiedBase(static_cast<uint16_t>(kNew));
    w.SetName("T-10改");
    CampaignCarryOver().SetWeaponState(weapon, 1);
  }
  int64_t pressed = -1, opened = -1;
  int mode = -1;
  ThenIn(RosterDlgProc, [](win::Hwnd d) {
    // The opening lists the lowest class with weapons; the tanks are chosen by their tab.
    if (GetSelectedUnitClass() != kTankClass)
      ClickIn(d, weapon_list::kClassX + 10, weapon_list::kClassY + 24 + 10);
  });
  ThenHoverWeapon(RosterDlgProc, weapon);
  ThenIn(RosterDlgProc, [&pressed, weapon](win::Hwnd d) {
    const win::Point p = WeaponCentre(weapon);
    pressed = static_cast<int64_t>(os::NowMilliseconds());
    ClickIn(d, p.x, p.y);
  });
  ThenIn(WeaponDetailDialogProc, [&opened, &mode](win::Hwnd) {
    opened = static_cast<int64_t>(os::NowMilliseconds());
    mode = GetWeaponDetailMode();
  });
  ThenCloseWeaponDetail();
  ThenEnd(RosterDlgProc);
  ShowRoster(GetBkWindow());
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(mode, c.mode) << c.what;
  EXPECT_GE(opened - pressed, 270) << c.what;
  EXPECT_EQ(dialog_log::Count(GameMessageDialogProc), 0) << "no refusal";
}

INSTANTIATE_TEST_SUITE_P(
    Weapons, RosterWeaponPressTest,
    ::testing::Values(WeaponPressCase{"a weapon type", false, WEAPON_DETAIL_NOT_MODIFIED},
                      WeaponPressCase{"a modified weapon", true, WEAPON_DETAIL_DELETE}));

// A tab whose background is missing: the file named once, the tab at the full screen's size, and
// its end button still there.
struct MissingCase {
  const char* picture;
  win::DlgProc tab;
  int (*show)(win::Hwnd);
};

class MissingPictureTest : public ReequipWorld, public ::testing::WithParamInterface<MissingCase> {
 protected:
  void TearDown() override {
    if (!moved_.empty()) std::filesystem::rename(moved_ + ".away", moved_);
    ReequipWorld::TearDown();
  }
  std::string moved_;
};

TEST_P(MissingPictureTest, TheFileIsNamedOnceAndTheTabStillEnds) {
  const MissingCase c = GetParam();
  moved_ = InSet(std::string("DATA1/") + c.picture).string();
  std::filesystem::rename(moved_, moved_ + ".away");
  AddTroops({kOld});
  for (int visit = 0; visit < 2; ++visit) {
    if (visit == 0) ThenClickMessageBoxOk();
    ThenIn(c.tab, [](win::Hwnd d) {
      const gdi::Rect r = RectOf(d);
      EXPECT_EQ(r.right - r.left, 640);
      EXPECT_EQ(r.bottom - r.top, 480);
    });
    ThenEnd(c.tab);
    EXPECT_EQ(c.show(GetBkWindow()), 1);
    EXPECT_TRUE(StepsDone());
  }
  EXPECT_EQ(dialog_log::Count(MessageBoxDialogProc), 1) << c.picture;
}

INSTANTIATE_TEST_SUITE_P(Tabs, MissingPictureTest,
                         ::testing::Values(MissingCase{"Op2_5.bmp", ReequipDlgProc, ShowReequip},
                                           MissingCase{"Op2_2.bmp", RosterDlgProc, ShowRoster}));

class RosterPictureTest : public ReequipWorld, public ::testing::WithParamInterface<win::Size> {
 protected:
  void SetUp() override { StartAt(GetParam()); }
};

TEST_P(RosterPictureTest, TheRosterOfACorps) {
  AddTroops({kOld, kNew, kOld, kCheap});
  SetCampaignMoney(2500);
  ThenIn(RosterDlgProc, [](win::Hwnd d) {
    EXPECT_TRUE(OnDesktop(d));
    const gdi::Rect r = RectOf(d);
    EXPECT_EQ(r.right - r.left, 640);
    EXPECT_EQ(r.bottom - r.top, 480);
    const win::Point at = Centred(640, 480);
    EXPECT_EQ(r.left, at.x);
    EXPECT_EQ(r.top, at.y);
    const gdi::Surface shot = win::CaptureDesktop();
    const std::vector<gdi::Rect> text = {
        {36, 40, 236, 64},   {28, 80, 188, 100},  {128, 104, 248, 200}, {92, 208, 108, 224},
        {28, 267, 248, 287}, {270, 86, 625, 136}, {280, 148, 590, 420}, {374, 430, 460, 460}};
    EXPECT_TRUE(golden::MatchesGolden(shot, r, "roster", text));
    EXPECT_TRUE(golden::HasInk(shot, {r.left + 374, r.top + 430, r.left + 460, r.top + 460},
                               gdi::Rgb(192, 220, 192), 10, 24));
  });
  ThenEnd(RosterDlgProc);
  ShowRoster(GetBkWindow());
  EXPECT_TRUE(StepsDone());
}

INSTANTIATE_TEST_SUITE_P(Sizes, RosterPictureTest, ::testing::ValuesIn(kDesktopSizes),
                         SizeParamName());

}  // namespace roster_tab_test_cases
}  // namespace campaign_test
