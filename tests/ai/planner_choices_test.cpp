// What the computer's planners pick on small maps laid out for the choice: the supply tables by
// category and building kind, the sector a troop heads for (offsets, ties, quiet sectors, the
// three free hexes a sector needs), the hex it stops on, and the cost of a building to take.
// The maps are lopsided in x and y, so that a column read as a row shows.
#include <gtest/gtest.h>

#include <algorithm>

#include "ai/ai_orders_probe.h"
#include "ai/planners_probe.h"
#include "ai_world.h"
#include "rules/loading.h"

namespace ai_test {
namespace planner_choices_test_cases {

class PlannerChoicesTest : public AiWorld {
 protected:
  void SetUp() override {
    AiWorld::SetUp();
    PlayCountry(2);
    SeeAll(0x1F);
  }
  static const AiOrder& Queued(int i) { return GetAiOrderQueue()[i]; }
  // Every used sector quiet-free (held by the computer, no front) with the same pressure.
  static void EvenSectors(int pressure) {
    SectorRecord* table = GetSectorTable();
    for (int i = 0; i < kSectorRecords; ++i) {
      table[i].front_flags = 0;
      table[i].dominant = 2;
      table[i].enemy_direction = static_cast<int16_t>(pressure);
    }
  }
  static SectorRecord& Sector(int column, int row) {
    return GetSectorTable()[column + kSectorColumns * row];
  }
  static bool InSector(const AiOrder& o, int column, int row) {
    return o.destination_x / 8 == column && o.destination_y / 8 == row;
  }
};

// The supply a building gives by the troop's flags: airports to flag 1, ports of every kind to
// flag 8, and with flag 4 cities fully and headquarters second; radar bases to nobody.
TEST_F(PlannerChoicesTest, SupplyBuildingRankByFlagsAndKind) {
  const struct {
    int flags;
    int rank[8];  // by building kind 0 (HQ) to 7 (ports 4 to 7)
  } cases[] = {
      {0x01, {0, 0, 0, 2, 0, 0, 0, 0}}, {0x03, {0, 0, 0, 2, 0, 0, 0, 0}},
      {0x41, {0, 0, 0, 2, 0, 0, 0, 0}}, {0x04, {1, 2, 0, 0, 0, 0, 0, 0}},
      {0x44, {1, 2, 0, 0, 0, 0, 0, 0}}, {0x06, {1, 2, 0, 0, 0, 0, 0, 0}},
      {0x08, {0, 0, 0, 0, 2, 2, 2, 2}}, {0x02, {0, 0, 0, 0, 0, 0, 0, 0}},
      {0x0D, {1, 2, 0, 2, 2, 2, 2, 2}}, {0x00, {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    for (int kind = 0; kind < 8; ++kind) {
      PlaceBuilding(7, kind, 2, 13, 6);
      EXPECT_EQ(SupplyBuildingRank(c.flags, 7), c.rank[kind])
          << "flags " << c.flags << ", kind " << kind;
    }
    PlaceBuilding(7, BUILDING_NONE, 2, 13, 6);
    EXPECT_EQ(SupplyBuildingRank(c.flags, 7), 0) << "an empty row, flags " << c.flags;
  }
}

// What each building kind supplies (its flags) and its supply class, row by row; the supply
// flags a troop asks for by its category.
TEST_F(PlannerChoicesTest, SupplyWeightsOfEveryKindAndFlagsOfEveryCategory) {
  const struct {
    int kind, flags, cls;
  } kinds[] = {{0, 4, 3}, {1, 4, 3}, {2, 6, 2}, {3, 3, 1},
               {4, 8, 4}, {5, 8, 4}, {6, 8, 4}, {7, 8, 4}};
  for (const auto& k : kinds) {
    EXPECT_EQ(BuildingSupplyWeights(k.kind, 0), k.flags) << "kind " << k.kind;
    EXPECT_EQ(BuildingSupplyWeights(k.kind, 3), k.flags) << "kind " << k.kind;
    EXPECT_EQ(BuildingSupplyWeights(k.kind, 1), k.cls) << "kind " << k.kind;
  }
  const struct {
    int category, flags;
  } categories[] = {{0, 3}, {1, 0x41}, {2, 0x44}, {3, 8}, {4, 8}};
  for (const auto& c : categories) {
    MakeWeapon(20, c.category, 5, 4);
    const uint16_t t = Unit(0, 2, 20, 9, 14);
    EXPECT_EQ(GetSupplyBuildingFlags(t), c.flags) << "category " << c.category;
  }
}

// A troop on its way: the neighbour sector that presses hardest, looked at in the order left,
// up, right, down (a later one wins an equal pressure), when it has three free hexes to stop on
// that the troop reaches; a quiet sector (no front, held by a country the computer does not
// count as an ally) is passed over.
TEST_F(PlannerChoicesTest, ATroopHeadsForTheNeighbourSectorThatPressesHardest) {
  // The tank stands at (12, 20): sector column 1, row 2.
  const struct {
    const char* what;
    int left, up, right, down;  // pressures of the four neighbours (own sector: 1)
    int right_dominant, right_front;
    int column, row;  // where it goes
  } cases[] = {
      {"left presses hardest", 40, 30, 1, 1, 2, 0, 0, 2},
      {"up presses hardest", 30, 40, 1, 1, 2, 0, 1, 1},
      {"left and right alike: the later", 40, 1, 40, 1, 2, 0, 2, 2},
      {"down presses hardest", 1, 1, 30, 40, 2, 0, 1, 3},
      {"right quiet, held by country 5", 40, 1, 90, 1, 5, 0, 0, 2},
      {"right held by 5 but at the front", 40, 1, 90, 1, 5, SECTOR_ALERT, 2, 2},
      {"right held by 1", 40, 1, 90, 1, 1, 0, 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResetComputerPlayer();
    PlayCountry(2);
    const uint16_t tank = Unit(0, 2, kTank, 12, 20);
    Row(tank).SetFuel(99);
    EvaluateSectors(2);
    EvenSectors(1);
    Sector(0, 2).enemy_direction = static_cast<int16_t>(c.left);
    Sector(1, 1).enemy_direction = static_cast<int16_t>(c.up);
    Sector(2, 2).enemy_direction = static_cast<int16_t>(c.right);
    Sector(1, 3).enemy_direction = static_cast<int16_t>(c.down);
    Sector(2, 2).dominant = static_cast<uint8_t>(c.right_dominant);
    Sector(2, 2).front_flags = static_cast<uint8_t>(c.right_front);
    ASSERT_EQ(PlanSectorMove(tank, 0), 1);
    const AiOrder& o = Queued(0);
    EXPECT_EQ(o.troop, tank);
    EXPECT_EQ(o.command, ORDER_MOVE);
    EXPECT_TRUE(InSector(o, c.column, c.row))
        << "to (" << int{o.destination_x} << ", " << int{o.destination_y} << ")";
    // It stops as far as it gets this turn: 5 points.
    EXPECT_EQ(HexDistance(12, 20, o.destination_x, o.destination_y), 5u);
  }
}

// A sector the troop can reach on two hexes only is no place to go; three are enough. The land
// is a path of hexes leading away from the tank, the third beyond this turn's move, so that
// the troop stops on the second.
TEST_F(PlannerChoicesTest, ASectorNeedsThreeFreeReachedHexes) {
  // The path: (16, 20), then each time the first neighbour inside the sector one hex farther.
  int px[3] = {16, 0, 0};
  int py[3] = {20, 0, 0};
  for (int i = 1; i < 3; ++i) {
    for (int d = 0; d < 6; ++d) {
      int nx = 0;
      int ny = 0;
      HexNeighbour(px[i - 1], py[i - 1], d, &nx, &ny);
      if (nx >= 16 && nx < 24 && ny >= 16 && ny < 24 &&
          HexDistance(12, 20, nx, ny) == HexDistance(12, 20, px[i - 1], py[i - 1]) + 1) {
        px[i] = nx;
        py[i] = ny;
        break;
      }
    }
    ASSERT_GT(px[i], 0);
  }
  ASSERT_EQ(HexDistance(12, 20, px[1], py[1]), 5u);
  for (int land : {3, 2}) {
    SCOPED_TRACE(testing::Message() << land << " land hexes in the right sector");
    ResetComputerPlayer();
    PlayCountry(2);
    for (int y = 16; y < 24; ++y) {
      for (int x = 16; x < 24; ++x) SetTerrain(x, y, rules_test::kWater);
    }
    for (int i = 0; i < land; ++i) SetTerrain(px[i], py[i], rules_test::kPlain);
    const uint16_t tank = Unit(0, 2, kTank, 12, 20);
    Row(tank).SetFuel(99);
    EvaluateSectors(2);
    EvenSectors(1);
    Sector(0, 2).enemy_direction = 30;
    Sector(2, 2).enemy_direction = 60;
    ASSERT_EQ(PlanSectorMove(tank, 0), 1);
    const AiOrder& o = Queued(0);
    if (land == 3) {
      EXPECT_EQ(o.destination_x, px[1]);
      EXPECT_EQ(o.destination_y, py[1]);
    } else {
      EXPECT_TRUE(InSector(o, 0, 2))
          << "to (" << int{o.destination_x} << ", " << int{o.destination_y} << ")";
    }
  }
  for (int y = 16; y < 24; ++y) {
    for (int x = 16; x < 24; ++x) SetTerrain(x, y, rules_test::kPlain);
  }
}

// A troop whose fuel, less half its movement points, does not make 8 stays where it is: the
// tank of 5 points moves with 10 fuel and not with 9.
TEST_F(PlannerChoicesTest, ATroopMovesOnlyWithFuelForEightBeyondHalfItsMoves) {
  for (int fuel : {9, 10}) {
    ResetComputerPlayer();
    PlayCountry(2);
    const uint16_t tank = Unit(0, 2, kTank, 12, 20);
    Row(tank).SetFuel(fuel);
    EvaluateSectors(2);
    EvenSectors(1);
    Sector(0, 2).enemy_direction = 40;
    EXPECT_EQ(PlanSectorMove(tank, 0), fuel == 10 ? 1 : 0) << "fuel " << fuel;
  }
}

// The hex a troop stops on inside a sector: the reached, free one it gets farthest to this
// turn, the first such in rows from the top, each row from the left; with the inner flag only
// the sector's central four by four hexes count. Its own hex (cost 0) never counts.
TEST_F(PlannerChoicesTest, TheStopInASectorIsTheFarthestReachedThisTurnTheFirstOnTies) {
  const struct {
    int tx, ty, points;
    int column, row, inner;
    int blocked_x, blocked_y;  // a hex taken by another troop (-1: none)
  } cases[] = {
      {10, 13, 5, 1, 1, 0, -1, -1}, {10, 13, 5, 1, 1, 1, -1, -1}, {13, 9, 4, 1, 1, 0, -1, -1},
      {13, 9, 4, 2, 1, 0, -1, -1},  {13, 9, 4, 1, 0, 0, -1, -1},  {13, 9, 9, 0, 1, 0, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "troop at (" << c.tx << ", " << c.ty << ") with " << c.points
                                    << " points into sector " << c.column << ", " << c.row
                                    << (c.inner ? " (inner)" : ""));
    ResetComputerPlayer();
    PlayCountry(2);
    Troop::ClearAll();
    MapHex::ClearAll();
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) SetTerrain(x, y, rules_test::kPlain);
    }
    SeeAll(0x1F);
    MakeWeapon(21, 2, 5, c.points);
    const uint16_t t = Unit(0, 2, 21, c.tx, c.ty);
    EvaluateSectors(2);
    EvenSectors(1);
    Route(t, c.points);
    // The expected stop: on this plain map the route cost of a hex is its distance.
    const int x0 = c.column * 8 + (c.inner ? 2 : 0);
    const int y0 = c.row * 8 + (c.inner ? 2 : 0);
    const int side = c.inner ? 4 : 8;
    int best = 0;
    int bx = -1;
    int by = -1;
    for (int y = y0; y < y0 + side; ++y) {
      for (int x = x0; x < x0 + side; ++x) {
        const int d = static_cast<int>(HexDistance(c.tx, c.ty, x, y));
        if (d <= c.points && d > best) {
          best = d;
          bx = x;
          by = y;
        }
      }
    }
    ASSERT_GE(bx, 0);
    ASSERT_EQ(MoveIntoSector(t, c.column + kSectorColumns * c.row, c.inner, ORDER_MOVE), 1);
    EXPECT_EQ(Queued(0).destination_x, bx);
    EXPECT_EQ(Queued(0).destination_y, by);
    // The same hex taken by a troop of the computer's own: the next best.
    ResetComputerPlayer();
    PlayCountry(2);
    Unit(1, 2, kTank, bx, by);
    Route(t, c.points);
    ASSERT_EQ(MoveIntoSector(t, c.column + kSectorColumns * c.row, c.inner, ORDER_MOVE), 1);
    EXPECT_FALSE(Queued(0).destination_x == bx && Queued(0).destination_y == by);
    EXPECT_EQ(static_cast<int>(HexDistance(c.tx, c.ty, Queued(0).destination_x,
                                           Queued(0).destination_y)) <= c.points,
              true);
  }
}

// Near the front (a sector with the front, alert or support flag) a ground troop adds a fifth of
// the cover a hex gives it (its terrain defence there) to the hex's route cost; class 24 gives
// none, and troops in the air, or a quiet sector, go by the cost alone.
TEST_F(PlannerChoicesTest, NearTheFrontAGroundTroopStopsWhereTheCoverIsWorthMost) {
  const struct {
    const char* what;
    int category, flags, cover_terrain;
    bool covered;
  } cases[] = {
      {"ground at the front", 2, SECTOR_FRONT, 3, true},
      {"ground on alert", 2, SECTOR_ALERT, 3, true},
      {"ground in support", 2, SECTOR_SUPPORT, 3, true},
      {"ground in an assault sector only", 2, SECTOR_ASSAULT, 3, false},
      {"ground in a quiet sector", 2, 0, 3, false},
      {"ground at the front on class 24", 2, SECTOR_FRONT, 24, false},
      {"a helicopter at the front", 1, SECTOR_FRONT, 3, false},
  };
  const int tx = 13;
  const int ty = 9;
  const int points = 4;
  // The last hex of sector (1, 1) in rows from the top, three hexes away, and the first four away.
  int cx = -1;
  int cy = -1;
  int fx = -1;
  int fy = -1;
  for (int y = 8; y < 16; ++y) {
    for (int x = 8; x < 16; ++x) {
      const unsigned d = HexDistance(tx, ty, x, y);
      if (d == 3) {
        cx = x;
        cy = y;
      }
      if (d == 4 && fx < 0) {
        fx = x;
        fy = y;
      }
    }
  }
  ASSERT_GE(cx, 0);
  ASSERT_GE(fx, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResetComputerPlayer();
    PlayCountry(2);
    Troop::ClearAll();
    MapHex::ClearAll();
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) SetTerrain(x, y, rules_test::kPlain);
    }
    SetTerrain(cx, cy, c.cover_terrain);
    SeeAll(0x1F);
    MakeWeapon(21, c.category, 5, points);
    // Cover 10 %: a fifth is 2, so 3 + 2 beats the 4 of the farthest hexes.
    SetWeaponByte(21, WeaponRecord::kTerrainDefence + c.cover_terrain - 1, 10);
    const uint16_t t = Unit(0, 2, 21, tx, ty);
    EvaluateSectors(2);
    EvenSectors(1);
    Sector(1, 1).front_flags = static_cast<uint8_t>(c.flags);
    Route(t, points);
    ASSERT_EQ(MoveIntoSector(t, 1 + kSectorColumns * 1, 0, ORDER_MOVE), 1);
    EXPECT_EQ(Queued(0).destination_x, c.covered ? cx : fx);
    EXPECT_EQ(Queued(0).destination_y, c.covered ? cy : fy);
  }
}

// A troop alone in a sector it cannot leave has no stop but its own hex, which is no stop.
TEST_F(PlannerChoicesTest, AWalledInTroopHasNoStop) {
  for (int y = 8; y < 16; ++y) {
    for (int x = 8; x < 16; ++x) SetTerrain(x, y, rules_test::kWater);
  }
  SetTerrain(11, 13, rules_test::kPlain);
  const uint16_t t = Unit(0, 2, kTank, 11, 13);
  EvaluateSectors(2);
  EvenSectors(1);
  Route(t, 5);
  EXPECT_EQ(MoveIntoSector(t, 1 + kSectorColumns * 1, 0, ORDER_MOVE), 0);
  EXPECT_EQ(CountAiOrders(), 0);
  for (int y = 8; y < 16; ++y) {
    for (int x = 8; x < 16; ++x) SetTerrain(x, y, rules_test::kPlain);
  }
}

// A far sector is approached along the route to its farthest hex (the first of them, rows from
// the top), as far as this turn's move goes: the stop lies the movement points away, and that
// much nearer that hex.
TEST_F(PlannerChoicesTest, AFarSectorIsApproachedByAWholeTurnsMove) {
  const struct {
    int tx, ty, column, row;
  } cases[] = {{4, 6, 1, 3}, {6, 4, 3, 1}, {30, 33, 0, 4}, {33, 30, 4, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "from (" << c.tx << ", " << c.ty << ") to sector "
                                    << c.column << ", " << c.row);
    ResetComputerPlayer();
    PlayCountry(2);
    Troop::ClearAll();
    MapHex::ClearAll();
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) SetTerrain(x, y, rules_test::kPlain);
    }
    SeeAll(0x1F);
    const uint16_t t = Unit(0, 2, kTank, c.tx, c.ty);
    EvaluateSectors(2);
    EvenSectors(1);
    Route(t, 255);
    int far = -1;
    int fx = 0;
    int fy = 0;
    for (int y = c.row * 8; y < c.row * 8 + 8; ++y) {
      for (int x = c.column * 8; x < c.column * 8 + 8; ++x) {
        const int cost = RouteCellAt(GetRouteGrid(), x, y)->cost;
        if (cost > far) {
          far = cost;
          fx = x;
          fy = y;
        }
      }
    }
    int x = 0;
    int y = 0;
    ASSERT_EQ(ApproachSectorHex(t, c.column + kSectorColumns * c.row, &x, &y), 1);
    Route(t, 255);
    EXPECT_EQ(RouteCellAt(GetRouteGrid(), x, y)->cost, 5);
    MoveOnMap(t, x, y);
    Route(t, 255);
    EXPECT_EQ(RouteCellAt(GetRouteGrid(), fx, fy)->cost, far - 5)
        << "stop (" << x << ", " << y << "), farthest (" << fx << ", " << fy << ")";
  }
}

