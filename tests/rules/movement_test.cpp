#include "rules/movement.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <queue>
#include <string>
#include <vector>

#include "core/debug_flags.h"
#include "map/hex_marks.h"
#include "model/building.h"
#include "rules/combat.h"
#include "rules/hex_distance.h"
#include "rules/hex_info.h"
#include "rules/hex_neighbour.h"
#include "rules/kept_ranges.h"
#include "rules/movement_probe.h"
#include "rules/transport.h"
#include "rules/troop_queries.h"
#include "rules_world.h"

namespace movement_test_cases {

using rules_test::ArmSpec;
using rules_test::RulesWorld;

constexpr int kTank = 1;
constexpr int kAntiAir = 2;    // attacks aircraft only
constexpr int kAirlifter = 3;  // transport aircraft
constexpr int kTrooper = 4;    // boards transport aircraft

class MovementTest : public RulesWorld {
 protected:
  void SetUp() override {
    RulesWorld::SetUp();
    MakeWeapon(kTank, CATEGORY_GROUND, 5, 5);
    SetArm(kTank, 0, 0, ArmSpec{{0, 0, 20, 0, 0}, 1, 9, 12});
    MakeWeapon(kAntiAir, CATEGORY_GROUND, 6, 3);
    SetArm(kAntiAir, 0, 0, ArmSpec{{30, 0, 0, 0, 0}, 1, 9, 17});
    MakeWeapon(kAirlifter, CATEGORY_AIRCRAFT, 2, 8);
    SetWeaponByte(kAirlifter, WeaponRecord::kCaptureFlags, 0x02);
    SetWeaponByte(kAirlifter, WeaponRecord::kCapacity, 4);
    MakeWeapon(kTrooper, CATEGORY_GROUND, 9, 5);
    SetWeaponByte(kTrooper, WeaponRecord::kBoardingFlags, 0x10);
    SeeAll(0x1F);
  }
  static RouteCell& Cell(int x, int y) { return *RouteCellAt(GetRouteGrid(), x, y); }
  static void Neighbour(int x, int y, int d, int* nx, int* ny) { HexNeighbour(x, y, d, nx, ny); }
  // Every playable hex becomes water except the chain of hexes from (x, y) in direction 3.
  static std::vector<std::pair<int, int>> Corridor(int x, int y, int length) {
    for (int yy = 0; yy < 40; ++yy) {
      for (int xx = 0; xx < 40; ++xx) SetTerrain(xx, yy, rules_test::kWater);
    }
    std::vector<std::pair<int, int>> cells{{x, y}};
    SetTerrain(x, y, rules_test::kPlain);
    for (int i = 1; i < length; ++i) {
      Neighbour(x, y, 3, &x, &y);
      SetTerrain(x, y, rules_test::kPlain);
      cells.push_back({x, y});
    }
    return cells;
  }
};

TEST_F(MovementTest, RouteGridsLiveWithTheGameBlocks) {
  EXPECT_NE(GetRouteGridArea(), nullptr);
  EXPECT_NE(GetRouteQueueArea(), nullptr);
  EXPECT_EQ(GetRouteRequest()->grid, GetRouteGridArea());
}

TEST_F(MovementTest, NoMovePointsReachOnlyTheStartHex) {
  const uint16_t t = Place(0, 1, kTank, 10, 10);
  ComputeMoveRangeFrom(10, 10, t, 0);
  int reached = 0;
  for (int i = 0; i < kRouteGridCells; ++i) reached += GetRouteGrid()[i].mark == ROUTE_MARK_REACH;
  EXPECT_EQ(reached, 1);
  EXPECT_EQ(Cell(10, 10).mark, ROUTE_MARK_REACH);
  EXPECT_EQ(Cell(10, 10).cost, 0);
  EXPECT_EQ(Cell(10, 10).step_cost, 0);  // costs are not kept
}

TEST_F(MovementTest, FloodCostsAreTheCheapestOnAMapOfMixedCosts) {
  // Terrain 3 costs 3, terrain 4 costs 2, terrains 1 and 5 cost 1; compare with a plain
  // shortest-path search.
  SetWeaponByte(kTank, WeaponRecord::kMoveCost + 2, 3);
  SetWeaponByte(kTank, WeaponRecord::kMoveCost + 3, 2);
  constexpr int kTerrains[4] = {1, 3, 4, 5};
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) SetTerrain(x, y, kTerrains[(x * 7 + y * 13) % 4]);
  }
  const uint16_t t = Place(0, 1, kTank, 20, 20);
  ComputeMoveRangeFrom(20, 20, t, 255);
  std::vector<int> best(48 * 48, 1 << 20);
  using Item = std::pair<int, int>;
  std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
  best[20 * 48 + 20] = 0;
  open.push({0, 20 * 48 + 20});
  const int cost_of[6] = {0, 1, 0, 3, 2, 1};
  while (!open.empty()) {
    auto [c, i] = open.top();
    open.pop();
    if (c > best[i]) continue;
    for (int d = 0; d < 6; ++d) {
      int nx = 0;
      int ny = 0;
      HexNeighbour(i % 48, i / 48, d, &nx, &ny);
      if (nx < 0 || nx >= 40 || ny >= 40) continue;
      MapHex hex;
      hex.Attach(ny * 48 + nx);
      const int nc = c + cost_of[hex.GetTerrain()];
      if (nc < best[ny * 48 + nx]) {
        best[ny * 48 + nx] = nc;
        open.push({nc, ny * 48 + nx});
      }
    }
  }
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 48; ++x) {
      const int expect = (x < 40 && y < 40 && best[y * 48 + x] <= 255) ? best[y * 48 + x] : 0xFFFF;
      ASSERT_EQ(Cell(x, y).cost, expect) << x << "," << y;
      ASSERT_EQ(Cell(x, y).mark, expect == 0xFFFF ? ROUTE_MARK_NONE : ROUTE_MARK_REACH);
    }
  }
}

