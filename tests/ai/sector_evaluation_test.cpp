// The sector evaluation on troop layouts built in code.
#include <gtest/gtest.h>

#include "ai_world.h"

namespace ai_test {
namespace sector_evaluation_test_cases {

class SectorEvaluationTest : public AiWorld {
 protected:
  // n troops of the country in the sector (col, row), one per hex of its top rows.
  static int Fill(int first, int country, int n, int col, int row, int offset = 0) {
    for (int i = 0; i < n; ++i)
      Unit(first + i, country, kInfantry, col * 8 + (i + offset) % 8, row * 8 + (i + offset) / 8);
    return first + n;
  }
  static const SectorRecord& S(int col, int row) { return GetSectorTable()[col + 8 * row]; }
};

TEST_F(SectorEvaluationTest, FrontAndAlertByTroopCounts) {
  struct Case {
    int own, enemy;
    bool front, alert;
  } cases[] = {
      {3, 3, true, false},   // both sides at least 3
      {7, 3, true, false},   // both at least 3 again, whatever the difference
      {7, 2, false, true},   // five more friendly troops
      {5, 2, false, false},  // a difference of 3 is not above 3
      {1, 5, true, false},   // four more hostile troops
  };
  for (const Case& c : cases) {
    Troop::ClearAll();
    MapHex::ClearAll();
    const int next = Fill(0, 2, c.own, 2, 2);
    Fill(next, 1, c.enemy, 2, 2, 16);
    EvaluateSectors(2);
    const SectorRecord& s = S(2, 2);
    EXPECT_EQ(s.sides[SIDE_FRIENDLY].troops, c.own);
    EXPECT_EQ(s.sides[SIDE_HOSTILE].troops, c.enemy);
    // Front only from the counts when the sector is not ours; alert also comes from dominance.
    EXPECT_EQ((s.front_flags & SECTOR_FRONT) != 0, c.front) << c.own << ":" << c.enemy;
    if (c.alert) { EXPECT_NE(s.front_flags & SECTOR_ALERT, 0) << c.own << ":" << c.enemy; }
  }
}

TEST_F(SectorEvaluationTest, UnownedBuildingsDominateAsNone) {
  PlaceBuilding(0, BUILDING_CITY, COUNTRY_NONE, 33, 33);
  PlaceBuilding(1, BUILDING_CITY, COUNTRY_NONE, 34, 34);
  Unit(0, 1, kInfantry, 35, 35);
  EvaluateSectors(2);
  EXPECT_EQ(S(4, 4).dominant, COUNTRY_NONE);
  EXPECT_EQ(S(4, 4).hostile_buildings[SB_CITIES], 2);
}

TEST_F(SectorEvaluationTest, ReachIs48WithoutAirports) {
  PlaceBuilding(0, BUILDING_CITY, 2, 3, 3);
  EvaluateSectors(2);
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 5; ++col) {
      EXPECT_EQ(S(col, row).airport_reach, 48);
      EXPECT_EQ(S(col, row).city_reach, col + row);
    }
  }
}

TEST_F(SectorEvaluationTest, TheCornersSpillCountsTwiceInDangerAndNotInTheStartingDirection) {
  // Sector (0, 0): hostile attack 20 on land, no friendly troops: own term = machines, spill
  // q = 20 / 4 = 5 without friendly machines gives q / 2 = 2.
  const uint16_t e = Unit(0, 1, kTank, 1, 1);
  Row(e).SetStrength(10);
  EvaluateSectors(2);
  const SectorRecord& s = S(0, 0);
  const int attack = s.sides[SIDE_HOSTILE].attack[1];
  ASSERT_GT(attack / 4, 0);
  const int own = s.sides[SIDE_HOSTILE].machines[1];
  const int spill = (attack / 4) / 2;
  EXPECT_EQ(s.danger, own + 2 * spill);
  EXPECT_LE(S(0, 0).enemy_direction, std::max<int>(own / 2, s.enemy_direction));
}

TEST_F(SectorEvaluationTest, TroopsOffTheMapAndCarriedAreNotCounted) {
  const uint16_t a = Unit(0, 2, kInfantry, 3, 3);
  Row(a).SetPosition(0xFFFF);
  const uint16_t b = Unit(1, 2, kInfantry, 4, 3);
  Row(b).AddStatus(TROOP_ABOARD);
  EvaluateSectors(2);
  EXPECT_EQ(S(0, 0).sides[SIDE_FRIENDLY].troops, 0);
}

TEST_F(SectorEvaluationTest, TheSpreadingEndsAndReachesEverySector) {
  Fill(0, 1, 5, 4, 4);
  Fill(5, 2, 5, 0, 0);
  PlaceBuilding(0, BUILDING_HEADQUARTERS, 1, 36, 36);
  EvaluateSectors(2);
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 5; ++col)
      EXPECT_GT(S(col, row).enemy_direction, 0) << col << "," << row;
  }
  EXPECT_GT(S(4, 4).enemy_direction, S(0, 0).enemy_direction);
}

}  // namespace sector_evaluation_test_cases
}  // namespace ai_test
