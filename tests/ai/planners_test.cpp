// The planners on small maps built in code: targeting, fire, distance rings, captures,
// reconnaissance, supply and airlift.
#include <gtest/gtest.h>

#include <cstring>

#include "ai_world.h"
#include "ai/ai_orders_probe.h"
#include "ai/planners_probe.h"

namespace ai_test {
namespace planners_test_cases {

class PlannersTest : public AiWorld {
 protected:
  void SetUp() override {
    AiWorld::SetUp();
    PlayCountry(2);
    SeeAll(0x1F);
  }
  static const AiOrder& Queued(int i) { return GetAiOrderQueue()[i]; }
  // An empty plain map again, every hex seen, the computer's plans forgotten.
  void StartOver() {
    ResetComputerPlayer();
    PlayCountry(2);
    Troop::ClearAll();
    MapHex::ClearAll();
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) SetTerrain(x, y, rules_test::kPlain);
    }
    SeeAll(0x1F);
  }
};

TEST_F(PlannersTest, TwentyRingsStampSixteen) {
  static uint8_t map[kMapHexCount];
  std::memset(map, 127, sizeof map);
  StampDistanceRings(20, 20, 20, map);
  int highest = 0;
  for (uint8_t v : map) {
    if (v != 127) highest = std::max<int>(highest, v);
  }
  EXPECT_EQ(highest, 16);
  EXPECT_EQ(map[20 * 48 + 20], 0);
  EXPECT_EQ(map[20 * 48 + 21], 1);
}

// An aircraft's map also rings the headquarters and cities; a helicopter's only the airports.
// The two share neither the stamping nor the cached map.
TEST_F(PlannersTest, AircraftAndHelicopterMapsAreKeptApart) {
  PlaceBuilding(0, BUILDING_AIRPORT, 2, 5, 5);
  PlaceBuilding(1, BUILDING_HEADQUARTERS, 2, 30, 30);
  BuildReturnDistanceMap(2, 3, 0);
  EXPECT_EQ(GetReturnDistanceMap()[30 * 48 + 30], 0);
  BuildReturnDistanceMap(2, 0x41, 8);
  EXPECT_NE(GetReturnDistanceMap()[30 * 48 + 30], 0);
  EXPECT_EQ(GetReturnDistanceMap()[5 * 48 + 5], 0);
  BuildReturnDistanceMap(2, 3, 0);
  EXPECT_EQ(GetReturnDistanceMap()[30 * 48 + 30], 0);
}

TEST_F(PlannersTest, AWeakAdjacentEnemyIsAttackedAStrongOneIsNot) {
  const uint16_t tank = Unit(0, 2, kTank, 10, 10);
  const uint16_t weak = Unit(1, 1, kSupply, 11, 10);  // hardly answers
  Row(weak).SetStrength(2);
  EvaluateSectors(2);
  ASSERT_EQ(ChooseUnitTargets(1), 1);
  EXPECT_EQ(Queued(0).troop, tank);
  EXPECT_EQ(Queued(0).command, ORDER_ATTACK);
  EXPECT_EQ(Queued(0).target_troop, weak);
  // An infantry troop against a full tank loses more than it kills: never chosen.
  StartOver();
  Unit(0, 2, kInfantry, 10, 10);
  Unit(1, 1, kTank, 11, 10);
  EvaluateSectors(2);
  EXPECT_EQ(ChooseUnitTargets(1), 0);
  EXPECT_EQ(CountAiOrders(), 0);
}

