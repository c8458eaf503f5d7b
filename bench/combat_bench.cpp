// Combat resolution of one gun against seven defender slots, its area shell hitting the six
// troops around the first target: the work of one attack forecast.
#include "bench/bench_case.h"

#include <cstring>

#include "core/field.h"
#include "core/game_blocks.h"
#include "model/country.h"
#include "model/map_hex.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/os/clock.h"
#include "rules/combat_record.h"
#include "rules/combat_resolution.h"
#include "rules/hex_neighbour.h"

namespace {

// Sets up a small battle by hand and times ResolveCombat on it. Two weapon records are written
// straight into the weapon block, the troops that name them are put on the map, and gun and
// defenders go into one CombatRecord that the timed loop resolves repeatedly. A hex travels
// through the helpers as one 16-bit value, x in the low byte and y in the high byte, so (20, 20)
// is 0x1414.
uint16_t Pos(int x, int y) { return static_cast<uint16_t>(x | (y << 8)); }
uint16_t Next(uint16_t hex, int direction) {
  int nx = 0, ny = 0;
  HexNeighbour(hex & 0xFF, hex >> 8, direction, &nx, &ny);
  return Pos(nx, ny);
}

void MakeWeapon(int id, int arm_type, int range) {
  uint8_t* w = GetWeaponBlock() + id * WeaponRecord::kSize;
  std::memset(w, 0, WeaponRecord::kSize);
  std::memcpy(w, "BENCHGUN", 8);
  w[WeaponRecord::kCategory] = CATEGORY_GROUND;
  w[WeaponRecord::kUnitClass] = 5;
  for (int s = 0; s < 4; ++s) {
    w[WeaponRecord::SetOffset(s) + WeaponRecord::kSetUsed] = s == 0 ? 0 : 255;
    for (int a = 0; a < 4; ++a) {
      w[WeaponRecord::ArmOffset(s, a) + WeaponRecord::kArmType] = ARM_TYPE_NONE;
      w[WeaponRecord::ArmOffset(s, a) + WeaponRecord::kArmPicture] = ARM_PICTURE_NONE;
    }
  }
  // Filled after the loop, which gives this slot the none type and picture too; run earlier, these
  // values would be overwritten. The record ends up with one arm, in slot 0 of set 0.
  uint8_t* arm = w + WeaponRecord::ArmOffset(0, 0);
  for (int c = 0; c < 5; ++c) arm[WeaponRecord::kArmAttack + c] = 40;
  arm[WeaponRecord::kArmType] = static_cast<uint8_t>(arm_type);
  arm[WeaponRecord::kArmRange] = static_cast<uint8_t>(range);
  arm[WeaponRecord::kArmMaxAmmo] = 9;
  arm[WeaponRecord::kArmPicture] = 1;
  for (int c = 0; c < 5; ++c) w[WeaponRecord::kDefence + c] = 20;
}

// Enters the troop twice, in its own record and in the fields of its hex; the two must agree on
// index, weapon and country.
uint16_t Place(int index, int country, int weapon, uint16_t hex) {
  Troop t;
  t.Create(index, country, 255, weapon);
  t.RemoveStatus(TROOP_UNDEPLOYED);
  t.SetPosition(hex);
  t.SelectArmamentSet(0);
  MapHex h;
  h.AttachPos(hex);
  h.SetTerrain(1);
  h.SetTroop(static_cast<uint16_t>(index));
  h.SetTroopWeapon(static_cast<uint16_t>(weapon));
  h.SetTroopCountry(country);
  return static_cast<uint16_t>(index);
}

void BM_ResolveCombatSevenDefendersWithAreaHits(benchmark::State& state) {
  os::UseVirtualClock(0, 946684800);
  GameBlocks blocks;
  MapHex::ClearAll();
  Weapon::ClearAll();
  Troop::ClearAll();
  Country::InitAll();
  MakeWeapon(1, 13, 3);  // the area shell
  MakeWeapon(2, 12, 1);
  const uint16_t target_hex = Pos(20, 20);
  // Two steps out in direction 0. One step would be the hex that the loop below gives to troop 2
  // when d is 0.
  const uint16_t gun_hex = Next(Next(target_hex, 0), 0);
  const uint16_t gun = Place(0, 1, 1, gun_hex);
  CombatRecord record;
  record.Begin(gun, gun_hex);
  record.SetDefender(0, Place(1, 2, 2, target_hex));
  record.SetDefenderHex(0, target_hex);
  // d = 0 puts troop 2 into slot 1 and d = 5 puts troop 7 into slot 6; index 0 is the gun and
  // index 1 the first target.
  for (int d = 0; d < 6; ++d) {
    const uint16_t hex = Next(target_hex, d);
    const uint16_t troop = Place(2 + d, 2, 2, hex);
    record.SetDefender(1 + d, troop);
    record.SetDefenderHex(1 + d, hex);
  }
  for (auto _ : state) {
    ResolveCombat(&record, 0);
    benchmark::DoNotOptimize(record.GetAreaDamage(0));
  }
  os::UseRealClock();
}
TZ2_BENCHMARK(BM_ResolveCombatSevenDefendersWithAreaHits);

}  // namespace
