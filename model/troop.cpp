/*
 * Reads and writes one troop row through a handle that is also a weapon handle. Setters narrow
 * their value to the field's width and put it straight into the row, so handles on the same row
 * see each other's changes; the handle itself keeps copies of the country and the names. Attaching
 * to another row does not move the weapon part, so work that needs weapon values calls
 * AttachWeaponPart first. Create and Clear write a row field by field, and Create depends on the
 * order of its steps.
 */
#include "model/troop.h"

#include <algorithm>
#include <cstring>

#include "model/commander.h"
#include "model/corps.h"
#include "model/row_access.h"
#include "model/special_skill.h"
#include "model/troop_values.h"

using model::RowSetU16;
using model::RowSetU8;
using model::RowU16;
using model::RowU8;

namespace {

using R = TroopRecord;

constexpr uint8_t kCountryNone = 6;
constexpr uint8_t kCorpsNone = 255;
// In bytes, not characters; it leaves room for the terminator in the 32-byte buffer of
// GetCorpsName.
constexpr int kCorpsNameMax = 23;

}  // namespace

// Needed after each change of row or weapon id, since the weapon part otherwise still answers for
// the weapon attached earlier.
int Troop::AttachWeaponPart() {
  const uint16_t weapon = GetWeaponId();
  if (row_ == nullptr || weapon == WEAPON_NONE) return 0;
  return Weapon::Attach(weapon);
}

// Changes the row only; the weapon part follows at the next AttachWeaponPart.
void Troop::SetWeaponId(uint16_t weapon) { RowSetU16(row_, R::kWeaponId, weapon); }
uint16_t Troop::GetFuel() const { return RowU16(row_, R::kFuel); }
void Troop::SetFuel(uint16_t fuel) { RowSetU16(row_, R::kFuel, fuel); }
void Troop::SetPosition(uint16_t position) { RowSetU16(row_, R::kPosition, position); }
void Troop::SetCorps(int corps) { RowSetU8(row_, R::kCorps, static_cast<uint8_t>(corps)); }
void Troop::SetCountry(int country) { RowSetU8(row_, R::kCountry, static_cast<uint8_t>(country)); }
// There is no clamp: -1 would be narrowed to 255, so callers must keep the value in range.
void Troop::SetStrength(int strength) {
  RowSetU8(row_, R::kStrength, static_cast<uint8_t>(strength));
}
void Troop::AddStatus(int bits) {
  RowSetU8(row_, R::kStatus, static_cast<uint8_t>(GetStatus() | bits));
}
// The complement is taken as an int and then cut to a byte, so the status bits not named in the
// argument survive.
void Troop::RemoveStatus(int bits) {
  RowSetU8(row_, R::kStatus, static_cast<uint8_t>(GetStatus() & ~bits));
}
void Troop::ClearStatus() { RowSetU8(row_, R::kStatus, 0); }
uint16_t Troop::GetExperience() const { return RowU16(row_, R::kExperience); }
void Troop::SetExperience(uint16_t experience) { RowSetU16(row_, R::kExperience, experience); }
// Create and Clear store 0, so a new troop counts as level 1.
int Troop::GetLevel() const {
  const int level = RowU8(row_, R::kLevel);
  return level == 0 ? 1 : level;
}
void Troop::SetLevel(int level) { RowSetU8(row_, R::kLevel, static_cast<uint8_t>(level)); }
void Troop::SetArmamentSet(int set) { RowSetU8(row_, R::kArmamentSet, static_cast<uint8_t>(set)); }

// The slot check protects the neighbouring data: slot 4 would land on byte 36, the first carried
// place.
void Troop::SetAmmo(int slot, int value) {
  if (slot < 0 || slot >= R::kAmmoSlots) return;
  RowSetU8(row_, R::kAmmo + static_cast<size_t>(slot), static_cast<uint8_t>(value));
}

uint16_t Troop::GetCarried(int place) const {
  if (place < 0 || place >= R::kCarriedPlaces || row_ == nullptr) return TROOP_NONE;
  return model::GetU16(row_, R::kCarried + 2 * static_cast<size_t>(place));
}
// Place 8 would land on the kill count at byte 52. The carried count is a separate field that this
// call does not adjust, so callers must keep the two in step.
void Troop::SetCarried(int place, uint16_t troop) {
  if (place < 0 || place >= R::kCarriedPlaces) return;
  RowSetU16(row_, R::kCarried + 2 * static_cast<size_t>(place), troop);
}

