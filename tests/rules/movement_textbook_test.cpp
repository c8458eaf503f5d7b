// The movement range against the range worked out as the rules state it: step by step on a grid
// of its own, every troop asked through the rules' own queries, the flood a plain first-in
// first-out search that queues a cell again whenever an equal or cheaper cost reaches it. The
// game's range (read from gathered rows, from grids kept between ranges, with a flood of its own)
// must give the same grid, cell for cell, on maps of every kind: terrain of mixed costs,
// buildings, water, enemies seen and unseen, allies, carriers, troops aboard and off the map,
// zones of control and a start inside one, movers that ignore them, starts away from the mover.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "model/building.h"
#include "rules/combat.h"
#include "rules/hex_distance.h"
#include "rules/hex_info.h"
#include "rules/hex_neighbour.h"
#include "rules/kept_ranges.h"
#include "rules/kept_ranges_probe.h"
#include "rules/movement.h"
#include "rules/transport.h"
#include "rules/troop_queries.h"
#include "rules_world.h"

namespace movement_textbook_test_cases {

using rules_test::ArmSpec;
using rules_test::RulesWorld;

constexpr int kTank = 1;
constexpr int kAntiAir = 2;    // attacks aircraft only
constexpr int kAirlifter = 3;  // transport aircraft
constexpr int kTrooper = 4;    // boards transport aircraft
constexpr int kGun = 5;        // reaches three hexes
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
  // The troops a range looks at: used rows on the map, not carried, not allied, seen.
  auto skipped = [&](uint16_t e, bool zones) {
    Troop r;
    r.Attach(e);
    if (r.GetWeaponId() == WEAPON_NONE || t.GetWeaponId() == WEAPON_NONE) return true;
    if (IsTroopUndeployed(e) || IsTroopUndeployed(mover)) return true;
    if (zones ? AreAllied(mover_country, r.GetCountry()) : AreAllied(r.GetCountry(), mover_country)) return true;
    if (IsTroopAboard(e)) return true;
    return IsTroopVisibleTo(e, country) == 0;
  };
  // The zones of control.
  for (int e = 0; e < kTroopCount; ++e) {
    if (skipped(static_cast<uint16_t>(e), true)) continue;
    Troop r;
    r.Attach(e);
    const int ex = r.GetPosition() & 0xFF;
    const int ey = r.GetPosition() >> 8;
    at(ex, ey).step_cost = 255;
    if (!CanAttackUnit(static_cast<uint16_t>(e), 255, 255, mover, sx, sy, 1) || t.IgnoresZoc()) continue;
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
    Troop r;
    r.Attach(e);
    const int ex = r.GetPosition() & 0xFF;
    const int ey = r.GetPosition() >> 8;
    if (ex == 255 || ey == 255) continue;
    const int d = HexDistance(ex, ey, sx, sy);
    at(ex, ey).mark = CanAttackUnit(mover, sx, sy, static_cast<uint16_t>(e), ex, ey, d) ? ROUTE_MARK_ENEMY
                                                                                        : ROUTE_MARK_NONE;
  }
  // The carriers.
  for (int c = 0; c < kTroopCount; ++c) {
    if (!CanLoadUnit(mover, static_cast<uint16_t>(c))) continue;
    Troop r;
    r.Attach(c);
    const int cx = r.GetPosition() & 0xFF;
    const int cy = r.GetPosition() >> 8;
    if (cx == 255 || cy == 255) continue;
    RouteCell& cell = at(cx, cy);
    if (cell.mark == ROUTE_MARK_REACH || cell.mark == ROUTE_MARK_ZOC) cell.mark = ROUTE_MARK_CARRIER;
  }
  return g;
}

// The first cell in which two grids differ, for the message; empty when they are the same.
std::string FirstDifference(const Grid& game, const Grid& book) {
  for (int i = 0; i < kRouteGridCells; ++i) {
    if (std::memcmp(&game[i], &book[i], sizeof(RouteCell)) == 0) continue;
    return "cell " + std::to_string(i % kRouteGridSide) + "," + std::to_string(i / kRouteGridSide) + ": step " +
           std::to_string(game[i].step_cost) + "/" + std::to_string(book[i].step_cost) + ", mark " +
           std::to_string(game[i].mark) + "/" + std::to_string(book[i].mark) + ", cost " +
           std::to_string(game[i].cost) + "/" + std::to_string(book[i].cost) + " (game/rules)";
  }
  return "";
}

class MovementTextbookTest : public RulesWorld {
 protected:
  void SetUp() override {
    RulesWorld::SetUp();
    MakeWeapon(kTank, CATEGORY_GROUND, 5, 5);
    SetArm(kTank, 0, 0, ArmSpec{{0, 10, 20, 10, 0}, 1, 9, 12});
    MakeWeapon(kAntiAir, CATEGORY_GROUND, 6, 3);
    SetArm(kAntiAir, 0, 0, ArmSpec{{30, 20, 0, 0, 0}, 1, 9, 17});
    MakeWeapon(kAirlifter, CATEGORY_AIRCRAFT, 2, 8);
    SetWeaponByte(kAirlifter, WeaponRecord::kCaptureFlags, 0x02);
    SetWeaponByte(kAirlifter, WeaponRecord::kCapacity, 4);
    MakeWeapon(kTrooper, CATEGORY_GROUND, 9, 5);
    SetWeaponByte(kTrooper, WeaponRecord::kBoardingFlags, 0x10);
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
      SetWeaponByte(w, WeaponRecord::kMoveCost + 21, Below(3));       // cities
    }
    constexpr int kKinds[] = {BUILDING_HEADQUARTERS, BUILDING_CITY, BUILDING_PORT, 9};
    for (int b = 0; b < 8; ++b) PlaceBuilding(b, kKinds[Below(4)], 1 + Below(4), Below(40), Below(40));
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
          << "world " << world << ", troop " << mover << " from " << x << "," << y << " with " << r.move_points;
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
            << "world " << world << ", troop " << mover << " from " << x << "," << y << " with " << points;
      }
    }
  }
}

}  // namespace movement_textbook_test_cases