// What a building costs a capturing troop: by its kind, raised where the computer already has
// buildings of that group in the sector, plus the route to it, plus 10 in a sector another
// country holds.
TEST_F(PlannerChoicesTest, BuildingTargetCostOfEveryKind) {
  const struct {
    int kind;
    int group;  // the sector's friendly building group that raises it (-1: none)
    int plain, raised;
  } cases[] = {
      {BUILDING_HEADQUARTERS, SB_CITIES, 0, 0},
      {BUILDING_CITY, SB_CITIES, 10, 30},
      {BUILDING_RADAR, SB_CITIES, 25, 25},
      {BUILDING_AIRPORT, SB_AIRPORTS, 10, 30},
      {4, SB_PORTS, 30, 80},
      {5, SB_PORTS, 30, 80},
      {6, SB_PORTS, 30, 80},
      {7, SB_PORTS, 30, 80},
      {BUILDING_CITY, SB_AIRPORTS, 10, 10},
      {BUILDING_AIRPORT, SB_PORTS, 10, 10},
      {4, SB_CITIES, 30, 30},
  };
  for (const auto& c : cases) {
    for (bool raised : {false, true}) {
      for (int dominant : {2, 5}) {
        SCOPED_TRACE(testing::Message()
                     << "kind " << c.kind << ", group " << c.group
                     << (raised ? " held" : " not held") << ", sector of " << dominant);
        ResetComputerPlayer();
        PlayCountry(2);
        const uint16_t inf = Unit(0, 2, kInfantry, 21, 11);
        PlaceBuilding(0, c.kind, 1, 24, 14);
        EvaluateSectors(2);
        SectorRecord* s = SectorAt(24, 14);
        for (int g = 0; g < 5; ++g) s->friendly_buildings[g] = 0;
        if (raised) s->friendly_buildings[c.group] = 1;
        s->dominant = static_cast<uint8_t>(dominant);
        Route(inf, 12);
        const int route = RouteCellAt(GetRouteGrid(), 24, 14)->cost;
        ASSERT_GT(route, 0);
        EXPECT_EQ(BuildingTargetCost(0),
                  (raised ? c.raised : c.plain) + route + (dominant == 2 ? 0 : 10));
      }
    }
  }
}

