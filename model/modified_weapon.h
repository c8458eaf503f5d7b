// Modified weapons: the 100 rows of block 5 (weapon ids 500 to 599), each naming a base weapon
// type, its own name, up to six modification technologies and the country that owns it. The
// `Weapon` handle (model/weapon.h) reads and writes them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/game_blocks.h"

// Byte layout of one modified-weapon row; the rows are a file format.
struct ModifiedWeaponRecord {
  static constexpr size_t kName = 0;
  static constexpr size_t kNameLen = 24;
  static constexpr size_t kBase = 24;   // weapon type id; 0xFFFF = free row
  static constexpr size_t kTechs = 32;  // 6 technology ids; 0xFFFF = none
  static constexpr size_t kOwner = 44;  // country 1 to 5; 7 the stored army; 6 once freed
  static constexpr size_t kSize = 48;
  static constexpr size_t kRows = 100;
  static constexpr int kTechPlaces = 6;
};
static_assert(ModifiedWeaponRecord::kTechs + 2 * ModifiedWeaponRecord::kTechPlaces ==
              ModifiedWeaponRecord::kOwner);
static_assert(ModifiedWeaponRecord::kSize * ModifiedWeaponRecord::kRows ==
              kGameBlockSize[BLOCK_MODIFIED_WEAPON]);

constexpr int kFirstModifiedWeapon = 500;
constexpr int kMaxModifiedPerOwner = 20;
constexpr uint16_t TECH_NONE = 0xFFFF;

// Effect kinds of the modification effect codes. A sum of MOD_GRANT grants an ability, a sum of
// MOD_REMOVE removes one.
enum ModificationKind : int {
  MOD_DEFENCE = 0,  // percent, every category
  MOD_ATTACK = 1,   // percent, every category
  MOD_RANGE = 2,    // indirect arms
  MOD_MOVE = 3,
  MOD_FUEL = 4,  // percent
  MOD_STEALTH = 5,
  MOD_DETECT_STEALTH = 6,
  MOD_SUBMERGE = 7,
  MOD_DETECT_SUBMERGED = 8,
  MOD_CAPTURE = 9,
  MOD_REPAIR = 10,
  MOD_SIGHT = 11,
  MOD_AMMO = 12,
  MOD_PRICE = 13,            // percent
  MOD_MISSILE_DEFENCE = 14,  // percent, against missile arms
  MOD_VTOL = 15,             // VTOL and supply in the field
  MOD_CARRIER_LANDING = 16,
  MOD_NO_SURPRISE = 17,
  MOD_FIRST_STRIKE = 18,
  MOD_NO_COUNTERATTACK = 19,
  MOD_TWO_ACTIONS = 20,
  MOD_MULTI_ATTACK = 21,
  MOD_UNLIMITED_FUEL = 22,
  MOD_CRITICAL = 23,
  MOD_MOVE_EXPERIENCE = 24,
  MOD_IGNORE_ZOC = 25,
  MOD_ATTACK_VS_AIRCRAFT = 26,
  MOD_DEFENCE_VS_AIRCRAFT = 27,
  MOD_ATTACK_VS_HELICOPTER = 28,
  MOD_DEFENCE_VS_HELICOPTER = 29,
  MOD_ATTACK_VS_GROUND = 30,
  MOD_DEFENCE_VS_GROUND = 31,
  MOD_ATTACK_VS_SEA = 32,  // ships and submarines
  MOD_DEFENCE_VS_SEA = 33,
  MOD_LONG_RANGE = 34,
  MOD_ATTACK_AFTER_MOVE = 35,
  MOD_SUPPLY_ADJACENT = 36,
  MOD_RECOVER_FUEL = 37,
  MOD_RECOVER_AMMO = 38,
  MOD_RECOVER_STRENGTH = 39,
  MOD_FULL_REPAIR = 40,
};
constexpr int16_t MOD_GRANT = 1000;
constexpr int16_t MOD_REMOVE = -1000;
