/*
 * Checks the lookups that turn a map hex or a troop number into the facts the rules work with: hex
 * records, the hexes within two steps, alliances, sight, step costs and armament changes. Each
 * test builds its own small scene through the fixture's helpers, then reads it back through the
 * free functions. The two-step lists are compared both with fixed examples and with a slow
 * reference walk built on HexNeighbour. Much of the checking is at the edges, where a place off
 * the grid or an unplaced troop must give the "none" values.
 */
#include "rules/hex_info.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "rules/hex_neighbour.h"
#include "rules/troop_queries.h"
#include "rules_world.h"

namespace hex_info_test_cases {

using rules_test::RulesWorld;

constexpr int kTank = 1;

// Adds one ground weapon to the base's world. Its two fives are what TroopQueries expects back as
// the unit class and the move points.
class HexInfoTest : public RulesWorld {
 protected:
  void SetUp() override {
    RulesWorld::SetUp();
    MakeWeapon(kTank, CATEGORY_GROUND, 5, 5);
  }
};

TEST_F(HexInfoTest, RecordOfAHexAndOfPlacesOffTheGrid) {
  PlaceBuilding(7, BUILDING_CITY, 2, 3, 4);
  Place(9, 2, kTank, 3, 4);
  HexInfo h{};
  GetHexInfo(3, 4, &h);
  EXPECT_EQ(h.x, 3);
  EXPECT_EQ(h.y, 4);
  EXPECT_EQ(h.terrain_class, 22);
  EXPECT_EQ(h.building_kind, BUILDING_CITY);
  EXPECT_EQ(h.owner, 2);
  EXPECT_EQ(h.building_index, 7);
  EXPECT_EQ(h.troop, 9);
  EXPECT_EQ(h.troop_weapon, kTank);
  EXPECT_EQ(h.troop_country, 2);
  // x of 48 or more must not read the next row's cells (50, 3 would be index 194 = (2, 4)).
  Place(10, 1, kTank, 2, 4);
  // The record still holds the values of (3, 4) from the first call, so a field the call left
  // unwritten for a place off the grid would show here. Country 6 stands for no country.
  for (auto [x, y] : {std::pair{255, 255}, std::pair{50, 3}, std::pair{48, 0}, std::pair{0, 48}}) {
    GetHexInfo(x, y, &h);
    EXPECT_EQ(h.x, 255) << x << "," << y;
    EXPECT_EQ(h.y, 255);
    EXPECT_EQ(h.terrain_class, 255);
    EXPECT_EQ(h.building_kind, 255);
    EXPECT_EQ(h.owner, 6);
    EXPECT_EQ(h.building_index, 255);
    EXPECT_EQ(h.troop, TROOP_NONE);
    EXPECT_EQ(h.troop_weapon, WEAPON_NONE);
    EXPECT_EQ(h.troop_status, 0);
    EXPECT_EQ(h.troop_country, 6);
  }
}

TEST_F(HexInfoTest, HexesWithinTwoSteps) {
  HexInfo out[18];
  GetHexesWithin2(10, 20, out);
  // The first six entries are the neighbours in direction order 0 to 5; the other twelve are the
  // hexes two steps away, in the order the walk finds them through those six.
  const int expect[18][2] = {{9, 20},  {10, 21}, {11, 21}, {11, 20}, {11, 19}, {10, 19},
                             {8, 19},  {9, 21},  {9, 19},  {9, 22},  {10, 22}, {11, 22},
                             {12, 22}, {12, 21}, {12, 20}, {12, 19}, {11, 18}, {10, 18}};
  for (int i = 0; i < 18; ++i) {
    EXPECT_EQ(out[i].x, expect[i][0]) << "entry " << i;
    EXPECT_EQ(out[i].y, expect[i][1]) << "entry " << i;
  }
  // In the corner: four neighbours off the grid, then three more; the rest stays untouched.
  for (auto& h : out) h.x = h.y = 77;
  GetHexesWithin2(0, 0, out);
  EXPECT_EQ(out[0].x, 255);
  EXPECT_EQ(out[2].x, 0);
  EXPECT_EQ(out[2].y, 1);
  EXPECT_EQ(out[3].x, 1);
  EXPECT_EQ(out[3].y, 0);
  const int more[3][2] = {{0, 2}, {1, 1}, {2, 0}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(out[6 + i].x, more[i][0]) << "entry " << 6 + i;
    EXPECT_EQ(out[6 + i].y, more[i][1]) << "entry " << 6 + i;
  }
  EXPECT_EQ(out[9].x, 77);
}

TEST_F(HexInfoTest, PlacesWithinTwoStepsFollowThePlainWalkOnEveryHex) {
  // The plain walk: the six neighbours (off-grid ones kept in their place), then the hexes beyond
  // them as found, without the centre or a hex already listed, up to 18.
  struct Found {
    int x, y;
  };
  auto walk = [](int x, int y, std::vector<Found>* out) {
    for (int d = 0; d < 6; ++d) {
      int nx = 0, ny = 0;
      HexNeighbour(x, y, d, &nx, &ny);
      // An off-grid neighbour keeps its slot as (255, 255), so entry d is the neighbour in
      // direction d even at an edge.
      out->push_back(nx < 0 ? Found{255, 255} : Found{nx, ny});
    }
    for (int i = 0; i < 6 && out->size() < 18; ++i) {
      if ((*out)[i].x == 255) continue;
      for (int d = 0; d < 6 && out->size() < 18; ++d) {
        int nx = 0, ny = 0;
        HexNeighbour((*out)[i].x, (*out)[i].y, d, &nx, &ny);
        // The centre is not in the list, so the search for listed hexes below would not catch it.
        if (nx < 0 || (nx == x && ny == y)) continue;
        bool listed = false;
        // A hex two steps away can be reached through two neighbours, and neighbours also border
        // each other; the first find fixes the place in the list.
        for (const Found& f : *out) listed = listed || (f.x == nx && f.y == ny);
        if (!listed) out->push_back({nx, ny});
      }
    }
  };
  // 7 and 48 share no factor, so the 40 troops stand in 40 different columns and no two share a
  // hex.
  for (int i = 0; i < 40; ++i) Place(i, 1 + i % 2, kTank, (i * 7) % 48, (i * 11) % 48);
  // A centre off the grid has six off-grid neighbours and nothing beyond them, so the expected
  // count for these is 6.
  std::vector<std::pair<int, int>> centres{{255, 255}, {48, 0}, {0, 48}, {-1, 3}};
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 48; ++x) centres.push_back({x, y});
  }
  for (auto [x, y] : centres) {
    std::vector<Found> expect;
    walk(x, y, &expect);
    HexPlace places[18];
    HexInfo infos[18];
    // 77 is neither a grid column nor the off-grid 255, so an entry that was never written can be
    // told.
    for (auto& h : infos) h.x = 77;
    // The count must match before the loop below reads that many entries, hence the assertion that
    // ends the test.
    ASSERT_EQ(GetHexPlacesWithin2(x, y, places), static_cast<int>(expect.size())) << x << "," << y;
    GetHexesWithin2(x, y, infos);
    for (size_t i = 0; i < expect.size(); ++i) {
      HexInfo at{};
      GetHexInfo(expect[i].x, expect[i].y, &at);
      EXPECT_EQ(places[i].x, expect[i].x) << x << "," << y << " entry " << i;
      EXPECT_EQ(places[i].y, expect[i].y) << x << "," << y << " entry " << i;
      EXPECT_EQ(places[i].troop, at.troop) << x << "," << y << " entry " << i;
      EXPECT_EQ(infos[i].x, expect[i].x) << x << "," << y << " entry " << i;
      EXPECT_EQ(infos[i].troop, at.troop) << x << "," << y << " entry " << i;
    }
    // With a full list of 18 there is no entry after the last to look at.
    if (expect.size() < 18) { EXPECT_EQ(infos[expect.size()].x, 77) << x << "," << y; }
  }
}