TEST_F(MovementTest, VisibleEnemiesBlockHiddenOnesDoNot) {
  const uint16_t t = Place(0, 1, kTank, 10, 10);
  Place(1, 2, kTank, 12, 12);
  Place(2, 2, kTank, 30, 30);
  MapHex hex;
  hex.Attach(30 * 48 + 30);
  hex.RemoveSightBits(0x01);  // country 1 does not see this one
  ComputeMoveRangeFrom(10, 10, t, 40);
  EXPECT_EQ(Cell(12, 12).cost, ROUTE_COST_UNREACHED);
  EXPECT_EQ(Cell(30, 30).cost, HexDistance(10, 10, 30, 30));
  // No zone of control around the hidden enemy: its neighbours are reached and expanded.
  for (int d = 0; d < 6; ++d) {
    int nx = 0;
    int ny = 0;
    HexNeighbour(30, 30, d, &nx, &ny);
    EXPECT_EQ(Cell(nx, ny).mark, ROUTE_MARK_REACH);
  }
  // The visible enemy next door is a target; a stealth bit hides it like fog.
  EXPECT_EQ(Cell(12, 12).mark, ROUTE_MARK_NONE);  // two hexes away, range 1
}

TEST_F(MovementTest, ZoneOfControlEndsAMoveButNoRoutePassesThrough) {
  const auto c = Corridor(10, 10, 9);
  const uint16_t t = Place(0, 1, kTank, 10, 10);
  // The enemy stands off the corridor, next to its fifth hex.
  int ex = 0;
  int ey = 0;
  Neighbour(c[4].first, c[4].second, 1, &ex, &ey);
  Place(1, 2, kTank, ex, ey);
  ComputeMoveRangeFrom(10, 10, t, 20);
  size_t first_zoc = c.size();
  for (size_t i = 0; i < c.size(); ++i) {
    if (HexDistance(ex, ey, c[i].first, c[i].second) == 1) {
      first_zoc = i;
      break;
    }
  }
  ASSERT_LT(first_zoc, c.size());
  EXPECT_EQ(Cell(c[first_zoc].first, c[first_zoc].second).mark, ROUTE_MARK_ZOC);
  EXPECT_EQ(Cell(c[first_zoc].first, c[first_zoc].second).cost, first_zoc);
  for (size_t i = first_zoc + 1; i < c.size(); ++i) {
    EXPECT_EQ(Cell(c[i].first, c[i].second).cost, ROUTE_COST_UNREACHED) << "corridor hex " << i;
  }
  // The enemy is attackable from nowhere reached here: a tank of range 1, four hexes away.
  EXPECT_EQ(Cell(ex, ey).mark, ROUTE_MARK_NONE);
}

