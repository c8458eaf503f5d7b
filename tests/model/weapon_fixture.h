// Builds weapon types, technologies and modified weapons directly in the game-data blocks, the
// way the parameter files would leave them.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "core/field.h"
#include "core/game_blocks.h"
#include "model/technology.h"
#include "model/weapon.h"

namespace weapon_fixture {

inline uint8_t* TypeRow(int id) {
  return GetWeaponBlock() + WeaponRecord::kSize * static_cast<size_t>(id);
}
inline uint8_t* ModRow(int id) {
  return GetModifiedWeaponBlock() + ModifiedWeaponRecord::kSize * static_cast<size_t>(id - 500);
}
inline uint8_t* TechRow(int id) {
  return GetTechnologyBlock() + TechnologyRecord::kSize * static_cast<size_t>(id);
}
inline uint8_t* ArmBytes(int id, int set, int slot) {
  return TypeRow(id) + WeaponRecord::ArmOffset(set, slot);
}

// A weapon type with a name, a category and unit class, and no arms in any slot.
inline void MakeType(int id, const char* name, int category, int unit_class) {
  uint8_t* r = TypeRow(id);
  std::memset(r, 0, WeaponRecord::kSize);
  model::SetText(r, WeaponRecord::kName, WeaponRecord::kNameLen, name);
  r[WeaponRecord::kCategory] = static_cast<uint8_t>(category);
  r[WeaponRecord::kUnitClass] = static_cast<uint8_t>(unit_class);
  for (int set = 0; set < 4; ++set) {
    r[WeaponRecord::SetOffset(set) + WeaponRecord::kSetUsed] = 255;
    for (int slot = 0; slot < 4; ++slot) {
      ArmBytes(id, set, slot)[WeaponRecord::kArmType] = ARM_TYPE_NONE;
      ArmBytes(id, set, slot)[WeaponRecord::kArmPicture] = ARM_PICTURE_NONE;
    }
  }
}

// Puts an arm into a slot and marks its set used.
inline void MakeArm(int id, int set, int slot, int arm_type, int range, int max_ammo,
                    int attack = 0) {
  uint8_t* a = ArmBytes(id, set, slot);
  a[WeaponRecord::kArmType] = static_cast<uint8_t>(arm_type);
  a[WeaponRecord::kArmRange] = static_cast<uint8_t>(range);
  a[WeaponRecord::kArmMaxAmmo] = static_cast<uint8_t>(max_ammo);
  a[WeaponRecord::kArmPicture] = 1;
  for (int c = 0; c < 5; ++c) a[WeaponRecord::kArmAttack + c] = static_cast<uint8_t>(attack);
  TypeRow(id)[WeaponRecord::SetOffset(set) + WeaponRecord::kSetUsed] = 0;
}

// A technology with up to six effect codes (the rest 255).
inline void MakeTech(int id, std::initializer_list<int> codes, int price_addition = 0) {
  uint8_t* t = TechRow(id);
  std::memset(t, 0, TechnologyRecord::kSize);
  t[TechnologyRecord::kListKind] = 1;
  std::memset(t + TechnologyRecord::kEffectCodes, 255, 6);
  int place = 0;
  for (int c : codes) t[TechnologyRecord::kEffectCodes + place++] = static_cast<uint8_t>(c);
  model::SetU16(t, TechnologyRecord::kPriceAddition, static_cast<uint16_t>(price_addition));
}

// Frees every modified-weapon row (base 0xFFFF, no technologies, owner 6).
inline void FreeAllModified() {
  for (int id = 500; id < 600; ++id) {
    uint8_t* m = ModRow(id);
    std::memset(m, 0, ModifiedWeaponRecord::kSize);
    model::SetU16(m, ModifiedWeaponRecord::kBase, 0xFFFF);
    for (int p = 0; p < 6; ++p) model::SetU16(m, ModifiedWeaponRecord::kTechs + 2 * p, 0xFFFF);
    m[ModifiedWeaponRecord::kOwner] = 6;
  }
}

// A modified weapon of country 1 on the base type carrying the technologies; returns its id.
inline int MakeModified(int base, std::initializer_list<int> techs, const char* name = "改") {
  Weapon w;
  const uint16_t id = w.AllocateModified(1);
  EXPECT_NE(id, 0xFFFF);
  w.SetModifiedBase(static_cast<uint16_t>(base));
  w.SetName(name);
  int place = 0;
  for (int t : techs) w.SetTechId(place++, static_cast<uint16_t>(t));
  return id;
}

}  // namespace weapon_fixture
