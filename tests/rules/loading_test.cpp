#include "rules/loading.h"

#include <gtest/gtest.h>

#include "rules/transport.h"
#include "rules_world.h"

namespace loading_test_cases {

using rules_test::kPlain;
using rules_test::RulesWorld;

constexpr int kAirlifter = 1;    // class 2
constexpr int kCarrier = 2;      // class 12
constexpr int kFerry = 3;        // class 14
constexpr int kLander = 4;       // class 15
constexpr int kInfantry = 5;     // boards ships and transport aircraft
constexpr int kHeliLift = 6;     // class 4, the infantry helicopter
constexpr int kHeliCarrier = 7;  // class 13
constexpr int kJet = 8;          // lands on carriers

uint16_t Pos(int x, int y) { return static_cast<uint16_t>(x | (y << 8)); }

class LoadingTest : public RulesWorld {
 protected:
  void SetUp() override {
    RulesWorld::SetUp();
    MakeWeapon(kAirlifter, CATEGORY_AIRCRAFT, 2, 8);
    MakeWeapon(kCarrier, CATEGORY_SHIP, 12, 4);
    MakeWeapon(kFerry, CATEGORY_SHIP, 14, 4);
    MakeWeapon(kLander, CATEGORY_SHIP, 15, 4);
    MakeWeapon(kHeliLift, CATEGORY_HELICOPTER, 4, 6);
    MakeWeapon(kHeliCarrier, CATEGORY_SHIP, 13, 4);
    for (int w : {kAirlifter, kCarrier, kFerry, kLander, kHeliLift, kHeliCarrier}) {
      SetWeaponByte(w, WeaponRecord::kCaptureFlags, 0x02);
      SetWeaponByte(w, WeaponRecord::kCapacity, 8);
    }
    MakeWeapon(kInfantry, CATEGORY_GROUND, 9, 3);
    SetWeaponByte(kInfantry, WeaponRecord::kBoardingFlags, 0x02 | 0x04 | 0x10);
    MakeWeapon(kJet, CATEGORY_AIRCRAFT, 0, 10);
    SetWeaponByte(kJet, WeaponRecord::kBoardingFlags, 0x01);
  }
  static Troop Get(uint16_t t) {
    Troop troop;
    troop.Attach(t);
    return troop;
  }
};

TEST_F(LoadingTest, BoardLeaveAndRefillTheLowestPlace) {
  const uint16_t ship = Place(0, 1, kFerry, 10, 10);
  uint16_t riders[9];
  for (int i = 0; i < 9; ++i) riders[i] = Place(1 + i, 1, kInfantry, 12, 12 + i);
  for (int i = 0; i < 8; ++i) LoadUnitIntoCarrier(riders[i], ship);
  Troop c = Get(ship);
  EXPECT_EQ(c.GetCarriedCount(), 8);
  EXPECT_EQ(c.GetStatus() & (TROOP_TRANSPORTING | TROOP_CARRYING),
            TROOP_TRANSPORTING | TROOP_CARRYING);
  EXPECT_NE(Get(riders[0]).GetStatus() & TROOP_ABOARD, 0);
  EXPECT_EQ(Get(riders[0]).GetPosition(), Pos(10, 10));
  // A full carrier takes nothing more, whatever its capacity says.
  SetWeaponByte(kFerry, WeaponRecord::kCapacity, 20);
  LoadUnitIntoCarrier(riders[8], ship);
  EXPECT_EQ(c.GetCarriedCount(), 8);
  EXPECT_EQ(Get(riders[8]).GetStatus() & TROOP_ABOARD, 0);
  // Taking one out leaves a gap that the next one fills.
  EXPECT_EQ(UnloadFromCarrier(riders[2]), 1);
  EXPECT_EQ(c.GetCarried(2), TROOP_NONE);
  EXPECT_EQ(c.GetCarried(3), riders[3]);
  EXPECT_EQ(Get(riders[2]).GetStatus() & TROOP_ABOARD, 0);
  LoadUnitIntoCarrier(riders[8], ship);
  EXPECT_EQ(c.GetCarried(2), riders[8]);
  // Emptied carrier loses its transport flags; a troop nobody holds only loses its flag.
  for (int i = 0; i < 8; ++i) UnloadFromCarrier(c.GetCarried(i));
  EXPECT_EQ(c.GetCarriedCount(), 0);
  EXPECT_EQ(c.GetStatus() & (TROOP_TRANSPORTING | TROOP_CARRYING), 0);
  Get(riders[0]).AddStatus(TROOP_ABOARD);
  EXPECT_EQ(UnloadFromCarrier(riders[0]), 0);
  EXPECT_EQ(Get(riders[0]).GetStatus() & TROOP_ABOARD, 0);
  LoadUnitIntoCarrier(TROOP_NONE, ship);
  LoadUnitIntoCarrier(riders[0], TROOP_NONE);
  EXPECT_EQ(c.GetCarriedCount(), 0);
}

TEST_F(LoadingTest, CargoMovesWithItsCarrier) {
  const uint16_t ship = Place(0, 1, kFerry, 10, 10);
  const uint16_t a = Place(1, 1, kInfantry, 12, 12);
  const uint16_t b = Place(2, 1, kInfantry, 13, 13);
  LoadUnitIntoCarrier(a, ship);
  LoadUnitIntoCarrier(b, ship);
  Get(b).SetWeaponId(WEAPON_NONE);  // a row no longer in use stays where it is
  MoveCargoWithCarrier(ship, Pos(20, 21));
  EXPECT_EQ(Get(a).GetPosition(), Pos(20, 21));
  EXPECT_EQ(Get(b).GetPosition(), Pos(10, 10));
}

// A full carrier: every one of its eight places moves with it, and a troop in the last place,
// drawn on the carrier's hex, finds its carrier there.
TEST_F(LoadingTest, AllEightPlacesMoveAndFindTheirCarrier) {
  PlaceBuilding(0, BUILDING_PORT, 1, 20, 21);
  const uint16_t ship = Place(0, 1, kFerry, 10, 10);
  uint16_t riders[8];
  for (int i = 0; i < 8; ++i) {
    riders[i] = Place(1 + i, 1, kInfantry, 12, 12 + i);
    LoadUnitIntoCarrier(riders[i], ship);
  }
  ASSERT_EQ(Get(ship).GetCarried(7), riders[7]);
  MoveCargoWithCarrier(ship, Pos(20, 21));
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Get(riders[i]).GetPosition(), Pos(20, 21)) << i;
  MoveOnMap(ship, 20, 21);
  MapHex hex;
  hex.Attach(21 * 48 + 20);
  hex.SetTroop(riders[7]);
  EXPECT_EQ(CanUnloadAt(Pos(20, 21), riders[7], 0), 1);
  EXPECT_EQ(UnloadFromCarrier(riders[7]), 1);
  EXPECT_EQ(Get(ship).GetCarried(7), TROOP_NONE);
  EXPECT_EQ(Get(ship).GetCarriedCount(), 7);
  EXPECT_EQ(CanUnloadAt(Pos(20, 21), riders[7], 0), 0) << "nobody holds it now";
}

