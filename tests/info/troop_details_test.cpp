// The troop detail sheet by a player's clicks: its buttons by mode, the deletion with its refund
// and its cancelled question, the rename of the player's and the stored army's troops and the
// refusal for another country's, the set tiles of a weapon armed in sets 0 and 2, the hidden
// Shift-click corner, only three technologies and six abilities shown, and a sheet without its
// picture ending at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "info/formation_window.h"
#include "info/formation_window_probe.h"
#include "info/tech_windows.h"
#include "info/tech_windows_probe.h"
#include "info/troop_details.h"
#include "info/troop_details_probe.h"
#include "model/campaign_progress.h"
#include "model/weapon.h"
#include "tests/info/info_world.h"
#include "tests/support/dialog_log.h"
#include "ui/bitmap_buttons.h"
#include "ui/confirmation_box.h"
#include "ui/message_box_dialog.h"
#include "ui/name_entry_dialog.h"

namespace info_test {
namespace troop_details_test_cases {

using namespace troop_details;

class TroopDetailsTest : public InfoWorld {
 protected:
  static win::Hwnd Sheet() { return dialog_log::Open(TroopDetailDialogProc); }
  // A step that clicks the sheet at (x, y) once it is up, with the keys held (MK_SHIFT ...).
  void ThenClickSheet(int x, int y, bool shift = false) {
    ThenWhen([x, y, shift] {
      win::Hwnd sheet = Sheet();
      if (sheet == nullptr || !win::IsWindowVisible(sheet)) return false;
      if (shift) win::headless::KeyDown(win::VK_SHIFT);
      ClickIn(sheet, x, y);
      if (shift) win::headless::KeyUp(win::VK_SHIFT);
      return true;
    });
  }
  void ThenClose() { ThenClickSheet(kCloseButtonArea.left + 20, kCloseButtonArea.top + 20); }
  // A step that answers the confirmation box with OK (button 1) or Cancel (button 2).
  void ThenConfirm(bool ok) {
    ThenWhen([ok] {
      win::Hwnd box = dialog_log::Open(ConfirmDialogProc);
      if (box == nullptr || !win::IsWindowVisible(box)) return false;
      ClickIn(box, (ok ? kConfirmOkX : kConfirmCancelX) + 20, kConfirmButtonY + 20);
      return true;
    });
  }
  void ThenClickMessageBox() {
    ThenWhen([] {
      win::Hwnd box = dialog_log::Open(MessageBoxDialogProc);
      if (box == nullptr || !win::IsWindowVisible(box)) return false;
      ClickIn(box, kMessageButtonX + 20, kMessageButtonY + 10);
      return true;
    });
  }
  int Open(int troop, int mode = TROOP_DETAIL_CLOSE_ONLY) {
    SetTroopDetailMode(mode);
    return ShowTroopDetails(frame_, troop);
  }
};

TEST_F(TroopDetailsTest, TheButtonsOfEachModeAndTheirResults) {
  struct Case {
    int mode;
    bool deploy, remove;
    int result;
  } cases[] = {{TROOP_DETAIL_CLOSE_ONLY, false, false, 0},
               {TROOP_DETAIL_DEPLOY, true, false, 1},
               {TROOP_DETAIL_DELETE, false, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    bool deploy = false, remove = false;
    ThenWhen([&] {
      if (Sheet() == nullptr) return false;
      deploy = FindBitmapButton(5) != nullptr;
      remove = FindBitmapButton(4) != nullptr;
      return true;
    });
    if (c.deploy)
      ThenClickSheet(kDeployButtonArea.left + 20, kDeployButtonArea.top + 20);
    else
      ThenClose();
    EXPECT_EQ(Open(info_save::kModifiedTroop, c.mode), c.result);
    EXPECT_EQ(deploy, c.deploy);
    EXPECT_EQ(remove, c.remove);
    EXPECT_EQ(GetTroopDetailMode(), TROOP_DETAIL_CLOSE_ONLY) << "back to 0 when it closed";
    EXPECT_EQ(IsTroopDetailOpen(), nullptr);
  }
  // Opened again without a mode: the close button only.
  bool remove = true;
  ThenWhen([&] {
    if (Sheet() == nullptr) return false;
    remove = FindBitmapButton(4) != nullptr || FindBitmapButton(5) != nullptr;
    return true;
  });
  ThenClose();
  EXPECT_EQ(ShowTroopDetails(frame_, info_save::kModifiedTroop), 0);
  EXPECT_FALSE(remove);
}

TEST_F(TroopDetailsTest, ADeletionAsksAndRefundsHalfThePriceOnlyWhenConfirmed) {
  const int troop = info_save::kFuel29Troop;
  Weapon w;
  w.Attach(TroopAt(troop).GetWeaponId());
  const int refund = w.GetPrice() * 10 / 2;
  SetCampaignMoney(100);
  // Cancelled: nothing changes. The question is read while it is up.
  std::string lines[3];
  ThenClickSheet(kDeployButtonArea.left + 20, kDeployButtonArea.top + 20);
  ThenWhen([&lines] {
    if (dialog_log::Open(ConfirmDialogProc) == nullptr || GetConfirmation() == nullptr)
      return false;
    for (int i = 0; i < 3; ++i) lines[i] = GetConfirmation()->lines[i];
    return true;
  });
  ThenConfirm(false);
  ThenClose();
  EXPECT_EQ(Open(troop, TROOP_DETAIL_DELETE), 0);
  EXPECT_EQ(GetCampaignMoney(), 100);
  EXPECT_NE(TroopAt(troop).GetWeaponId(), TROOP_NONE);
  EXPECT_EQ(lines[0], std::string("部隊 ") + TroopAt(troop).GetName());
  EXPECT_EQ(lines[1], "を削除します。");
  EXPECT_EQ(lines[2], "よろしいですか？");
  // Confirmed: the refund, the emptied row, and the dialog ends with 1.
  ThenClickSheet(kDeployButtonArea.left + 20, kDeployButtonArea.top + 20);
  ThenConfirm(true);
  EXPECT_EQ(Open(troop, TROOP_DETAIL_DELETE), 1);
  EXPECT_EQ(GetCampaignMoney(), 100 + refund);
  EXPECT_EQ(TroopAt(troop).GetWeaponId(), TROOP_NONE);
  EXPECT_TRUE(StepsDone());
}

TEST_F(TroopDetailsTest, OnlyThePlayersAndTheStoredArmysTroopsTakeANewName) {
  struct Case {
    int country;
    bool renamed;
  } cases[] = {{1, true}, {7, true}, {2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.country);
    const int troop = info_save::kFirstLevelTroop;
    TroopAt(troop).SetCountry(c.country);
    const std::string before = TroopAt(troop).GetName();
    ThenClickSheet(kRenameButton.left + 10, kRenameButton.top + 10);
    if (c.renamed) {
      ThenWhen([] {
        win::Hwnd box = dialog_log::Open(NameEntryDialogProc);
        if (box == nullptr || !win::IsWindowVisible(box)) return false;
        win::SetWindowText(win::GetDlgItem(box, kNameEditId), "新名前");
        win::headless::PressKey(win::VK_RETURN);
        return true;
      });
    } else {
      ThenClickMessageBox();
    }
    ThenClose();
    Open(troop);
    EXPECT_TRUE(StepsDone());
    EXPECT_EQ(std::string(TroopAt(troop).GetName()), c.renamed ? "新名前" : before);
    if (!c.renamed) {
      ASSERT_EQ(dialog_log::Count(MessageBoxDialogProc), 1);
      EXPECT_STREQ(reinterpret_cast<const char*>(dialog_log::Of(MessageBoxDialogProc)[0].param),
                   "自国以外の部隊名を変更することはできません!!");
    }
    win::ClearDialogLog();
  }
}

TEST_F(TroopDetailsTest, SetsZeroAndTwoMakeTwoTilesAndTheSecondSelectsSetTwo) {
  const int troop = info_save::kTwoSetTroop;  // on its airport: its set may change
  TroopAt(troop).SelectArmamentSet(0);
  ThenClickSheet(kSetRowX + kSetTilePitch + 10, kSetRowY + 10);
  ThenClose();
  Open(troop);
  EXPECT_EQ(TroopAt(troop).GetArmamentSet(), 2);
  // Clicking left of the first tile or right of the second changes nothing.
  ThenClickSheet(kSetRowX + 2 * kSetTilePitch + 10, kSetRowY + 10);
  ThenClose();
  Open(troop);
  EXPECT_EQ(TroopAt(troop).GetArmamentSet(), 2);
}

TEST_F(TroopDetailsTest, TheShiftClickCornerOpensTheFormation) {
  ThenClickSheet(1, 1);
  ThenClose();
  Open(info_save::kModifiedTroop);
  win::headless::RunUntilIdle();
  EXPECT_EQ(formation_window::GetShownTroop(), -1) << "a plain click there does nothing";
  ThenClickSheet(1, 1, true);
  ThenClose();
  Open(info_save::kModifiedTroop);
  win::headless::RunUntilIdle();
  EXPECT_EQ(formation_window::GetCallerMode(), 1);
  EXPECT_EQ(formation_window::GetShownTroop(), info_save::kModifiedTroop);
}

TEST_F(TroopDetailsTest, OnlyTheFirstThreeTechnologiesAndSixAbilitiesAreShown) {
  Weapon modified;
  const int id = TroopAt(info_save::kModifiedTroop).GetWeaponId();
  modified.Attach(id);
  modified.SetTechId(3, 40);
  modified.SetTechId(4, 41);
  gdi::ColorRef seventh = 0, background = 0;
  ThenWhen([&] {
    win::Hwnd sheet = Sheet();
    if (sheet == nullptr || !win::IsWindowVisible(sheet)) return false;
    const gdi::Surface shot = win::CaptureDesktop();
    const win::Point cell =
        OnScreen(sheet, 324 + 5, 48 + 2 * 20 + 5);  // where a seventh icon would go
    const win::Point sixth = OnScreen(sheet, 364 + 5, 68 + 5);
    seventh = gdi::ReadPixel(shot, cell.x, cell.y);
    background = gdi::ReadPixel(shot, sixth.x, sixth.y);
    return true;
  });
  ThenClickSheet(kTechIconX + 2 * kTechIconPitch + 10, kTechIconY + 10);  // the third icon
  ThenClickSheet(kTechIconX + 3 * kTechIconPitch + 10, kTechIconY + 10);  // where a fourth would be
  ThenClose();
  Open(info_save::kModifiedTroop);
  win::headless::RunUntilIdle();
  EXPECT_NE(seventh, background) << "the sixth icon is drawn, the seventh cell is not";
  EXPECT_EQ(tech_windows::GetDetailsUpdates(), 1);
  EXPECT_EQ(tech_windows::GetDetailsTechnology(), 62);
}

TEST_F(TroopDetailsTest, WithoutItsPictureTheSheetEndsAtOnce) {
  const std::filesystem::path picture = InSet("DATA1/Detail3.bmp"),
                              away = InSet("DATA1/Detail3.away");
  std::filesystem::rename(picture, away);
  EXPECT_EQ(Open(info_save::kModifiedTroop, TROOP_DETAIL_DEPLOY), 0);
  std::filesystem::rename(away, picture);
  ASSERT_EQ(dialog_log::Count(TroopDetailDialogProc), 1);
  EXPECT_FALSE(dialog_log::Of(TroopDetailDialogProc)[0].open);
  EXPECT_EQ(IsTroopDetailOpen(), nullptr);
  EXPECT_EQ(GetTroopDetailMode(), 0);
}

TEST_F(TroopDetailsTest, TheBarsStayWithinTheirEightyStamps) {
  struct Case {
    int value, maximum;
    int stamps;
  } cases[] = {{0, 100, 0}, {50, 100, 40}, {100, 100, 80}, {150, 100, 80},
               {5, 0, 80},  {-4, 100, 0},  {1, 3, 26}};
  for (const Case& c : cases)
    EXPECT_EQ(BarStamps(c.value, c.maximum), c.stamps) << c.value << " of " << c.maximum;
}

}  // namespace troop_details_test_cases
}  // namespace info_test

namespace info_test {
namespace troop_details_test_cases {

// The sheet is centred on its owner; on a smaller owner near the bottom of a 640 x 480 desktop
// (the deployment dialog) that would put its lower part, and its buttons, below the screen: it is
// moved back inside, and its close button answers.
class TroopDetailsOnASmallDesktop : public TroopDetailsTest {
 protected:
  void SetUp() override { StartAt(win::Size{640, 480}); }
};

TEST_F(TroopDetailsOnASmallDesktop, TheSheetLiesInsideTheDesktopAndClosesByItsButton) {
  win::Hwnd owner = win::CreateWindow("STATIC", "dialog", win::WS_POPUP | win::WS_VISIBLE, 100, 300,
                                      318, 186, frame_, nullptr, nullptr, nullptr);
  win::Rect shown{};
  ThenWhen([&shown] {
    win::Hwnd sheet = Sheet();
    if (sheet == nullptr || !win::IsWindowVisible(sheet)) return false;
    win::GetWindowRect(sheet, &shown);
    return true;
  });
  ThenClose();
  SetTroopDetailMode(TROOP_DETAIL_CLOSE_ONLY);
  EXPECT_EQ(ShowTroopDetails(owner, info_save::kModifiedTroop), 0);
  EXPECT_EQ(IsTroopDetailOpen(), nullptr) << "closed by its button";
  EXPECT_EQ(shown.left, 100) << "at its owner's corner where it fits";
  EXPECT_EQ(shown.bottom, 480);
  EXPECT_EQ(shown.bottom - shown.top, 444);
  win::DestroyWindow(owner);
}

}  // namespace troop_details_test_cases
}  // namespace info_test
