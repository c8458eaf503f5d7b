// The world of the combat tests: the rules world with a tank, a gun with an area shell, a ship,
// a submarine and a helicopter, troops placed next to each other, and draws fixed by the clock.
#pragma once

#include <gtest/gtest.h>

#include "ai/computer_player.h"
#include "core/debug_flags.h"
#include "core/field.h"
#include "core/options.h"
#include "core/random.h"
#include "info/event_notice.h"
#include "map/battle_weapon_dialog.h"
#include "map/move_animation.h"
#include "map/order_context.h"
#include "map/order_selection.h"
#include "model/technology.h"
#include "rules/campaign_queries.h"
#include "rules/combat.h"
#include "rules/combat_record.h"
#include "rules/combat_resolution.h"
#include "rules/event_triggers.h"
#include "rules/hex_neighbour.h"
#include "rules_world.h"
#include "tests/model/weapon_fixture.h"

namespace combat_test {

constexpr int kTank = 1;  // ground; slot 0 gun 30 against everything, range 1
constexpr int kGun = 2;   // ground; slot 0 area shell (type 13) 40, range 3; slot 1 gun 10
constexpr int kShip = 3;
constexpr int kSubmarine = 4;
constexpr int kHeli = 5;
constexpr int kJet = 6;
constexpr int kLongGun = 7;  // ground; slot 0 plain arm 30, range 3

// Draw classes of the random step.
enum Draw { kLow, kMiddle, kHigh };

inline uint16_t Pos(int x, int y) { return static_cast<uint16_t>(x | (y << 8)); }

class CombatWorld : public rules_test::RulesWorld {
 protected:
  void SetUp() override {
    RulesWorld::SetUp();
    weapon_fixture::FreeAllModified();
    for (int w : {kTank, kGun, kLongGun}) MakeWeapon(w, CATEGORY_GROUND, 5, 5);
    MakeWeapon(kShip, CATEGORY_SHIP, 10, 5);
    MakeWeapon(kSubmarine, CATEGORY_SUBMARINE, 11, 5);
    MakeWeapon(kHeli, CATEGORY_HELICOPTER, 3, 5);
    MakeWeapon(kJet, CATEGORY_AIRCRAFT, 0, 5);
    for (int w : {kTank, kShip, kSubmarine, kHeli, kJet}) {
      SetArm(w, 0, 0, rules_test::ArmSpec{{30, 30, 30, 30, 30}, 1, 9, 12});
    }
    SetArm(kGun, 0, 0, rules_test::ArmSpec{{40, 40, 40, 40, 40}, 3, 9, 13});
    SetArm(kGun, 0, 1, rules_test::ArmSpec{{10, 10, 10, 10, 10}, 1, 9, 12});
    SetArm(kLongGun, 0, 0, rules_test::ArmSpec{{30, 30, 30, 30, 30}, 3, 9, 12});
    for (int w = kTank; w <= kLongGun; ++w) {
      for (int c = 0; c < 5; ++c) SetWeaponByte(w, WeaponRecord::kDefence + c, 10);
      model::SetU32(WeaponRow(w), WeaponRecord::kPrice, 400);
    }
    SetCountryByte(2, CountryRecord::kControl, 2);  // both sides human: no computer turn
    Options options;
    options.SetSelWeapon(0);
    options.SetThink(0);
    options.SetEnemy(2);
    UseDraw(kMiddle);
  }

  // Sets the clock to a second whose draw r = NextRandom mod 100 satisfies the predicate.
  template <typename Pred>
  static void UseDrawWhere(Pred pred) {
    for (int64_t s = 946684800; s < 946684800 + 200000; ++s) {
      SeedRandom(static_cast<uint32_t>(s));
      if (pred(NextRandom() % 100)) {
        os::UseVirtualClock(0, s);
        return;
      }
    }
    FAIL() << "no second gives that draw";
  }
  static void UseDraw(Draw d) {
    if (d == kLow) UseDrawWhere([](int r) { return r < 20; });
    if (d == kMiddle) UseDrawWhere([](int r) { return r >= 20 && r <= 80; });
    if (d == kHigh) UseDrawWhere([](int r) { return r > 80; });
  }

  // The neighbour of (x, y) in the direction.
  static uint16_t Next(uint16_t hex, int direction) {
    int nx = 0, ny = 0;
    HexNeighbour(hex & 0xFF, hex >> 8, direction, &nx, &ny);
    return Pos(nx, ny);
  }
  static uint16_t PlaceAt(int index, int country, int weapon, uint16_t hex, int corps = 255) {
    const uint16_t t = Place(index, country, weapon, hex & 0xFF, hex >> 8, corps);
    Troop troop;
    troop.Attach(t);
    troop.SelectArmamentSet(0);
    return t;
  }
  static int Strength(uint16_t t) {
    Troop troop;
    troop.Attach(t);
    return troop.GetStrength();
  }
  static void SetStrength(uint16_t t, int s) {
    Troop troop;
    troop.Attach(t);
    troop.SetStrength(s);
  }
  // A modified weapon on the base type granting the ability (effect kind with the sum 1000).
  static int GrantAbility(int base, int tech, int kind) {
    int code = -1;
    for (int c = 0; c < 255 && code < 0; ++c) {
      if (Weapon::EffectKind(c) == kind && Weapon::EffectValue(c) == MOD_GRANT) code = c;
    }
    EXPECT_GE(code, 0);
    weapon_fixture::MakeTech(tech, {code});
    return weapon_fixture::MakeModified(base, {tech});
  }
  static void StrikeFirst(int weapon) { SetWeaponByte(weapon, WeaponRecord::kAbilityFlags, 0x20); }
  // The firing-order skill (yields the first shot) in force on the troop.
  static void YieldFirstShot(uint16_t t, int skill) {
    Troop troop;
    troop.Attach(t);
    MakeSkill(skill, 0xFFFF, 255, 50, SKILL_ONE_TURN);
    troop.SetSkillEffect(0, skill);
  }
};

}  // namespace combat_test