int Troop::GetCarriedCount() const { return RowU8(row_, R::kCarriedCount); }
void Troop::SetCarriedCount(int count) {
  RowSetU8(row_, R::kCarriedCount, static_cast<uint8_t>(count));
}

// The two skill bytes lie apart, at 31 and 59, so the slot picks an offset instead of being added
// to one.
int Troop::GetSkillEffect(int slot) const {
  if (row_ == nullptr) return SKILL_NONE;
  return model::GetU8(row_, slot == 0 ? R::kSkillEffect0 : R::kSkillEffect1);
}
void Troop::SetSkillEffect(int slot, int skill) {
  RowSetU8(row_, slot == 0 ? R::kSkillEffect0 : R::kSkillEffect1, static_cast<uint8_t>(skill));
}

uint16_t Troop::GetKills() const { return RowU16(row_, R::kKills); }
void Troop::SetKills(uint16_t kills) { RowSetU16(row_, R::kKills, kills); }
void Troop::SetSpareWord(uint16_t value) { RowSetU16(row_, R::kSpareWord, value); }
int Troop::GetExtraMoveUsed() const { return RowU8(row_, R::kExtraMoveUsed); }
void Troop::SetExtraMoveUsed(int distance) {
  RowSetU8(row_, R::kExtraMoveUsed, static_cast<uint8_t>(distance));
}
int Troop::GetMode() const { return RowU8(row_, R::kMode); }
void Troop::SetMode(int mode) { RowSetU8(row_, R::kMode, static_cast<uint8_t>(mode)); }
int Troop::GetMultiAttack() const { return RowU8(row_, R::kMultiAttack); }
void Troop::SetMultiAttack(int on) { RowSetU8(row_, R::kMultiAttack, static_cast<uint8_t>(on)); }
int Troop::IsFirstActionUsed() const { return RowU8(row_, R::kFirstActionUsed); }
void Troop::SetFirstActionUsed(int used) {
  RowSetU8(row_, R::kFirstActionUsed, static_cast<uint8_t>(used));
}
void Troop::SetForecastFlag(int on) { RowSetU8(row_, R::kForecastFlag, static_cast<uint8_t>(on)); }

// --- names and texts ---

const char* Troop::GetName() {
  model::RowCopyText(row_, R::kName, R::kNameLen, name_);
  return name_;
}

void Troop::SetName(std::string_view name) {
  model::RowSetText(row_, R::kName, R::kNameLen, name);
  // Reads the name back from the row, so the handle's copy shows what was really stored.
  model::RowCopyText(row_, R::kName, R::kNameLen, name_);
}

const char* Troop::GetWeaponName() {
  if (!AttachWeaponPart()) return nullptr;
  // The trimming works on the handle's own copy and leaves the weapon's text alone. A name made
  // only of blanks ends up empty.
  std::strcpy(weapon_name_, Weapon::GetName());
  // A blank is never the second byte of a double-byte character, so trimming cannot cut one.
  size_t n = std::strlen(weapon_name_);
  while (n > 0 && weapon_name_[n - 1] == ' ') weapon_name_[--n] = '\0';
  return weapon_name_;
}

const char* Troop::GetCorpsName() {
  // No reset (scratch): the name handed out, written by every call before it is read.
  static char buffer[32];
  // The zero fill supplies the terminator, because the copy below moves only the name's bytes. It
  // also makes the answer an empty string when the corps cannot be attached.
  std::memset(buffer, 0, sizeof buffer);
  Corps corps;
  if (corps.Attach(GetCorps())) {
    const char* name = corps.GetName();
    const size_t n = plat::Cp932CutLength(name, kCorpsNameMax);
    std::memcpy(buffer, name, n);
  }
  return buffer;
}

// Hands out the same static buffer as GetCorpsName, so the results of the two calls cannot be held
// side by side.
const char* Troop::GetCorpsNameCopy() { return GetCorpsName(); }

