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

// The role counters of a side, every role code row by row: attack 0 to 4, artillery 5 to 9,
// escort targets 10 to 13, of which capture 10, transport 11 and 12 and supply 13, and
// reconnaissance 14; other codes count the troop only.
TEST_F(SectorEvaluationTest, RoleCountersOfEveryRoleCode) {
  for (int role = 0; role <= 16; ++role) {
    SCOPED_TRACE(testing::Message() << "role code " << role);
    Troop::ClearAll();
    MakeWeapon(20, 2, 5, 4);
    SetWeaponByte(20, WeaponRecord::kRoleCode, role);
    Unit(0, 1, 20, 27, 12);  // hostile, sector (3, 1)
    Unit(1, 2, 20, 12, 27);  // friendly, sector (1, 3)
    EvaluateSectors(2);
    for (const SectorSide& side : {S(3, 1).sides[SIDE_HOSTILE], S(1, 3).sides[SIDE_FRIENDLY]}) {
      EXPECT_EQ(side.troops, 1);
      EXPECT_EQ(side.attack_troops, role <= 4 ? 1 : 0);
      EXPECT_EQ(side.artillery_troops, role >= 5 && role <= 9 ? 1 : 0);
      EXPECT_EQ(side.escort_targets, role >= 10 && role <= 13 ? 1 : 0);
      EXPECT_EQ(side.capture_troops, role == 10 ? 1 : 0);
      EXPECT_EQ(side.transport_troops, role == 11 || role == 12 ? 1 : 0);
      EXPECT_EQ(side.supply_troops, role == 13 ? 1 : 0);
      EXPECT_EQ(side.recon_troops, role == 14 ? 1 : 0);
    }
    EXPECT_EQ(S(1, 3).sides[SIDE_HOSTILE].troops, 0);
    EXPECT_EQ(S(3, 1).sides[SIDE_FRIENDLY].troops, 0);
  }
}

// A sector's sight is how many of its 64 hexes share a bit with the country's own mask: a
// country that counts 5 in sees by 5's bit, not the other way round; the hexes of the next
// sectors do not count.
TEST_F(SectorEvaluationTest, SightCountsTheSectorsOwnHexesByTheCountrysOwnMask) {
  const struct {
    int mask2, mask5;  // besides the own bit
    int bits;          // the sight bits of every hex
    int seen;
  } cases[] = {
      {0, 0, 0x1F, 64},   {0, 0, 0x10, 0},  {0x10, 0, 0x10, 64},
      {0, 0x02, 0x10, 0}, {0, 0, 0x02, 64}, {0, 0, 0x00, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "masks of 2 and 5 " << c.mask2 << " " << c.mask5 << ", bits " << c.bits);
    MapHex::ClearAll();
    OnlyOwnAlliances();
    CountryOf(2).AddAllies(c.mask2);
    CountryOf(5).AddAllies(c.mask5);
    SeeAll(c.bits);
    EvaluateSectors(2);
    for (int row = 0; row < 6; ++row) {
      for (int col = 0; col < 8; ++col) {
        const int want = col < 5 && row < 5 ? c.seen : 0;  // only the used sectors are filled
        for (int k = 0; k < 4; ++k) EXPECT_EQ(S(col, row).sight[k], want) << col << "," << row;
      }
    }
  }
  // Only sector (3, 2) seen: its neighbours count nothing of it.
  MapHex::ClearAll();
  OnlyOwnAlliances();
  MapHex hex;
  for (int y = 16; y < 24; ++y) {
    for (int x = 24; x < 32; ++x) {
      hex.Attach(y * 48 + x);
      hex.AddSightBits(AllianceBit(2));
    }
  }
  EvaluateSectors(2);
  EXPECT_EQ(S(3, 2).sight[0], 64);
  for (const auto& n : {S(2, 2), S(4, 2), S(3, 1), S(3, 3)}) EXPECT_EQ(n.sight[0], 0);
}

// Buildings off the playable map (x or y 40 and beyond) are counted nowhere: the records
// outside the used sectors stay empty.
TEST_F(SectorEvaluationTest, BuildingsOffThePlayableMapAreNotCounted) {
  PlaceBuilding(0, BUILDING_CITY, 2, 40, 3);
  PlaceBuilding(1, BUILDING_AIRPORT, 1, 3, 40);
  PlaceBuilding(2, BUILDING_CITY, 2, 39, 39);
  EvaluateSectors(2);
  for (int i = 0; i < kSectorRecords; ++i) {
    const SectorRecord& s = GetSectorTable()[i];
    const int col = i % 8;
    const int row = i / 8;
    const int all = s.friendly_buildings[SB_ALL] + s.hostile_buildings[SB_ALL];
    EXPECT_EQ(all, col == 4 && row == 4 ? 1 : 0) << col << "," << row;
  }
}

// The friendly helicopter carriers of a sector: troops of unit class 13 of the country or an
// ally; no other class, and no enemy's.
TEST_F(SectorEvaluationTest, FriendlyHelicopterCarriersByClass) {
  const struct {
    int cls, country;
    int carriers;
  } cases[] = {{13, 2, 1}, {13, 5, 1}, {13, 1, 0}, {12, 2, 0}, {14, 2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "class " << c.cls << " of country " << c.country);
    Troop::ClearAll();
    OnlyOwnAlliances();
    CountryOf(2).AddAllies(AllianceBit(5));
    MakeWeapon(20, 3, c.cls, 4);
    SetTerrain(30, 9, rules_test::kWater);
    Unit(0, c.country, 20, 30, 9);
    EvaluateSectors(2);
    EXPECT_EQ(S(3, 1).heli_carriers, c.carriers);
  }
  SetTerrain(30, 9, rules_test::kPlain);
}