TEST_F(MovementTest, TroopStartingInAZoneOfControlCanLeaveIt) {
  const auto c = Corridor(10, 10, 6);
  const uint16_t t = Place(0, 1, kTank, 10, 10);
  int ex = 0;
  int ey = 0;
  Neighbour(10, 10, 0, &ex, &ey);  // behind the start hex
  Place(1, 2, kTank, ex, ey);
  ComputeMoveRangeFrom(10, 10, t, 20);
  EXPECT_EQ(Cell(10, 10).mark, ROUTE_MARK_REACH);
  EXPECT_EQ(Cell(c[3].first, c[3].second).cost, 3);
  // Adjacent and attackable: the enemy is a target.
  EXPECT_EQ(Cell(ex, ey).mark, ROUTE_MARK_ENEMY);
}

TEST_F(MovementTest, NoZoneWhenTheMoverIgnoresItOrTheEnemyCannotAttackIt) {
  const uint16_t t = Place(0, 1, kTank, 10, 10);
  Place(1, 2, kTank, 14, 14);
  Place(2, 2, kAntiAir, 20, 12);  // cannot hurt a tank
  ComputeMoveRangeFrom(10, 10, t, 30);
  int zoc = 0;
  for (int i = 0; i < kRouteGridCells; ++i) zoc += GetRouteGrid()[i].mark == ROUTE_MARK_ZOC;
  EXPECT_EQ(zoc, 6);  // around the tank only
  // A skill that ignores zones of control: no mark 2 anywhere.
  MakeSkill(40, 1 << CATEGORY_GROUND, 50, 255, SKILL_ONE_TURN);
  Troop mover;
  mover.Attach(t);
  mover.SetSkillEffect(0, 40);
  ComputeMoveRangeFrom(10, 10, t, 30);
  zoc = 0;
  for (int i = 0; i < kRouteGridCells; ++i) zoc += GetRouteGrid()[i].mark == ROUTE_MARK_ZOC;
  EXPECT_EQ(zoc, 0);
}

TEST_F(MovementTest, CarriersAreMarkedOnlyWhereTheMoverGets) {
  const uint16_t t = Place(0, 1, kTrooper, 10, 10);
  Place(1, 1, kAirlifter, 12, 11);  // within reach
  Place(2, 1, kAirlifter, 35, 35);  // far away
  Place(3, 2, kTank, 30, 10);
  int zx = 0;
  int zy = 0;
  Neighbour(30, 10, 3, &zx, &zy);
  Place(4, 1, kAirlifter, zx, zy);  // in the enemy's zone of control, beyond reach
  ComputeMoveRangeFrom(10, 10, t, 5);
  EXPECT_EQ(Cell(12, 11).mark, ROUTE_MARK_CARRIER);
  EXPECT_EQ(Cell(35, 35).mark, ROUTE_MARK_NONE);
  EXPECT_EQ(Cell(zx, zy).mark, ROUTE_MARK_NONE);
  EXPECT_EQ(Cell(10, 10).mark, ROUTE_MARK_REACH);  // a troop never boards itself
  ComputeMoveRangeFrom(10, 10, t, 40);
  EXPECT_EQ(Cell(zx, zy).mark, ROUTE_MARK_CARRIER);
}

