// A small world built in code for the rules tests: a 40 x 40 map of plain terrain, a few weapon
// types written straight into their records, troops placed through the model handles.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>

#include "core/field.h"
#include "core/game_blocks.h"
#include "model/building.h"
#include "model/commander.h"
#include "model/corps.h"
#include "model/country.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "model/special_skill.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/headless/headless.h"
#include "platform/os/clock.h"
#include "tests/support/campaign_answers.h"
#include "tests/support/dialog_log.h"

namespace rules_test {

constexpr int kPlain = 1;
constexpr int kWater = 2;  // ships only
constexpr int kShallows = 13;

struct ArmSpec {
  int attack[5];
  int range;
  int ammo;
  int type;
};

class RulesWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    os::UseVirtualClock(0, 946684800);
    // The talks the rules open are answered by clicks, and their notices clicked away, as a
    // player would.
    std::shared_ptr<talk_test::CampaignAnswers> answers = talks_;
    win::headless::SetIdleScript(
        [answers] { return answers->Step() || dialog_log::ClickAwayANotice(); });
    Building::ClearAll();
    BuildingKind::SetDefaults();
    Weapon::ClearAll();
    Country::InitAll();
    Commander::ClearAll();
    EmptyPlainMap();
    // Countries 1 and 2 play, human and computer; current country 1; fog of war on.
    SetCountryByte(1, CountryRecord::kControl, 2);
    SetCountryByte(2, CountryRecord::kControl, 3);
    Scenario scenario;
    scenario.SetCurrentCountry(1);
    SetFog(1);
  }

  void TearDown() override { win::headless::SetIdleScript(nullptr); }
  // The talk dialogs shown so far.
  int TalksShown() const { return talks_->TalksSeen(); }
  std::shared_ptr<talk_test::CampaignAnswers> talks_ =
      std::make_shared<talk_test::CampaignAnswers>();

  static uint8_t* WeaponRow(int id) { return GetWeaponBlock() + id * WeaponRecord::kSize; }

  // A weapon type: category, unit class, move, sight, fuel; move cost 1 on every terrain class
  // but water (ships: water only), no arms.
  static void MakeWeapon(int id, int category, int unit_class, int move, int sight = 2,
                         int max_fuel = 99) {
    uint8_t* w = WeaponRow(id);
    std::memset(w, 0, WeaponRecord::kSize);
    std::memcpy(w, "TESTARM", 7);
    const bool ship = category == 3 || category == 4;
    for (int c = 1; c <= 25; ++c) {
      int cost = (c == kWater) == ship ? 1 : 0;
      if (c == kShallows) cost = 1;
      w[WeaponRecord::kMoveCost + c - 1] = static_cast<uint8_t>(cost);
    }
    w[WeaponRecord::kCategory] = static_cast<uint8_t>(category);
    w[WeaponRecord::kUnitClass] = static_cast<uint8_t>(unit_class);
    w[WeaponRecord::kSight] = static_cast<uint8_t>(sight);
    w[WeaponRecord::kMove] = static_cast<uint8_t>(move);
    w[WeaponRecord::kSupplyFlags] = 0x01;  // needs fuel
    model::SetU16(w, WeaponRecord::kMaxFuel, static_cast<uint16_t>(max_fuel));
    for (int s = 0; s < 4; ++s) {
      w[WeaponRecord::SetOffset(s) + WeaponRecord::kSetUsed] = s == 0 ? 0 : 255;
      for (int a = 0; a < 4; ++a) {
        w[WeaponRecord::ArmOffset(s, a) + WeaponRecord::kArmType] = ARM_TYPE_NONE;
        w[WeaponRecord::ArmOffset(s, a) + WeaponRecord::kArmPicture] = ARM_PICTURE_NONE;
      }
    }
  }
  static void SetArm(int id, int set, int slot, const ArmSpec& arm) {
    uint8_t* a = WeaponRow(id) + WeaponRecord::ArmOffset(set, slot);
    for (int c = 0; c < 5; ++c)
      a[WeaponRecord::kArmAttack + c] = static_cast<uint8_t>(arm.attack[c]);
    a[WeaponRecord::kArmType] = static_cast<uint8_t>(arm.type);
    a[WeaponRecord::kArmRange] = static_cast<uint8_t>(arm.range);
    a[WeaponRecord::kArmMaxAmmo] = static_cast<uint8_t>(arm.ammo);
    a[WeaponRecord::kArmPicture] = 1;
    WeaponRow(id)[WeaponRecord::SetOffset(set) + WeaponRecord::kSetUsed] = 0;
  }
  static void SetWeaponByte(int id, size_t off, int value) {
    WeaponRow(id)[off] = static_cast<uint8_t>(value);
  }

  // A troop of the weapon on hex (x, y), entered in the hex; corps 255 unless given.
  static uint16_t Place(int index, int country, int weapon, int x, int y, int corps = 255) {
    Troop t;
    EXPECT_EQ(t.Create(index, country, corps, weapon), 1);
    t.SetFuel(99);
    t.SetLevel(1);
    t.SetMode(MODE_MANOEUVRE);
    t.RemoveStatus(TROOP_UNDEPLOYED);
    t.SetPosition(static_cast<uint16_t>(x | (y << 8)));
    MapHex hex;
    hex.Attach(y * 48 + x);
    hex.SetTroop(static_cast<uint16_t>(index));
    hex.SetTroopWeapon(static_cast<uint16_t>(weapon));
    hex.SetTroopCountry(country);
    return static_cast<uint16_t>(index);
  }
  // No troop anywhere, and the 40 x 40 playable hexes plain, nobody seeing them.
  static void EmptyPlainMap() {
    MapHex::ClearAll();
    Troop::ClearAll();
    MapHex hex;
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) {
        hex.Attach(y * 48 + x);
        hex.SetTerrain(kPlain);
      }
    }
  }
  // A troop on the map to hex (x, y), as a move leaves the hex it left and the one it entered.
  static void MoveOnMap(uint16_t troop, int x, int y) {
    Troop t;
    t.Attach(troop);
    MapHex from;
    if (from.AttachPos(t.GetPosition())) {
      from.SetTroop(TROOP_NONE);
      from.SetTroopWeapon(0xFFFF);
      from.SetTroopCountry(COUNTRY_NONE);
    }
    t.SetPosition(static_cast<uint16_t>(x | (y << 8)));
    MapHex to;
    to.Attach(y * 48 + x);
    to.SetTroop(troop);
    to.SetTroopWeapon(t.GetWeaponId());
    to.SetTroopCountry(t.GetCountry());
  }
  // A building of the kind and owner on hex (x, y).
  static void PlaceBuilding(int index, int kind, int owner, int x, int y) {
    uint8_t* b = GetBuildingBlock() + index * BuildingRecord::kSize;
    model::SetU16(b, BuildingRecord::kPosition, static_cast<uint16_t>(x | (y << 8)));
    b[BuildingRecord::kKind] = static_cast<uint8_t>(kind);
    b[BuildingRecord::kOwner] = static_cast<uint8_t>(owner);
    MapHex hex;
    hex.Attach(y * 48 + x);
    hex.SetBuildingKind(kind);
    hex.SetOwner(owner);
    hex.SetBuildingIndex(index);
  }
  static void SetTerrain(int x, int y, int terrain) {
    MapHex hex;
    hex.Attach(y * 48 + x);
    hex.SetTerrain(terrain);
  }
  static void SetCountryByte(int country, size_t off, int value) {
    GetCountryBlock()[country * CountryRecord::kSize + off] = static_cast<uint8_t>(value);
  }
  static void Ally(int a, int b) {
    Country c;
    c.Attach(a);
    c.AddAllies(1 << (b - 1));
    c.Attach(b);
    c.AddAllies(1 << (a - 1));
  }
  // An alliance is one country's own mask: a holds b's bit, b's mask is left as it is.
  static void AllyOneWay(int a, int b) {
    Country c;
    c.Attach(a);
    c.AddAllies(1 << (b - 1));
  }
  // Every country allied with itself only.
  static void OnlyOwnAlliances() {
    for (int c = 1; c <= 5; ++c) SetCountryByte(c, CountryRecord::kAllianceMask, 1 << (c - 1));
  }
  static void SetFog(int on) {
    GetScenarioBlock()[ScenarioHeader::kFogOfWar] = static_cast<uint8_t>(on);
  }
  static void SeeAll(int bits) {
    MapHex hex;
    for (int i = 0; i < 2304; ++i) {
      hex.Attach(i);
      hex.AddSightBits(bits);
    }
  }
  static int SightAt(int x, int y) {
    MapHex hex;
    hex.Attach(y * 48 + x);
    return hex.GetSightBits();
  }

  // A special skill row: category masks, bonus and penalty codes, duration.
  static void MakeSkill(int id, int masks, int bonus, int penalty, int duration) {
    uint8_t* s = GetSkillBlock() + id * SpecialSkillRecord::kSize;
    model::SetU16(s, SpecialSkillRecord::kCategoryMasks, static_cast<uint16_t>(masks));
    s[SpecialSkillRecord::kBonusCode] = static_cast<uint8_t>(bonus);
    s[SpecialSkillRecord::kPenaltyCode] = static_cast<uint8_t>(penalty);
    s[SpecialSkillRecord::kDuration] = static_cast<uint8_t>(duration);
  }
  static uint8_t* CommanderLevel(int commander, int row) {
    return GetCommanderBlock() + commander * CommanderRecord::kSize + CommanderRecord::kLevelRows +
           row * CommanderLevelRow::kSize;
  }
  // Puts the commander at the head of the corps (commander level 0: the corps reads level 1).
  static void Lead(int corps, int commander) {
    Corps c;
    c.AssignCommander(corps, commander);
  }

  GameBlocks blocks_;
};

}  // namespace rules_test