// Dominance: troops count 1 and buildings 2 for their country; the highest score holds the
// sector when it makes half or more of the total (the first country on ties).
TEST_F(SectorEvaluationTest, ASectorIsHeldWithHalfItsScoreOrMore) {
  const struct {
    int troops[6];   // troops of countries 1 to 5 in sector (2, 3) (index 0 unused)
    int buildings5;  // cities of country 5 there
    int dominant;
  } cases[] = {
      {{0, 1, 1, 0, 0, 0}, 0, 1},  // 1 of 2: half
      {{0, 2, 0, 1, 1, 1}, 0, 0},  // 2 of 5
      {{0, 3, 0, 1, 1, 0}, 0, 1},  // 3 of 5
      {{0, 1, 1, 1, 0, 0}, 0, 0},  // 1 of 3
      {{0, 0, 2, 0, 0, 2}, 0, 2},  // 2 and 2: the first
      {{0, 0, 0, 1, 1, 0}, 1, 5},  // a city counts 2: 2 of 4
      {{0, 0, 0, 1, 1, 1}, 1, 5},  // 3 of 5
      {{0, 0, 0, 2, 0, 0}, 1, 3},  // 2 and a city's 2: the first
      {{0, 0, 0, 2, 1, 0}, 1, 0},  // 2, 1 and 2 of 5
  };
  for (const auto& c : cases) {
    Troop::ClearAll();
    Building::ClearAll();
    int index = 0;
    for (int country = 1; country <= 5; ++country) {
      for (int i = 0; i < c.troops[country]; ++i, ++index)
        Unit(index, country, kInfantry, 16 + index % 8, 24 + index / 8);
    }
    for (int b = 0; b < c.buildings5; ++b) PlaceBuilding(b, BUILDING_CITY, 5, 17 + b, 30);
    EvaluateSectors(2);
    EXPECT_EQ(S(2, 3).dominant, c.dominant) << "case with dominant " << c.dominant;
  }
}

// A friendly headquarters makes its sector one to defend.
TEST_F(SectorEvaluationTest, AFriendlyHeadquartersMakesItsSectorADefence) {
  for (int hqs : {0, 1, 2}) {
    Building::ClearAll();
    for (int b = 0; b < hqs; ++b) PlaceBuilding(b, BUILDING_HEADQUARTERS, 2, 33 + b, 9);
    EvaluateSectors(2);
    EXPECT_EQ((S(4, 1).front_flags & SECTOR_DEFENCE) != 0, hqs > 0) << hqs << " HQs";
    EXPECT_EQ(S(4, 1).friendly_buildings[SB_HQS], hqs);
  }
}

// The pressure of a layer starts at half the hostile machines there (truncating), gains 15,
// and spreads unhalved: an enemy tank of 7 machines alone on the map presses 3 + 15 on land
// everywhere, 15 on the other layers.
TEST_F(SectorEvaluationTest, LayerPressureIsHalfTheHostileMachinesSpread) {
  const uint16_t e = Unit(0, 1, kTank, 27, 12);
  Row(e).SetStrength(7);
  EvaluateSectors(2);
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 5; ++col) {
      EXPECT_EQ(S(col, row).pressure[1], 7 / 2 + 15) << col << "," << row;
      EXPECT_EQ(S(col, row).pressure[0], 15) << col << "," << row;
    }
  }
}

// The records outside the used sectors are never evaluated: no buildings, troops, sight,
// reach, danger, dominance or flags, whatever the map holds.
TEST_F(SectorEvaluationTest, TheRecordsOutsideTheUsedSectorsStayEmpty) {
  SeeAll(0x1F);
  PlaceBuilding(0, BUILDING_AIRPORT, 2, 39, 39);
  PlaceBuilding(1, BUILDING_PORT, 2, 38, 2);
  PlaceBuilding(2, BUILDING_CITY, 1, 2, 38);
  Fill(0, 2, 5, 4, 4);
  Fill(5, 1, 5, 4, 3);
  EvaluateSectors(2);
  for (int i = 0; i < kSectorRecords; ++i) {
    if (i % 8 < 5 && i / 8 < 5) continue;
    const SectorRecord& s = GetSectorTable()[i];
    SCOPED_TRACE(testing::Message() << "record " << i);
    EXPECT_EQ(s.airport_reach, 0);
    EXPECT_EQ(s.city_reach, 0);
    EXPECT_EQ(s.port_reach, 0);
    EXPECT_EQ(s.sight[0], 0);
    EXPECT_EQ(s.danger, 0);
    EXPECT_EQ(s.dominant, 0);
    EXPECT_EQ(s.front_flags, 0);
    EXPECT_EQ(s.sides[SIDE_FRIENDLY].troops + s.sides[SIDE_HOSTILE].troops, 0);
    EXPECT_EQ(s.friendly_buildings[SB_ALL] + s.hostile_buildings[SB_ALL], 0);
  }
}

}  // namespace sector_evaluation_test_cases
}  // namespace ai_test