TEST_F(HexInfoTest, Alliances) {
  EXPECT_FALSE(AreAllied(3, 6));
  EXPECT_FALSE(AreAllied(0, 3));
  EXPECT_TRUE(AreAllied(2, 2));
  EXPECT_FALSE(AreAllied(1, 2));
  Ally(1, 2);
  EXPECT_TRUE(AreAllied(1, 2));
  EXPECT_TRUE(AreAllied(2, 1));
}

TEST_F(HexInfoTest, TroopVisibility) {
  const uint16_t t = Place(0, 2, kTank, 5, 5);
  EXPECT_EQ(IsTroopVisibleTo(t, 1), 0);
  MapHex hex;
  hex.Attach(5 * 48 + 5);
  // Bit 0x01 shows the hex to country 1 but not to country 3.
  hex.AddSightBits(0x01);
  EXPECT_EQ(IsTroopVisibleTo(t, 1), 1);
  EXPECT_EQ(IsTroopVisibleTo(t, 3), 0);
  // Bit 0x20 hides the troop from country 1 although that country's own sight bit is still set.
  hex.AddSightBits(0x20);
  EXPECT_EQ(IsTroopVisibleTo(t, 1), 0);
  hex.RemoveSightBits(0x20);
  Troop troop;
  troop.Attach(t);
  troop.AddStatus(TROOP_UNDEPLOYED);
  EXPECT_EQ(IsTroopVisibleTo(t, 1), 0);
}

