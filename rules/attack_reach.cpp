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

// No reset (cache): each troop's reach, worked out again when a byte of its key differs.
KeptReach g_kept[kTroopCount];

int SizeBand(int deployed) { return deployed <= 5 ? 0 : (deployed <= 10 ? 1 : 2); }

// The key's parts: the troop row's values (bytes 0 to 11), its corps' (12 to 16: the size band,
// the commander, the level) and its weapon's and set's (17 to 61: a modified weapon's base and
// technologies, the category, the set's arms' attacks and ranges); 62 and 63 stay 0xFF.
constexpr int kCorpsPart = 12;
constexpr int kCorpsPartSize = 5;
constexpr int kWeaponPart = 17;
constexpr int kWeaponPartSize = 45;
static_assert(kWeaponPart + kWeaponPartSize <= static_cast<int>(sizeof(ReachKey)));

void MakeRowPart(const uint8_t* row, uint8_t* k) {
  using R = TroopRecord;
  std::memcpy(k + 0, row + R::kWeaponId, 2);
  k[2] = row[R::kArmamentSet];
  std::memcpy(k + 3, row + R::kAmmo, R::kAmmoSlots);
  k[7] = row[R::kCorps];
  k[8] = row[R::kLevel];
  k[9] = row[R::kMode];
  k[10] = row[R::kSkillEffect0];
  k[11] = row[R::kSkillEffect1];
}

// The corps row the troop's values read, as the corps handle attaches it: 255 is corps 0, and a
// number past the table leaves the handle on corps 0.
int CorpsRowOf(int corps_byte) {
  return corps_byte == Corps::kNone || corps_byte >= static_cast<int>(CorpsRecord::kRows)
             ? 0
             : corps_byte;
}

void MakeCorpsPart(int corps, const CorpsSizes& sizes, uint8_t* part) {
  const uint8_t* corps_block = GetCorpsBlock();
  part[0] = static_cast<uint8_t>(SizeBand(sizes.deployed[corps]));
  if (corps_block == nullptr) {
    std::memset(part + 1, 0xFF, 4);
    return;
  }
  const uint8_t* corps_row = corps_block + CorpsRecord::kSize * static_cast<size_t>(corps);
  std::memcpy(part + 1, corps_row + CorpsRecord::kCommander, 2);
  std::memcpy(part + 3, corps_row + CorpsRecord::kLevel, 2);
}

// The weapon's category and the arms of the set, from the record its values are read from (a
// modified weapon's base), and a modified weapon's base and technologies.
void MakeWeaponPart(uint16_t weapon, int set, uint8_t* part) {
  std::memset(part, 0xFF, kWeaponPartSize);
  const uint8_t* type = GetWeaponBlock();
  if (weapon >= kWeaponIdCount || type == nullptr) return;
  if (weapon >= kFirstModifiedWeapon) {
    const uint8_t* mods = GetModifiedWeaponBlock();
    if (mods == nullptr) return;
    const uint8_t* mod =
        mods + ModifiedWeaponRecord::kSize * static_cast<size_t>(weapon - kFirstModifiedWeapon);
    std::memcpy(part, mod + ModifiedWeaponRecord::kBase,
                ModifiedWeaponRecord::kOwner - ModifiedWeaponRecord::kBase);
    const uint16_t base = model::GetU16(mod, ModifiedWeaponRecord::kBase);
    if (base >= kWeaponTypeCount) return;
    type += WeaponRecord::kSize * base;
  } else {
    type += WeaponRecord::kSize * weapon;
  }
  part[20] = type[WeaponRecord::kCategory];
  if (set >= WeaponRecord::kSetCount) return;
  for (int slot = 0; slot < WeaponRecord::kSlotCount; ++slot) {
    const uint8_t* arm = type + WeaponRecord::ArmOffset(set, slot);
    std::memcpy(part + 21 + 6 * slot, arm + WeaponRecord::kArmAttack, WeaponRecord::kCategoryCount);
    part[21 + 6 * slot + 5] = arm[WeaponRecord::kArmRange];
  }
}

void MakeKey(const uint8_t* row, const CorpsSizes& sizes, ReachKey* key) {
  uint8_t* k = key->bytes;
  k[62] = k[63] = 0xFF;
  MakeRowPart(row, k);
  MakeCorpsPart(CorpsRowOf(row[TroopRecord::kCorps]), sizes, k + kCorpsPart);
  MakeWeaponPart(model::GetU16(row, TroopRecord::kWeaponId), row[TroopRecord::kArmamentSet],
                 k + kWeaponPart);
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
      if (t.GetAttackVs(category, set, slot) != 0)
        out->by_category[category] = static_cast<int16_t>(range);
    }
  }
}