TEST_F(MovementTest, StepCostsFollowTerrainAndBuildingClassesOnThePlayableMap) {
  // Headquarters (class 21) cost 2, cities (22) 3, ports (25, and every kind past the airport)
  // have no entry; water has none for a tank.
  SetWeaponByte(kTank, WeaponRecord::kMoveCost + 20, 2);
  SetWeaponByte(kTank, WeaponRecord::kMoveCost + 21, 3);
  SetWeaponByte(kTank, WeaponRecord::kMoveCost + 24, 0);
  PlaceBuilding(0, BUILDING_HEADQUARTERS, 1, 5, 5);
  PlaceBuilding(1, BUILDING_CITY, 2, 6, 5);
  PlaceBuilding(2, BUILDING_PORT, 2, 7, 5);
  PlaceBuilding(3, 9, 2, 8, 5);
  SetTerrain(9, 5, rules_test::kWater);
  // A hex off the playable map keeps no cost whatever it holds.
  MapHex hex;
  hex.Attach(5 * 48 + 44);
  hex.SetTerrain(rules_test::kPlain);
  const uint16_t t = Place(0, 1, kTank, 20, 20);
  RouteRequest* request = GetRouteRequest();
  request->troop = t;
  request->start_x = 20;
  request->start_y = 20;
  SetStepCosts();
  const struct {
    int x, y, step;
  } cases[] = {{5, 5, 2},   {6, 5, 3},    {7, 5, 255},  {8, 5, 255},  {9, 5, 255},  {10, 5, 1},
               {39, 39, 1}, {44, 5, 255}, {40, 0, 255}, {0, 47, 255}, {20, 20, 255}};
  for (const auto& c : cases) {
    EXPECT_EQ(Cell(c.x, c.y).step_cost, c.step) << c.x << "," << c.y;
    EXPECT_EQ(Cell(c.x, c.y).mark, ROUTE_MARK_NONE) << c.x << "," << c.y;
    const int cost = c.x == 20 && c.y == 20 ? 0 : ROUTE_COST_UNREACHED;
    EXPECT_EQ(Cell(c.x, c.y).cost, cost) << c.x << "," << c.y;
  }
}

TEST_F(MovementTest, CheapestNeighbourPrefersTheHigherDirectionOnATie) {
  const uint16_t t = Place(0, 1, kTank, 20, 20);
  ComputeMoveRangeFrom(20, 20, t, 0);
  int x1 = 0, y1 = 0, x4 = 0, y4 = 0;
  HexNeighbour(25, 25, 1, &x1, &y1);
  HexNeighbour(25, 25, 4, &x4, &y4);
  Cell(x1, y1).cost = 3;
  Cell(x4, y4).cost = 3;
  int dx = 9;
  int dy = 9;
  PickCheapestNeighbour(25, 25, &dx, &dy);
  EXPECT_EQ(dx, x4 - 25);
  EXPECT_EQ(dy, y4 - 25);
  Cell(x1, y1).cost = 2;
  PickCheapestNeighbour(25, 25, &dx, &dy);
  EXPECT_EQ(dx, x1 - 25);
  EXPECT_EQ(dy, y1 - 25);
  // Zones of control and targets are no way back unless they are the start.
  Cell(x1, y1).mark = ROUTE_MARK_ZOC;
  PickCheapestNeighbour(25, 25, &dx, &dy);
  EXPECT_EQ(dx, x4 - 25);
  // No neighbour qualifies: the outputs stay.
  dx = 7;
  dy = 7;
  PickCheapestNeighbour(2, 30, &dx, &dy);
  EXPECT_EQ(dx, 7);
  EXPECT_EQ(dy, 7);
}

TEST_F(MovementTest, TraceRouteLeadsFromTheStartToTheTarget) {
  const uint16_t t = Place(0, 1, kTank, 5, 5);
  ComputeMoveRangeFrom(5, 5, t, 20);
  RouteStep steps[MAX_ROUTE_STEPS + 1];
  const int n = TraceRoute(steps, 14, 9);
  EXPECT_EQ(n, Cell(14, 9).cost);
  EXPECT_EQ(steps[n].dx, 0);
  EXPECT_EQ(steps[n].dy, 0);
  int x = 5;
  int y = 5;
  for (int i = 0; i < n; ++i) {
    const int px = x;
    const int py = y;
    x += steps[i].dx;
    y += steps[i].dy;
    ASSERT_EQ(HexDistance(px, py, x, y), 1) << "step " << i;
  }
  EXPECT_EQ(x, 14);
  EXPECT_EQ(y, 9);
  // The start hex and places off the map give no route.
  EXPECT_EQ(TraceRoute(steps, 5, 5), 0);
  EXPECT_EQ(steps[0].dx, 0);
  EXPECT_EQ(steps[0].dy, 0);
  EXPECT_EQ(TraceRoute(steps, 40, 3), 0);
}