// A troop keeps its four best attacks; a fifth that is better by the tie-breaks takes a place
// and the worst drops out. Five enemies around a tank, the last one found the best by the tie
// the case tests (or, for raw kills, the worst): whether it is the one attacked shows whether it
// was kept. A defence of 150 lets the tank kill 6, 90 kills 10, 255 kills 3; the enemy's attack
// value is the tank's losses.
TEST_F(PlannersTest, TheFourBestAttacksKeepTheBetterByEachTieBreak) {
  struct Foe {
    int x, y;
    int defence, attack;
  };
  struct Case {
    const char* what;
    Foe foes[5];
    int attacked;  // which foe
  } cases[] = {
      {"as many kills: fewer losses",
       {{9, 13, 150, 2}, {8, 12, 150, 2}, {9, 15, 150, 2}, {8, 14, 150, 2}, {9, 14, 150, 0}},
       4},
      {"10 kills: fewer losses",
       {{9, 13, 90, 3}, {8, 12, 90, 3}, {9, 15, 90, 3}, {8, 14, 90, 3}, {9, 14, 90, 1}},
       4},
      // The last foe stands in an assault sector: 3 kills weigh 6 there, as 6 do elsewhere.
      {"as many weighted kills: more raw kills",
       {{9, 13, 150, 1}, {8, 12, 150, 1}, {9, 15, 150, 1}, {8, 14, 150, 1}, {7, 13, 255, 0}},
       0},
      // Four foes two hexes away, the last one next to the tank; none of them fires back.
      {"as many losses: lower cost",
       {{10, 13, 150, 0}, {8, 11, 150, 0}, {8, 15, 150, 0}, {10, 15, 150, 0}, {9, 14, 150, 0}},
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartOver();
    const uint16_t tank = Unit(0, 2, kTank, 8, 13);  // the foes next to it: (7..9, 12..15)
    uint16_t foes[5];
    for (int i = 0; i < 5; ++i) {
      const Foe& f = c.foes[i];
      MakeWeapon(20 + i, 2, 5, 5);
      SetArm(20 + i, 0, 0, {{0, 0, f.attack, 0, 0}, 1, 10, 1});
      for (int d = 0; d < 5; ++d) SetWeaponByte(20 + i, WeaponRecord::kDefence + d, f.defence);
      foes[i] = Unit(1 + i, 1, 20 + i, f.x, f.y);
    }
    EvaluateSectors(2);
    SectorRecord* table = GetSectorTable();
    for (int i = 0; i < kSectorRecords; ++i) {
      table[i].front_flags = 0;
      table[i].dominant = 2;
    }
    SectorAt(7, 13)->front_flags = SECTOR_ASSAULT;  // the left column of sectors
    ASSERT_EQ(ChooseUnitTargets(1), 1);
    EXPECT_EQ(Queued(0).troop, tank);
    EXPECT_EQ(Queued(0).target_troop, foes[c.attacked]);
  }
}

// At 10 weighted kills the fewer losses go first, whatever the raw kills: five kills in an
// assault sector weigh 10, as ten do in the computer's own sector. Four foes it kills ten of
// that fire back are found first; the fifth, in the assault sector, kills it nothing and keeps
// its place among the best four.
TEST_F(PlannersTest, AtTenWeightedKillsFewerLossesBeatMoreRawKills) {
  const uint16_t tank = Unit(0, 2, kTank, 8, 13);
  MakeWeapon(24, 2, 5, 5);
  SetArm(24, 0, 0, {{0, 0, 0, 0, 0}, 1, 10, 1});
  const uint16_t five = Unit(5, 1, 24, 7, 13);
  // The defence at which the tank kills five of it.
  int defence = -1;
  for (int d = 90; d <= 255 && defence < 0; ++d) {
    for (int k = 0; k < 5; ++k) SetWeaponByte(24, WeaponRecord::kDefence + k, d);
    int slot = 0;
    int losses = 0;
    if (EvaluateAttack(tank, five, &slot, &losses) == 5) defence = d;
  }
  ASSERT_GE(defence, 0);
  const int foes[4][2] = {{9, 13}, {8, 12}, {9, 15}, {8, 14}};
  uint16_t tens[4];
  for (int i = 0; i < 4; ++i) {
    MakeWeapon(20 + i, 2, 5, 5);
    SetArm(20 + i, 0, 0, {{0, 0, 3, 0, 0}, 1, 10, 1});
    for (int k = 0; k < 5; ++k) SetWeaponByte(20 + i, WeaponRecord::kDefence + k, 90);
    tens[i] = Unit(1 + i, 1, 20 + i, foes[i][0], foes[i][1]);
    int slot = 0;
    int losses = 0;
    ASSERT_GE(EvaluateAttack(tank, tens[i], &slot, &losses), 10);
    ASSERT_GT(losses, 0);
    ASSERT_LE(losses, 5);
  }
  EvaluateSectors(2);
  SectorRecord* table = GetSectorTable();
  for (int i = 0; i < kSectorRecords; ++i) {
    table[i].front_flags = 0;
    table[i].dominant = 2;
  }
  SectorAt(7, 13)->front_flags = SECTOR_ASSAULT;
  ASSERT_EQ(ChooseUnitTargets(1), 1);
  EXPECT_EQ(Queued(0).troop, tank);
  EXPECT_EQ(Queued(0).target_troop, five);
}

TEST_F(PlannersTest, AHiddenEnemyIsNotAttacked) {
  Unit(0, 2, kTank, 10, 10);
  const uint16_t weak = Unit(1, 1, kInfantry, 11, 10);
  Row(weak).SetStrength(2);
  MapHex hex;
  hex.Attach(10 * 48 + 11);
  hex.ClearSightBits();
  EvaluateSectors(2);
  EXPECT_EQ(ChooseUnitTargets(1), 0);
}

TEST_F(PlannersTest, FireFromWhereTroopsStandAtMostFourOrdersOneEach) {
  // Self-propelled guns fire area arms first: disable the area type to test ranged fire.
  SetWeaponByte(kGun, WeaponRecord::ArmOffset(0, 0) + WeaponRecord::kArmType, 5);
  for (int i = 0; i < 6; ++i) Unit(i, 2, kGun, 4 + 2 * i, 10);
  for (int i = 0; i < 6; ++i) {
    const uint16_t e = Unit(10 + i, 1, kInfantry, 4 + 2 * i, 13);
    Row(e).SetStrength(3);
  }
  EvaluateSectors(2);
  const int n = PlanAttacks();
  EXPECT_GE(n, 1);
  EXPECT_LE(n, 4);
  EXPECT_EQ(CountAiOrders(), n);
  for (int a = 0; a < n; ++a) {
    for (int b = a + 1; b < n; ++b) EXPECT_NE(Queued(a).troop, Queued(b).troop);
    EXPECT_EQ(Queued(a).destination_x, X(static_cast<uint16_t>(Queued(a).troop)))
        << "fired from its own hex";
  }
}

// Area fire: a slot with ammunition whose arm is one of the area types and reaches beyond the
// neighbours scores the enemies it would hit at once, and the best score above 1 fires from
// where the troop stands. Two enemies side by side two hexes away score 2 with a reach of 2;
// a reach of 1 scores nothing, and an area arm never fires as a ranged one.
TEST_F(PlannersTest, AnAreaArmWithTheReachFiresAtTwoEnemiesSideBySide) {
  struct Case {
    int type, range, ammo;
    bool fires;
  } cases[] = {
      {13, 2, 10, true}, {16, 2, 10, true}, {29, 2, 10, true},  {31, 2, 10, true},
      {32, 2, 10, true}, {34, 2, 10, true}, {13, 1, 10, false}, {34, 1, 10, false},
      {13, 2, 1, true},  {32, 3, 1, true},  {13, 2, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "arm type " << c.type << ", range " << c.range << ", ammo " << c.ammo);
    StartOver();
    MakeWeapon(30, 2, 7, 3);
    SetArm(30, 0, 0, {{0, 0, 60, 0, 0}, c.range, 10, c.type});
    const uint16_t gun = Unit(0, 2, 30, 10, 10);
    Row(gun).SetAmmo(0, c.ammo);
    const uint16_t near = Unit(1, 1, kInfantry, 12, 10);
    Unit(2, 1, kInfantry, 13, 10);
    EvaluateSectors(2);
    ASSERT_EQ(PlanAttacks(), c.fires ? 1 : 0);
    ASSERT_EQ(CountAiOrders(), c.fires ? 1 : 0);
    if (!c.fires) continue;
    EXPECT_EQ(Queued(0).troop, gun);
    EXPECT_EQ(Queued(0).command, ORDER_ATTACK);
    EXPECT_EQ(Queued(0).sub, 0);
    EXPECT_EQ(Queued(0).target_troop, near);
    EXPECT_EQ(Queued(0).destination_x, 10) << "fired from its own hex";
    EXPECT_EQ(Queued(0).destination_y, 10);
  }
}

// A troop whose arm cannot reach the enemy moves, within the square of its reach around it, to
// a hex from which it can: the enemy five hexes away, a reach of 3.
TEST_F(PlannersTest, ATroopOutOfReachMovesWhereItsArmCovers) {
  MakeWeapon(30, 2, 5, 6);
  SetArm(30, 0, 0, {{0, 0, 60, 0, 0}, 3, 10, 1});
  const uint16_t gun = Unit(0, 2, 30, 10, 10);
  const uint16_t enemy = Unit(1, 1, kInfantry, 15, 10);
  EvaluateSectors(2);
  SectorRecord* table = GetSectorTable();
  for (int i = 0; i < kSectorRecords; ++i) table[i].dominant = 2;
  ASSERT_EQ(PlanFiringPositions(0), 1);
  const AiOrder& o = Queued(0);
  EXPECT_EQ(o.troop, gun);
  EXPECT_EQ(o.command, ORDER_MOVE);
  EXPECT_LE(HexDistance(o.destination_x, o.destination_y, X(enemy), Y(enemy)), 3u);
  EXPECT_LE(HexDistance(o.destination_x, o.destination_y, 10, 10), 3u);
}

TEST_F(PlannersTest, AnEnemyHeadquartersCostsLessThanACity) {
  const uint16_t inf = Unit(0, 2, kInfantry, 10, 10);
  PlaceBuilding(0, BUILDING_HEADQUARTERS, 1, 12, 10);
  PlaceBuilding(1, BUILDING_CITY, 1, 8, 10);
  EvaluateSectors(2);
  Route(inf, 10);
  const int to_hq = RouteCellAt(GetRouteGrid(), 12, 10)->cost;
  const int to_city = RouteCellAt(GetRouteGrid(), 8, 10)->cost;
  const int extra = GetSectorTable()[1 + 8].dominant != 2 ? 10 : 0;
  EXPECT_EQ(BuildingTargetCost(0), 0 + to_hq + extra);
  EXPECT_EQ(BuildingTargetCost(1), 10 + to_city + extra);
  EXPECT_EQ(BuildingTargetCost(99), 999);
}

TEST_F(PlannersTest, CaptureInPlaceThenTheNextTroop) {
  PlaceBuilding(0, BUILDING_CITY, 1, 10, 10);
  PlaceBuilding(1, BUILDING_CITY, COUNTRY_NONE, 14, 10);
  const uint16_t on_city = Unit(0, 2, kInfantry, 10, 10);
  const uint16_t walker = Unit(1, 2, kInfantry, 16, 10);
  EvaluateSectors(2);
  EXPECT_EQ(PlanBuildingCapture(0), 2);
  EXPECT_EQ(Queued(0).troop, on_city);
  EXPECT_EQ(Queued(0).command, ORDER_CAPTURE);
  EXPECT_EQ(Queued(0).destination_x, 10);
  EXPECT_EQ(Queued(1).troop, walker);
  EXPECT_EQ(Queued(1).destination_x, 14);
  EXPECT_EQ(Queued(1).destination_y, 10);
}

TEST_F(PlannersTest, NoFogNoReconnaissance) {
  SetFog(0);
  Unit(0, 2, kRecon, 10, 10);
  const uint16_t hidden = Unit(1, 1, kTank, 30, 30);
  (void)hidden;
  PlaceBuilding(0, BUILDING_HEADQUARTERS, 1, 31, 31);
  EvaluateSectors(2);
  EXPECT_EQ(PlanReconnaissance(), 0);
  static uint8_t map[kMapHexCount] = {};
  EXPECT_EQ(MarkHiddenThreats(0, map), 0);
}

// A reconnaissance vehicle looks over the whole square of its movement points, its last column
// too: a hidden enemy in an assault sector ten hexes away, four beyond the vehicle's sight,
// marks the hexes within four of it (those within two of it cleared). The marked hexes it
// reaches lie 6 points away, and the first of them found, rows before columns, is (16, 12) on
// the square's last column.
TEST_F(PlannersTest, AReconnaissanceVehicleReachesTheEdgeOfItsSquare) {
  MakeWeapon(31, 2, 8, 6, 6);
  SetArm(31, 0, 0, {{0, 0, 20, 0, 0}, 1, 10, 1});
  const uint16_t recon = Unit(0, 2, 31, 10, 10);
  Unit(1, 1, kTank, 18, 16);
  ASSERT_EQ(HexDistance(10, 10, 18, 16), 10u);
  MapHex hex;
  hex.Attach(16 * 48 + 18);
  hex.ClearSightBits();
  EvaluateSectors(2);
  SectorAt(18, 16)->front_flags = SECTOR_ASSAULT;
  ASSERT_EQ(PlanReconnaissance(), 1);
  EXPECT_EQ(Queued(0).troop, recon);
  EXPECT_EQ(Queued(0).command, ORDER_MOVE);
  EXPECT_EQ(Queued(0).destination_x, 16);
  EXPECT_EQ(Queued(0).destination_y, 12);
}

// A hidden enemy marks the map for reconnaissance only when it stands more than two hexes
// beyond the vehicle's sight (4), in an assault sector, unseen and not allied.
TEST_F(PlannersTest, AHiddenEnemyMarksOnlyBeyondTwoHexesPastSight) {
  const struct {
    int distance;
    bool assault, seen, allied;
    int marked;
  } cases[] = {
      {6, true, false, false, 0},  {7, true, false, false, 1}, {9, true, false, false, 1},
      {7, false, false, false, 0}, {7, true, true, false, 0},  {7, true, false, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "distance " << c.distance << (c.assault ? ", assault" : "")
                                    << (c.seen ? ", seen" : "") << (c.allied ? ", allied" : ""));
    StartOver();
    OnlyOwnAlliances();
    if (c.allied) AllyOneWay(2, 5);
    const uint16_t recon = Unit(0, 2, kRecon, 20, 10);
    int ex = 20;
    while (HexDistance(20, 10, ex, 10) < c.distance) ++ex;
    ASSERT_EQ(HexDistance(20, 10, ex, 10), c.distance);
    Unit(1, 5, kTank, ex, 10);
    if (!c.seen) {
      MapHex hex;
      hex.Attach(10 * 48 + ex);
      hex.ClearSightBits();
    }
    EvaluateSectors(2);
    SectorAt(ex, 10)->front_flags = c.assault ? SECTOR_ASSAULT : 0;
    static uint8_t map[kMapHexCount];
    std::memset(map, 0, sizeof map);
    EXPECT_EQ(MarkHiddenThreats(recon, map), c.marked);
  }
}

TEST_F(PlannersTest, AThirstyFighterFliesToAnAirportThreeHexesAway) {
  PlaceBuilding(0, BUILDING_AIRPORT, 2, 13, 10);
  const uint16_t f = Unit(0, 2, kFighter, 10, 10);
  Row(f).SetFuel(35);
  EvaluateSectors(2);
  EXPECT_EQ(ReturnFightersForSupply(), 0) << "35 % is above the fighters' own threshold";
  ASSERT_EQ(ReturnTroopsForSupply(40), 1);
  EXPECT_EQ(Queued(0).troop, f);
  EXPECT_EQ(Queued(0).destination_x, 13);
  EXPECT_EQ(Queued(0).destination_y, 10);
  ResetComputerPlayer();
  PlayCountry(2);
  Row(f).SetFuel(25);
  ASSERT_EQ(ReturnFightersForSupply(), 1);
  EXPECT_EQ(Queued(0).destination_x, 13);
}

// A fighter whose airport is taken stops on the way no further than half its movement points:
// the airport eight hexes away, the fighter's 10 points.
TEST_F(PlannersTest, AFighterWhoseAirportIsTakenStopsHalfItsMovesOnTheWay) {
  PlaceBuilding(0, BUILDING_AIRPORT, 2, 18, 10);
  Unit(1, 2, kTank, 18, 10);
  const uint16_t f = Unit(0, 2, kFighter, 10, 10);
  Row(f).SetFuel(25);
  EvaluateSectors(2);
  ASSERT_EQ(ReturnFightersForSupply(), 1);
  const AiOrder& o = Queued(0);
  EXPECT_EQ(o.troop, f);
  EXPECT_EQ(o.command, ORDER_MOVE);
  EXPECT_LE(HexDistance(o.destination_x, o.destination_y, 10, 10), 5u);
  EXPECT_GT(HexDistance(o.destination_x, o.destination_y, 10, 10), 0u);
}

// A tank short of fuel has no business at a port, reached or not.
TEST_F(PlannersTest, AnUnreachedBuildingThatCannotServeIsNoDestination) {
  PlaceBuilding(0, BUILDING_PORT, 2, 35, 35);
  const uint16_t tank = Unit(0, 2, kTank, 5, 5);
  Row(tank).SetFuel(20);
  EvaluateSectors(2);
  EXPECT_EQ(ReturnTroopsForSupply(40), 0);
  EXPECT_EQ(CountAiOrders(), 0);
  PlaceBuilding(1, BUILDING_CITY, 2, 30, 30);
  ASSERT_EQ(ReturnTroopsForSupply(40), 1);
  const AiOrder& o = Queued(0);
  EXPECT_LT(HexDistance(o.destination_x, o.destination_y, 30, 30), HexDistance(5, 5, 30, 30));
}

TEST_F(PlannersTest, ASupplyVehicleMovesOnlyTowardsMoreDemand) {
  const uint16_t truck = Unit(0, 2, kSupply, 10, 10);
  Row(truck).SetAmmo(0, 20);
  EvaluateSectors(2);
  EXPECT_EQ(MoveSupplyUnits(), 0) << "nobody needs it";
  const uint16_t thirsty = Unit(1, 2, kTank, 14, 10);
  Row(thirsty).SetFuel(10);
  ASSERT_EQ(MoveSupplyUnits(), 1);
  EXPECT_EQ(Queued(0).troop, truck);
  EXPECT_EQ(HexDistance(Queued(0).destination_x, Queued(0).destination_y, 14, 10), 1u);
}

// Two needy tanks share the nearest city, which serves one: the weaker goes there, and the
// other, whose only other city nobody else lists, is sent to that one once the first is taken.
TEST_F(PlannersTest, ATankLeftWithoutItsNearestCityGoesToItsNext) {
  PlaceBuilding(0, BUILDING_CITY, 2, 12, 10);
  PlaceBuilding(1, BUILDING_CITY, 2, 7, 10);
  const uint16_t a = Unit(0, 2, kTank, 10, 10);
  const uint16_t b = Unit(1, 2, kTank, 14, 10);  // the other city is beyond its moves
  Row(a).SetFuel(20);
  Row(a).SetStrength(3);
  Row(b).SetFuel(20);
  Row(b).SetStrength(1);
  EvaluateSectors(2);
  ASSERT_EQ(AssignSupplyPoints(30), 2);
  EXPECT_EQ(Queued(0).troop, b);
  EXPECT_EQ(Queued(0).destination_x, 12);
  EXPECT_EQ(Queued(1).troop, a);
  EXPECT_EQ(Queued(1).destination_x, 7);
  EXPECT_EQ(Queued(1).destination_y, 10);
}

TEST_F(PlannersTest, AnEmptyTransportAircraftIsNotAirlifted) {
  PlaceBuilding(0, BUILDING_AIRPORT, 2, 12, 10);
  Unit(0, 2, kAirlifter, 10, 10);
  EvaluateSectors(2);
  EXPECT_EQ(PlanSeaTransport(), 0);
  EXPECT_EQ(CountAiOrders(), 0);
}

// Only the vehicle classes that keep out of the fighting avoid a front.
TEST_F(PlannersTest, ASelfPropelledGunAvoidsAFrontATankDoesNot) {
  for (int cls : {7, 5}) {
    StartOver();
    const int weapon = cls == 7 ? kGun : kTank;
    const uint16_t t = Unit(0, 2, weapon, 7, 4);
    Row(t).SetFuel(99);
    EvaluateSectors(2);
    SectorRecord* table = GetSectorTable();
    for (int i = 0; i < kSectorRecords; ++i) {
      table[i].front_flags = 0;
      table[i].dominant = 2;
      table[i].enemy_direction = 1;
    }
    table[1].front_flags = SECTOR_FRONT;
    table[1].enemy_direction = 500;
    ASSERT_EQ(PlanSectorMove(t, cls == 7 ? 1 : 0), 1);
    const AiOrder& o = Queued(0);
    EXPECT_EQ(o.destination_x >= 8 && o.destination_x < 16 && o.destination_y < 8, cls == 5) << cls;
    EXPECT_EQ(PlanByUnitClass(t, 0) == 1 && (GetAiOrderQueue()[1].destination_x / 8 == 1), cls == 5)
        << cls;
  }
}

}  // namespace planners_test_cases
}  // namespace ai_test

