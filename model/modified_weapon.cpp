// The modified-weapon half of the `Weapon` handle: effect codes, modification sums and the
// allocation of modified-weapon rows.
#include <array>

#include "model/row_access.h"
#include "model/technology.h"
#include "model/weapon.h"

namespace {

using M = ModifiedWeaponRecord;

struct Effect {
  int kind;
  int16_t value;
};

// Effect code -> kind and value. Codes without an effect (77 to 99, 133 to 254) stand for a kind
// of their own number with value 0, so they change nothing.
constexpr std::array<Effect, 256> BuildEffects() {
  std::array<Effect, 256> t{};
  // Start each code as its own kind so that no entry keeps the zeroed kind 0, which is
  // MOD_DEFENCE. The assignments below overwrite 0 to 76 and 100 to 132; what remains has a kind
  // of 77 or more, above the last real kind, 40.
  for (int c = 0; c < 256; ++c) t[c] = {c, 0};
  // Three strengths for each effect: i = 2 gives step 3 and pct 30, so code 5 raises attack by 30
  // percent and code 105 lowers it by 30. The distance between a raising and a lowering code is
  // not fixed: it is 100 for attack but 96 for sight (21 and 117).
  for (int i = 0; i < 3; ++i) {
    const int16_t step = static_cast<int16_t>(i + 1);
    const int16_t pct = static_cast<int16_t>(10 * (i + 1));
    t[0 + i] = {MOD_DEFENCE, pct};
    t[100 + i] = {MOD_DEFENCE, static_cast<int16_t>(-pct)};
    t[3 + i] = {MOD_ATTACK, pct};
    t[103 + i] = {MOD_ATTACK, static_cast<int16_t>(-pct)};
    t[6 + i] = {MOD_RANGE, step};
    t[106 + i] = {MOD_RANGE, static_cast<int16_t>(-step)};
    t[9 + i] = {MOD_MOVE, step};
    t[109 + i] = {MOD_MOVE, static_cast<int16_t>(-step)};
    t[12 + i] = {MOD_FUEL, pct};
    t[112 + i] = {MOD_FUEL, static_cast<int16_t>(-pct)};
    t[21 + i] = {MOD_SIGHT, step};
    t[117 + i] = {MOD_SIGHT, static_cast<int16_t>(-step)};
    t[29 + i] = {MOD_PRICE, static_cast<int16_t>(-pct)};  // cheaper
    t[125 + i] = {MOD_PRICE, pct};
    t[32 + i] = {MOD_MISSILE_DEFENCE, pct};
    t[128 + i] = {MOD_MISSILE_DEFENCE, static_cast<int16_t>(-pct)};
    // Attack and defence codes alternate here, hence the stride of 2: i = 1 makes 48 an attack
    // code and 49 a defence code, both worth 20 percent. These kinds have no lowering codes.
    t[46 + 2 * i] = {MOD_ATTACK_VS_AIRCRAFT, pct};
    t[47 + 2 * i] = {MOD_DEFENCE_VS_AIRCRAFT, pct};
    t[52 + 2 * i] = {MOD_ATTACK_VS_HELICOPTER, pct};
    t[53 + 2 * i] = {MOD_DEFENCE_VS_HELICOPTER, pct};
    t[58 + 2 * i] = {MOD_ATTACK_VS_GROUND, pct};
    t[59 + 2 * i] = {MOD_DEFENCE_VS_GROUND, pct};
    t[64 + 2 * i] = {MOD_ATTACK_VS_SEA, pct};
    t[65 + 2 * i] = {MOD_DEFENCE_VS_SEA, pct};
  }
  // Ammunition has five strengths, not three: code 28 adds 5 and code 124 takes 5 away.
  for (int i = 0; i < 5; ++i) {
    t[24 + i] = {MOD_AMMO, static_cast<int16_t>(i + 1)};
    t[120 + i] = {MOD_AMMO, static_cast<int16_t>(-(i + 1))};
  }
  t[15] = {MOD_STEALTH, MOD_GRANT};
  t[16] = {MOD_DETECT_STEALTH, MOD_GRANT};
  t[17] = {MOD_SUBMERGE, MOD_GRANT};
  t[18] = {MOD_DETECT_SUBMERGED, MOD_GRANT};
  t[19] = {MOD_CAPTURE, MOD_GRANT};
  t[115] = {MOD_CAPTURE, MOD_REMOVE};
  t[20] = {MOD_REPAIR, MOD_GRANT};
  t[116] = {MOD_REPAIR, MOD_REMOVE};
  t[35] = {MOD_VTOL, MOD_GRANT};
  t[131] = {MOD_VTOL, MOD_REMOVE};
  t[36] = {MOD_CARRIER_LANDING, MOD_GRANT};
  t[132] = {MOD_CARRIER_LANDING, MOD_REMOVE};
  for (int c = 37; c <= 45; ++c) t[c] = {MOD_NO_SURPRISE + (c - 37), MOD_GRANT};  // kinds 17 to 25
  for (int c = 70; c <= 76; ++c) t[c] = {MOD_LONG_RANGE + (c - 70), MOD_GRANT};   // kinds 34 to 40
  return t;
}

constexpr std::array<Effect, 256> kEffects = BuildEffects();
// Checks the last code of both runs above, 17 + 8 = 25 and 34 + 6 = 40, so renumbering the kinds
// at either end of a run stops the build.
static_assert(kEffects[45].kind == MOD_IGNORE_ZOC && kEffects[76].kind == MOD_FULL_REPAIR);

}  // namespace

