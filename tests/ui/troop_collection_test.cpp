// The troop list of a corps with its orders, the weapon lookups beside it, and the armament
// set a troop is switched to when its own has no arm.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "core/field.h"
#include "core/game_blocks.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "ui/troop_collection.h"

namespace troop_collection_test_cases {

using WR = WeaponRecord;

class TroopCollectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Weapon::ClearAll();
    Troop::ClearAll();
  }
  static uint8_t* TypeRow(int id) { return GetWeaponBlock() + WR::kSize * id; }
  // A weapon type of the class with no arm in any set.
  static void MakeType(int id, int unit_class) {
    uint8_t* row = TypeRow(id);
    row[WR::kUnitClass] = static_cast<uint8_t>(unit_class);
    for (int set = 0; set < WR::kSetCount; ++set)
      for (int slot = 0; slot < WR::kSlotCount; ++slot)
        row[WR::ArmOffset(set, slot) + WR::kArmPicture] = 255;
  }
  // An arm in a set: its picture byte marks the slot as holding one.
  static void GiveArm(int id, int set, int slot, int max_ammo) {
    uint8_t* row = TypeRow(id);
    row[WR::SetOffset(set) + WR::kSetUsed] = 0;
    row[WR::ArmOffset(set, slot) + WR::kArmPicture] = 1;
    row[WR::ArmOffset(set, slot) + WR::kArmType] = 12;
    row[WR::ArmOffset(set, slot) + WR::kArmMaxAmmo] = static_cast<uint8_t>(max_ammo);
  }
  static void Place(int row, int weapon, int corps, int country = 1) {
    Troop t;
    t.Attach(row);
    t.SetWeaponId(static_cast<uint16_t>(weapon));
    t.SetCorps(corps);
    t.SetCountry(country);
  }
  static std::vector<int> Collected() {
    std::vector<int> out;
    for (int i = 0; i < kCollectedTroopCount; ++i) out.push_back(CollectedTroopAt(i));
    return out;
  }
  static std::vector<int> Padded(std::initializer_list<int> troops) {
    std::vector<int> out(troops);
    out.resize(kCollectedTroopCount, -1);
    return out;
  }
  GameBlocks blocks_;
};

TEST_F(TroopCollectionTest, OrdersGroupTroopsByUnitClassKeepingRowOrderWithinAClass) {
  MakeType(1, 5);   // a tank
  MakeType(2, 0);   // a fighter
  MakeType(3, 11);  // a warship
  Place(10, 1, 4);
  Place(20, 2, 4);
  Place(25, 3, 4);
  Place(30, 1, 4);
  Place(40, 2, 5);  // another corps
  struct Case {
    int order;
    std::vector<int> want;
  };
  const Case cases[] = {
      {COLLECT_ROW_ORDER, Padded({10, 20, 25, 30})},
      {COLLECT_CLASS_ASCENDING, Padded({20, 10, 30, 25})},
      {COLLECT_CLASS_DESCENDING, Padded({25, 10, 30, 20})},
      {3, Padded({})},  // no such order: nothing collected
  };
  for (const Case& c : cases) {
    CollectCorpsTroops(4, c.order);
    EXPECT_EQ(Collected(), c.want) << c.order;
  }
  // A tank in row 10 and a fighter in row 20: the fighter comes first by class.
  Troop::ClearAll();
  Place(10, 1, 4);
  Place(20, 2, 4);
  CollectCorpsTroops(4, COLLECT_CLASS_ASCENDING);
  EXPECT_EQ(Collected(), Padded({20, 10}));
  CollectCorpsTroops(4, COLLECT_ROW_ORDER);
  EXPECT_EQ(Collected(), Padded({10, 20}));
  EXPECT_EQ(CollectedTroopAt(-1), -1);
  EXPECT_EQ(CollectedTroopAt(20), -1);
}