TEST_F(LoadingTest, GettingOutByCarrierKindAndOwner) {
  struct Case {
    int carrier;
    int building;  // kind, or 255 for none
    int owner;
    int terrain;
    int out;
  } cases[] = {
      {kAirlifter, BUILDING_AIRPORT, 1, kPlain, 1},
      {kAirlifter, BUILDING_AIRPORT, 3, kPlain, 1},  // an ally's airport
      {kAirlifter, BUILDING_AIRPORT, 2, kPlain, 0},  // an enemy's
      {kAirlifter, BUILDING_PORT, 1, kPlain, 0},
      {kAirlifter, 255, 6, kPlain, 0},
      {kFerry, BUILDING_PORT, 1, kPlain, 1},
      {kFerry, BUILDING_PORT, 3, kPlain, 1},
      {kFerry, BUILDING_PORT, 2, kPlain, 0},
      {kFerry, 255, 6, rules_test::kShallows, 0},
      {kLander, 255, 6, rules_test::kShallows, 1},
      {kLander, 255, 6, kPlain, 0},
      {kLander, BUILDING_CITY, 1, rules_test::kShallows, 0},
      {kCarrier, 255, 6, kPlain, 1},
      {kHeliCarrier, BUILDING_AIRPORT, 2, kPlain, 1},
      {kHeliLift, BUILDING_AIRPORT, 1, kPlain, 0},  // class 4: nowhere
      {kHeliLift, 255, 6, kPlain, 0},
  };
  Ally(1, 3);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "carrier " << c.carrier << " building " << c.building << " owner " << c.owner);
    SetUp();
    Ally(1, 3);
    SetTerrain(10, 10, c.terrain);
    if (c.building != 255) PlaceBuilding(0, c.building, c.owner, 10, 10);
    const uint16_t carrier = Place(0, 1, c.carrier, 10, 10);
    const uint16_t rider =
        Place(1, 1, c.carrier == kCarrier || c.carrier == kHeliCarrier ? kJet : kInfantry, 11, 11);
    LoadUnitIntoCarrier(rider, carrier);
    EXPECT_EQ(CanUnloadAt(Pos(10, 10), rider, 1), c.out);
    // With room, the same place decides whether the carrier takes one more aboard there.
    EXPECT_EQ(CanUnloadAt(Pos(10, 10), TROOP_NONE, 0), c.out);
  }
}

TEST_F(LoadingTest, InfantryHelicopterIsBoardableByRuleButNeverMarked) {
  // The boarding rule accepts it, but the place rule gives it no board mark anywhere, so no
  // troop is ever put aboard it and no cargo is stranded.
  const uint16_t heli = Place(0, 1, kHeliLift, 10, 10);
  const uint16_t rider = Place(1, 1, kInfantry, 11, 10);
  EXPECT_NE(CanLoadUnit(rider, heli), 0);
  EXPECT_EQ(CanUnloadAt(Pos(10, 10), TROOP_NONE, 0), 0);
  PlaceBuilding(0, BUILDING_AIRPORT, 1, 10, 10);
  EXPECT_EQ(CanUnloadAt(Pos(10, 10), TROOP_NONE, 0), 0);
}

TEST_F(LoadingTest, FullCarrierByCapacity) {
  SetWeaponByte(kFerry, WeaponRecord::kCapacity, 2);
  PlaceBuilding(0, BUILDING_PORT, 1, 10, 10);
  const uint16_t ship = Place(0, 1, kFerry, 10, 10);
  LoadUnitIntoCarrier(Place(1, 1, kInfantry, 11, 11), ship);
  EXPECT_EQ(CanUnloadAt(Pos(10, 10), TROOP_NONE, 0), 1);
  LoadUnitIntoCarrier(Place(2, 1, kInfantry, 12, 12), ship);
  EXPECT_EQ(CanUnloadAt(Pos(10, 10), TROOP_NONE, 0), 0);
  EXPECT_EQ(CanUnloadAt(Pos(10, 10), 1, 1), 1);  // the cargo still gets out
}

}  // namespace loading_test_cases
