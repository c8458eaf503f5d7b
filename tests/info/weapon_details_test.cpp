// The weapon detail dialog by a player's clicks: the production count's arrows stopping at the
// room in the corps and at the money, the panel without a produce button when nothing can be
// made, a modified weapon's deletion asked once or twice, the advisor's message of mode 5, the
// announcement's capture that lets the windows it opened be used, and the weapons it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "info/game_message.h"
#include "info/production_panel.h"
#include "info/production_panel_probe.h"
#include "info/weapon_details.h"
#include "media/sound_effects.h"
#include "model/campaign_progress.h"
#include "model/carry_over.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/av/sound.h"
#include "tests/info/info_world.h"
#include "tests/support/dialog_log.h"
#include "ui/bitmap_buttons.h"
#include "ui/confirmation_box.h"
#include "ui/corps_troops.h"

namespace info_test {
namespace weapon_details_test_cases {

using namespace weapon_details;
using production_panel::kButtonY;
using production_panel::kCancelButtonX;
using production_panel::kDownArrow;
using production_panel::kProduceButtonX;
using production_panel::kUpArrow;

constexpr int kWarship = 13;

// The presses a roster under the dialog was sent, as packed points.
std::vector<win::LParam>& RosterPresses() {
  // The list is static because a window procedure has no test object to write to. It outlives each
  // test, so a test that reads it clears it first.
  static std::vector<win::LParam> presses;
  return presses;
}
win::LResult RosterProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  // Only a press whose flags are exactly the left button is recorded, so one with Shift or Ctrl
  // held would be left out. The message goes on to the default handling either way.
  if (msg == win::WM_LBUTTONDOWN && wp == win::MK_LBUTTON) RosterPresses().push_back(lp);
  return win::DefWindowProc(hwnd, msg, wp, lp);
}

class WeaponDetailsTest : public InfoWorld {
 protected:
  static win::Hwnd Dialog() { return dialog_log::Open(WeaponDetailDialogProc); }
  // Null while no dialog is open and also while the dialog has no production panel, so steps can
  // test this one value before they click.
  static win::Hwnd Panel() {
    win::Hwnd d = Dialog();
    return d ? win::GetDlgItem(d, kProductionPanelId) : nullptr;
  }
  // Turns the play log into effect numbers, in the order played, by looking for each effect's name
  // inside the record's label. A sound played twice is listed twice, which is what lets the tests
  // count refusals.
  static std::vector<int> Sounds() {
    std::vector<int> out;
    for (const av::SoundPlayRecord& r : av::SoundPlayLog())
      for (int n = 1; n <= SOUND_EFFECT_COUNT; ++n)
        if (r.label.find(GetSoundEffectName(n)) != std::string::npos) out.push_back(n);
    return out;
  }
  // The step answers false until the dialog exists and is visible, and clicks only then. Steps are
  // queued before Show, since the tests check their results as soon as it returns.
  void ThenClickDialog(int x, int y) {
    ThenWhen([x, y] {
      win::Hwnd d = Dialog();
      if (d == nullptr || !win::IsWindowVisible(d)) return false;
      ClickIn(d, x, y);
      return true;
    });
  }
  // The rectangle is in the panel's own coordinates, and the press lands just inside its top left
  // corner. The headless loop then runs for a while, so the press is worked through before the
  // step reports itself done.
  void ThenClickPanel(const win::Rect& r) {
    ThenWhen([r] {
      win::Hwnd p = Panel();
      if (p == nullptr || !win::IsWindowVisible(p)) return false;
      ClickIn(p, r.left + 5, r.top + 4);
      win::headless::RunFor(40);
      return true;
    });
  }
  // Answers one question box. Two calls in a row answer two boxes, one after the other, so the
  // number queued has to match the number of questions expected.
  void ThenConfirm(bool ok) {
    ThenWhen([ok] {
      win::Hwnd box = dialog_log::Open(ConfirmDialogProc);
      if (box == nullptr || !win::IsWindowVisible(box)) return false;
      ClickIn(box, (ok ? kConfirmOkX : kConfirmCancelX) + 20, kConfirmButtonY + 20);
      return true;
    });
  }
  void ThenClose() { ThenClickDialog(kButtonAreas[1].left + 20, kButtonAreas[1].top + 20); }
  // What one produced troop costs in campaign money: the weapon's price times ten. The tests set
  // the money in these units and check what is left with them.
  int PriceTimesTen(int weapon) {
    Weapon w;
    w.Attach(weapon);
    return w.GetPrice() * 10;
  }
  // The mode has to be set before every opening, because it is back at WEAPON_DETAIL_PLAIN once a
  // dialog has ended.
  int Show(int weapon, int mode) {
    SetWeaponDetailMode(mode);
    return ShowWeaponDetails(frame_, weapon);
  }
};

TEST_F(WeaponDetailsTest, TheUpArrowStopsAtTheRoomInTheCorpsAndAtTheMoney) {
  const int in_corps = CountCorpsTroops(0);
  // With at most 16 troops in the corps there is room for at least 4, so in the first case the
  // limit of 3 can only come from the money.
  ASSERT_LT(in_corps, 17);
  struct Case {
    int32_t money;
    int most;
  } cases[] = {
      {PriceTimesTen(kWarship) * 3 + 1, 3},            // the money covers three
      {PriceTimesTen(kWarship) * 100, 20 - in_corps},  // the corps has room for this many
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.most);
    SetCampaignMoney(c.money);
    CountCorpsTroops(0);
    int most = 0, after_down = 0;
    // 25 presses are more than the 20 troops a corps holds, so both cases run into their limit and
    // go on pressing against it.
    for (int i = 0; i < 25; ++i) ThenClickPanel(kUpArrow);
    ThenWhen([&] {
      most = GetProductionCount();
      return true;
    });
    ThenClickPanel(kDownArrow);
    ThenWhen([&] {
      after_down = GetProductionCount();
      return true;
    });
    // The produce button makes them, and the dialog closes.
    ThenWhen([] {
      win::Hwnd produce = FindBitmapButton(3);
      if (produce == nullptr) return false;
      ClickIn(win::GetParent(produce), kProduceButtonX + 20, kButtonY + 20);
      return true;
    });
    // Remembers which troop slots were taken before the production, so that the cleanup below
    // clears the new troops and leaves the old ones alone.
    std::vector<bool> used(kTroopCount);
    Troop t;
    for (int i = 0; i < kTroopCount; ++i) used[i] = t.Attach(i) && t.GetWeaponId() != 0xFFFF;
    av::ClearSoundPlayLog();
    Show(kWarship, WEAPON_DETAIL_PRODUCE);
    EXPECT_TRUE(StepsDone());
    EXPECT_EQ(most, c.most);
    // One press down takes one off the limit, and that lower count is what gets produced. In the
    // first case 3 becomes 2, so two troops are made and the money left is one troop's cost plus
    // 1.
    EXPECT_EQ(after_down, c.most - 1);
    EXPECT_EQ(CountCorpsTroops(0), in_corps + c.most - 1) << "the troops are made in the corps";
    EXPECT_EQ(GetCampaignMoney(), c.money - (c.most - 1) * PriceTimesTen(kWarship));
    for (int i = 0; i < kTroopCount; ++i)  // the new troops go again for the next case
      if (!used[i]) t.Clear(i);
    int refusals = 0;
    for (int s : Sounds()) refusals += s == 9;
    // The count starts at 1, so reaching the limit takes one press fewer than the limit. With a
    // limit of 3, 2 presses are accepted and 23 refused.
    EXPECT_EQ(refusals, 25 - (c.most - 1)) << "each refused press sounds 9";
    EXPECT_EQ(GetProductionCount(), 1) << "back to 1 with the panel";
  }
}