TEST_F(MovementTest, TraceRouteNeverExceedsTheStepLimit) {
  // Two hexes that each point at the other and no start hex: the walk is cut at the limit.
  RouteCell* grid = GetRouteGrid();
  for (int i = 0; i < kRouteGridCells; ++i) grid[i] = {0, 0, ROUTE_COST_UNREACHED};
  int nx = 0;
  int ny = 0;
  HexNeighbour(20, 20, 3, &nx, &ny);
  Cell(20, 20).cost = 5;
  Cell(nx, ny).cost = 5;
  std::vector<RouteStep> steps(MAX_ROUTE_STEPS + 1);
  EXPECT_EQ(TraceRoute(steps.data(), 20, 20), MAX_ROUTE_STEPS);
  EXPECT_EQ(steps[MAX_ROUTE_STEPS].dx, 0);
  EXPECT_EQ(steps[MAX_ROUTE_STEPS].dy, 0);
}

TEST_F(MovementTest, AShownRangeMarksTheReachedHexesUnlessNoShow) {
  const uint16_t t = Place(0, 1, kTank, 10, 10);
  auto reach = [] {
    MapHex hex;
    hex.AttachPos(12 | (10 << 8));
    return hex.HasReachMark() != 0;
  };
  ComputeMoveRange(t, 10, 10, 1);
  EXPECT_FALSE(reach());
  EXPECT_EQ(Cell(10, 10).mark, ROUTE_MARK_REACH);
  EXPECT_EQ(GetRouteRequest()->move_points, 5);
  ComputeMoveRange(t, 10, 10, 0);
  EXPECT_TRUE(reach());
  ClearHexMarks(0);
  // The watch-computer setting shows the computer's ranges too.
  DebugFlags::SetWatchAi(1);
  ComputeMoveRange(t, 10, 10, 1);
  DebugFlags::SetWatchAi(0);
  EXPECT_TRUE(reach());
}

TEST_F(MovementTest, TargetMarksTouchOnlyEnemyCells) {
  const uint16_t t = Place(0, 1, kTank, 10, 10);
  ComputeMoveRangeFrom(10, 10, t, 3);
  int nx = 0;
  int ny = 0;
  HexNeighbour(10, 10, 2, &nx, &ny);
  Place(1, 2, kTank, nx, ny);
  const uint16_t reached_before = Cell(12, 10).cost;
  ComputeTargetMarks(t, 10, 10, 0);
  EXPECT_EQ(Cell(nx, ny).mark, ROUTE_MARK_ENEMY);
  EXPECT_EQ(Cell(12, 10).cost, reached_before);
  EXPECT_EQ(GetRouteRequest()->marks_only, 1);
}

// The movement range against the range worked out as the rules state it: step by step on a grid
// of its own, every troop asked through the rules' own queries, the flood a plain first-in
// first-out search that queues a cell again whenever an equal or cheaper cost reaches it. The
// game's range (read from gathered rows, from grids kept between ranges, with a flood of its own)
// must give the same grid, cell for cell, on maps of every kind: terrain of mixed costs,
// buildings, water, enemies seen and unseen, allies, carriers, troops aboard and off the map,
// zones of control and a start inside one, movers that ignore them, starts away from the mover.
constexpr int kGun = 5;  // reaches three hexes
constexpr int kFighter = 6;
constexpr int kShip = 7;
constexpr int kWeapons = 7;
constexpr int kZocSkill = 40;  // a one-turn skill that lets a ground troop ignore zones of control

using Grid = std::vector<RouteCell>;

