// The exercise map and the hot-seat game as the sample set writes them, checked for what a new
// player tries within two or three turns of the army's headquarters. On the exercise: a troop
// that captures and a neutral city to take, country 2's troops, one of them with the
// multi-attack ability, and an enemy in stealth beside the road. In the hot-seat game:
// countries 1 and 4 and no computer, each country's corps round its own HQ and the other's HQ
// within reach, a carrier that infantry board and leave at an own airport, and a troop of the
// army with the multi-attack ability. A turn's reach is the weapon's move in hexes.
#include <gtest/gtest.h>

#include <vector>

#include "model/building.h"
#include "model/country.h"
#include "model/map_hex.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "rules/hex_distance.h"
#include "rules/hex_neighbour.h"
#include "rules/loading.h"
#include "rules/transport.h"
#include "model/data_file.h"
#include "model/scenario.h"
#include "tests/map/map_world.h"
#include "tools/sampledata/data_hotseat_save.h"

namespace exercise_map_test_cases {

constexpr int kTurns = 3;

struct Spot {
  int x, y;
};

class ExerciseMapTest : public map_test::MapWorld {
 protected:
  static std::vector<Spot> BuildingsOf(int owner, int kind) {
    std::vector<Spot> out;
    Building b;
    for (int i = 0; i < kBuildingCount; ++i) {
      b.Attach(i);
      if (b.GetKind() == kind && b.GetOwner() == owner)
        out.push_back({b.GetPosition() & 0xFF, b.GetPosition() >> 8});
    }
    return out;
  }
  static bool OnMap(int x, int y) { return x >= 0 && y >= 0 && x < 40 && y < 40; }
  static std::vector<Spot> Hqs(int country = 1) {
    return BuildingsOf(country, BUILDING_HEADQUARTERS);
  }
  static int Move(const Troop& t) {
    Weapon w;
    return w.Attach(t.GetWeaponId()) ? w.GetMove() : 0;
  }
  // The fewest hexes from any of the country's HQs.
  static int FromHqs(Spot p, int country = 1) {
    int best = 1000;
    for (const Spot& hq : Hqs(country))
      best = std::min<int>(best, HexDistance(hq.x, hq.y, p.x, p.y));
    return best;
  }
  // The army's troops: the country's, in the corps of its slots.
  static std::vector<uint16_t> Army(int country = 1) {
    Country c;
    c.Attach(country);
    std::vector<uint16_t> out;
    Troop t;
    for (int i = 0; i < kTroopCount; ++i) {
      t.Attach(i);
      if (t.GetWeaponId() == TROOP_NONE || t.GetCountry() != country) continue;
      for (int s = 0; s < 3; ++s)
        if (c.GetCorpsSlot(s) == t.GetCorps()) out.push_back(static_cast<uint16_t>(i));
    }
    return out;
  }
  // The troop stands within a turn of one of the army's HQs, or may be deployed round one: it
  // can enter a hex next to it.
  static bool ReadyAtAnHq(uint16_t troop) {
    Troop t;
    t.Attach(troop);
    Weapon w;
    if (!w.Attach(t.GetWeaponId())) return false;
    if (!(t.GetStatus() & TROOP_UNDEPLOYED))
      return FromHqs({t.GetPosition() & 0xFF, t.GetPosition() >> 8}, t.GetCountry()) <= w.GetMove();
    for (const Spot& hq : Hqs())
      for (int d = 0; d < 6; ++d) {
        int nx = 0, ny = 0;
        HexNeighbour(hq.x, hq.y, d, &nx, &ny);
        if (OnMap(nx, ny) && w.GetMoveCost(Hex(nx, ny).GetTerrainClass()) != 0) return true;
      }
    return false;
  }
  static void PutOnHex(uint16_t troop, Spot p) {
    Troop t;
    t.Attach(troop);
    t.RemoveStatus(TROOP_UNDEPLOYED);
    t.SetPosition(static_cast<uint16_t>(p.x | (p.y << 8)));
    MapHex hex = Hex(p.x, p.y);
    hex.SetTroop(troop);
    hex.SetTroopWeapon(t.GetWeaponId());
    hex.SetTroopCountry(t.GetCountry());
  }
};

TEST_F(ExerciseMapTest, ATroopThatCapturesHasANeutralCityWithinReach) {
  const std::vector<Spot> cities = BuildingsOf(6, BUILDING_CITY);
  ASSERT_FALSE(cities.empty());
  int pairs = 0;
  for (uint16_t troop : Army()) {
    Troop t;
    t.Attach(troop);
    if (!t.Weapon::Attach(t.GetWeaponId()) || !t.Weapon::CanCapture() || !ReadyAtAnHq(troop))
      continue;
    for (const Spot& city : cities) pairs += FromHqs(city) <= kTurns * Move(t);
  }
  EXPECT_GE(pairs, 1);
}

TEST_F(ExerciseMapTest,
       CountryTwoHasTroopsAStealthyOneBesideTheRoadAndOneOfTheMultiAttackWithinReach) {
  int near = 0, hidden_by_road = 0, multi_attack = 0;
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (t.GetWeaponId() == TROOP_NONE || t.GetCountry() != 2 || (t.GetStatus() & TROOP_UNDEPLOYED))
      continue;
    const Spot at{t.GetPosition() & 0xFF, t.GetPosition() >> 8};
    if (FromHqs(at) > kTurns * Move(t)) continue;
    ++near;
    EXPECT_EQ(Hex(at.x, at.y).GetTroop(), i) << "the hex holds the troop";
    multi_attack += t.HasMultiAttack();
    if (!t.HasStealth()) continue;
    for (int d = 0; d < 6; ++d) {
      int nx = 0, ny = 0;
      HexNeighbour(at.x, at.y, d, &nx, &ny);
      if (!OnMap(nx, ny)) continue;
      const int terrain = Hex(nx, ny).GetTerrain();
      if (terrain == T_ROAD || terrain == T_BRIDGE) {
        ++hidden_by_road;
        break;
      }
    }
  }
  EXPECT_GE(near, 3);
  EXPECT_EQ(hidden_by_road, 1);
  EXPECT_EQ(multi_attack, 1);
}