TEST_F(HexInfoTest, TroopQueries) {
  const uint16_t t = Place(4, 2, kTank, 7, 9);
  EXPECT_EQ(GetTroopWeaponId(t), kTank);
  EXPECT_EQ(GetTroopUnitClass(t), 5);
  EXPECT_EQ(GetTroopX(t), 7);
  EXPECT_EQ(GetTroopY(t), 9);
  // The column is in the low byte and the row in the high byte: 7 + 9 * 256 = 2311.
  EXPECT_EQ(GetTroopHex(t), 7 | (9 << 8));
  EXPECT_EQ(CountryOfTroop(t), 2);
  // No troop was placed under number 5, so its country is 6 and its weapon WEAPON_NONE.
  EXPECT_EQ(CountryOfTroop(5), 6);
  EXPECT_EQ(GetTroopWeaponId(5), WEAPON_NONE);
  EXPECT_EQ(GetTroopStepCost(t, 7, 9), 1);
  SetTerrain(8, 9, rules_test::kWater);
  EXPECT_EQ(GetTroopStepCost(t, 8, 9), 0);
  EXPECT_EQ(GetWeaponStepCost(kTank, 40, 9), 0);
  // Inside the 40 x 40 map every hex has its cost; off it, either way, none, whatever the cells
  // of the grid beyond the map hold.
  for (int y = 0; y < 48; ++y) {
    // Plain ground everywhere, beyond the map too, so a cost of 0 below can come only from the
    // bounds check and not from the terrain.
    for (int x = 0; x < 48; ++x) SetTerrain(x, y, rules_test::kPlain);
  }
  EXPECT_EQ(GetWeaponStepCost(kTank, 0, 9), 1);
  EXPECT_EQ(GetWeaponStepCost(kTank, 39, 39), 1);
  EXPECT_EQ(GetWeaponStepCost(kTank, 9, 39), 1);
  for (const auto& xy : {std::pair{-1, 9}, std::pair{9, -1}, std::pair{9, 40}, std::pair{40, 40},
                         std::pair{-1, -1}, std::pair{47, 9}, std::pair{9, 47}})
    EXPECT_EQ(GetWeaponStepCost(kTank, xy.first, xy.second), 0) << xy.first << ", " << xy.second;
  EXPECT_EQ(GetTroopMovePoints(t), 5);
}

TEST_F(HexInfoTest, ArmamentChangeAtAnAlliedBuildingWithTwoSets) {
  rules_test::ArmSpec gun{{0, 0, 10, 0, 0}, 1, 5, 12};
  SetArm(kTank, 0, 0, gun);
  const uint16_t t = Place(0, 1, kTank, 5, 5);
  PlaceBuilding(0, BUILDING_CITY, 1, 5, 5);
  EXPECT_EQ(CanChangeArmament(t), 0);  // one set only
  SetArm(kTank, 1, 0, gun);
  EXPECT_EQ(CanChangeArmament(t), 1);
  // Building number 0 is used again, so the airport takes the city's place under the troop.
  PlaceBuilding(0, BUILDING_AIRPORT, 1, 5, 5);  // does not serve ground troops
  EXPECT_EQ(CanChangeArmament(t), 0);
  // The override allows the change even here, where the building does not; it is set back to 0 so
  // that the next check goes by the rules again.
  SetArmamentChangeOverride(1);
  EXPECT_EQ(CanChangeArmament(t), 1);
  SetArmamentChangeOverride(0);
  const uint16_t other = Place(1, 2, kTank, 6, 6);
  PlaceBuilding(1, BUILDING_CITY, 2, 6, 6);
  EXPECT_EQ(CanChangeArmament(other), 0);  // only the player's country
}

}  // namespace hex_info_test_cases