TEST_F(WeaponDetailsTest, WithoutMoneyThePanelShowsNoneAndBothArrowsAreRefused) {
  // One short of the cost of a single troop, the largest amount that still pays for none.
  SetCampaignMoney(PriceTimesTen(kWarship) - 1);
  CountCorpsTroops(0);
  // Both start at values the test does not expect, so it fails if the step that reads them never
  // runs.
  bool produce = true;
  int count = -1;
  ThenWhen([&] {
    if (Panel() == nullptr) return false;
    produce = FindBitmapButton(3) != nullptr;
    count = GetProductionCount();
    return true;
  });
  ThenClickPanel(kUpArrow);
  ThenClickPanel(kDownArrow);
  ThenWhen([] {
    win::Hwnd p = Panel();
    if (p == nullptr) return false;
    ClickIn(p, kCancelButtonX + 20, kButtonY + 20);
    return true;
  });
  av::ClearSoundPlayLog();
  Show(kWarship, WEAPON_DETAIL_PRODUCE);
  EXPECT_FALSE(produce);
  EXPECT_EQ(count, 0);
  const std::vector<int> sounds = Sounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 9), 2);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 13), 0);
}

TEST_F(WeaponDetailsTest, ADeletionAsksTwiceWhileTroopsUseTheWeaponAndACancelKeepsAll) {
  const int troop = info_save::kModifiedTroop;
  // Read while the troop still exists, since the deletion further down empties its slot and the
  // number could not be found there any more.
  const int weapon = TroopAt(troop).GetWeaponId();
  ASSERT_GE(weapon, 500);
  TroopAt(troop).SetCountry(7);  // a troop of the stored army uses it
  // The second question cancelled: nothing is deleted.
  ThenClickDialog(kButtonAreas[0].left + 20, kButtonAreas[0].top + 20);
  ThenConfirm(true);
  ThenConfirm(false);
  // A cancelled deletion leaves the dialog open, so it has to be closed by a click. The second run
  // below queues no such step because the dialog ends by itself.
  ThenClose();
  Show(weapon, WEAPON_DETAIL_DELETE);
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(dialog_log::Count(ConfirmDialogProc), 2);
  EXPECT_EQ(TroopAt(troop).GetWeaponId(), weapon);
  Weapon w;
  // The weapon can still be attached and still names the weapon it was modified from; 0xFFFF there
  // would mean it is gone.
  EXPECT_EQ(w.Attach(weapon) && w.GetModifiedBase() != 0xFFFF, true);
  // Both confirmed: the troop and the weapon go, and the dialog closes by itself.
  win::ClearDialogLog();
  ThenClickDialog(kButtonAreas[0].left + 20, kButtonAreas[0].top + 20);
  ThenConfirm(true);
  ThenConfirm(true);
  Show(weapon, WEAPON_DETAIL_DELETE);
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(dialog_log::Count(ConfirmDialogProc), 2);
  EXPECT_EQ(TroopAt(troop).GetWeaponId(), TROOP_NONE);
  w.Attach(weapon);
  EXPECT_EQ(w.GetModifiedBase(), 0xFFFF);
  EXPECT_EQ(CampaignCarryOver().GetWeaponState(weapon), 0);
  EXPECT_EQ(IsWeaponDetailOpen(), nullptr);
}