const AttackReach kNoReach{{REACH_NONE, REACH_NONE, REACH_NONE, REACH_NONE, REACH_NONE}};

const AttackReach& ReachOfKey(uint16_t troop, const ReachKey& key) {
  KeptReach& kept = g_kept[troop];
  if (!kept.valid || std::memcmp(kept.key.bytes, key.bytes, sizeof key.bytes) != 0) {
    WorkOut(troop, &kept.reach);
    kept.key = key;
    kept.valid = true;
  }
  return kept.reach;
}

}  // namespace

const AttackReach& TroopAttackReach(uint16_t troop, const CorpsSizes& sizes) {
  const uint8_t* block = GetTroopBlock();
  if (troop >= kTroopCount || block == nullptr) return kNoReach;
  ReachKey key;
  MakeKey(block + TroopRecord::kSize * static_cast<size_t>(troop), sizes, &key);
  return ReachOfKey(troop, key);
}

namespace {

// The values of the row that its key's row part holds, as three words: equal words, equal
// row parts.
void RowWords(const uint8_t* row, uint32_t* words) {
  using R = TroopRecord;
  static_assert(R::kAmmoSlots == 4);
  words[0] = model::GetU16(row, R::kWeaponId) | static_cast<uint32_t>(row[R::kArmamentSet]) << 16 |
             static_cast<uint32_t>(row[R::kCorps]) << 24;
  std::memcpy(&words[1], row + R::kAmmo, R::kAmmoSlots);
  words[2] = row[R::kLevel] | static_cast<uint32_t>(row[R::kMode]) << 8 |
             static_cast<uint32_t>(row[R::kSkillEffect0]) << 16 |
             static_cast<uint32_t>(row[R::kSkillEffect1]) << 24;
}

}  // namespace

const AttackReach& AttackReaches::Of(uint16_t troop) {
  const uint8_t* block = GetTroopBlock();
  if (troop >= kTroopCount || block == nullptr) return kNoReach;
  const uint8_t* row = block + TroopRecord::kSize * static_cast<size_t>(troop);
  uint32_t words[3];
  RowWords(row, words);
  if (last_ != nullptr && ((last_words_[0] ^ words[0]) | (last_words_[1] ^ words[1]) |
                           (last_words_[2] ^ words[2])) == 0) {
    return *last_;
  }
  std::memcpy(last_words_, words, sizeof words);
  uint32_t hash = words[0] * 0x9E3779B1u ^ words[1] * 0x85EBCA77u ^ words[2] * 0xC2B2AE3Du;
  hash ^= hash >> 15;
  for (int probe = 0; probe < kSameRowProbes; ++probe) {
    const int slot = static_cast<int>((hash + static_cast<uint32_t>(probe)) & (kSameRowSlots - 1));
    SameRow& same = same_rows_[slot];
    if (!same_row_used_[slot]) {
      std::memcpy(same.words, words, sizeof words);
      same.reach = OfRow(troop, row);
      same_row_used_[slot] = true;
      last_ = &same.reach;
      return same.reach;
    }
    if (same.words[0] == words[0] && same.words[1] == words[1] && same.words[2] == words[2]) {
      last_ = &same.reach;
      return same.reach;
    }
  }
  // A troop looked up alone: its kept reach, which stays as it is while this computation runs.
  last_ = &OfRow(troop, row);
  return *last_;
}

const AttackReach& AttackReaches::OfRow(uint16_t troop, const uint8_t* row) {
  ReachKey key;
  uint8_t* k = key.bytes;
  k[62] = k[63] = 0xFF;
  MakeRowPart(row, k);
  const int corps = CorpsRowOf(row[TroopRecord::kCorps]);
  if (!corps_known_[corps]) {
    MakeCorpsPart(corps, sizes_, corps_parts_[corps]);
    corps_known_[corps] = true;
  }
  std::memcpy(k + kCorpsPart, corps_parts_[corps], kCorpsPartSize);
  const uint16_t weapon = model::GetU16(row, TroopRecord::kWeaponId);
  const uint8_t set = row[TroopRecord::kArmamentSet];
  int w = 0;
  while (w < weapon_count_ && (weapons_[w].weapon != weapon || weapons_[w].set != set)) ++w;
  if (w == weapon_count_) {
    if (weapon_count_ == kMostWeapons) {
      MakeWeaponPart(weapon, set, k + kWeaponPart);
      return ReachOfKey(troop, key);
    }
    weapons_[w].weapon = weapon;
    weapons_[w].set = set;
    MakeWeaponPart(weapon, set, weapons_[w].part);
    ++weapon_count_;
  }
  std::memcpy(k + kWeaponPart, weapons_[w].part, kWeaponPartSize);
  return ReachOfKey(troop, key);
}

void ResetAttackReach() {
  for (KeptReach& k : g_kept) k.valid = false;
}
