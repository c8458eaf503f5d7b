/*
 * Follows an army's troops and modified weapons from the live tables into the carry-over store and
 * back. A modified weapon has the id 500 plus its place, so a change of place changes the id, and
 * the troops, hexes and weapon states that refer to it have to be renumbered with it. Weapons
 * therefore go before troops in both directions: storing them first gives the live troops their
 * store ids, and restoring them first makes those ids valid again. Player troops lie in the store
 * as country 7 and take the country passed to the restore call.
 */
#include "model/carry_over.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/field.h"
#include "model/corps.h"
#include "model/map_hex.h"
#include "model/modified_weapon.h"
#include "model/troop.h"
#include "model/weapon.h"

namespace carry_over_test_cases {

using R = CampaignCarryOverRecord;
using M = ModifiedWeaponRecord;
using T = TroopRecord;

class CarryOverTest : public ::testing::Test {
 protected:
  // The types are made after Weapon::ClearAll, and a test that calls it again makes them anew
  // before creating troops.
  void SetUp() override {
    MapHex::ClearAll();
    Weapon::ClearAll();
    Troop::ClearAll();
    MakeType(3, "ﾃｽﾄ戦車", 60, 8, 5);
    MakeType(4, "ﾃｽﾄ艦", 90, 4, 11);
    EmptyStore();
  }

  // A weapon type with one arm in set 0.
  static void MakeType(int id, const char* name, uint16_t fuel, uint8_t ammo, uint8_t unit_class) {
    uint8_t* row = GetWeaponBlock() + WeaponRecord::kSize * id;
    model::SetText(row, WeaponRecord::kName, WeaponRecord::kNameLen, name);
    row[WeaponRecord::kCategory] = 2;
    row[WeaponRecord::kUnitClass] = unit_class;
    row[WeaponRecord::kDefaultSet] = 0;
    row[WeaponRecord::kMove] = 5;
    model::SetU16(row, WeaponRecord::kMaxFuel, fuel);
    for (int set = 0; set < 4; ++set) {
      uint8_t* s = row + WeaponRecord::SetOffset(set);
      // A set is in use when this byte is not 255, so sets 1 to 3 are unused and a new troop gets
      // the one arm of set 0.
      s[WeaponRecord::kSetUsed] = set == 0 ? 0 : 255;
      for (int slot = 0; slot < 4; ++slot) {
        uint8_t* arm = row + WeaponRecord::ArmOffset(set, slot);
        bool used = set == 0 && slot == 0;
        arm[WeaponRecord::kArmType] = used ? 12 : 255;
        arm[WeaponRecord::kArmPicture] = used ? 1 : 255;
        arm[WeaponRecord::kArmMaxAmmo] = used ? ammo : 0;
        arm[WeaponRecord::kArmRange] = 1;
      }
    }
  }

  static uint8_t* LiveModified(int place) { return GetModifiedWeaponBlock() + M::kSize * place; }

  // The first technology is 10 + place, which lets a test trace a copied row to its source: the
  // weapon from place 37 carries 47. The other five slots hold 0xFFFF for none.
  static void MakeModified(int place, int base, int owner, const char* name) {
    uint8_t* row = LiveModified(place);
    model::SetText(row, M::kName, M::kNameLen, name);
    model::SetU16(row, M::kBase, static_cast<uint16_t>(base));
    for (int i = 0; i < 6; ++i) model::SetU16(row, M::kTechs + 2 * i, 0xFFFF);
    model::SetU16(row, M::kTechs, static_cast<uint16_t>(10 + place));
    row[M::kOwner] = static_cast<uint8_t>(owner);
  }

  // A free troop row is marked by weapon id 0xFFFF and a free modified row by base 0xFFFF. Zeroing
  // alone would not do, because 0 is a valid id and StoredRowsInUse would count the row.
  static void EmptyStore() {
    CampaignCarryOver store;
    for (int i = 0; i < R::kStoredTroopRows; ++i) {
      uint8_t* row = store.StoredTroopRow(i);
      std::memset(row, 0, T::kSize);
      model::SetU16(row, T::kWeaponId, 0xFFFF);
    }
    for (int k = 0; k < R::kStoredModifiedRows; ++k) {
      model::SetU16(store.StoredModifiedRow(k), M::kBase, 0xFFFF);
    }
  }