TEST_F(WeaponDetailsTest, AnUnusedModifiedWeaponIsAskedAboutOnce) {
  const int weapon = TroopAt(info_save::kModifiedTroop).GetWeaponId();
  // Emptying the slot leaves the weapon without this user, so a single question is enough. The
  // weapon number has to be read before this line.
  TroopAt(info_save::kModifiedTroop).Clear(info_save::kModifiedTroop);
  ThenClickDialog(kButtonAreas[0].left + 20, kButtonAreas[0].top + 20);
  ThenConfirm(true);
  Show(weapon, WEAPON_DETAIL_DELETE);
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(dialog_log::Count(ConfirmDialogProc), 1);
}

TEST_F(WeaponDetailsTest, ADeletionPressesTheRosterUnderItOutsideItsControls) {
  win::WndClass wc;
  wc.lpfnWndProc = RosterProc;
  wc.lpszClassName = "RosterUnderTheDialog";
  win::RegisterClass(wc);
  // The roster takes the place of the frame as the window the dialog is opened over. That is why
  // this test calls ShowWeaponDetails itself instead of using Show.
  win::Hwnd roster = win::CreateWindow("RosterUnderTheDialog", "", win::WS_POPUP | win::WS_VISIBLE,
                                       0, 0, 640, 480, frame_, nullptr, nullptr, nullptr);
  ASSERT_NE(roster, nullptr);
  RosterPresses().clear();
  const int weapon = TroopAt(info_save::kModifiedTroop).GetWeaponId();
  TroopAt(info_save::kModifiedTroop).Clear(info_save::kModifiedTroop);
  // Cancelled: the roster hears nothing.
  ThenClickDialog(kButtonAreas[0].left + 20, kButtonAreas[0].top + 20);
  // The cancelled run comes first because it leaves the weapon in place for the confirmed one.
  ThenConfirm(false);
  ThenClose();
  SetWeaponDetailMode(WEAPON_DETAIL_DELETE);
  ShowWeaponDetails(roster, weapon);
  EXPECT_TRUE(StepsDone());
  EXPECT_TRUE(RosterPresses().empty());
  // Confirmed: one press at (4000, 20), where the roster has no control, to read its list again.
  ThenClickDialog(kButtonAreas[0].left + 20, kButtonAreas[0].top + 20);
  ThenConfirm(true);
  SetWeaponDetailMode(WEAPON_DETAIL_DELETE);
  ShowWeaponDetails(roster, weapon);
  EXPECT_TRUE(StepsDone());
  // Comparing the whole list checks the number of presses as well as the point. The roster is 640
  // wide, so x = 4000 lies far outside it.
  EXPECT_EQ(RosterPresses(), (std::vector<win::LParam>{win::MakeLParam(4000, 20)}));
  win::DestroyWindow(roster);
}

