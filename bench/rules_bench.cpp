// Speed of the map rules: the movement range, the sight rebuild and the hex distance.
#include "bench/bench_case.h"

#include <cstring>

#include "core/field.h"
#include "core/game_blocks.h"
#include "model/country.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "rules/hex_distance.h"
#include "rules/movement.h"
#include "rules/sight.h"

namespace {

// Used both as the index of the weapon record to fill and as the weapon number given to the placed
// troops, so the two stay matched.
constexpr int kRunner = 1;  // the fastest ground weapon: 40 move points
constexpr int kTank = 2;

void MakeWeapon(int id, int move, int sight) {
  uint8_t* w = GetWeaponBlock() + id * WeaponRecord::kSize;
  std::memset(w, 0, WeaponRecord::kSize);
  // All 25 cost entries are 1, so none of them makes a step dearer than another.
  for (int c = 0; c < 25; ++c) w[WeaponRecord::kMoveCost + c] = 1;
  w[WeaponRecord::kCategory] = CATEGORY_GROUND;
  w[WeaponRecord::kUnitClass] = 5;
  w[WeaponRecord::kMove] = static_cast<uint8_t>(move);
  w[WeaponRecord::kSight] = static_cast<uint8_t>(sight);
  model::SetU16(w, WeaponRecord::kMaxFuel, 999);
  for (int s = 0; s < 4; ++s) {
    for (int a = 0; a < 4; ++a) {
      uint8_t* arm = w + WeaponRecord::ArmOffset(s, a);
      arm[WeaponRecord::kArmType] = ARM_TYPE_NONE;
      arm[WeaponRecord::kArmPicture] = ARM_PICTURE_NONE;
    }
  }
  // Arm (0, 0) is filled after the loop, which would otherwise put the empty marks over its type
  // and picture.
  uint8_t* gun = w + WeaponRecord::ArmOffset(0, 0);
  gun[WeaponRecord::kArmAttack + CATEGORY_GROUND] = 20;
  gun[WeaponRecord::kArmType] = 12;
  gun[WeaponRecord::kArmRange] = 1;
  gun[WeaponRecord::kArmMaxAmmo] = 9;
  gun[WeaponRecord::kArmPicture] = 1;
}

// Records the placement on both sides, in the troop and in the hex, and the two must agree. Index
// and coordinates are not checked here.
void Place(int index, int country, int weapon, int x, int y) {
  Troop t;
  t.Create(index, country, 255, weapon);
  t.SetFuel(999);
  t.SetLevel(10);
  t.SetMode(MODE_MOVE);
  t.RemoveStatus(TROOP_UNDEPLOYED);
  // x goes into the low byte and y into the high one: (20, 20) becomes 20 + 20 * 256 = 5140.
  t.SetPosition(static_cast<uint16_t>(x | (y << 8)));
  MapHex hex;
  // Hexes are numbered in rows of 48 though only 40 columns are in play: (20, 20) is hex 20 * 48 +
  // 20 = 980.
  hex.Attach(y * 48 + x);
  hex.SetTroop(static_cast<uint16_t>(index));
  hex.SetTroopWeapon(static_cast<uint16_t>(weapon));
  hex.SetTroopCountry(country);
}

// An open 40 x 40 map with the runner in the middle; `enemies` enemy tanks spread over it.
struct World {
  explicit World(int enemies, int friends = 0) {
    MapHex::ClearAll();
    Weapon::ClearAll();
    Troop::ClearAll();
    Country::InitAll();
    MapHex hex;
    for (int i = 0; i < 48 * 48; ++i) {
      hex.Attach(i);
      // Only columns and rows 0 to 39 get terrain 1: index 40 is column 40 of row 0 and is left as
      // cleared, index 48 is (0, 1) and gets it.
      if (i % 48 < 40 && i / 48 < 40) hex.SetTerrain(1);
      hex.AddSightBits(0x1F);
    }
    GetCountryBlock()[1 * CountryRecord::kSize + CountryRecord::kControl] = 2;
    GetCountryBlock()[2 * CountryRecord::kSize + CountryRecord::kControl] = 3;
    GetScenarioBlock()[ScenarioHeader::kFogOfWar] = 1;
    Scenario scenario;
    scenario.SetCurrentCountry(1);
    MakeWeapon(kRunner, 40, 4);
    MakeWeapon(kTank, 5, 3);
    Place(0, 1, kRunner, 20, 20);
    int placed = 0;
    // Troop 0 is the runner, so the enemies are numbered from 1 and the friends follow them.
    for (int i = 0; placed < enemies; ++i) {
      const int x = (i * 7 + 3) % 40;
      const int y = (i * 11 + 5) % 40;
      if (x == 20 && y == 20) continue;
      Place(1 + placed, 2, kTank, x, y);
      ++placed;
    }
    for (int i = 0; i < friends; ++i)
      Place(1 + enemies + i, 1, kTank, (i * 3) % 40, (i * 17 + 1) % 40);
  }
  // A member is constructed before the constructor's body runs, so the blocks exist by the time
  // the body fills them.
  GameBlocks blocks;
};

void BM_MoveRangeOpenMap(benchmark::State& state) {
  // Built before the loop, so the timing covers the search and not the setup.
  World world(0);
  for (auto _ : state) {
    ComputeMoveRange(0, 20, 20, 1);
    benchmark::DoNotOptimize(GetRouteGrid()[0]);
  }
}
TZ2_BENCHMARK(BM_MoveRangeOpenMap)->Unit(benchmark::kMicrosecond);

void BM_MoveRangeCrowdedMap(benchmark::State& state) {
  World world(300);
  for (auto _ : state) {
    ComputeMoveRange(0, 20, 20, 1);
    benchmark::DoNotOptimize(GetRouteGrid()[0]);
  }
}
TZ2_BENCHMARK(BM_MoveRangeCrowdedMap)->Unit(benchmark::kMicrosecond);

void BM_RebuildSightOneCountry200Troops(benchmark::State& state) {
  // 199 friends and the runner make the 200 troops of country 1.
  World world(0, 199);
  for (auto _ : state) RebuildSight();
}
TZ2_BENCHMARK(BM_RebuildSightOneCountry200Troops)->Unit(benchmark::kMicrosecond);

void BM_HexDistanceAllPairs(benchmark::State& state) {
  for (auto _ : state) {
    unsigned sum = 0;
    for (int a = 0; a < 1600; ++a) {
      // Index 1599 is (39, 39), and one iteration takes 1600 * 1600 = 2,560,000 distances. Their
      // sum is handed to DoNotOptimize so that the calls cannot be dropped as unused.
      for (int b = 0; b < 1600; ++b) sum += HexDistance(a % 40, a / 40, b % 40, b / 40);
    }
    benchmark::DoNotOptimize(sum);
  }
}
TZ2_BENCHMARK(BM_HexDistanceAllPairs)->Unit(benchmark::kMillisecond);

}  // namespace