// The hex an attack is made from: a neighbour of the enemy the attacker reaches within its
// movement points times the factor, free of troops unless it is the attacker's own; the
// cheapest, a later neighbour replacing an earlier one of the same cost.
TEST_F(PlannerChoicesTest, TheAttackHexIsTheCheapestFreeNeighbourTheLastOnTies) {
  const struct {
    const char* what;
    int ax, ay;   // the attacker (a tank of 5 points)
    int blocked;  // how many of the cheapest neighbours other troops of its own hold
    int factor;
    bool found;
  } cases[] = {
      {"three hexes away", 20, 6, 0, 1, true},
      {"the cheapest two taken", 20, 6, 2, 1, true},
      {"next to it: its own hex", 22, 6, 0, 1, true},
      {"eight hexes away, one turn", 15, 6, 0, 1, false},
      {"eight hexes away, two turns", 15, 6, 0, 2, true},
      {"eight hexes away, factor 0 is one turn", 15, 6, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResetComputerPlayer();
    PlayCountry(2);
    Troop::ClearAll();
    MapHex::ClearAll();
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) SetTerrain(x, y, rules_test::kPlain);
    }
    SeeAll(0x1F);
    const uint16_t tank = Unit(0, 2, kTank, c.ax, c.ay);
    const uint16_t foe = Unit(1, 1, kInfantry, 23, 6);
    EvaluateSectors(2);
    Route(tank, 5 * (c.factor == 0 ? 1 : c.factor));
    const int budget = 5 * (c.factor == 0 ? 1 : c.factor);
    // The neighbours by cost; the cheapest `blocked` of them get a troop of the computer's own.
    int nx[6];
    int ny[6];
    int cost[6];
    for (int d = 0; d < 6; ++d) {
      HexNeighbour(23, 6, d, &nx[d], &ny[d]);
      cost[d] = RouteCellAt(GetRouteGrid(), nx[d], ny[d])->cost;
    }
    bool taken[6] = {};
    for (int b = 0; b < c.blocked; ++b) {
      int cheapest = -1;
      for (int d = 0; d < 6; ++d) {
        if (!taken[d] && cost[d] != 0 && (cheapest < 0 || cost[d] < cost[cheapest])) cheapest = d;
      }
      taken[cheapest] = true;
      Unit(2 + b, 2, kInfantry, nx[cheapest], ny[cheapest]);
    }
    int want = -1;
    for (int d = 0; d < 6; ++d) {
      if (cost[d] == ROUTE_COST_UNREACHED || taken[d] || cost[d] > budget) continue;
      if (want < 0 || cost[d] <= cost[want]) want = d;
    }
    Route(tank, budget);
    int x = 0;
    int y = 0;
    int kills = 0;
    int losses = 0;
    const int k = ChooseAttackHex(tank, foe, &x, &y, &kills, &losses, c.factor);
    EXPECT_EQ(k > 0, c.found);
    EXPECT_EQ(want >= 0, c.found);
    if (c.found && want >= 0) {
      EXPECT_EQ(x, nx[want]);
      EXPECT_EQ(y, ny[want]);
      EXPECT_EQ(kills, k);
      EXPECT_LE(k, 10);
      MapHex hex;
      hex.Attach(y * 48 + x);
      EXPECT_TRUE(hex.GetTroop() == TROOP_NONE || hex.GetTroop() == tank);
    }
  }
}

