#include "rules/transport.h"

#include <gtest/gtest.h>

#include "rules_world.h"

namespace transport_test_cases {

using rules_test::RulesWorld;

constexpr int kAirlifter = 1;  // class 2
constexpr int kCarrier = 2;    // class 12
constexpr int kFerry = 3;      // class 14
constexpr int kLander = 4;     // class 15
constexpr int kJet = 5;        // lands on carriers
constexpr int kInfantry = 6;   // boards ships and transport aircraft
constexpr int kTruck = 7;      // ground, loads its cargo as a carrier

class TransportTest : public RulesWorld {
 protected:
  void SetUp() override {
    RulesWorld::SetUp();
    MakeWeapon(kAirlifter, CATEGORY_AIRCRAFT, 2, 8);
    MakeWeapon(kCarrier, CATEGORY_SHIP, 12, 4);
    MakeWeapon(kFerry, CATEGORY_SHIP, 14, 4);
    MakeWeapon(kLander, CATEGORY_SHIP, 15, 4);
    MakeWeapon(kTruck, CATEGORY_GROUND, 9, 4);
    for (int w : {kAirlifter, kCarrier, kFerry, kLander}) {
      SetWeaponByte(w, WeaponRecord::kCaptureFlags, 0x02);
      SetWeaponByte(w, WeaponRecord::kCapacity, 2);
    }
    SetWeaponByte(kTruck, WeaponRecord::kCaptureFlags, 0x06);
    SetWeaponByte(kTruck, WeaponRecord::kCapacity, 2);
    MakeWeapon(kJet, CATEGORY_AIRCRAFT, 0, 10);
    SetWeaponByte(kJet, WeaponRecord::kBoardingFlags, 0x01);
    MakeWeapon(kInfantry, CATEGORY_GROUND, 9, 3);
    SetWeaponByte(kInfantry, WeaponRecord::kBoardingFlags, 0x02 | 0x04 | 0x10);
  }
  static uint16_t Pos(int x, int y) { return static_cast<uint16_t>(x | (y << 8)); }
};

TEST_F(TransportTest, BoardingRuleByCarrierKind) {
  const uint16_t air = Place(0, 1, kAirlifter, 1, 1);
  const uint16_t carrier = Place(1, 1, kCarrier, 2, 2);
  const uint16_t ferry = Place(2, 1, kFerry, 3, 3);
  const uint16_t lander = Place(3, 1, kLander, 4, 4);
  const uint16_t jet = Place(4, 1, kJet, 5, 5);
  const uint16_t inf = Place(5, 1, kInfantry, 6, 6);
  const uint16_t truck = Place(6, 1, kTruck, 7, 7);
  const uint16_t enemy_ferry = Place(7, 2, kFerry, 8, 8);
  struct Case {
    uint16_t rider, carrier;
    int expect;
  } cases[] = {
      {inf, air, 1},         {jet, air, 0},   {jet, carrier, 1}, {inf, carrier, 0}, {inf, ferry, 1},
      {inf, lander, 1},      {jet, ferry, 0}, {jet, truck, 1},  // truck counts as 12
      {inf, enemy_ferry, 0}, {inf, jet, 0},   {ferry, ferry, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CanLoadUnit(c.rider, c.carrier) != 0, c.expect != 0)
        << c.rider << " -> " << c.carrier;
  }
  EXPECT_EQ(GetCarrierKind(truck), CARRIER_CARRIER);
}

// Cargo gets out of a transport aircraft at an airport of a country its carrier's country
// allies (the carrier's own mask), and out of a ship at a port whose owner allies the ship's
// country (the owner's mask); every kind of port counts, and no other building.
TEST_F(TransportTest, CargoGetsOutAtBuildingsAlliedByTheRuleOfItsCarrier) {
  const struct {
    int carrier, kind;  // carrier weapon and building kind
    int carrier_country, owner;
    bool carrier_allies, owner_allies;
    int can;
  } cases[] = {
      {kAirlifter, BUILDING_AIRPORT, 5, 3, true, false, 1},
      {kAirlifter, BUILDING_AIRPORT, 5, 3, false, true, 0},
      {kAirlifter, BUILDING_AIRPORT, 3, 5, true, false, 1},
      {kAirlifter, BUILDING_AIRPORT, 5, 5, false, false, 1},
      {kAirlifter, BUILDING_CITY, 5, 5, false, false, 0},
      {kAirlifter, BUILDING_PORT, 5, 5, false, false, 0},
      {kFerry, 4, 5, 2, false, true, 1},
      {kFerry, 5, 5, 2, false, true, 1},
      {kFerry, 6, 5, 2, false, true, 1},
      {kFerry, 7, 5, 2, false, true, 1},
      {kFerry, 7, 5, 2, true, false, 0},
      {kFerry, 4, 2, 5, true, false, 0},
      {kFerry, 4, 2, 5, false, true, 1},
      {kFerry, BUILDING_AIRPORT, 5, 5, false, false, 0},
      {kLander, 4, 5, 4, true, false, 0},
      {kLander, 6, 5, 4, false, true, 1},
      {kLander, 4, 5, 5, false, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "carrier weapon " << c.carrier << " of " << c.carrier_country
                                    << ", building kind " << c.kind << " of " << c.owner
                                    << (c.carrier_allies ? ", carrier allies owner" : "")
                                    << (c.owner_allies ? ", owner allies carrier" : ""));
    EmptyPlainMap();
    Building::ClearAll();
    OnlyOwnAlliances();
    if (c.carrier_allies) AllyOneWay(c.carrier_country, c.owner);
    if (c.owner_allies) AllyOneWay(c.owner, c.carrier_country);
    Place(0, c.carrier_country, c.carrier, 14, 9);
    const uint16_t rider = Place(1, c.carrier_country, kInfantry, 30, 31);
    PlaceBuilding(0, c.kind, c.owner, 14, 9);
    EXPECT_EQ(CanUnloadAt(Pos(14, 9), rider, 1), c.can);
  }
}

TEST_F(TransportTest, WhereCargoGetsOutAndCarriersTakeMore) {
  const uint16_t air = Place(0, 1, kAirlifter, 10, 10);
  const uint16_t inf = Place(1, 1, kInfantry, 10, 10);  // aboard: stands on its carrier's hex
  Troop t;
  t.Attach(inf);
  t.AddStatus(TROOP_ABOARD);
  t.Attach(air);
  t.SetCarried(3, inf);
  t.SetCarriedCount(1);
  MapHex hex;
  hex.Attach(10 * 48 + 10);
  hex.SetTroop(air);
  EXPECT_EQ(CanUnloadAt(Pos(10, 10), inf, 1), 0);  // no airport
  PlaceBuilding(0, BUILDING_AIRPORT, 2, 10, 10);
  EXPECT_EQ(CanUnloadAt(Pos(10, 10), inf, 1), 0);  // an enemy airport
  Ally(1, 2);
  EXPECT_EQ(CanUnloadAt(Pos(10, 10), inf, 1), 1);
  // The carried troop drawn on the hex finds its carrier by the cargo places.
  hex.SetTroop(inf);
  EXPECT_EQ(CanUnloadAt(Pos(10, 10), inf, 0), 1);
  hex.SetTroop(air);
  EXPECT_EQ(CanUnloadAt(Pos(10, 10), TROOP_NONE, 0), 1);  // 1 of 2 places taken
  t.SetCarriedCount(2);
  EXPECT_EQ(CanUnloadAt(Pos(10, 10), TROOP_NONE, 0), 0);  // full
  EXPECT_EQ(CanUnloadAt(Pos(11, 11), inf, 1), 0);         // nobody there

  Place(2, 1, kCarrier, 20, 20);
  EXPECT_EQ(CanUnloadAt(Pos(20, 20), inf, 1), 1);  // carriers: anywhere
  Place(3, 1, kFerry, 21, 21);
  Place(4, 1, kLander, 22, 22);
  SetTerrain(21, 21, rules_test::kShallows);
  SetTerrain(22, 22, rules_test::kShallows);
  EXPECT_EQ(CanUnloadAt(Pos(21, 21), inf, 1), 0);  // a transport ship needs a port
  EXPECT_EQ(CanUnloadAt(Pos(22, 22), inf, 1), 1);  // a landing ship also on shallows
  PlaceBuilding(1, BUILDING_PORT, 1, 21, 21);
  EXPECT_EQ(CanUnloadAt(Pos(21, 21), inf, 1), 1);
  PlaceBuilding(2, BUILDING_CITY, 1, 22, 22);
  EXPECT_EQ(CanUnloadAt(Pos(22, 22), inf, 1), 0);  // a building that is no port
}

}  // namespace transport_test_cases
