#include "rules/attack_reach.h"

#include <algorithm>
#include <cstring>

#include "core/field.h"
#include "model/corps.h"
#include "model/modified_weapon.h"
#include "model/weapon.h"

namespace {

// What a troop's reach is worked out from (see the header), byte for byte.
struct ReachKey {
  uint8_t bytes[64];
};

struct KeptReach {
  ReachKey key;
  AttackReach reach;
  bool valid;
};

KeptReach g_kept[kTroopCount];

int SizeBand(int deployed) { return deployed <= 5 ? 0 : (deployed <= 10 ? 1 : 2); }

void MakeKey(const uint8_t* row, const CorpsSizes& sizes, ReachKey* key) {
  uint8_t* k = key->bytes;
  using R = TroopRecord;
  std::memcpy(k + 0, row + R::kWeaponId, 2);
  k[2] = row[R::kArmamentSet];
  std::memcpy(k + 3, row + R::kAmmo, R::kAmmoSlots);
  k[7] = row[R::kCorps];
  k[8] = row[R::kLevel];
  k[9] = row[R::kMode];
  k[10] = row[R::kSkillEffect0];
  k[11] = row[R::kSkillEffect1];
  // The corps row the troop's values read, as the corps handle attaches it: 255 is corps 0, and
  // a number past the table leaves the handle on corps 0.
  int corps = row[R::kCorps];
  if (corps == Corps::kNone || corps >= static_cast<int>(CorpsRecord::kRows)) corps = 0;
  const uint8_t* corps_block = GetCorpsBlock();
  const uint8_t* corps_row = corps_block ? corps_block + CorpsRecord::kSize * static_cast<size_t>(corps) : nullptr;
  k[12] = static_cast<uint8_t>(SizeBand(sizes.deployed[corps]));
  if (corps_row != nullptr) {
    std::memcpy(k + 13, corps_row + CorpsRecord::kCommander, 2);
    std::memcpy(k + 15, corps_row + CorpsRecord::kLevel, 2);
  } else {
    std::memset(k + 13, 0xFF, 4);
  }
  // The weapon's category and the arms of the set in use, from the record its values are read
  // from (a modified weapon's base), and a modified weapon's base and technologies.
  std::memset(k + 17, 0xFF, sizeof key->bytes - 17);
  const uint16_t weapon = model::GetU16(row, R::kWeaponId);
  const uint8_t* type = GetWeaponBlock();
  if (weapon >= kWeaponIdCount || type == nullptr) return;
  if (weapon >= kFirstModifiedWeapon) {
    const uint8_t* mods = GetModifiedWeaponBlock();
    if (mods == nullptr) return;
    const uint8_t* mod = mods + ModifiedWeaponRecord::kSize * static_cast<size_t>(weapon - kFirstModifiedWeapon);
    std::memcpy(k + 17, mod + ModifiedWeaponRecord::kBase, ModifiedWeaponRecord::kOwner - ModifiedWeaponRecord::kBase);
    const uint16_t base = model::GetU16(mod, ModifiedWeaponRecord::kBase);
    if (base >= kWeaponTypeCount) return;
    type += WeaponRecord::kSize * base;
  } else {
    type += WeaponRecord::kSize * weapon;
  }
  k[37] = type[WeaponRecord::kCategory];
  const int set = row[R::kArmamentSet];
  if (set >= WeaponRecord::kSetCount) return;
  for (int slot = 0; slot < WeaponRecord::kSlotCount; ++slot) {
    const uint8_t* arm = type + WeaponRecord::ArmOffset(set, slot);
    std::memcpy(k + 38 + 6 * slot, arm + WeaponRecord::kArmAttack, WeaponRecord::kCategoryCount);
    k[38 + 6 * slot + 5] = arm[WeaponRecord::kArmRange];
  }
}

// The reach as CanTroopAttack judges it, slot by slot: an arm counts when it has ammunition and
// both the weapon's and the troop's attack against the category; its reach is the troop's range
// of the arm (a weapon range of 1 or less as it stands).
void WorkOut(uint16_t troop, AttackReach* out) {
  for (int16_t& r : out->by_category) r = REACH_NONE;
  Troop t;
  if (!t.Attach(troop) || t.GetWeaponId() == WEAPON_NONE) return;
  const int set = t.GetArmamentSet();
  if (!t.Weapon::Attach(t.GetWeaponId())) return;
  for (int category = 0; category < kReachCategories; ++category) {
    for (int slot = 0; slot < 4; ++slot) {
      if (t.GetAmmo(slot) == 0) continue;
      if (t.Weapon::GetAttackVs(set, slot, category) == 0) continue;
      const int range = t.GetArmRange(set, slot);
      if (range <= out->by_category[category]) continue;
      if (t.GetAttackVs(category, set, slot) != 0) out->by_category[category] = static_cast<int16_t>(range);
    }
  }
}

}  // namespace

const AttackReach& TroopAttackReach(uint16_t troop, const CorpsSizes& sizes) {
  static const AttackReach kNone{{REACH_NONE, REACH_NONE, REACH_NONE, REACH_NONE, REACH_NONE}};
  const uint8_t* block = GetTroopBlock();
  if (troop >= kTroopCount || block == nullptr) return kNone;
  ReachKey key;
  MakeKey(block + TroopRecord::kSize * static_cast<size_t>(troop), sizes, &key);
  KeptReach& kept = g_kept[troop];
  if (!kept.valid || std::memcmp(kept.key.bytes, key.bytes, sizeof key.bytes) != 0) {
    WorkOut(troop, &kept.reach);
    kept.key = key;
    kept.valid = true;
  }
  return kept.reach;
}

void ResetAttackReach() {
  for (KeptReach& k : g_kept) k.valid = false;
}