namespace ai_test {
namespace planners_test_cases {

class KeptRulesTest : public AiWorld {
 protected:
  static const AiOrder& Queued0() { return GetAiOrderQueue()[0]; }
  void SetUp() override {
    AiWorld::SetUp();
    PlayCountry(2);
    SeeAll(0x1F);
  }
};

// The third pass of the supply movers asks for a unit class no weapon has: a supply troop
// without a unit class is never moved.
TEST_F(KeptRulesTest, TheThirdSupplyPassMatchesNoClass) {
  MakeWeapon(30, 2, 255, 5);
  SetArm(30, 0, 0, {{0, 0, 0, 0, 0}, 1, 20, ARM_TYPE_SUPPLY});
  SetWeaponByte(30, WeaponRecord::kSupplyFlags, 0x05);
  const uint16_t odd = Unit(0, 2, 30, 10, 10);
  Row(odd).SetAmmo(0, 20);
  const uint16_t thirsty = Unit(1, 2, kTank, 14, 10);
  Row(thirsty).SetFuel(10);
  EvaluateSectors(2);
  EXPECT_EQ(MoveSupplyUnits(), 0);
}

TEST_F(KeptRulesTest, ALaterTroopWinsTiesInSectorPriority) {
  const uint16_t first = Unit(0, 2, kTank, 3, 3);
  const uint16_t later = Unit(1, 2, kTank, 4, 3);
  EvaluateSectors(2);
  SectorRecord* table = GetSectorTable();
  for (int i = 0; i < kSectorRecords; ++i) {
    table[i].dominant = 2;
    table[i].enemy_direction = 10;
  }
  table[1].enemy_direction = 50;
  ASSERT_EQ(PickUnitBySectorPriority(0), 1);
  EXPECT_EQ(Queued0().troop, later);
  (void)first;
}

}  // namespace planners_test_cases
}  // namespace ai_test