// The range as the rules state it, for the mover from (sx, sy) with the points, enemies judged
// seen or unseen by the country.
Grid TextbookRange(uint16_t mover, int sx, int sy, int points, int country) {
  Grid g(kRouteGridCells);
  auto at = [&g](int x, int y) -> RouteCell& { return g[y * kRouteGridSide + x]; };
  // The step costs.
  for (int y = 0; y < kRouteGridSide; ++y) {
    for (int x = 0; x < kRouteGridSide; ++x) {
      const int step = GetTroopStepCost(mover, x, y);
      at(x, y) = RouteCell{static_cast<uint8_t>(step == 0 ? 255 : step), ROUTE_MARK_NONE, 0xFFFF};
    }
  }
  at(sx, sy).step_cost = 255;
  at(sx, sy).cost = 0;
  Troop t;
  t.Attach(mover);
  const int mover_country = t.GetCountry();
  // A troop's hex as its row holds it (255, 255 off the map).
  auto place_of = [](int troop, int* x, int* y) {
    Troop r;
    r.Attach(troop);
    *x = r.GetPosition() & 0xFF;
    *y = r.GetPosition() >> 8;
  };
  // The troops a range looks at: used rows on the map, not carried, not allied, seen.
  auto skipped = [&](uint16_t e, bool zones) {
    Troop r;
    r.Attach(e);
    if (r.GetWeaponId() == WEAPON_NONE || t.GetWeaponId() == WEAPON_NONE) return true;
    if (IsTroopUndeployed(e) || IsTroopUndeployed(mover)) return true;
    if (zones ? AreAllied(mover_country, r.GetCountry()) : AreAllied(r.GetCountry(), mover_country))
      return true;
    if (IsTroopAboard(e)) return true;
    return IsTroopVisibleTo(e, country) == 0;
  };
  // The zones of control.
  for (int e = 0; e < kTroopCount; ++e) {
    if (skipped(static_cast<uint16_t>(e), true)) continue;
    int ex = 0;
    int ey = 0;
    place_of(e, &ex, &ey);
    at(ex, ey).step_cost = 255;
    if (!CanAttackUnit(static_cast<uint16_t>(e), 255, 255, mover, sx, sy, 1) || t.IgnoresZoc())
      continue;
    for (int d = 0; d < 6; ++d) {
      int nx = 0;
      int ny = 0;
      HexNeighbour(ex, ey, d, &nx, &ny);
      if (nx >= 0) at(nx, ny).mark = ROUTE_MARK_ZOC;
    }
  }
  // The flood.
  std::deque<int> waiting{sy * kRouteGridSide + sx};
  while (!waiting.empty()) {
    const int here = waiting.front();
    waiting.pop_front();
    for (int d = 0; d < 6; ++d) {
      int nx = 0;
      int ny = 0;
      HexNeighbour(here % kRouteGridSide, here / kRouteGridSide, d, &nx, &ny);
      if (nx < 0) continue;
      RouteCell& n = at(nx, ny);
      if (n.step_cost == 255) continue;
      const int cost = g[here].cost + n.step_cost;
      if (cost > points || cost > n.cost) continue;
      n.cost = static_cast<uint16_t>(cost);
      if (n.mark == ROUTE_MARK_NONE) {
        waiting.push_back(ny * kRouteGridSide + nx);
        n.mark = ROUTE_MARK_REACH;
      }
    }
    g[here].mark = ROUTE_MARK_NONE;
  }
  // The marks kept, the costs of the steps forgotten.
  for (RouteCell& c : g) {
    if (c.cost == 0xFFFF) {
      c.mark = ROUTE_MARK_NONE;
    } else if (c.mark != ROUTE_MARK_ZOC && c.mark != ROUTE_MARK_ENEMY) {
      c.mark = ROUTE_MARK_REACH;
    }
    c.step_cost = 0;
  }
  // The targets.
  for (int e = 0; e < kTroopCount; ++e) {
    if (skipped(static_cast<uint16_t>(e), false)) continue;
    int ex = 0;
    int ey = 0;
    place_of(e, &ex, &ey);
    if (ex == 255 || ey == 255) continue;
    const int d = HexDistance(ex, ey, sx, sy);
    at(ex, ey).mark = CanAttackUnit(mover, sx, sy, static_cast<uint16_t>(e), ex, ey, d)
                          ? ROUTE_MARK_ENEMY
                          : ROUTE_MARK_NONE;
  }
  // The carriers.
  for (int c = 0; c < kTroopCount; ++c) {
    if (!CanLoadUnit(mover, static_cast<uint16_t>(c))) continue;
    int cx = 0;
    int cy = 0;
    place_of(c, &cx, &cy);
    if (cx == 255 || cy == 255) continue;
    RouteCell& cell = at(cx, cy);
    if (cell.mark == ROUTE_MARK_REACH || cell.mark == ROUTE_MARK_ZOC)
      cell.mark = ROUTE_MARK_CARRIER;
  }
  return g;
}

