#include "rules/sight.h"

#include <gtest/gtest.h>

#include "core/debug_flags.h"
#include "rules/hex_distance.h"
#include "rules/hex_neighbour.h"
#include "rules_world.h"

namespace sight_test_cases {

using rules_test::RulesWorld;

constexpr int kScout = 1;   // ground, sight 3
constexpr int kGhost = 2;   // ground, stealth
constexpr int kSeeker = 3;  // ground, detects stealth, sight 3
constexpr int kDiver = 4;   // submarine that submerges

class SightTest : public RulesWorld {
 protected:
  void SetUp() override {
    RulesWorld::SetUp();
    MakeWeapon(kScout, CATEGORY_GROUND, 8, 4, 3);
    MakeWeapon(kGhost, CATEGORY_GROUND, 5, 4, 1);
    SetWeaponByte(kGhost, WeaponRecord::kAbilityFlags, 0x01);
    MakeWeapon(kSeeker, CATEGORY_GROUND, 8, 4, 3);
    SetWeaponByte(kSeeker, WeaponRecord::kAbilityFlags, 0x02);
    MakeWeapon(kDiver, CATEGORY_SUBMARINE, 16, 4, 1);
    SetWeaponByte(kDiver, WeaponRecord::kAbilityFlags, 0x04);
  }
  // The hex (20 + d, 20) lies d steps from (20, 20).
  static int XAt(int distance) { return 20 + distance; }
};

TEST_F(SightTest, AreaEndsExactlyAtTheRangeAndAtTheMapEdge) {
  MarkSightAreaPlain(10, 10, 3, 0x01);
  MarkSightAreaPlain(38, 20, 5, 0x02);
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 48; ++x) {
      const bool on_map = x < 40 && y < 40;
      EXPECT_EQ((SightAt(x, y) & 0x01) != 0, on_map && HexDistance(10, 10, x, y) <= 3)
          << x << "," << y;
      EXPECT_EQ((SightAt(x, y) & 0x02) != 0, on_map && HexDistance(38, 20, x, y) <= 5)
          << x << "," << y;
    }
  }
}

TEST_F(SightTest, StealthTroopStaysHiddenUnlessAdjacentOrDetected) {
  Place(0, 1, kScout, 20, 20);
  Place(1, 2, kGhost, XAt(2), 20);
  RebuildSight();
  EXPECT_EQ(SightAt(XAt(2), 20) & 0x21, 0x21);  // the hex is seen, the troop is not
  EXPECT_EQ(SightAt(XAt(4), 20) & 0x01, 0);     // beyond sight 3
  // Next to the observer it is revealed.
  Troop::ClearAll();
  MapHex::ClearAll();
  Place(0, 1, kScout, 20, 20);
  Place(1, 2, kGhost, XAt(1), 20);
  RebuildSight();
  EXPECT_EQ(SightAt(XAt(1), 20) & 0x21, 0x01);
  // An observer that detects stealth reveals it two hexes away.
  Troop::ClearAll();
  MapHex::ClearAll();
  Place(0, 1, kSeeker, 20, 20);
  Place(1, 2, kGhost, XAt(2), 20);
  RebuildSight();
  EXPECT_EQ(SightAt(XAt(2), 20) & 0x21, 0x01);
}

TEST_F(SightTest, AlliedTroopsAreNeverHiddenFromTheirSide) {
  Ally(1, 3);
  SetCountryByte(3, CountryRecord::kControl, 3);
  Place(0, 1, kScout, 20, 20);
  Place(1, 3, kGhost, XAt(3), 20);
  Place(2, 3, kDiver, XAt(2), 20);
  RebuildSight();
  EXPECT_EQ(SightAt(XAt(3), 20) & 0x60, 0);
  EXPECT_EQ(SightAt(XAt(2), 20) & 0x60, 0);
  EXPECT_EQ(SightAt(XAt(3), 20) & 0x05, 0x05);  // seen by both allies
}

TEST_F(SightTest, BuildingsRevealAreaButHiddenTroopsOnlyNextToThem) {
  PlaceBuilding(0, BUILDING_RADAR, 1, 20, 20);  // sight 5
  Place(0, 2, kGhost, XAt(3), 20);
  Place(1, 2, kDiver, XAt(1), 20);
  RebuildSight();
  EXPECT_EQ(SightAt(XAt(5), 20) & 0x01, 0x01);
  EXPECT_EQ(SightAt(XAt(3), 20) & 0x21, 0x21);
  EXPECT_EQ(SightAt(XAt(1), 20) & 0x41, 0x01);
}

TEST_F(SightTest, FogOffOrNoTurnYet) {
  Place(0, 1, kScout, 20, 20);
  Place(1, 2, kGhost, 5, 5);
  SetFog(0);
  RebuildSight();
  for (int i = 0; i < 2304; ++i) ASSERT_EQ(SightAt(i % 48, i / 48) & 0x1F, 0x1F) << i;
  EXPECT_EQ(SightAt(5, 5) & 0x20, 0x20);  // the stealth troop still hides from country 1
  // The debug setting without enemy search switches the fog off too.
  SetFog(1);
  DebugFlags::SetNoSearch(1);
  RebuildSight();
  DebugFlags::SetNoSearch(0);
  EXPECT_EQ(SightAt(39, 0) & 0x1F, 0x1F);
  // Before the first turn the bits are only cleared (or filled).
  Scenario scenario;
  scenario.SetCurrentCountry(0);
  RebuildSight();
  for (int i = 0; i < 2304; ++i) ASSERT_EQ(SightAt(i % 48, i / 48) & 0x7F, 0) << i;
  SetFog(0);
  RebuildSight();
  EXPECT_EQ(SightAt(5, 5) & 0x7F, 0x1F);
}

TEST_F(SightTest, UpdateKeepsTheSeenAreaAndRecomputesHiddenTroops) {
  Place(0, 1, kScout, 20, 20);
  Place(1, 2, kGhost, 30, 30);
  RebuildSight();
  MarkSightAreaPlain(30, 30, 1, 0x01);  // seen during a move
  UpdateSightMap();
  EXPECT_EQ(SightAt(30, 30) & 0x21, 0x21);
  // The ghost walks off: its old hex loses the hidden bit, the new one gets it.
  MapHex hex;
  hex.Attach(30 * 48 + 30);
  hex.SetTroop(TROOP_NONE);
  Troop t;
  t.Attach(1);
  t.SetPosition(static_cast<uint16_t>(31 | (31 << 8)));
  hex.Attach(31 * 48 + 31);
  hex.SetTroop(1);
  UpdateSightMap();
  EXPECT_EQ(SightAt(30, 30) & 0x21, 0x01);
  EXPECT_EQ(SightAt(31, 31) & 0x20, 0x20);
}

}  // namespace sight_test_cases