TEST_F(WeaponDetailsTest, ModeFiveSaysAMomentLaterThatOnlyModifiedWeaponsGo) {
  // The message is closed only once it has been logged; until then the step answers false. The
  // detail dialog under it is closed by the next step.
  ThenWhen([] {
    return dialog_log::Count(GameMessageDialogProc) == 1 && dialog_log::CloseTheOpenDialog();
  });
  ThenClose();
  Show(kWarship, WEAPON_DETAIL_NOT_MODIFIED);
  ASSERT_EQ(dialog_log::Count(GameMessageDialogProc), 1);
  EXPECT_STREQ(GetGameMessageText(), "削除することができるのは、改造兵器のみです");
  EXPECT_EQ(GetGameMessageFace(), -1);
  // The message belongs to the detail dialog, not to the frame the dialog was opened over.
  EXPECT_EQ(dialog_log::Of(GameMessageDialogProc)[0].owner,
            dialog_log::Of(WeaponDetailDialogProc)[0].dialog);
  EXPECT_EQ(GetWeaponDetailMode(), WEAPON_DETAIL_PLAIN);
}

TEST_F(WeaponDetailsTest, TheAnnouncementHoldsTheMouseButLetsItsOwnWindowsBeUsed) {
  // The arms button opens the arm details; while they are up the dialog leaves the mouse to them.
  bool held = false, released_for_arms = false, still_open = false;
  // Looks at the capture before anything is clicked, so the value is that of the freshly opened
  // announcement.
  ThenWhen([&] {
    if (Dialog() == nullptr || !win::IsWindowVisible(Dialog())) return false;
    held = win::GetCapture() == Dialog();
    return true;
  });
  ThenClickDialog(kArmsButton.left + 10, kArmsButton.top + 10);
  ThenWhen([&] {
    win::Hwnd arms = GetArmDetailsWindow();
    if (arms == nullptr || !win::IsWindowVisible(arms)) return false;
    released_for_arms = win::GetCapture() != Dialog();
    ClickIn(arms, 20, 20);  // a click on the arm details window
    return true;
  });
  // This runs as a step of its own after the click on the arm details, so a dialog closed by that
  // click would be noticed here. Closing the arm details then gives the mouse back to the dialog.
  ThenWhen([&] {
    still_open = Dialog() != nullptr;
    win::SendMessage(GetArmDetailsWindow(), win::WM_CLOSE, 0, 0);
    return true;
  });
  // Back to holding the mouse: a click anywhere else goes on.
  ThenWhen([&] {
    if (Dialog() == nullptr) return false;
    win::headless::MoveMouse(5, 760);
    win::headless::Click(5, 760);
    return true;
  });
  Show(kWarship, WEAPON_DETAIL_ANNOUNCE);
  EXPECT_TRUE(StepsDone());
  EXPECT_TRUE(held);
  EXPECT_TRUE(released_for_arms);
  EXPECT_TRUE(still_open) << "a click on the arm details does not close the announcement";
  EXPECT_EQ(IsWeaponDetailOpen(), nullptr);
  // The capture must not outlast the dialog, or later clicks would still go to a window that has
  // ended.
  EXPECT_EQ(win::GetCapture(), nullptr);
}