// Ranged fire goes first to the enemy the fewest guns can reach, the first in troop order when
// as many reach each; each gun fires once.
TEST_F(PlannerChoicesTest, RangedFireGoesFirstToTheEnemyFewestGunsReach) {
  const struct {
    const char* what;
    bool first_is_left;    // the enemy on the left has the lower troop index
    bool second_gun_left;  // a second gun reaches the enemy on the left too
    bool left_first;       // the left enemy is fired on first
  } cases[] = {
      {"one gun each, the left one first in order", true, false, true},
      {"one gun each, the right one first in order", false, false, false},
      {"two guns reach the left one", true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResetComputerPlayer();
    PlayCountry(2);
    Troop::ClearAll();
    MapHex::ClearAll();
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) SetTerrain(x, y, rules_test::kPlain);
    }
    SeeAll(0x1F);
    MakeWeapon(30, 2, 5, 3);
    SetArm(30, 0, 0, {{0, 0, 60, 0, 0}, 3, 10, 1});
    Unit(0, 2, 30, 10, 9);
    Unit(1, 2, 30, 26, 9);
    if (c.second_gun_left) Unit(2, 2, 30, 9, 13);
    const uint16_t left = Unit(c.first_is_left ? 10 : 11, 1, kInfantry, 10, 11);
    const uint16_t right = Unit(c.first_is_left ? 11 : 10, 1, kInfantry, 26, 11);
    EvaluateSectors(2);
    const int n = PlanAttacks();
    ASSERT_GE(n, 2);
    EXPECT_EQ(Queued(0).target_troop, c.left_first ? left : right);
    EXPECT_EQ(Queued(1).target_troop, c.left_first ? right : left);
  }
}