// A code outside the table answers itself as its kind and EffectValue gives it 0, the same
// convention as the unused codes inside the table.
int Weapon::EffectKind(int code) {
  return (code >= 0 && code < 256) ? kEffects[static_cast<size_t>(code)].kind : code;
}

int16_t Weapon::EffectValue(int code) {
  return (code >= 0 && code < 256) ? kEffects[static_cast<size_t>(code)].value : 0;
}

// Adds the values of every matching effect code over all technology places. Codes 4 and 103
// together give attack 20 - 10 = 10. A technology held in two places counts twice, and a grant
// with a removal cancels to 0, while two grants give 2000.
int16_t Weapon::GetModificationSum(int kind) const {
  if (!IsModifiedId()) return 0;
  int sum = 0;
  for (int place = 0; place < M::kTechPlaces; ++place) {
    Technology tech;
    if (!tech.Attach(GetTechId(place))) continue;  // none, or past the table
    for (int p = 0; p < TechnologyRecord::kEffectPlaces; ++p) {
      const int code = tech.GetEffectCode(p);
      if (code != Technology::kNoEffect && EffectKind(code) == kind) sum += EffectValue(code);
    }
  }
  return static_cast<int16_t>(sum);
}

uint16_t Weapon::GetModifiedBase() const {
  return IsModifiedId() ? model::RowU16(mod_, M::kBase) : WEAPON_NONE;
}

void Weapon::SetModifiedBase(uint16_t type) {
  if (IsModifiedId()) model::RowSetU16(mod_, M::kBase, type);
}

uint16_t Weapon::GetTechId(int place) const {
  if (!IsModifiedId() || place < 0 || place >= M::kTechPlaces) return TECH_NONE;
  return model::RowU16(mod_, M::kTechs + 2 * static_cast<size_t>(place));
}

void Weapon::SetTechId(int place, uint16_t technology) {
  // The place becomes a byte offset, so it is checked first: place 5 lies at 32 + 10 = 42, and a
  // place 6 would overwrite the owner at 44.
  if (!IsModifiedId() || place < 0 || place >= M::kTechPlaces) return;
  model::RowSetU16(mod_, M::kTechs + 2 * static_cast<size_t>(place), technology);
}

