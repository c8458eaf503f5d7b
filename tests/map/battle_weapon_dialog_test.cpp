// The battle weapon-selection dialog as a player meets it before an attack, answered by clicks:
// a refused weapon row shows why and keeps the slot, a usable row resolves the forecast again,
// a press on one button released on another takes the other, a right click cancels; and the
// tables behind it: the weapon rows' refusals, the shown target's cycle, the formation places,
// the value formats and the area-attack labels.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/options.h"
#include "info/game_message.h"
#include "map/battle_preview.h"
#include "map/battle_weapon_dialog.h"
#include "map/order_code.h"
#include "map/order_selection.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "rules/attack.h"
#include "rules/combat_record.h"
#include "rules/combat_resolution.h"
#include "tests/map/map_world.h"
#include "tests/support/dialog_log.h"
#include "tests/support/golden.h"

namespace battle_weapon_dialog_test_cases {

using namespace battle_layout;

class BattleDialogTest : public map_test::MapWorld,
                         public ::testing::WithParamInterface<win::Size> {
 protected:
  void SetUp() override {
    Start(GetParam());
    if (HasFatalFailure()) return;
    a_hex_ = static_cast<uint16_t>(14 | 9 << 8);
    d_hex_ = static_cast<uint16_t>(15 | 9 << 8);
    ClearHexTroop(14, 9);
    ClearHexTroop(15, 9);
    a_ = Place(kFirstTroop, 1, W_TANK, 14, 9);
    d_ = Place(kFirstTroop + 1, 2, W_ENEMY_TANK, 15, 9);
    // Slot 0 fires at one hex, slot 1 is empty of ammunition, slot 3 holds nothing.
    SetArm(W_TANK, 0, 0, rules_test::ArmSpec{{30, 30, 30, 30, 30}, 1, 9, 12});
    SetArm(W_TANK, 0, 1, rules_test::ArmSpec{{20, 20, 20, 20, 20}, 2, 9, 12});
    SetArm(W_TANK, 0, 3, rules_test::ArmSpec{{0, 0, 0, 0, 0}, 0, 0, 0});
    WeaponRow(W_TANK)[WeaponRecord::ArmOffset(0, 3) + WeaponRecord::kArmPicture] = ARM_PICTURE_NONE;
    Troop t;
    t.Attach(a_);
    t.SelectArmamentSet(0);
    t.SetAmmo(1, 0);
    Options options;
    options.SetSelWeapon(1);
    options.SetThink(0);
    Scenario().SetCurrentCountry(1);
  }
  // The dialog's picture point on the desktop.
  static win::Point At(win::Hwnd dialog, int x, int y) {
    win::Point p{x, y};
    win::ClientToScreen(dialog, &p);
    return p;
  }
  bool result_box_seen_ = false;
  int Attack(std::vector<std::function<void(win::Hwnd)>> steps) {
    size_t next = 0;
    win::Hwnd dialog = nullptr;
    win::headless::SetIdleScript([&] {
      win::Hwnd active = win::GetActiveWindow();
      if (active == nullptr || active == frame_) return false;
      if (dialog == nullptr) dialog = active;
      if (active != dialog && dialog_log::ClickAwayANotice()) return true;  // why a row is refused
      if (active != dialog) {  // another box (the result) runs by itself
        result_box_seen_ = true;
        return false;
      }
      if (next >= steps.size()) return false;
      steps[next++](dialog);
      return true;
    });
    uint16_t hexes[6] = {d_hex_, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    uint16_t troops[6] = {d_, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    const int done = ExecuteAttack(a_hex_, a_, hexes, troops, ORDER_ATTACK);
    win::headless::SetIdleScript(nullptr);
    EXPECT_EQ(next, steps.size()) << "every step ran";
    return done;
  }
  int Strength(uint16_t troop) {
    Troop t;
    t.Attach(troop);
    return t.GetStrength();
  }
  uint16_t a_ = 0, d_ = 0, a_hex_ = 0, d_hex_ = 0;
};

TEST_P(BattleDialogTest, RefusedRowsKeepTheSlotAndAPressReleasedOnAnotherButtonTakesIt) {
  const std::string size = screens_test::SizeName(GetParam());
  const int before = Strength(d_);
  const int done = Attack({
      [](win::Hwnd d) {
        win::Rect r;
        win::GetWindowRect(d, &r);
        EXPECT_EQ(r.right - r.left, 576);
        EXPECT_GE(r.left, 0);
        EXPECT_EQ(GetBattlePreviewState()->attacker_slot, 0) << "the best weapon is preset";
        const win::Point p = At(d, kRowX + 40, kRowY + kRowStep * 1 + 8);
        win::headless::Click(p.x, p.y);  // the empty slot
      },
      [](win::Hwnd d) {
        ASSERT_EQ(dialog_log::Count(GameMessageDialogProc), 1);
        EXPECT_STREQ(GetGameMessageText(), "この武器は弾を使い切っています。");
        const win::Point p = At(d, kRowX + 40, kRowY + kRowStep * 3 + 8);
        win::headless::Click(p.x, p.y);  // no arm at all
      },
      [&](win::Hwnd d) {
        ASSERT_EQ(dialog_log::Count(GameMessageDialogProc), 2);
        EXPECT_STREQ(GetGameMessageText(), "武器がありません。");
        EXPECT_EQ(GetBattlePreviewState()->attacker_slot, 0) << "the slot is kept";
        const win::Point p = At(d, kRowX + 40, kRowY + 8);
        win::headless::Click(p.x, p.y);  // the usable row: resolved again
        const gdi::Surface shot = win::CaptureDesktop();
        gdi::WritePng(shot, std::string(TZ2_BINARY_DIR) + "/battle_weapon_" + size + ".png");
        win::Rect r;
        win::GetWindowRect(d, &r);
        EXPECT_TRUE(golden::MatchesGolden(shot, gdi::Rect{r.left, r.top, r.right, r.bottom},
                                          "battle_weapon"));
      },
      [](win::Hwnd d) {
        // Button 3 (quick) pressed, dragged onto button 2 (map) and released there.
        const win::Point down = At(d, kButtonX[2] + 20, kButtonY[2] + 10);
        const win::Point up = At(d, kButtonX[1] + 20, kButtonY[1] + 10);
        win::headless::MouseDown(down.x, down.y);
        win::headless::MoveMouse(up.x, up.y);
        win::headless::MouseUp(up.x, up.y);
      },
  });
  EXPECT_EQ(done, 1);
  EXPECT_LT(Strength(d_), before) << "the attack was carried out";
  // Button 2 shows the map's hit phase and then the result box; the quick button shows no box.
  EXPECT_TRUE(result_box_seen_) << "the map animation of button 2";
}

TEST_P(BattleDialogTest, ARightClickCancelsAndAReleaseOffTheButtonsEndsNothing) {
  const int done = Attack({
      [](win::Hwnd d) {
        const win::Point down = At(d, kButtonX[0] + 20, kButtonY[0] + 10);
        const win::Point up = At(d, 100, 200);
        win::headless::MouseDown(down.x, down.y);
        win::headless::MouseUp(up.x, up.y);
      },
      [](win::Hwnd d) {
        EXPECT_TRUE(win::IsWindowVisible(d)) << "still open";
        const win::Point p = At(d, 300, 50);
        win::headless::Click(p.x, p.y, win::input::Button::kRight);
      },
  });
  EXPECT_EQ(done, 0);
  EXPECT_EQ(Strength(d_), 10);
}

// Without a weapon that can fire no row is marked: the presentation buttons do nothing until a
// usable row is picked, and cancel still closes the dialog.
TEST_P(BattleDialogTest, WithNoUsableWeaponOnlyCancelCloses) {
  Troop t;
  t.Attach(a_);
  t.SetAmmo(0, 0);
  const int done = Attack({
      [](win::Hwnd d) {
        EXPECT_EQ(GetBattlePreviewState()->attacker_slot, 0xFF);
        const win::Point p = At(d, kButtonX[2] + 20, kButtonY[2] + 10);
        win::headless::Click(p.x, p.y);
      },
      [](win::Hwnd d) {
        EXPECT_TRUE(win::IsWindowVisible(d)) << "quick does nothing without a weapon";
        const win::Point p = At(d, kButtonX[3] + 20, kButtonY[3] + 10);
        win::headless::Click(p.x, p.y);
      },
  });
  EXPECT_EQ(done, 0);
  EXPECT_EQ(Strength(d_), 10);
}

INSTANTIATE_TEST_SUITE_P(Desktops, BattleDialogTest,
                         ::testing::ValuesIn(screens_test::kDesktopSizes),
                         screens_test::SizeParamName());

TEST(BattlePreviewTables, FormationPlacesFormatsAndShownMachines) {
  int dx = 0, dy = 0;
  FormationPlace(0, 0, 0, &dx, &dy);
  EXPECT_EQ(dx, 178);
  EXPECT_EQ(dy, 34);
  FormationPlace(1, 2, 9, &dx, &dy);
  EXPECT_EQ(dx, 30);
  EXPECT_EQ(dy, 50);
  FormationPlace(1, 1, 12, &dx, &dy);  // a strength past 10 stays on the tenth place
  EXPECT_EQ(dx, 140);
  EXPECT_EQ(dy, 34);
  struct Case {
    int value;
    bool signed_part;
    const char* text;
    int style;
  };
  const Case cases[] = {{0, false, "---", 8},
                        {0, true, "---", 8},
                        {12, false, " 12", 0},
                        {5, true, " +5", 0},
                        {-4, true, " -4", 11}};
  for (const Case& c : cases) {
    int style = -1;
    EXPECT_EQ(FormatBattleValue(c.value, c.signed_part, &style), c.text);
    EXPECT_EQ(style, c.style);
  }
  EXPECT_EQ(ShownMachines(10, 3, 7), 7);
  EXPECT_EQ(ShownMachines(10, 13, 7), 0);
  EXPECT_EQ(ShownMachines(10, 3, 0), 10) << "survivors 0: the full strength";
  EXPECT_EQ(ShownMachines(10, 3, 0xFFFF), 0);
}

TEST(BattlePreviewTables, TheShownTargetCyclesBothWaysOverFilledSlots) {
  CombatRecord record;
  record.SetDefender(0, 100);
  record.SetDefender(2, 102);
  record.SetDefender(5, 105);
  record.SetDefender(6, 106);  // slot 6 is never shown
  BattlePreviewState* s = GetBattlePreviewState();
  *s = BattlePreviewState{};
  s->record = &record;
  s->target = 100;
  const uint16_t next[] = {102, 105, 100, 102};
  for (uint16_t t : next) EXPECT_EQ(CycleShownTarget(1), t);
  const uint16_t previous[] = {100, 105, 102, 100};
  for (uint16_t t : previous) EXPECT_EQ(CycleShownTarget(0), t);
  *s = BattlePreviewState{};
}

}  // namespace battle_weapon_dialog_test_cases