// Two guns that reach only the same enemy and forecast the same kills: the first in troop
// order fires first.
TEST_F(PlannerChoicesTest, OfTwoGunsAlikeTheFirstFiresFirst) {
  for (bool left_first : {true, false}) {
    SCOPED_TRACE(left_first ? "the left gun first in order" : "the right gun first in order");
    ResetComputerPlayer();
    PlayCountry(2);
    Troop::ClearAll();
    MapHex::ClearAll();
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) SetTerrain(x, y, rules_test::kPlain);
    }
    SeeAll(0x1F);
    MakeWeapon(30, 2, 5, 3);
    SetArm(30, 0, 0, {{0, 0, 60, 0, 0}, 3, 10, 1});
    const uint16_t left = Unit(left_first ? 0 : 1, 2, 30, 18, 12);
    const uint16_t right = Unit(left_first ? 1 : 0, 2, 30, 22, 12);
    Unit(10, 1, kInfantry, 20, 12);
    EvaluateSectors(2);
    ASSERT_GE(PlanAttacks(), 1);
    EXPECT_EQ(Queued(0).troop, left_first ? left : right);
  }
}

// Aircraft, and helicopters when asked, at 40 % fuel or less keep to hexes they can fly home
// from (when they reach one); at 41 % they fly free, and ground troops never check.
TEST_F(PlannerChoicesTest, TheFuelCheckStartsAtFortyPercent) {
  MakeWeapon(22, 1, 3, 6, 3, 100);  // a helicopter
  const struct {
    int weapon, fuel;
    bool helicopters_too;
    int kind;
  } cases[] = {
      {kFighter, 40, false, 1}, {kFighter, 41, false, 0}, {kFighter, 40, true, 1},
      {kFighter, 0, false, 0},  {22, 40, true, 2},        {22, 41, true, 0},
      {22, 40, false, 0},       {kTank, 10, true, 0},
  };
  PlaceBuilding(0, BUILDING_AIRPORT, 2, 14, 9);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "weapon " << c.weapon << ", fuel " << c.fuel
                                    << (c.helicopters_too ? ", helicopters too" : ""));
    ResetComputerPlayer();
    PlayCountry(2);
    Troop::ClearAll();
    const uint16_t t = Unit(0, 2, c.weapon, 11, 9);
    Row(t).SetFuel(c.fuel);
    Route(t, 10);
    SetFuelCheckFor(t, c.helicopters_too);
    EXPECT_EQ(GetAiPlannerState().fuel_check_kind, c.kind);
  }
}

