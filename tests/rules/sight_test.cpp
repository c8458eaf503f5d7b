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

// What a side sees is one country's own mask: an observer marks its hexes with its own
// country's mask, a stealth troop is shown to an observer whose country the troop's own mask
// holds, and the hidden marks are worked out for the countries the current country's mask
// holds. Countries 5 (the observer, a scout) and 3 (a stealth troop three hexes away) play.
TEST_F(SightTest, SightIsSharedByEachCountrysOwnMask) {
  const struct {
    int current;
    int mask5, mask3;            // besides the own bit
    int scout_only, ghost_only;  // sight bits of a hex only the scout, only the ghost sees
    bool hidden;                 // the ghost keeps its stealth mark
  } cases[] = {
      {5, 0, 0, 0x10, 0x04, true},
      {5, 0x04, 0, 0x14, 0x04, false},  // 5 counts 3 in: 3's own troops show its ghost
      {5, 0, 0x10, 0x10, 0x14, false},  // 3 counts 5 in: 5's scout sees its ghost
      {5, 0x04, 0x10, 0x14, 0x14, false},
      {1, 0, 0x10, 0x10, 0x14, true},  // country 1's side works the hidden marks out
      {3, 0, 0, 0x10, 0x04, false},
      {3, 0x04, 0, 0x14, 0x04, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "current " << c.current << ", masks of 5 and 3 " << c.mask5 << " " << c.mask3);
    Troop::ClearAll();
    MapHex::ClearAll();
    OnlyOwnAlliances();
    for (int k = 1; k <= 5; ++k) SetCountryByte(k, CountryRecord::kControl, 0);
    SetCountryByte(3, CountryRecord::kControl, 3);
    SetCountryByte(5, CountryRecord::kControl, 2);
    SetCountryByte(5, CountryRecord::kAllianceMask, AllianceBit(5) | c.mask5);
    SetCountryByte(3, CountryRecord::kAllianceMask, AllianceBit(3) | c.mask3);
    Scenario().SetCurrentCountry(c.current);
    Place(0, 5, kScout, 20, 20);
    Place(1, 3, kGhost, XAt(3), 20);
    RebuildSight();
    // A hex on the scout's side: within its 3, beyond the ghost's 1 and not next to it.
    int sx = -1;
    int sy = -1;
    for (int y = 17; y <= 23 && sx < 0; ++y) {
      for (int x = 17; x <= 20 && sx < 0; ++x) {
        if (HexDistance(20, 20, x, y) <= 3 && HexDistance(XAt(3), 20, x, y) > 2) {
          sx = x;
          sy = y;
        }
      }
    }
    ASSERT_GE(sx, 0);
    EXPECT_EQ(SightAt(sx, sy) & 0x1F, c.scout_only);
    EXPECT_EQ(SightAt(XAt(4), 20) & 0x1F, c.ghost_only);
    EXPECT_EQ((SightAt(XAt(3), 20) & 0x20) != 0, c.hidden);
  }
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