// The first matching bit decides, so the order is a ranking. A troop that is both done and aboard
// shows as done, and status 0x12, carrying and transporting together, shows the carrying text. The
// computer player's mark has no text of its own.
const char* Troop::GetStatusText() const {
  const int status = GetStatus();
  if (status & TROOP_UNDEPLOYED) return "未配置";
  if (status & TROOP_DONE) return "終了";
  if (status & TROOP_ABOARD) return "搭乗中";
  if (status & TROOP_CARRYING) return "搭載中";
  if (status & TROOP_TRANSPORTING) return "輸送中";
  return "------";
}

// The troop's own row is included, so numbering starts at 1. If rows 2, 5 and 9 match and the
// handle is on row 9, the answer is 3. Empty rows are passed over even if their country and corps
// bytes match.
int Troop::GetNumberInCorps(int country, int corps) {
  const uint8_t* block = GetTroopBlock();
  if (block == nullptr || row_ == nullptr) return 0;
  int count = 0;
  for (size_t i = 0; i <= index_; ++i) {
    const uint8_t* rec = block + i * R::kSize;
    if (model::GetU16(rec, R::kWeaponId) != WEAPON_NONE && rec[R::kCountry] == country &&
        rec[R::kCorps] == corps) {
      ++count;
    }
  }
  return count;
}

// --- skill effects ---

void Troop::ApplySkillEffect(int skill) {
  if (skill == SKILL_NONE) {
    SetSkillEffect(0, SKILL_NONE);
    return;
  }
  SpecialSkill s;
  if (!s.Attach(skill)) return;  // no skill of the table: nothing is put on the troop
  // The new skill replaces whatever its slot held. Anything that does not last one turn, a
  // permanent skill included, goes to slot 1.
  SetSkillEffect(s.GetDuration() == SKILL_ONE_TURN ? 0 : 1, skill);
}

// The one-turn skill hides the continuing one until slot 0 is cleared.
int Troop::GetActiveSkillEffect() const {
  const int first = GetSkillEffect(0);
  if (first != SKILL_NONE) return first;
  const int second = GetSkillEffect(1);
  return second != SKILL_NONE ? second : SKILL_NONE;
}

const char* Troop::GetSkillEffectName() {
  const int skill = GetActiveSkillEffect();
  SpecialSkill s;
  if (skill == SKILL_NONE || !s.Attach(skill)) return nullptr;
  return s.GetName();
}

// --- ammunition and supplies ---

void Troop::SelectArmamentSet(int set) {
  SetArmamentSet(set);
  // Attached once for the whole loop. An empty row or an unknown weapon gets zero ammunition in
  // all four slots.
  const int attached = AttachWeaponPart();
  for (int slot = 0; slot < R::kAmmoSlots; ++slot) {
    SetAmmo(slot, attached ? Weapon::GetMaxAmmo(set, slot) : 0);
  }
}

// The Weapon:: prefix is needed, since this method hides the base one of the same name and would
// otherwise call itself.
uint8_t Troop::GetMaxAmmo(int set, int slot) {
  return AttachWeaponPart() ? Weapon::GetMaxAmmo(set, slot) : 0;
}

int Troop::CanUseArm(int slot) {
  if (!AttachWeaponPart()) return 0;
  return (Weapon::HasArm(GetArmamentSet(), slot) && GetAmmo(slot) != 0) ? 1 : 0;
}

int Troop::FindSupplySlot() {
  // The attach must stay on the left: IsSupplyUnit asks the weapon part, which may still hold
  // another troop's weapon.
  if (!AttachWeaponPart() || !IsSupplyUnit()) return -1;
  for (int slot = 0; slot < R::kAmmoSlots; ++slot) {
    if (Weapon::GetArmType(GetArmamentSet(), slot) == ARM_TYPE_SUPPLY) return slot;
  }
  return -1;
}

int Troop::GetSupplyStock() {
  const int slot = FindSupplySlot();
  return slot < 0 ? 0 : GetAmmo(slot);
}

// Takes one unit from the stock and answers whether there was one. The zero test keeps 0 - 1 from
// being stored as 255.
int Troop::UseSupplyStock() {
  const int slot = FindSupplySlot();
  if (slot < 0 || GetAmmo(slot) == 0) return 0;
  SetAmmo(slot, GetAmmo(slot) - 1);
  return 1;
}