// A thirsty fighter whose airport lies a whole turn away (ten points, its base move) and no
// carrier in reach flies half its moves towards the airport; a carrier it can land on, nearer
// in turns, is its destination instead.
TEST_F(PlannerChoicesTest, AThirstyFighterSeeksItsAirportOrANearerCarrier) {
  MakeWeapon(23, 3, 12, 4);  // an aircraft carrier
  SetWeaponByte(23, WeaponRecord::kCaptureFlags, 0x02);
  SetWeaponByte(23, WeaponRecord::kCapacity, 4);
  SetWeaponByte(kFighter, WeaponRecord::kBoardingFlags, 0x01);
  // The airport: the first hex of the fighter's row ten hexes away.
  int ax = 21;
  while (HexDistance(20, 20, ax, 20) < 10) ++ax;
  ASSERT_EQ(HexDistance(20, 20, ax, 20), 10u);
  for (bool carrier : {false, true}) {
    SCOPED_TRACE(carrier ? "a carrier four hexes away" : "no carrier");
    ResetComputerPlayer();
    PlayCountry(2);
    Troop::ClearAll();
    MapHex::ClearAll();
    Building::ClearAll();
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) SetTerrain(x, y, rules_test::kPlain);
    }
    SeeAll(0x1F);
    PlaceBuilding(0, BUILDING_AIRPORT, 2, ax, 20);
    const uint16_t f = Unit(0, 2, kFighter, 20, 20);
    Row(f).SetFuel(25);
    if (carrier) {
      Unit(1, 2, 23, 20, 24);  // on a hex the fighter may enter
    }
    EvaluateSectors(2);
    ASSERT_EQ(SeekSupplyOrCarrier(), 1);
    const AiOrder& o = Queued(0);
    EXPECT_EQ(o.troop, f);
    EXPECT_EQ(o.command, ORDER_MOVE);
    if (carrier) {
      EXPECT_EQ(o.destination_x, 20);
      EXPECT_EQ(o.destination_y, 24);
    } else {
      EXPECT_LE(HexDistance(20, 20, o.destination_x, o.destination_y), 5u);
      EXPECT_LT(HexDistance(ax, 20, o.destination_x, o.destination_y), 10u)
          << int{o.destination_x} << "," << int{o.destination_y};
    }
  }
}