// The first cell in which two grids differ, for the message; empty when they are the same.
std::string FirstDifference(const Grid& game, const Grid& book) {
  for (int i = 0; i < kRouteGridCells; ++i) {
    if (std::memcmp(&game[i], &book[i], sizeof(RouteCell)) == 0) continue;
    return "cell " + std::to_string(i % kRouteGridSide) + "," + std::to_string(i / kRouteGridSide) +
           ": step " + std::to_string(game[i].step_cost) + "/" + std::to_string(book[i].step_cost) +
           ", mark " + std::to_string(game[i].mark) + "/" + std::to_string(book[i].mark) +
           ", cost " + std::to_string(game[i].cost) + "/" + std::to_string(book[i].cost) +
           " (game/rules)";
  }
  return "";
}

class MovementTextbookTest : public MovementTest {
 protected:
  void SetUp() override {
    MovementTest::SetUp();
    SetArm(kTank, 0, 0, ArmSpec{{0, 10, 20, 10, 0}, 1, 9, 12});
    SetArm(kAntiAir, 0, 0, ArmSpec{{30, 20, 0, 0, 0}, 1, 9, 17});
    SetArm(kTrooper, 0, 0, ArmSpec{{0, 0, 10, 0, 0}, 1, 9, 12});
    MakeWeapon(kGun, CATEGORY_GROUND, 7, 2);
    SetArm(kGun, 0, 0, ArmSpec{{0, 0, 30, 20, 0}, 3, 9, 15});
    MakeWeapon(kFighter, CATEGORY_AIRCRAFT, 0, 10);
    SetArm(kFighter, 0, 0, ArmSpec{{30, 30, 10, 0, 0}, 1, 9, 5});
    MakeWeapon(kShip, CATEGORY_SHIP, 11, 6);
    SetArm(kShip, 0, 0, ArmSpec{{10, 0, 20, 30, 10}, 2, 9, 18});
    MakeSkill(kZocSkill, 1 << CATEGORY_GROUND, 50, 255, SKILL_ONE_TURN);
  }

  uint32_t Next() {
    seed_ = seed_ * 1664525u + 1013904223u;
    return seed_ >> 8;
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }

  // A map of the world's number: terrains of five costs and water, a few buildings, up to 90
  // troops of four countries (one pair allied in some worlds), some off the map, aboard, out of
  // ammunition, hidden from a country or by stealth. Answers the troops placed.
  int MakeWorld(uint32_t world) {
    seed_ = world * 2654435761u + 12345u;
    EmptyPlainMap();
    Building::ClearAll();
    Country::InitAll();
    SetCountryByte(3, CountryRecord::kControl, 3);
    SetCountryByte(4, CountryRecord::kControl, 3);
    if (Below(2) == 0) Ally(1, 3);
    if (Below(3) == 0) Ally(2, 4);
    // Terrain classes 1 plain, 2 water, 3, 4, 5 and 13 shallows; each weapon its own costs.
    constexpr int kTerrains[] = {1, 1, 1, 2, 3, 4, 5, 13};
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) SetTerrain(x, y, kTerrains[Below(8)]);
    }
    for (int w = 1; w <= kWeapons; ++w) {
      if (w == kShip) continue;
      for (int c : {3, 4, 5}) SetWeaponByte(w, WeaponRecord::kMoveCost + c - 1, Below(4));
      SetWeaponByte(w, WeaponRecord::kMoveCost + 20, 1 + Below(3));  // headquarters
      SetWeaponByte(w, WeaponRecord::kMoveCost + 21, Below(3));      // cities
    }
    constexpr int kKinds[] = {BUILDING_HEADQUARTERS, BUILDING_CITY, BUILDING_PORT, 9};
    for (int b = 0; b < 8; ++b)
      PlaceBuilding(b, kKinds[Below(4)], 1 + Below(4), Below(40), Below(40));
    // The troops, each on a hex of its own; country 1 sees most of the map, the others part.
    SeeAll(0x1F);
    std::vector<bool> taken(kRouteGridCells, false);
    const int troops = Below(91);
    constexpr int kCountries[] = {1, 2, 2, 3, 4};
    for (int i = 0; i < troops; ++i) {
      int x = 0;
      int y = 0;
      do {
        x = Below(40);
        y = Below(40);
      } while (taken[y * kRouteGridSide + x]);
      taken[y * kRouteGridSide + x] = true;
      Place(i, kCountries[Below(5)], 1 + Below(kWeapons), x, y);
      Troop t;
      t.Attach(i);
      t.SetAmmo(0, Below(6) == 0 ? 0 : 9);
      const int fate = Below(20);
      if (fate == 0) t.AddStatus(TROOP_UNDEPLOYED);
      if (fate == 1) t.AddStatus(TROOP_ABOARD);
      if (fate == 2) t.SetPosition(POSITION_NONE);
      if (Below(8) == 0) t.SetSkillEffect(0, kZocSkill);
      MapHex hex;
      hex.Attach(y * kRouteGridSide + x);
      const int sight = Below(12);
      if (sight == 0) hex.RemoveSightBits(0x01);
      if (sight == 1) hex.RemoveSightBits(0x02);
      if (sight == 2) hex.AddSightBits(SIGHT_STEALTH);
      if (sight == 3) hex.AddSightBits(SIGHT_SUBMERGED);
    }
    return troops;
  }

  uint32_t seed_ = 1;
};