TEST_F(TroopCollectionTest, ACorpsWithoutTroopsEmptiesTheCollectionAndTwentyAreKeptAtMost) {
  MakeType(1, 5);
  Place(10, 1, 4);
  CollectCorpsTroops(4, COLLECT_ROW_ORDER);
  CollectCorpsTroops(9, COLLECT_ROW_ORDER);
  EXPECT_EQ(Collected(), Padded({}));
  for (int row = 100; row < 130; ++row) Place(row, 1, 6);
  CollectCorpsTroops(6, COLLECT_ROW_ORDER);
  EXPECT_EQ(CollectedTroopAt(0), 100);
  EXPECT_EQ(CollectedTroopAt(19), 119);
  CollectCorpsTroops(6, COLLECT_CLASS_DESCENDING);
  EXPECT_EQ(CollectedTroopAt(19), 119);
}

TEST_F(TroopCollectionTest, TheCountryCollectionTakesOnlyThatCountrysTroopsOfTheCorps) {
  MakeType(1, 5);
  MakeType(2, 0);
  Place(10, 1, 4, 7);  // the carry-over store
  Place(11, 2, 4, 2);
  Place(12, 2, 4, 7);
  CollectCountryCorpsTroops(7, 4, COLLECT_CLASS_ASCENDING);
  EXPECT_EQ(Collected(), Padded({12, 10}));
  CollectCountryCorpsTroops(3, 4, COLLECT_ROW_ORDER);
  EXPECT_EQ(Collected(), Padded({}));
}

TEST_F(TroopCollectionTest, BaseWeaponIdsAndArmamentSetCounts) {
  MakeType(7, 5);
  Weapon w;
  w.Attach(503);
  w.SetModifiedBase(7);
  EXPECT_EQ(BaseWeaponId(7), 7);
  EXPECT_EQ(BaseWeaponId(499), 499);
  EXPECT_EQ(BaseWeaponId(503), 7);
  EXPECT_EQ(BaseWeaponId(504), WEAPON_NONE);  // a free row
  EXPECT_EQ(BaseWeaponId(998), 998);          // no modified weapon
  EXPECT_EQ(CountArmamentSlots(7), 0);
  GiveArm(7, 0, 0, 4);
  GiveArm(7, 2, 3, 4);
  GiveArm(7, 2, 1, 4);
  EXPECT_EQ(CountArmamentSlots(7), 2);
  EXPECT_EQ(CountArmamentSlots(503), 2);  // read through the base type
  EXPECT_EQ(CountArmamentSlots(600), 0);
}

TEST_F(TroopCollectionTest, ATroopWithoutArmsInItsSetGetsTheHighestSetThatHasArms) {
  MakeType(7, 5);
  GiveArm(7, 1, 0, 3);
  GiveArm(7, 2, 1, 6);
  Place(10, 7, 4);
  Troop t;
  t.Attach(10);
  t.SetArmamentSet(0);
  EnsureUsableArmament(10);
  EXPECT_EQ(t.GetArmamentSet(), 2);
  EXPECT_EQ(t.GetAmmo(1), 6);  // refilled
  t.SetArmamentSet(1);
  t.SetAmmo(0, 1);
  EnsureUsableArmament(10);  // its set has arms: nothing changes
  EXPECT_EQ(t.GetArmamentSet(), 1);
  EXPECT_EQ(t.GetAmmo(0), 1);
  MakeType(8, 5);  // no arm anywhere
  Place(11, 8, 4);
  t.Attach(11);
  t.SetArmamentSet(3);
  EnsureUsableArmament(11);
  EXPECT_EQ(t.GetArmamentSet(), 3);
  EnsureUsableArmament(1200);  // no such row
}

TEST_F(TroopCollectionTest, TheProductionPanelKeepsItsWeapon) {
  EXPECT_EQ(GetProductionPanelWeapon(), 0);
  SetProductionPanelWeapon(42);
  EXPECT_EQ(GetProductionPanelWeapon(), 42);
}

}  // namespace troop_collection_test_cases