int Weapon::GetOwner() const { return model::RowU8(mod_, M::kOwner); }

void Weapon::SetName(std::string_view name) {
  // The row pointer is tested here, not left to a Row function, because the row's own name field
  // is also handed to SetNameSource.
  if (!IsModifiedId() || mod_ == nullptr) return;
  model::SetText(mod_, M::kName, M::kNameLen, name);
  SetNameSource(mod_ + M::kName);
}

// Finds the first free row, marks it with the owner and attaches this handle to it. Answers
// WEAPON_NONE without a block, for owners 0 and 6, at the limit of 20 rows, or when no row is
// free.
uint16_t Weapon::AllocateModified(int owner) {
  uint8_t* block = GetModifiedWeaponBlock();
  if (block == nullptr || owner == 0 || owner == 6) return WEAPON_NONE;
  int owned = 0;
  for (size_t row = 0; row < M::kRows; ++row) {
    if (block[row * M::kSize + M::kOwner] == static_cast<uint8_t>(owner)) ++owned;
  }
  if (owned >= kMaxModifiedPerOwner) return WEAPON_NONE;
  for (size_t row = 0; row < M::kRows; ++row) {
    uint8_t* rec = block + row * M::kSize;
    if (model::GetU16(rec, M::kBase) != WEAPON_NONE) continue;
    // Only the owner is written. The row still counts as free until SetModifiedBase gives it a
    // base, so set the base before allocating again, or the same row can be handed out twice.
    model::SetU8(rec, M::kOwner, static_cast<uint8_t>(owner));
    const int id = kFirstModifiedWeapon + static_cast<int>(row);
    Attach(id);
    return static_cast<uint16_t>(id);
  }
  return WEAPON_NONE;
}

// Answers 1 when a used row was freed, and 0 for a missing block, an id outside the modified range
// or a row that was already free.
int Weapon::FreeModified(int id) {
  uint8_t* block = GetModifiedWeaponBlock();
  if (block == nullptr || id < kFirstModifiedWeapon || id >= kWeaponIdCount) return 0;
  // The handle's modified-row pointer moves to the freed row (its id stays).
  mod_ = block + M::kSize * static_cast<size_t>(id - kFirstModifiedWeapon);
  if (model::GetU16(mod_, M::kBase) == WEAPON_NONE) return 0;
  model::SetU16(mod_, M::kBase, WEAPON_NONE);
  std::memset(mod_ + M::kName, 0, M::kNameLen);
  // Only the three places the modification screens fill are reset.
  for (size_t place = 0; place < 3; ++place) model::SetU16(mod_, M::kTechs + 2 * place, TECH_NONE);
  // Owner 6 takes the row out of the former owner's count in AllocateModified.
  model::SetU8(mod_, M::kOwner, 6);
  return 1;
}

int Weapon::ClearAll() {
  uint8_t* types = GetWeaponBlock();
  uint8_t* mods = GetModifiedWeaponBlock();
  // Both blocks must be present, or neither is touched; the answer is 1 either way.
  if (types == nullptr || mods == nullptr) return 1;
  for (size_t id = 0; id < static_cast<size_t>(kWeaponTypeCount); ++id) {
    uint8_t* rec = types + id * WeaponRecord::kSize;
    std::memset(rec + WeaponRecord::kName, 0, WeaponRecord::kNameLen);
    model::SetU8(rec, WeaponRecord::kUnitClass, UNIT_CLASS_NONE);
  }
  for (size_t row = 0; row < M::kRows; ++row) {
    uint8_t* rec = mods + row * M::kSize;
    std::memset(rec + M::kName, 0, M::kNameLen);
    model::SetU16(rec, M::kBase, WEAPON_NONE);
    for (size_t place = 0; place < M::kTechPlaces; ++place) {
      model::SetU16(rec, M::kTechs + 2 * place, TECH_NONE);
    }
  }
  return 1;
}