TEST_F(MovementTextbookTest, EveryRangeIsTheOneTheRulesState) {
  int ranges = 0;
  for (uint32_t world = 0; world < 60; ++world) {
    const int troops = MakeWorld(world);
    if (troops == 0) continue;
    for (int k = 0; k < 6; ++k) {
      const uint16_t mover = static_cast<uint16_t>(Below(troops));
      Troop t;
      t.Attach(mover);
      const uint16_t pos = t.GetPosition();
      // From the mover's own hex, or from another (the computer weighs moves from elsewhere).
      int x = pos == POSITION_NONE || k % 3 == 2 ? Below(40) : pos & 0xFF;
      int y = pos == POSITION_NONE || k % 3 == 2 ? Below(40) : pos >> 8;
      const int points = k == 0 ? 0 : (k == 5 ? 255 : Below(41));
      ResetRouteRequest();
      if (k == 1) {
        ComputeMoveRange(mover, x, y, 1);
      } else {
        ComputeMoveRangeFrom(x, y, mover, static_cast<int16_t>(points));
      }
      const RouteRequest& r = *GetRouteRequest();
      const Grid game(GetRouteGrid(), GetRouteGrid() + kRouteGridCells);
      const Grid book = TextbookRange(mover, x, y, r.move_points, r.country);
      ASSERT_EQ(FirstDifference(game, book), "")
          << "world " << world << ", troop " << mover << " from " << x << "," << y << " with "
          << r.move_points;
      ++ranges;
    }
  }
  EXPECT_GT(ranges, 300);
}

TEST_F(MovementTextbookTest, RangesInAThinkingStepAreTheOnesTheRulesState) {
  // The computer's ranges: the grids kept between ranges of one map, and the ranges copied.
  for (uint32_t world = 100; world < 130; ++world) {
    const int troops = MakeWorld(world);
    if (troops == 0) continue;
    ResetRouteRequest();
    const KeptRangesScope step;
    for (int k = 0; k < 16; ++k) {
      const uint16_t mover = static_cast<uint16_t>(Below(troops));
      const int x = Below(40);
      const int y = Below(40);
      const int points = Below(30);
      for (int again = 0; again < 2; ++again) {
        ComputeMoveRangeFrom(x, y, mover, static_cast<int16_t>(points));
        const Grid game(GetRouteGrid(), GetRouteGrid() + kRouteGridCells);
        const Grid book = TextbookRange(mover, x, y, points, CountryOfTroop(mover));
        ASSERT_EQ(FirstDifference(game, book), "")
            << "world " << world << ", troop " << mover << " from " << x << "," << y << " with "
            << points;
      }
    }
  }
}

}  // namespace movement_test_cases