// The hot-seat game's blocks, as its load reads them.
class HotSeatMapTest : public ExerciseMapTest {
 protected:
  void SetUp() override {
    ExerciseMapTest::SetUp();
    const std::string path = std::string(TZ2_BINARY_DIR) + "/bin/GData/" + hotseat::kFileName;
    ASSERT_EQ(ReadDataFile(DATA_KIND_SAVE, path.c_str()), 1);
  }
};

TEST_F(HotSeatMapTest, TwoHumanCountriesEachWithItsCorpsRoundItsHqAndTheOthersHqWithinReach) {
  EXPECT_EQ(Scenario().GetTurn(), 1);
  EXPECT_EQ(Scenario().GetCurrentCountry(), hotseat::kFirst);
  for (int c = 1; c <= 5; ++c) {
    Country row;
    row.Attach(c);
    const bool human = c == hotseat::kFirst || c == hotseat::kSecond;
    EXPECT_EQ(row.GetControl(), human ? CONTROL_HUMAN : 0) << c;
  }
  EXPECT_FALSE(AreAllied(hotseat::kFirst, hotseat::kSecond));
  const std::vector<Spot> second_hqs = Hqs(hotseat::kSecond);
  ASSERT_EQ(second_hqs.size(), 1u);
  EXPECT_EQ(second_hqs[0].x, hotseat::kSecondHqX);
  for (int country : {hotseat::kFirst, hotseat::kSecond}) {
    SCOPED_TRACE(country);
    const int other = country == hotseat::kFirst ? hotseat::kSecond : hotseat::kFirst;
    int deployed = 0, in_reach_of_other_hq = 0;
    for (uint16_t troop : Army(country)) {
      Troop t;
      t.Attach(troop);
      if (t.GetStatus() & TROOP_UNDEPLOYED) continue;
      const Spot at{t.GetPosition() & 0xFF, t.GetPosition() >> 8};
      EXPECT_EQ(Hex(at.x, at.y).GetTroop(), troop);
      deployed += FromHqs(at, country) <= 3;
      in_reach_of_other_hq += t.Weapon::Attach(t.GetWeaponId()) && t.Weapon::CanCapture() &&
                              FromHqs(at, other) <= kTurns * Move(t);
    }
    EXPECT_GE(deployed, 6) << "the corps stand round their HQ";
    EXPECT_GE(in_reach_of_other_hq, 1)
        << "a troop that captures is a few turns from the other's HQ";
  }
  int country_two = 0;
  Troop t;
  for (int i = 0; i < kTroopCount; ++i)
    country_two += t.Attach(i) && t.GetWeaponId() != TROOP_NONE && t.GetCountry() == 2;
  EXPECT_EQ(country_two, 0);
}

TEST_F(HotSeatMapTest, ACarrierTakesInfantryAboardAndLetsItOutAtAnOwnAirportOrPort) {
  int carriers = 0;
  for (uint16_t carrier : Army()) {
    Troop c;
    c.Attach(carrier);
    if (!c.Weapon::Attach(c.GetWeaponId()) || !c.Weapon::IsTransport() || !ReadyAtAnHq(carrier))
      continue;
    const int kind = GetCarrierKind(carrier);
    const int base = kind == CARRIER_TRANSPORT_AIRCRAFT ? BUILDING_AIRPORT : BUILDING_PORT;
    for (const Spot& at : BuildingsOf(1, base)) {
      if (FromHqs(at) > kTurns * Move(c)) continue;
      for (uint16_t rider : Army()) {
        Troop r;
        r.Attach(rider);
        if (rider == carrier || !CanLoadUnit(rider, carrier) || !ReadyAtAnHq(rider)) continue;
        if (FromHqs(at) > kTurns * Move(r)) continue;
        SCOPED_TRACE(testing::Message() << "carrier " << carrier << " rider " << rider << " at "
                                        << at.x << "," << at.y);
        PutOnHex(carrier, at);
        const uint16_t place = static_cast<uint16_t>(at.x | (at.y << 8));
        EXPECT_EQ(CanUnloadAt(place, TROOP_NONE, 0), 1) << "the rider may board there";
        LoadUnitIntoCarrier(rider, carrier);
        r.Attach(rider);
        ASSERT_NE(r.GetStatus() & TROOP_ABOARD, 0);
        EXPECT_EQ(CanUnloadAt(place, rider, 0), 1) << "and get out there";
        ++carriers;
        break;
      }
      break;
    }
  }
  EXPECT_GE(carriers, 1);
}

TEST_F(HotSeatMapTest, TheArmyHasATroopWithTheMultiAttackAbility) {
  int found = 0;
  for (uint16_t troop : Army()) {
    Troop t;
    t.Attach(troop);
    found += t.HasMultiAttack() && ReadyAtAnHq(troop);
  }
  EXPECT_EQ(found, 1);
}

}  // namespace exercise_map_test_cases