// --- creating and clearing rows ---

int Troop::Create(int index, int country, int corps, int weapon) {
  if (index != TROOP_NONE && !Attach(index)) return 0;
  // The weapon is checked before the row is touched, so a refusal leaves the row's data as it was,
  // though the handle may already have moved to the new index.
  if (row_ == nullptr || weapon < 0 || weapon >= kWeaponIdCount || !Weapon::Attach(weapon))
    return 0;

  // The display name: the first 16 bytes of the weapon's name, whole characters only; the bytes
  // after its end keep what the row held.
  SetWeaponId(static_cast<uint16_t>(weapon));
  const char* weapon_name = Weapon::GetName();
  const size_t n = plat::Cp932CutLength(weapon_name, R::kNameLen);
  std::memcpy(row_ + R::kName, weapon_name, n);
  // A name of exactly 16 bytes has no terminator in the row, so it must be read with its length
  // limit.
  if (n < R::kNameLen) row_[R::kName + n] = 0;

  // The weapon id and the corps must be in the row before the fuel is worked out, because
  // GetModifier looks both up there. A maximum of 80 with a modifier of 10 gives 88.
  SetCorps(corps);
  const int max_fuel = Weapon::GetMaxFuel();
  const int fuel = max_fuel + max_fuel * GetModifier(MODIFIER_FUEL) / 100;
  SetFuel(static_cast<uint16_t>(std::clamp(fuel, 0, 0xFFFF)));

  SetCountry(country);
  // SetCountry writes only the row, so the handle's copy is set here.
  country_ = static_cast<uint8_t>(country);
  SetStrength(10);
  SetPosition(POSITION_NONE);
  RowSetU8(row_, R::kStatus, TROOP_UNDEPLOYED);
  SetExperience(0);
  RowSetU8(row_, R::kLevel, 0);

  const int set = GetDefaultArmamentSet();
  SetArmamentSet(set);
  // Uses the weapon's maximum for the same set that was just stored; a different set would leave
  // counts that do not fit its arms.
  for (int slot = 0; slot < R::kAmmoSlots; ++slot) SetAmmo(slot, Weapon::GetMaxAmmo(set, slot));

  SetMultiAttack(0);
  SetSkillEffect(0, SKILL_NONE);
  SetSkillEffect(1, SKILL_NONE);
  // The troop takes the mode its corps' commander gives new troops (a corps without a
  // commander row gives the manoeuvre mode).
  int mode = MODE_MANOEUVRE;
  Corps c;
  Commander commander;
  if (c.Attach(corps) && commander.Attach(c.GetCommander())) mode = commander.GetTroopMode();
  SetMode(mode);
  SetKills(0);
  for (int place = 0; place < R::kCarriedPlaces; ++place) SetCarried(place, TROOP_NONE);
  SetCarriedCount(0);
  return 1;
}

int Troop::Clear(int index) {
  if (index != TROOP_NONE && !Attach(index)) return 0;
  if (row_ == nullptr) return 0;
  // This id is what marks the row as empty; the name bytes stay as they were.
  SetWeaponId(WEAPON_NONE);
  SetCorps(kCorpsNone);
  SetFuel(0);
  SetCountry(kCountryNone);
  SetStrength(0);
  SetPosition(POSITION_NONE);
  ClearStatus();
  SetExperience(0);
  SetLevel(0);
  SetArmamentSet(0);
  for (int slot = 0; slot < R::kAmmoSlots; ++slot) SetAmmo(slot, 0);
  SetSkillEffect(0, SKILL_NONE);
  SetSkillEffect(1, SKILL_NONE);
  SetKills(0);
  for (int place = 0; place < R::kCarriedPlaces; ++place) SetCarried(place, TROOP_NONE);
  SetCarriedCount(0);
  return 1;
}

// One handle walks over all rows. The answer is 1 even when there is no block and each Clear
// refused.
int Troop::ClearAll() {
  Troop troop;
  for (int i = 0; i < kTroopCount; ++i) troop.Clear(i);
  return 1;
}