TEST_F(WeaponDetailsTest, WeaponsPastTheModifiedOnesAndFreeRowsEndTheDialog) {
  for (int weapon : {600, 0xFFFF, 560}) {
    SCOPED_TRACE(weapon);
    win::ClearDialogLog();
    // No step is queued to close anything: each request has to end by itself. The dialog is still
    // logged once, with result 0.
    EXPECT_EQ(Show(weapon, WEAPON_DETAIL_REEQUIP), 0);
    ASSERT_EQ(dialog_log::Count(WeaponDetailDialogProc), 1);
    EXPECT_EQ(dialog_log::Of(WeaponDetailDialogProc)[0].result, 0);
    EXPECT_EQ(IsWeaponDetailOpen(), nullptr);
    EXPECT_EQ(GetWeaponDetailMode(), WEAPON_DETAIL_PLAIN);
  }
}

TEST_F(WeaponDetailsTest, WithoutItsPictureTheDialogEndsAtOnce) {
  const std::filesystem::path picture = InSet("DATA1/Detail2.bmp"),
                              away = InSet("DATA1/Detail2.away");
  std::filesystem::rename(picture, away);
  Show(kWarship, WEAPON_DETAIL_PRODUCE);
  // The picture is put back before the first check, because a failed ASSERT leaves the test at
  // once and would otherwise leave the file renamed.
  std::filesystem::rename(away, picture);
  ASSERT_EQ(dialog_log::Count(WeaponDetailDialogProc), 1);
  EXPECT_FALSE(dialog_log::Of(WeaponDetailDialogProc)[0].open);
  EXPECT_EQ(IsWeaponDetailOpen(), nullptr);
  EXPECT_EQ(GetWeaponDetailMode(), WEAPON_DETAIL_PLAIN);
  // The picture back, the next request opens the dialog.
  ThenClose();
  Show(kWarship, WEAPON_DETAIL_PLAIN);
  EXPECT_TRUE(StepsDone());
  // The log is not cleared in between, so the 2 counts the opening that failed and the one that
  // worked.
  EXPECT_EQ(dialog_log::Count(WeaponDetailDialogProc), 2);
}

TEST_F(WeaponDetailsTest, AWeaponWithoutArmsHasTheGreyedButtonThatDoesNothing) {
  Weapon w;
  int unarmed = -1;
  // Takes the first of the weapons 0 to 25 that has nothing in any of its four arm slots, and
  // stops there.
  for (int id = 0; id < 26 && unarmed < 0; ++id)
    if (w.Attach(id) && !w.HasArms(0) && !w.HasArms(1) && !w.HasArms(2) && !w.HasArms(3))
      unarmed = id;
  // If every one of them is armed, weapon 16 is made unarmed by writing 0xFF as the arm picture of
  // its four slots, directly in the weapon block.
  if (unarmed < 0) {
    unarmed = 16;
    for (int slot = 0; slot < 4; ++slot)
      (GetWeaponBlock() + WeaponRecord::kSize * unarmed +
       WeaponRecord::ArmOffset(0, slot))[WeaponRecord::kArmPicture] = 0xFF;
  }
  ThenClickDialog(kArmsButton.left + 10, kArmsButton.top + 10);
  ThenClose();
  Show(unarmed, WEAPON_DETAIL_PLAIN);
  // Lets waiting messages run out first, so arm details that opened late would still be seen by
  // the check.
  win::headless::RunUntilIdle();
  EXPECT_TRUE(GetArmDetailsWindow() == nullptr || !win::IsWindowVisible(GetArmDetailsWindow()));
}

}  // namespace weapon_details_test_cases
}  // namespace info_test