// A loaded transport aircraft flies to the cheapest free airport of the nearest sector at the
// front (or in support) that has one; with no such sector, to an airport of its own sector.
TEST_F(PlannerChoicesTest, ALoadedAirlifterFliesToTheNearestFrontAirport) {
  const struct {
    bool front;  // sector (3, 3) is a front with an airport
    int dx, dy;  // where it goes
  } cases[] = {{false, 16, 24}, {true, 24, 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.front ? "a front with an airport" : "no front");
    ResetComputerPlayer();
    PlayCountry(2);
    Troop::ClearAll();
    Building::ClearAll();
    MapHex::ClearAll();
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) SetTerrain(x, y, rules_test::kPlain);
    }
    SeeAll(0x1F);
    // Its own sector (2, 3) has an airport in its far corner; the sectors to its right (the
    // front, when there is one) and below have nearer ones just beyond its edges.
    PlaceBuilding(0, BUILDING_AIRPORT, 2, 16, 24);
    PlaceBuilding(1, BUILDING_AIRPORT, 2, 22, 32);  // sector (2, 4)
    PlaceBuilding(2, BUILDING_AIRPORT, 2, 24, 30);  // sector (3, 3)
    PlaceBuilding(3, BUILDING_AIRPORT, 2, 26, 25);  // sector (3, 3), farther
    const uint16_t air = Unit(0, 2, kAirlifter, 22, 30);
    const uint16_t rider = Unit(1, 2, kInfantry, 22, 30);
    LoadUnitIntoCarrier(rider, air);
    EvaluateSectors(2);
    SectorRecord* table = GetSectorTable();
    for (int i = 0; i < kSectorRecords; ++i) table[i].front_flags = 0;
    if (c.front) table[3 + kSectorColumns * 3].front_flags = SECTOR_FRONT;
    ASSERT_EQ(PlanSeaTransport(), 1);
    EXPECT_EQ(Queued(0).troop, air);
    EXPECT_EQ(Queued(0).destination_x, c.dx);
    EXPECT_EQ(Queued(0).destination_y, c.dy);
  }
}

// Troops board the transports that stand where their cargo may get out, up to the transport's
// room: an airlifter with room for two at its own airport takes the first two infantry.
TEST_F(PlannerChoicesTest, TroopsBoardATransportUpToItsRoom) {
  PlaceBuilding(0, BUILDING_AIRPORT, 2, 14, 9);
  const uint16_t air = Unit(0, 2, kAirlifter, 14, 9);
  const uint16_t a = Unit(1, 2, kInfantry, 11, 9);
  const uint16_t b = Unit(2, 2, kInfantry, 16, 11);
  Unit(3, 2, kInfantry, 12, 7);
  EvaluateSectors(2);
  ASSERT_EQ(PlanBoarding(), 1);
  ASSERT_EQ(CountAiOrders(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Queued(i).troop, i == 0 ? a : b);
    EXPECT_EQ(Queued(i).command, ORDER_BOARD);
    EXPECT_EQ(Queued(i).target_troop, air);
    EXPECT_EQ(Queued(i).destination_x, 14);
    EXPECT_EQ(Queued(i).destination_y, 9);
  }
  // Away from an airport its cargo could not get out: nobody boards.
  ResetComputerPlayer();
  PlayCountry(2);
  MoveOnMap(air, 20, 15);
  EXPECT_EQ(PlanBoarding(), 0);
}

// A supply vehicle heads for the hex of most demand in reach: the first of a thirsty tank's
// neighbours, rows from the top, each row from the left; in its own row, its own column, or on
// the map's first column, alike.
TEST_F(PlannerChoicesTest, ASupplyVehicleHeadsForTheFirstNeighbourOfMostDemand) {
  const struct {
    int tank_x, tank_y;
    int truck_dx, truck_dy;  // where the truck stands from the first neighbour
  } cases[] = {{1, 15, 3, 0},  {20, 21, 4, 0}, {33, 6, -4, 0},
               {20, 21, 0, 4}, {9, 30, 0, -3}, {0, 15, 3, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "tank at (" << c.tank_x << ", " << c.tank_y << ")");
    ResetComputerPlayer();
    PlayCountry(2);
    Troop::ClearAll();
    // The first neighbour of the tank in rows from the top, each row from the left.
    int fx = 99;
    int fy = 99;
    for (int d = 0; d < 6; ++d) {
      int nx = 0;
      int ny = 0;
      HexNeighbour(c.tank_x, c.tank_y, d, &nx, &ny);
      if (nx < 0) continue;
      if (ny < fy || (ny == fy && nx < fx)) {
        fx = nx;
        fy = ny;
      }
    }
    const uint16_t truck = Unit(0, 2, kSupply, fx + c.truck_dx, fy + c.truck_dy);
    Row(truck).SetAmmo(0, 20);
    Row(Unit(1, 2, kTank, c.tank_x, c.tank_y)).SetFuel(10);
    EvaluateSectors(2);
    ASSERT_EQ(MoveSupplyUnits(), 1);
    EXPECT_EQ(Queued(0).troop, truck);
    EXPECT_EQ(Queued(0).destination_x, fx);
    EXPECT_EQ(Queued(0).destination_y, fy);
  }
}

