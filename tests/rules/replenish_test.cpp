// Replenishment: how many machines the funds buy, the supply sources in their order and what an
// ownerless building gives.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/seam.h"
#include "model/carry_over.h"
#include "rules/hex_info.h"
#include "rules/replenishment.h"
#include "rules/upper_calls.h"
#include "model/modified_weapon.h"
#include "tests/model/weapon_fixture.h"
#include "turn_world.h"

namespace rules_test {
namespace replenish_test_cases {

TEST(AffordableMachines, LargestCountWithinFundsAndCredit) {
  struct Case {
    int n0;
    int32_t price, funds;
    bool strict;
    int expected;
  };
  for (const Case& c : {Case{5, 800, -9000, false, 1}, Case{5, 800, -10001, false, -1},
                        Case{5, 800, -10000, false, 0}, Case{2, 500, -9000, false, 2},
                        Case{2, 500, -9000, true, 1},  // exactly funds + 10,000: one less
                        Case{3, 0, -20000, false, -1}, Case{4, 1000, 100000, false, 4}}) {
    EXPECT_EQ(AffordableMachines(c.n0, c.price, c.funds, c.strict), c.expected)
        << c.n0 << " " << c.price << " " << c.funds;
  }
}

class ReplenishTest : public TurnWorld {
 protected:
  void SetUp() override {
    TurnWorld::SetUp();
    GiveCorps(1, 0, 0);
    SetTurn(2);
    // Country 1's damaged infantry on its own airport that serves ground troops.
    AddBuilding(0, BUILDING_AIRPORT, 1, 10, 10);
    GetBuildingKindBlock()[BuildingKindRecord::kSize * 3 + BuildingKindRecord::kCategories] |= 0x04;
    Place(0, 1, kInfantry, 10, 10, 0);
    TroopAt(0).SetFuel(1);
  }
};

// A newly developed weapon whose technology stands above the level the map-clear report recorded
// becomes available; one that does not is not available.
TEST_F(ReplenishTest, ANewlyDevelopedWeaponAboveTheRecordedLevelBecomesAvailable) {
  const UpperCalls saved = GetUpperCalls();
  UpperCalls calls = saved;
  calls.IsAboveBlueprintLevel = [](uint16_t weapon) { return weapon == kTank; };
  InstallSeam(calls);
  CampaignCarryOver store;
  store.SetWeaponState(kInfantry, WEAPON_NEWLY_DEVELOPED);
  store.SetWeaponState(kTank, WEAPON_NEWLY_DEVELOPED);
  AnnounceNewWeapons(nullptr, 0);
  EXPECT_EQ(store.GetWeaponState(kTank), WEAPON_AVAILABLE);
  EXPECT_EQ(store.GetWeaponState(kInfantry), WEAPON_NOT_AVAILABLE);
  InstallSeam(saved);
}

TEST_F(ReplenishTest, DamagedTroopOnAnAlliedAirportBuysWhatTheFundsAllow) {
  TroopAt(0).SetStrength(5);
  SetFunds(1, -9000);
  ReplenishTroop(nullptr, 1, 0);
  EXPECT_EQ(TroopAt(0).GetStrength(), 6);
  EXPECT_EQ(Funds(1), -9800);
  EXPECT_EQ(TroopAt(0).GetFuel(), TroopAt(0).GetMaxFuel());
}

TEST_F(ReplenishTest, DeepDebtBuysNothingButStillRefuels) {
  TroopAt(0).SetStrength(5);
  SetFunds(1, -10001);
  ReplenishTroop(nullptr, 1, 0);
  EXPECT_EQ(TroopAt(0).GetStrength(), 5);
  EXPECT_EQ(Funds(1), -10001);
  EXPECT_EQ(TroopAt(0).GetFuel(), TroopAt(0).GetMaxFuel());
}

TEST_F(ReplenishTest, StrengthEightBuysTwoOfTheRepairCount) {
  TroopAt(0).SetStrength(8);
  SetFunds(1, 100000);
  const int n0 = TroopAt(0).GetRepairCount();
  ASSERT_GE(n0, 2);
  ReplenishTroop(nullptr, 1, 0);
  EXPECT_EQ(TroopAt(0).GetStrength(), 10);
  EXPECT_EQ(Funds(1), 100000 - 2 * 800);
}

// A building refuels and repairs the troops of the countries its owner counts as allies (the
// owner's own mask), whatever the troop's country thinks of the owner.
TEST_F(ReplenishTest, ABuildingServesTheCountriesItsOwnerAllies) {
  const struct {
    int owner, troop_country;
    bool owner_allies, troop_allies;
    bool served;
  } cases[] = {
      {5, 1, true, false, true},  {5, 1, false, true, false}, {1, 5, true, false, true},
      {1, 5, false, true, false}, {5, 5, false, false, true}, {3, 5, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "airport of " << c.owner << ", troop of " << c.troop_country
                                    << (c.owner_allies ? ", owner allies the troop" : "")
                                    << (c.troop_allies ? ", troop allies the owner" : ""));
    OnlyOwnAlliances();
    if (c.owner_allies) AllyOneWay(c.owner, c.troop_country);
    if (c.troop_allies) AllyOneWay(c.troop_country, c.owner);
    BuildingAt(0).SetOwner(c.owner);
    MapHex hex;
    hex.Attach(10 * 48 + 10);
    hex.SetOwner(c.owner);
    Place(0, c.troop_country, kInfantry, 10, 10, 0);
    TroopAt(0).SetFuel(1);
    TroopAt(0).SetStrength(7);
    SetFunds(c.troop_country, 100000);
    ReplenishTroop(nullptr, c.troop_country, 0);
    EXPECT_EQ(TroopAt(0).GetFuel() == TroopAt(0).GetMaxFuel(), c.served);
    EXPECT_EQ(TroopAt(0).GetStrength() > 7, c.served);
  }
}

TEST_F(ReplenishTest, OwnerlessBuildingGivesNothing) {
  BuildingAt(0).SetOwner(0);
  TroopAt(0).SetStrength(5);
  ReplenishTroop(nullptr, 1, 0);
  EXPECT_EQ(TroopAt(0).GetFuel(), 1);
  EXPECT_EQ(TroopAt(0).GetStrength(), 5);
}

TEST_F(ReplenishTest, FullTroopIsNotTouchedAndNoStockIsSpent) {
  TroopAt(0).SetFuel(TroopAt(0).GetMaxFuel());
  SetWeaponByte(kInfantry, WeaponRecord::kSupplyFlags, 0x11);
  EXPECT_EQ(TroopSupplyNeeds(0), 0);
  const int32_t funds = Funds(1);
  ReplenishTroop(nullptr, 1, 0);
  EXPECT_EQ(Funds(1), funds);
}

TEST_F(ReplenishTest, LowestDirectionSupplierIsUsedOnce) {
  BuildingAt(0).SetOwner(0);
  SetWeaponByte(kInfantry, WeaponRecord::kSupplyFlags, 0x11);  // accepts field supply
  SetArm(kSupplyTruck, 0, 0, ArmSpec{{0, 0, 0, 0, 0}, 1, 9, ARM_TYPE_SUPPLY});
  WeaponRow(kSupplyTruck)[WeaponRecord::kSupplyFlags] |= 0x04;  // a supply unit
  HexInfo around[6];
  GetHexNeighbours(10, 10, around);
  Place(1, 1, kSupplyTruck, around[1].x, around[1].y, 0);
  Place(2, 1, kSupplyTruck, around[4].x, around[4].y, 0);
  TroopAt(1).SelectArmamentSet(0);
  TroopAt(2).SelectArmamentSet(0);
  const int stock1 = TroopAt(1).GetSupplyStock();
  const int stock2 = TroopAt(2).GetSupplyStock();
  ASSERT_GT(stock1, 0);
  ReplenishTroop(nullptr, 1, 0);
  EXPECT_EQ(TroopAt(1).GetSupplyStock(), stock1 - 1);
  EXPECT_EQ(TroopAt(2).GetSupplyStock(), stock2);
  EXPECT_EQ(TroopAt(0).GetFuel(), TroopAt(0).GetMaxFuel());
}

// Self-repair: a troop whose weapon recovers machines (kind 39 granted) buys them wherever it
// stands while it lacks any, by the strict test; a full one, or one without the ability, buys
// nothing away from a building.
TEST_F(ReplenishTest, ATroopThatRecoversMachinesBuysThemAwayFromABuilding) {
  int code = -1;
  for (int c = 0; c < 255 && code < 0; ++c) {
    if (Weapon::EffectKind(c) == 39 && Weapon::EffectValue(c) == MOD_GRANT) code = c;
  }
  ASSERT_GE(code, 0);
  weapon_fixture::MakeTech(5, {code});
  const int repairing = weapon_fixture::MakeModified(kInfantry, {5});
  const struct {
    int weapon, strength;
    bool buys;
  } cases[] = {
      {repairing, 7, true}, {repairing, 9, true}, {repairing, 10, false}, {kInfantry, 7, false}};
  for (const auto& c : cases) {
    Place(3, 1, c.weapon, 20, 14, 0);
    TroopAt(3).SetStrength(c.strength);
    TroopAt(3).SetFuel(1);
    SetFunds(1, 100000);
    // The repair count: the machines bought at once (up to 10).
    const int n = c.buys ? TroopAt(3).GetRepairCount() : 0;
    ASSERT_EQ(n > 0, c.buys);
    ReplenishTroop(nullptr, 1, 3);
    EXPECT_EQ(TroopAt(3).GetStrength(), std::min(10, c.strength + n))
        << "weapon " << c.weapon << ", strength " << c.strength;
    EXPECT_EQ(Funds(1) < 100000, c.buys) << "weapon " << c.weapon << ", strength " << c.strength;
  }
}

}  // namespace replenish_test_cases
}  // namespace rules_test