  static int MakeTroop(int index, int country, int corps, int weapon) {
    Troop troop;
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns int.
    EXPECT_EQ(troop.Create(index, country, corps, weapon), 1);
    return index;
  }
  static int WeaponOf(int index) {
    Troop troop;
    troop.Attach(index);
    return troop.GetWeaponId();
  }
  static int StoredRowsInUse() {
    CampaignCarryOver store;
    int n = 0;
    for (int i = 0; i < R::kStoredTroopRows; ++i) {
      if (model::GetU16(store.StoredTroopRow(i), T::kWeaponId) != 0xFFFF) ++n;
    }
    return n;
  }

  GameBlocks blocks_;
};

TEST_F(CarryOverTest, StoringRenumbersTheWeaponToItsStorePlace) {
  MakeModified(5, 3, 1, "改A");
  MakeModified(20, 3, 1, "改B");
  MakeModified(37, 4, 1, "改C");
  MakeModified(40, 4, 2, "敵改");
  // Three troops share weapon 537 and differ by country; the fourth uses 540, the weapon of
  // country 2 that must stay where it is.
  int blue = MakeTroop(0, 1, 0, 537);
  int army = MakeTroop(1, 7, 0, 537);
  int red = MakeTroop(2, 2, 20, 537);
  int other = MakeTroop(3, 1, 0, 540);
  CampaignCarryOver store;
  store.SetWeaponState(537, 1);

  EXPECT_EQ(store.StoreModifiedWeapons(1), 1);
  // Places 5, 20 and 37 belong to country 1 and go to store places 0, 1 and 2 in table order, so
  // 537 becomes 500 + 2 = 502.
  EXPECT_EQ(WeaponOf(blue), 502);
  EXPECT_EQ(WeaponOf(army), 502);
  EXPECT_EQ(WeaponOf(red), 537) << "only troops of country 1 and 7 follow";
  EXPECT_EQ(WeaponOf(other), 540);
  // The state moves with the id: the old number is cleared and the new one takes its value.
  EXPECT_EQ(store.GetWeaponState(537), 0);
  EXPECT_EQ(store.GetWeaponState(502), 1);
  const uint8_t* stored = store.StoredModifiedRow(2);
  EXPECT_EQ(model::GetText(stored, M::kName, M::kNameLen), "改C");
  EXPECT_EQ(model::GetU16(stored, M::kBase), 4);
  EXPECT_EQ(model::GetU16(stored, M::kTechs), 47);
  EXPECT_EQ(stored[M::kOwner], 7);
  // Storing hands the live row to country 7 as well, so a later StoreModifiedWeapons(7) finds it.
  EXPECT_EQ(LiveModified(37)[M::kOwner], 7);
  EXPECT_EQ(LiveModified(40)[M::kOwner], 2);
  // Store place 3 has no weapon: its base is 0xFFFF and its owner 6.
  EXPECT_EQ(model::GetU16(store.StoredModifiedRow(3), M::kBase), 0xFFFF);
  EXPECT_EQ(store.StoredModifiedRow(3)[M::kOwner], 6);
}

TEST_F(CarryOverTest, StoredTroopIsAFreshUndeployedCopyAndComesBackWithoutKills) {
  int t = MakeTroop(7, 1, 2, 3);
  {
    Troop troop;
    // The values set here differ from those of a fresh troop, which shows which ones are reset
    // (fuel 5 to 60, strength 4 to 10, ammunition 1 to 8) and which are kept (name, experience,
    // level).
    troop.Attach(t);
    troop.SetName("第一戦車隊");
    troop.SetFuel(5);
    troop.SetStrength(4);
    troop.SetPosition(0x0304);
    troop.SetExperience(120);
    troop.SetLevel(3);
    troop.SetAmmo(0, 1);
    troop.SetKills(40);
    troop.SetMode(MODE_BATTLE);
  }
  CampaignCarryOver store;
  EXPECT_EQ(store.StoreCorpsTroops(1, 2), 1);
  ASSERT_EQ(StoredRowsInUse(), 1);
  const uint8_t* row = store.StoredTroopRow(0);
  EXPECT_EQ(model::GetText(row, T::kName, T::kNameLen), "第一戦車隊");
  EXPECT_EQ(model::GetU16(row, T::kFuel), 60);
  EXPECT_EQ(model::GetU16(row, T::kPosition), 0xFFFF);
  EXPECT_EQ(row[T::kCountry], 7);
  EXPECT_EQ(row[T::kStrength], 10);
  EXPECT_EQ(row[T::kStatus], TROOP_UNDEPLOYED);
  EXPECT_EQ(model::GetU16(row, T::kExperience), 120);
  EXPECT_EQ(row[T::kLevel], 3);
  EXPECT_EQ(row[T::kAmmo], 8);
  // The stored row holds 0xFFFF for the kills, yet the restored troop must read 0.
  EXPECT_EQ(model::GetU16(row, T::kKills), 0xFFFF);
  EXPECT_EQ(row[T::kMode], MODE_MANOEUVRE);

  Troop::ClearAll();
  // With the troop table empty the restored troop takes row 0, not its old row 7. Troop indices do
  // not survive the store.
  EXPECT_EQ(store.RestoreCorpsTroops(1, 2), 1);
  Troop troop;
  troop.Attach(0);
  EXPECT_EQ(troop.GetWeaponId(), 3);
  EXPECT_EQ(troop.GetCountry(), 1);
  EXPECT_EQ(troop.GetCorps(), 2);
  EXPECT_EQ(troop.GetKills(), 0) << "kills are not carried over";
  EXPECT_EQ(troop.GetStrength(), 10);
  EXPECT_EQ(troop.GetStatus(), TROOP_UNDEPLOYED);
  EXPECT_EQ(troop.GetAmmo(0), 8);
  EXPECT_EQ(model::GetU16(GetTroopBlock(), T::kSpareWord), 0xFFFF);
}

TEST_F(CarryOverTest, OverflowingStoreKeepsTheFirstTroopsInTableOrder) {
  CampaignCarryOver store;
  // All rows but the last are taken by corps 30, which leaves room for one of the three troops of
  // corps 4.
  for (int i = 0; i < R::kStoredTroopRows - 1; ++i) {
    model::SetU16(store.StoredTroopRow(i), T::kWeaponId, 3);
    store.StoredTroopRow(i)[T::kCorps] = 30;
  }
  MakeTroop(100, 1, 4, 3);
  // Troop 50 is the one with weapon 4 and is made second, so the stored weapon id tells table
  // order from order of creation.
  MakeTroop(50, 1, 4, 4);
  MakeTroop(200, 1, 4, 3);
  // The result is 1 although two troops find no room, so it does not tell the caller that troops
  // were dropped.
  EXPECT_EQ(store.StoreCorpsTroops(1, 4), 1);
  EXPECT_EQ(StoredRowsInUse(), R::kStoredTroopRows);
  EXPECT_EQ(model::GetU16(store.StoredTroopRow(R::kStoredTroopRows - 1), T::kWeaponId), 4)
      << "troop 50 comes first in table order";
}

TEST_F(CarryOverTest, ClearStoredCorpsEmptiesOnlyThatCorps) {
  MakeTroop(0, 1, 1, 3);
  MakeTroop(1, 1, 2, 4);
  CampaignCarryOver store;
  store.StoreCorpsTroops(1, 1);
  store.StoreCorpsTroops(1, 2);
  // The row is emptied in place with corps 255 and country 6, and the rows after it do not move
  // up: corps 2 stays in row 1.
  EXPECT_EQ(store.ClearStoredCorps(1), 1);
  EXPECT_EQ(model::GetU16(store.StoredTroopRow(0), T::kWeaponId), 0xFFFF);
  EXPECT_EQ(store.StoredTroopRow(0)[T::kCorps], 255);
  EXPECT_EQ(store.StoredTroopRow(0)[T::kCountry], 6);
  EXPECT_EQ(model::GetU16(store.StoredTroopRow(1), T::kWeaponId), 4);
}

TEST_F(CarryOverTest, CountStoredCorpsCountsPlayerCorpsWithACommander) {
  CampaignCarryOver store;
  uint8_t* table = GetCampaignCarryOverBlock() + R::kCorpsTable;
  // Writes the corps table inside the store, not the live corps block.
  auto set = [&](int corps, int commander, int state) {
    model::SetU16(table + CorpsRecord::kSize * corps, CorpsRecord::kCommander,
                  static_cast<uint16_t>(commander));
    model::SetU16(table + CorpsRecord::kSize * corps, CorpsRecord::kState,
                  static_cast<uint16_t>(state));
  };
  // Commander 255 means none. Corps 0 and 1 count; corps 2 and 4 have a commander but not the
  // state CORPS_USER, and corps 3 has the state but no commander, which gives 2.
  for (int c = 0; c < 60; ++c) set(c, 255, 0);
  set(0, 0, CORPS_USER);
  set(1, 1, CORPS_USER);
  set(2, 2, CORPS_APPOINTED);
  set(3, 255, CORPS_USER);
  set(4, 4, CORPS_ASSIGNED);
  EXPECT_EQ(store.CountStoredCorps(), 2);
}

TEST_F(CarryOverTest, TechnologyAndWeaponIdsOutsideTheTablesAreNotWritten) {
  CampaignCarryOver store;
  // The whole block is compared, since an unchecked id could change a neighbouring table.
  // Technologies run from 0 to 1023 and weapons from 0 to 599.
  std::vector<uint8_t> before(GetCampaignCarryOverBlock(), GetCampaignCarryOverBlock() + R::kSize);
  store.SetTechAcquired(1024, 1);
  store.SetTechAcquired(0xFFFF, 1);
  store.SetTechAcquired(-1, 1);
  store.SetWeaponState(600, 1);
  store.SetWeaponState(0xFFFF, 1);
  EXPECT_EQ(
      std::vector<uint8_t>(GetCampaignCarryOverBlock(), GetCampaignCarryOverBlock() + R::kSize),
      before);
  EXPECT_EQ(store.IsTechAcquired(1024), 0);
  EXPECT_EQ(store.GetWeaponState(600), 0);
  store.SetTechAcquired(1023, 1);
  EXPECT_EQ(store.IsTechAcquired(1023), 1);
}

// A weapon of the map in a live row that the army's second stored weapon comes back to moves to
// a free row, and the troop and the hex that used it follow it there.
TEST_F(CarryOverTest, AMapWeaponInTheArmysSecondPlaceMovesWithItsTroop) {
  // Two weapons are needed: the first goes to store place 0 and the second to place 1, whose live
  // row the map will occupy.
  MakeModified(10, 3, 7, "改良戦車");
  MakeModified(11, 3, 7, "改良戦車二");
  MakeTroop(0, 7, 0, 510);
  MakeTroop(1, 7, 0, 511);
  CampaignCarryOver store;
  store.StoreModifiedWeapons(7);
  ASSERT_EQ(WeaponOf(1), 501) << "store place 1";
  // The map's own weapons in live rows 0 and 1; an enemy troop and its hex use row 1.
  Troop::ClearAll();
  MapHex::ClearAll();
  Weapon::ClearAll();
  MakeType(3, "ﾃｽﾄ戦車", 60, 8, 5);
  MakeType(4, "ﾃｽﾄ艦", 90, 4, 11);
  MakeModified(0, 4, 2, "敵改良艦");
  MakeModified(1, 4, 2, "敵改良艦二");
  const int enemy = MakeTroop(5, 2, 20, 501);
  // The hex keeps its own copy of the weapon id, so moving the weapon has to update the troop and
  // the hex.
  MapHex hex;
  ASSERT_EQ(hex.AttachPos(0x0303), 1);
  hex.SetTroop(static_cast<uint16_t>(enemy));
  hex.SetTroopWeapon(501);
  // Stored place 1 returns to live row 1, and the ship that lay there moves to another row under a
  // new id.
  store.RestoreModifiedWeapons(1);
  EXPECT_EQ(std::string(model::GetText(LiveModified(1), M::kName, M::kNameLen)), "改良戦車二");
  // Which free row the ship gets is left open; the test finds it through the troop's new id and
  // checks its name.
  EXPECT_NE(WeaponOf(enemy), 501);
  Weapon weapon;
  weapon.Attach(WeaponOf(enemy));
  EXPECT_EQ(std::string(weapon.GetName()), "敵改良艦二");
  EXPECT_EQ(hex.GetTroopWeapon(), WeaponOf(enemy));
}

TEST_F(CarryOverTest, ArmyKeepsItsModifiedWeaponsAcrossTwoOperationsWithEnemyWeapons) {
  // At headquarters: the army's modified tank in live place 10, two troops of corps 0 use it.
  MakeModified(10, 3, 7, "改良戦車");
  // Troop 1 uses the plain type 3, the base of the modified tank, so both troops must show unit
  // class 5 later. A troop led to the ship by a wrong id would show 11.
  MakeTroop(0, 7, 0, 510);
  MakeTroop(1, 7, 0, 3);
  CampaignCarryOver store;
  store.SetWeaponState(510, 1);

  // The second pass starts from what the first one leaves behind, so a stale id, owner or stored
  // row shows up there.
  for (int operation = 0; operation < 2; ++operation) {
    // The start of an operation puts the army aside.
    store.StoreModifiedWeapons(7);
    // The tank's users already carry their store id when they are copied. Emptying a corps before
    // storing it keeps rows of an earlier store from returning as extra troops.
    for (int corps = 0; corps < 60; ++corps) {
      store.ClearStoredCorps(corps);
      store.StoreCorpsTroops(7, corps);
    }
    // The map brings its own troops and modified weapons: an enemy ship in place 0.
    Troop::ClearAll();
    MapHex::ClearAll();
    Weapon::ClearAll();
    MakeType(3, "ﾃｽﾄ戦車", 60, 8, 5);
    MakeType(4, "ﾃｽﾄ艦", 90, 4, 11);
    MakeModified(0, 4, 2, "敵改良艦");
    MakeModified(1, 4, 2, "敵改良艦二");
    int enemy = MakeTroop(5, 2, 20, 500);
    MapHex hex;
    ASSERT_EQ(hex.AttachPos(0x0303), 1);
    hex.SetTroop(static_cast<uint16_t>(enemy));
    hex.SetTroopWeapon(500);

    // The stored troop holds 500 for the tank, an id that means the enemy ship until this call
    // moves the ship away. The troops are restored after that.
    store.RestoreModifiedWeapons(1);
    store.RestoreCorpsTroops(1, 0);

    // The army's troops find their own tank, the enemy's troop and hex still find the ship.
    int army_troops = 0;
    for (int i = 0; i < kTroopCount; ++i) {
      Troop troop;
      troop.Attach(i);
      if (troop.GetWeaponId() == 0xFFFF) continue;
      Weapon weapon;
      weapon.Attach(troop.GetWeaponId());
      if (troop.GetCountry() == 1) {
        ++army_troops;
        EXPECT_EQ(weapon.GetUnitClass(), 5) << "operation " << operation;
      } else {
        EXPECT_EQ(std::string(weapon.GetName()), "敵改良艦") << "operation " << operation;
        // The enemy troop and its hex must agree on the ship's new id, whatever it is.
        EXPECT_EQ(troop.GetWeaponId(), hex.GetTroopWeapon());
      }
    }
    EXPECT_EQ(army_troops, 2);
    EXPECT_EQ(std::string(model::GetText(LiveModified(0), M::kName, M::kNameLen)), "改良戦車");
    EXPECT_EQ(LiveModified(0)[M::kOwner], 1);
    // State 1 was set for 510 and has followed the tank from live place 10 to store place 0 and id
    // 500.
    EXPECT_EQ(store.GetWeaponState(500), 1);

    // The end of the operation: the army is stored again and comes back as country 7.
    store.StoreModifiedWeapons(1);
    store.ClearStoredCorps(0);
    store.StoreCorpsTroops(1, 0);
    // The country 1 troops are removed once they are stored; otherwise they would stand beside the
    // copies restored next. Those copies come back as country 7, the country that the next pass
    // stores.
    for (int i = 0; i < kTroopCount; ++i) {
      Troop troop;
      troop.Attach(i);
      if (troop.GetCountry() == 1) troop.Clear(i);
    }
    store.RestoreCorpsTroops(7, 0);
  }
}

}  // namespace carry_over_test_cases
