// The world of the strengthening tests: a new campaign on the sample set (the program's frame and
// the campaign background window), with helpers that set up the stored army's corps and money
// and read what the tabs drew.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "campaign/hq/production_tab.h"
#include "campaign/hq/section_menu.h"
#include "campaign/hq/strengthen_frame.h"
#include "campaign/hq/weapon_list.h"
#include "core/debug_flags.h"
#include "core/window_registry.h"
#include "info/game_message.h"
#include "info/weapon_details.h"
#include "model/campaign_progress.h"
#include "model/carry_over.h"
#include "model/corps.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "tests/campaign/campaign_screen_world.h"
#include "tests/support/dialog_log.h"
#include "tools/sampledata/data_builders.h"
#include "ui/confirmation_box.h"
#include "ui/corps_troops.h"
#include "ui/list_labels.h"
#include "ui/text_on_picture.h"

namespace campaign_test {

class StrengthenWorld : public CampaignScreenWorld {
 protected:
  // The campaign's talks (the events of the strengthening) are clicked away as a player does;
  // everything else is the script's.
  void StartAt(const win::Size& desktop) {
    CampaignScreenWorld::StartAt(desktop);
    std::shared_ptr<flow_test::Steps> steps = steps_;
    std::shared_ptr<talk_test::CampaignAnswers> answers = answers_;
    answers->AnswerSections(false);
    win::headless::SetIdleScript([steps, answers] { return steps->RunNext() || answers->Step(); });
  }
  void SetUp() override { StartAt({1024, 768}); }

  std::shared_ptr<talk_test::CampaignAnswers> answers_ =
      std::make_shared<talk_test::CampaignAnswers>();
  // The corps the production tab opens on after a new campaign (the first user corps).
  static int FirstCorps() {
    Corps c;
    for (int n = 0; n < 60; ++n)
      if (c.Attach(n) && c.GetCommander() != 255 && c.GetState() == CORPS_USER) return n;
    return 0;
  }
  static int PriceTimesTen(int weapon) {
    Weapon w;
    w.Attach(weapon);
    return TimesTen(w.GetPrice());
  }
  // Empties the corps, then gives it `count` stored troops of the weapon.
  static void FillCorps(int corps, int count, int weapon = W_TANK) {
    Troop t;
    for (int i = 0; i < kTroopCount; ++i)
      if (t.Attach(i) && t.GetWeaponId() != 0xFFFF && t.GetCorps() == corps) t.Clear(i);
    int made = 0;
    for (int i = 600; i < kTroopCount && made < count; ++i) {
      if (!t.Attach(i) || t.GetWeaponId() != 0xFFFF) continue;
      ASSERT_EQ(t.Create(i, 7, corps, weapon), 1);
      ++made;
    }
  }
  // Only these weapons are listed (their campaign state 1, every other weapon's 0).
  static void ListOnly(const std::vector<int>& weapons) {
    CampaignCarryOver store;
    for (int w = 0; w < 600; ++w) store.SetWeaponState(w, 0);
    for (int w : weapons) store.SetWeaponState(w, 1);
  }
  // The tank class's weapons of the sample set, in id order.
  static std::vector<int> Tanks() {
    std::vector<int> tanks;
    Weapon w;
    for (int id = 0; id < SAMPLE_WEAPON_COUNT; ++id)
      if (w.Attach(id) && w.GetUnitClass() == 5 && id != W_ENEMY_TANK) tanks.push_back(id);
    return tanks;
  }
  // A step that presses the production tab's weapon cell of page slot `slot` after a hover, as
  // a player's mouse does.
  void ThenPressWeapon(int slot) {
    ThenIn(ProductionDlgProc, [slot](win::Hwnd tab) {
      const win::Point o = WeaponCellOrigin(slot);
      MoveIn(tab, o.x + 70, o.y + 30);
    });
    ThenIn(ProductionDlgProc, [slot](win::Hwnd tab) {
      const win::Point o = WeaponCellOrigin(slot);
      ClickIn(tab, o.x + 70, o.y + 30);
    });
  }
  // The end button pressed and the confirmation answered.
  void ThenEndVisit(bool confirm = true) {
    ThenWhen([] {
      win::Hwnd tab = GetStrengthenWindow();
      if (tab == nullptr || ShownDialog() != tab) return false;
      ClickIn(tab, 236, 20);
      return true;
    });
    ThenIn(ConfirmDialogProc, [confirm](win::Hwnd box) {
      ClickIn(box, (confirm ? kConfirmOkX : kConfirmCancelX) + 20, kConfirmButtonY + 20);
    });
  }
  // The face message on show is clicked away, its text kept.
  void ThenClickMessageAway(std::string* text) {
    ThenIn(GameMessageDialogProc, [text](win::Hwnd box) {
      *text = GetGameMessageText();
      ClickIn(box, 100, 60);
    });
  }
};

}  // namespace campaign_test