// A supply point beyond this turn's move (within twice the movement points) is approached by
// its sector: the troop gets nearer the city, wherever the city lies in x and y.
TEST_F(PlannerChoicesTest, AFarSupplyPointIsApproachedThroughItsSector) {
  const struct {
    int tank_x, tank_y, city_x, city_y;
  } cases[] = {{12, 2, 20, 4}, {2, 12, 4, 20}, {30, 6, 33, 14}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "tank at (" << c.tank_x << ", " << c.tank_y << "), city at ("
                                    << c.city_x << ", " << c.city_y << ")");
    ResetComputerPlayer();
    PlayCountry(2);
    Troop::ClearAll();
    PlaceBuilding(0, BUILDING_CITY, 2, c.city_x, c.city_y);
    const unsigned far = HexDistance(c.tank_x, c.tank_y, c.city_x, c.city_y);
    ASSERT_GT(far, 5u);
    ASSERT_LE(far, 10u);
    const uint16_t tank = Unit(0, 2, kTank, c.tank_x, c.tank_y);
    Row(tank).SetFuel(10);
    EvaluateSectors(2);
    ASSERT_EQ(ReturnTroopsForSupply(40), 1);
    EXPECT_EQ(Queued(0).troop, tank);
    const int dx = Queued(0).destination_x;
    const int dy = Queued(0).destination_y;
    EXPECT_LE(HexDistance(c.tank_x, c.tank_y, dx, dy), 5u);
    EXPECT_LT(HexDistance(dx, dy, c.city_x, c.city_y), far) << "to (" << dx << ", " << dy << ")";
    PlaceBuilding(0, BUILDING_NONE, 2, c.city_x, c.city_y);
  }
}

// More supply points than the list holds: the list keeps 128, and the troops still find the
// cities among them.
TEST_F(PlannerChoicesTest, TheSupplyPointListHoldsItsLast) {
  for (int b = 0; b < 140; ++b) PlaceBuilding(b, BUILDING_CITY, 2, b % 40, 20 + b / 40);
  const uint16_t tank = Unit(0, 2, kTank, 3, 17);
  Row(tank).SetFuel(10);
  Row(tank).SetStrength(2);
  EvaluateSectors(2);
  ASSERT_EQ(AssignSupplyPoints(30), 1);
  EXPECT_EQ(Queued(0).troop, tank);
  EXPECT_GE(Queued(0).destination_y, 20);
}

// The classes that keep out of the fighting (self-propelled guns, supply vehicles, aircraft and
// helicopter carriers) do not move into a front; every other class may.
TEST_F(PlannerChoicesTest, TheClassesThatAvoidAFront) {
  const struct {
    int cls;
    bool ship;
    bool avoids;
  } cases[] = {
      {5, false, false}, {7, false, true}, {8, false, false}, {9, false, false}, {10, false, true},
      {11, true, false}, {12, true, true}, {13, true, true},  {14, true, false}, {15, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "unit class " << c.cls);
    ResetComputerPlayer();
    PlayCountry(2);
    Troop::ClearAll();
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x)
        SetTerrain(x, y, c.ship ? rules_test::kWater : rules_test::kPlain);
    }
    MakeWeapon(24, c.ship ? 3 : 2, c.cls, 5);
    const uint16_t t = Unit(0, 2, 24, 12, 20);
    EvaluateSectors(2);
    EvenSectors(1);
    Sector(0, 2).enemy_direction = 40;
    Sector(2, 2).enemy_direction = 90;
    Sector(2, 2).front_flags = SECTOR_FRONT;
    ASSERT_EQ(PlanByUnitClass(t, 0), 1);
    EXPECT_TRUE(InSector(Queued(0), c.avoids ? 0 : 2, 2))
        << "to (" << int{Queued(0).destination_x} << ", " << int{Queued(0).destination_y} << ")";
  }
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) SetTerrain(x, y, rules_test::kPlain);
  }
}

// An empty building row costs 999 whatever position it still holds.
TEST_F(PlannerChoicesTest, AnEmptyBuildingRowCosts999) {
  const uint16_t inf = Unit(0, 2, kInfantry, 21, 11);
  PlaceBuilding(0, BUILDING_NONE, 1, 24, 14);
  EvaluateSectors(2);
  Route(inf, 12);
  EXPECT_EQ(BuildingTargetCost(0), 999);
}

// A sector whose only free hex lies next to the troop is approached by that one step.
TEST_F(PlannerChoicesTest, ASectorOneStepAwayIsApproachedByThatStep) {
  int sx = -1;
  int sy = -1;
  for (int d = 0; d < 6 && sx < 0; ++d) {
    int nx = 0;
    int ny = 0;
    HexNeighbour(15, 12, d, &nx, &ny);
    if (nx >= 16) {
      sx = nx;
      sy = ny;
    }
  }
  ASSERT_GE(sx, 16);
  for (int y = 8; y < 16; ++y) {
    for (int x = 16; x < 24; ++x)
      SetTerrain(x, y, x == sx && y == sy ? rules_test::kPlain : rules_test::kWater);
  }
  const uint16_t t = Unit(0, 2, kTank, 15, 12);
  EvaluateSectors(2);
  EvenSectors(1);
  int x = 0;
  int y = 0;
  ASSERT_EQ(ApproachSectorHex(t, 2 + kSectorColumns * 1, &x, &y), 1);
  EXPECT_EQ(x, sx);
  EXPECT_EQ(y, sy);
  for (int y2 = 8; y2 < 16; ++y2) {
    for (int x2 = 16; x2 < 24; ++x2) SetTerrain(x2, y2, rules_test::kPlain);
  }
}

}  // namespace planner_choices_test_cases
}  // namespace ai_test
