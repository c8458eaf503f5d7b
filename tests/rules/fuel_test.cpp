#include "rules/fuel.h"

#include <gtest/gtest.h>

#include "info/event_notice.h"
#include "rules/troop_queries.h"
#include "rules_world.h"
#include "tests/support/dialog_log.h"

namespace fuel_test_cases {

using rules_test::RulesWorld;

constexpr int kJet = 1;        // flight fuel rule, 10 move points
constexpr int kGunship = 2;    // helicopter, accepts field supply
constexpr int kSupplyCar = 3;  // "補給車"
constexpr int kTank = 4;

class FuelTest : public RulesWorld {
 protected:
  void SetUp() override {
    RulesWorld::SetUp();
    MakeWeapon(kJet, CATEGORY_AIRCRAFT, 0, 10);
    SetWeaponByte(kJet, WeaponRecord::kSupplyFlags, 0x01 | 0x08);
    MakeWeapon(kGunship, CATEGORY_HELICOPTER, 3, 6);
    SetWeaponByte(kGunship, WeaponRecord::kSupplyFlags, 0x01 | 0x10);
    MakeWeapon(kSupplyCar, CATEGORY_GROUND, 10, 4);
    MakeWeapon(kTank, CATEGORY_GROUND, 5, 4);
  }
  static int Fuel(uint16_t t) {
    Troop troop;
    troop.Attach(t);
    return troop.GetFuel();
  }
  static uint16_t Pos(int x, int y) { return static_cast<uint16_t>(x | (y << 8)); }
};

TEST_F(FuelTest, AircraftBurnAtLeastHalfTheirMovePointsEachTurn) {
  struct Case {
    int amount;
    int extra_move;
    int extra_used;
    int charge;
  } cases[] = {
      {0, 0, 0, 5},                              // no move: turn end
      {2, 0, 0, 5}, {7, 0, 0, 7}, {2, 1, 0, 2},  // under the extra-move allowance
      {1, 0, 2, 3},                              // after 2 hexes of extra move
      {1, 0, 7, 1},                              // extra move beyond the minimum: no wrapped charge
      {0, 0, 9, 0},
  };
  for (const auto& c : cases) {
    const uint16_t t = Place(0, 1, kJet, 10, 10);
    Troop troop;
    troop.Attach(t);
    troop.SetExtraMoveUsed(c.extra_used);
    ConsumeFuel(Pos(10, 10), t, c.amount, c.extra_move);
    EXPECT_EQ(Fuel(t), 99 - c.charge) << c.amount << " " << c.extra_move << " " << c.extra_used;
  }
}

TEST_F(FuelTest, TroopsOffTheMapUnlimitedFuelAndGroundTroops) {
  const uint16_t t = Place(0, 1, kJet, 10, 10);
  Troop troop;
  troop.Attach(t);
  troop.AddStatus(TROOP_UNDEPLOYED);
  ConsumeFuel(Pos(10, 10), t, 0, 0);
  EXPECT_EQ(Fuel(t), 99);
  troop.RemoveStatus(TROOP_UNDEPLOYED);
  SetWeaponByte(kJet, WeaponRecord::kAbilityFlags, 0x40);  // unlimited fuel
  ConsumeFuel(Pos(10, 10), t, 4, 0);
  EXPECT_EQ(Fuel(t), 99);
  const uint16_t tank = Place(1, 1, kTank, 12, 12);
  troop.Attach(tank);
  troop.SetFuel(3);
  ConsumeFuel(Pos(12, 12), tank, 4, 0);
  EXPECT_EQ(Fuel(tank), 0);
  troop.Attach(tank);
  EXPECT_EQ(troop.GetWeaponId(), kTank);  // ground troops do not crash
}

TEST_F(FuelTest, HelicopterNextToAnAlliedSupplyVehicleDoesNotCrash) {
  const uint16_t heli = Place(0, 1, kGunship, 10, 10);
  Place(1, 1, kSupplyCar, 11, 10);
  Troop troop;
  troop.Attach(heli);
  troop.SetFuel(2);
  ConsumeFuel(Pos(10, 10), heli, 3, 0);
  EXPECT_EQ(Fuel(heli), 0);
  troop.Attach(heli);
  EXPECT_EQ(troop.GetWeaponId(), kGunship);
  // Without the field-supply flag it crashes there.
  SetWeaponByte(kGunship, WeaponRecord::kSupplyFlags, 0x01);
  ConsumeFuel(Pos(10, 10), heli, 3, 0);
  troop.Attach(heli);
  EXPECT_EQ(troop.GetWeaponId(), WEAPON_NONE);
}

TEST_F(FuelTest, DryAircraftCrashesWithItsCargoUnlessAtAnAlliedAirport) {
  const uint16_t jet = Place(0, 1, kJet, 10, 10);
  Troop troop;
  troop.Attach(jet);
  troop.SetFuel(4);
  const uint16_t cargo = Place(1, 1, kTank, 20, 20);
  Troop c;
  c.Attach(cargo);
  c.AddStatus(TROOP_ABOARD);
  c.SetPosition(Pos(10, 10));
  MapHex hex;
  hex.Attach(20 * 48 + 20);
  hex.SetTroop(TROOP_NONE);
  troop.SetCarried(0, cargo);
  troop.SetCarriedCount(1);
  PlaceBuilding(0, BUILDING_AIRPORT, 1, 10, 10);
  ConsumeFuel(Pos(10, 10), jet, 0, 0);  // burns 5, lands at the airport
  troop.Attach(jet);
  EXPECT_EQ(troop.GetWeaponId(), kJet);
  EXPECT_EQ(troop.GetFuel(), 0);
  // Away from supply it crashes, and the troops it carries are lost with it.
  troop.SetFuel(4);
  hex.Attach(11 * 48 + 11);
  Place(2, 2, kTank, 30, 30);
  ConsumeFuel(Pos(11, 11), jet, 2, 0);
  troop.Attach(jet);
  c.Attach(cargo);
  EXPECT_EQ(troop.GetWeaponId(), WEAPON_NONE);
  EXPECT_EQ(troop.GetCarriedCount(), 0);
  EXPECT_EQ(troop.GetCarried(0), TROOP_NONE);
  EXPECT_EQ(c.GetWeaponId(), WEAPON_NONE);
  EXPECT_EQ(c.GetPosition(), POSITION_NONE);
  // No map view is open, so no notice is shown.
  EXPECT_EQ(dialog_log::Count(SmallEventDialogProc), 0);
}

TEST_F(FuelTest, SupplyAtAlliedBuildingsOfTheCategoryOrFromAnAdjacentSupplyVehicle) {
  const uint16_t jet = Place(0, 1, kJet, 10, 10);
  EXPECT_EQ(CanBeSuppliedAt(jet, TROOP_NONE), 0);
  PlaceBuilding(0, BUILDING_CITY, 1, 10, 10);  // cities serve ground troops only
  EXPECT_EQ(CanBeSuppliedAt(jet, TROOP_NONE), 0);
  PlaceBuilding(1, BUILDING_AIRPORT, 2, 12, 12);
  EXPECT_EQ(CanBeSuppliedAt(jet, Pos(12, 12)), 0);  // an enemy airport
  Ally(1, 2);
  EXPECT_EQ(CanBeSuppliedAt(jet, Pos(12, 12)), 1);  // the place given, not where it stands
  EXPECT_EQ(CanBeSuppliedAt(jet, POSITION_NONE), 0);
  // A weapon that needs no fuel takes none anywhere.
  SetWeaponByte(kJet, WeaponRecord::kSupplyFlags, 0x08);
  EXPECT_EQ(CanBeSuppliedAt(jet, Pos(12, 12)), 0);
  // A supply vehicle of another, unallied country does not help the helicopter.
  const uint16_t heli = Place(1, 1, kGunship, 20, 20);
  Place(2, 3, kSupplyCar, 21, 20);
  EXPECT_EQ(CanBeSuppliedAt(heli, TROOP_NONE), 0);
  Place(3, 2, kSupplyCar, 19, 20);
  EXPECT_EQ(CanBeSuppliedAt(heli, TROOP_NONE), 1);
  EXPECT_EQ(CanBeSuppliedAt(heli, Pos(255, 3)), 0);  // a place off the map
}

// Supply is given by a building whose owner counts the troop's country as an ally, or by a
// supply vehicle whose country counts it so: the giver's own mask, never the receiver's.
TEST_F(FuelTest, SupplyIsGivenByTheGiversOwnAlliance) {
  MakeWeapon(5, CATEGORY_AIRCRAFT, 0, 10);  // an aircraft that needs fuel
  SetWeaponByte(5, WeaponRecord::kSupplyFlags, 0x01);
  const struct {
    bool by_vehicle;
    int giver, receiver;
    bool giver_allies, receiver_allies;
    int supplied;
  } cases[] = {
      {false, 5, 3, true, false, 1}, {false, 5, 3, false, true, 0},  {false, 3, 5, true, false, 1},
      {false, 3, 5, false, true, 0}, {false, 5, 5, false, false, 1}, {false, 0, 5, false, false, 0},
      {true, 5, 4, true, false, 1},  {true, 5, 4, false, true, 0},   {true, 4, 5, true, false, 1},
      {true, 4, 5, false, true, 0},  {true, 5, 5, false, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << (c.by_vehicle ? "supply vehicle" : "airport") << " of " << c.giver
                 << " for a troop of " << c.receiver << (c.giver_allies ? ", giver allies" : "")
                 << (c.receiver_allies ? ", receiver allies" : ""));
    EmptyPlainMap();
    Building::ClearAll();
    OnlyOwnAlliances();
    if (c.giver_allies && c.giver != 0) AllyOneWay(c.giver, c.receiver);
    if (c.receiver_allies && c.giver != 0) AllyOneWay(c.receiver, c.giver);
    if (c.by_vehicle) {
      const uint16_t heli = Place(0, c.receiver, kGunship, 20, 17);
      Place(1, c.giver, kSupplyCar, 21, 17);
      EXPECT_EQ(CanBeSuppliedAt(heli, TROOP_NONE), c.supplied);
    } else {
      const uint16_t jet = Place(0, c.receiver, 5, 17, 20);
      PlaceBuilding(0, BUILDING_AIRPORT, c.giver, 17, 20);
      EXPECT_EQ(CanBeSuppliedAt(jet, TROOP_NONE), c.supplied);
    }
  }
}

TEST_F(FuelTest, DestroyTroopClearsTheHexAndTheRow) {
  const uint16_t t = Place(5, 2, kTank, 7, 8);
  Troop troop;
  troop.Attach(t);
  troop.SetKills(3);
  troop.SetCorps(4);
  EXPECT_EQ(DestroyTroop(t, Pos(7, 8)), 0);
  MapHex hex;
  hex.Attach(8 * 48 + 7);
  EXPECT_EQ(hex.GetTroop(), TROOP_NONE);
  EXPECT_EQ(hex.GetTroopWeapon(), WEAPON_NONE);
  EXPECT_EQ(hex.GetTroopCountry(), 6);
  troop.Attach(t);
  EXPECT_EQ(troop.GetWeaponId(), WEAPON_NONE);
  EXPECT_EQ(troop.GetCountry(), 6);
  EXPECT_EQ(troop.GetStrength(), 0);
  EXPECT_EQ(troop.GetAmmo(0), 0);
  EXPECT_EQ(troop.GetKills(), 3);  // kills and corps stay
  EXPECT_EQ(troop.GetCorps(), 4);
}

TEST_F(FuelTest, CargoRowsThatNameEachOtherDoNotRecurseForever) {
  const uint16_t a = Place(0, 1, kTank, 3, 3);
  const uint16_t b = Place(1, 1, kTank, 4, 4);
  Troop t;
  t.Attach(a);
  t.SetCarried(0, b);
  t.Attach(b);
  t.SetCarried(0, a);
  DestroyTroop(a, Pos(3, 3));
  t.Attach(b);
  EXPECT_EQ(t.GetWeaponId(), WEAPON_NONE);
  EXPECT_EQ(t.GetCarried(0), TROOP_NONE);
}

}  // namespace fuel_test_cases
