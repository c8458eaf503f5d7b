// The world of the re-equipment and roster tabs' tests: a new campaign on the program's frame,
// the first user corps emptied and given troops of the tank class, prices and money chosen by
// the test, and the places of the tabs where a player clicks.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "campaign/flow/bk_window.h"
#include "campaign/hq/reequip_tab.h"
#include "campaign/hq/roster_tab.h"
#include "campaign/hq/strengthen_frame.h"
#include "campaign/hq/weapon_list.h"
#include "core/field.h"
#include "core/game_blocks.h"
#include "info/game_message.h"
#include "info/troop_details.h"
#include "info/weapon_details.h"
#include "model/campaign_progress.h"
#include "model/carry_over.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "tests/campaign/campaign_screen_world.h"
#include "tests/support/dialog_log.h"
#include "tools/sampledata/data_builders.h"
#include "ui/confirmation_box.h"
#include "ui/corps_troops.h"

namespace campaign_test {

// The tank class of the sample set and four of its weapons, priced by the tests.
constexpr int kTankClass = 5;
constexpr int kOld = W_TANK;          // the troops' weapon, shown at 1000 (trade-in 500)
constexpr int kNew = W_HEAVY_TANK;    // shown at 1500: a change costs 1000
constexpr int kCheap = W_ENEMY_TANK;  // shown at 400: a change adds 100

class ReequipWorld : public CampaignScreenWorld {
 protected:
  void SetUp() override { StartAt({1024, 768}); }
  void StartAt(const win::Size& desktop) {
    CampaignScreenWorld::StartAt(desktop);
    corps_ = GetStrengthenCorps(nullptr);
    Troop t;
    for (int row = 0; row < kTroopCount; ++row)
      if (t.Attach(row) && t.GetWeaponId() != TROOP_NONE && t.GetCorps() == corps_) t.Clear(row);
    CampaignCarryOver carry;
    Weapon w;
    for (int id = 0; id < 500; ++id)
      if (w.Attach(id) && w.GetUnitClass() == kTankClass) carry.SetWeaponState(id, 0);
    Price(kOld, 1000);
    Price(kNew, 1500);
    Price(kCheap, 400);
    for (int id : {kOld, kNew, kCheap}) carry.SetWeaponState(id, 1);
    for (int hint = 0; hint < kStrengthenHintCount; ++hint) SetStrengthenHint(hint, 0);
  }

  static void Price(int weapon, int shown) {
    model::SetU16(GetWeaponBlock() + WeaponRecord::kSize * static_cast<size_t>(weapon),
                  WeaponRecord::kPrice, static_cast<uint16_t>(shown / 10));
  }
  // Troops of the stored army in the corps, one per weapon, in free rows (ascending).
  std::vector<int> AddTroops(std::initializer_list<int> weapons) {
    std::vector<int> rows;
    Troop t;
    int row = 0;
    for (int weapon : weapons) {
      while (t.Attach(row) && t.GetWeaponId() != TROOP_NONE) ++row;
      EXPECT_EQ(t.Create(row, 7, corps_, weapon), 1);
      t.SetFuel(1);
      rows.push_back(row++);
    }
    return rows;
  }
  static int WeaponOf(int row) {
    Troop t;
    t.Attach(row);
    return t.GetWeaponId();
  }

  // Places of the tabs, in client coordinates.
  static win::Point CellCentre(int cell) {
    const win::Point o = TroopCellOrigin(cell);
    return {o.x + 20, o.y + 20};
  }
  // The centre of the weapon's cell on the page shown, or (-1, -1) when it is not on it.
  static win::Point WeaponCentre(int weapon, int dy = 30) {
    const int top = GetWeaponListPageTop();
    for (int slot = 0; slot < kWeaponListPage && top + slot < GetWeaponListCount(); ++slot) {
      if (GetWeaponListEntry(top + slot) != weapon) continue;
      const win::Point o = WeaponCellOrigin(slot);
      return {o.x + 76, o.y + dy};
    }
    return {-1, -1};
  }
  void ThenClickCell(win::DlgProc tab, int cell) {
    ThenIn(tab, [cell](win::Hwnd d) { ClickIn(d, CellCentre(cell).x, CellCentre(cell).y); });
  }
  void ThenHoverWeapon(win::DlgProc tab, int weapon) {
    ThenIn(tab, [weapon](win::Hwnd d) {
      const win::Point p = WeaponCentre(weapon);
      ASSERT_GE(p.x, 0) << "weapon " << weapon << " listed";
      MoveIn(d, p.x, p.y);
    });
  }
  void ThenClickWeapon(win::DlgProc tab, int weapon, int dy = 30) {
    ThenIn(tab, [weapon, dy](win::Hwnd d) {
      const win::Point p = WeaponCentre(weapon, dy);
      ASSERT_GE(p.x, 0) << "weapon " << weapon << " listed";
      ClickIn(d, p.x, p.y);
    });
  }
  // The weapon detail dialog's re-equip button (its first button place).
  void ThenPressReequipButton() {
    ThenIn(WeaponDetailDialogProc, [](win::Hwnd d) {
      ClickIn(d, weapon_details::kButtonAreas[0].left + 20,
              weapon_details::kButtonAreas[0].top + 20);
    });
  }
  void ThenCloseWeaponDetail() {
    ThenIn(WeaponDetailDialogProc, [](win::Hwnd d) {
      ClickIn(d, weapon_details::kButtonAreas[1].left + 20,
              weapon_details::kButtonAreas[1].top + 20);
    });
  }
  // The face message over the tab: its text read, then clicked away.
  void ThenReadMessage(std::string* text) {
    ThenIn(GameMessageDialogProc, [text](win::Hwnd d) {
      *text = GetGameMessageText();
      ClickIn(d, 40, 40);
    });
  }
  void ThenConfirm(bool ok) {
    ThenIn(ConfirmDialogProc, [ok](win::Hwnd box) {
      ClickIn(box, (ok ? kConfirmOkX : kConfirmCancelX) + 20, kConfirmButtonY + 20);
    });
  }
  // The end button, confirmed: the visit ends.
  void ThenEnd(win::DlgProc tab) {
    ThenIn(tab, [](win::Hwnd d) { ClickIn(d, strengthen::kEndX + 18, 20); });
    ThenConfirm(true);
  }

  int corps_ = 0;
};

}  // namespace campaign_test
