/*
 * Gives access to corps rows in the game block and derives a corps' abilities from its commander.
 * Attach selects the row and its number; the getters and setters then work directly on the block's
 * bytes. AssignCommander copies the commander's starting values into the corps row, while the
 * abilities are looked up afresh in the commander table at each call. A non-zero ability also
 * triggers a count of the corps' deployed troops in the troop table, which sets the size of the
 * bonus.
 */
#include "model/corps.h"

#include <algorithm>
#include <cstring>

#include "core/field.h"
#include "model/commander.h"
#include "model/troop.h"
#include "platform/cp932.h"

using namespace model;

namespace {

// Experience needed for levels 1 to 10 (shared with the troops' levels).
constexpr uint16_t kLevelThresholds[Corps::kMaxLevel] = {0,    100,  200,  400,   800,
                                                         1600, 3200, 6400, 12800, 25600};

// Small-corps bonus added to a commander's non-zero ability: for up to 5 deployed troops, for 6
// to 10, and for 11 or more.
constexpr int8_t kBonusCombat[3] = {15, 10, 5};  // attack, defence, fuel, experience, critical hit
constexpr int8_t kBonusReach[3] = {3, 2, 1};     // sight, repair, range
// Negative, so a small corps pushes the value down: a commander value of -10 with 3 deployed
// troops becomes -40.
constexpr int8_t kBonusDeployCost[3] = {-30, -20, -10};

uint8_t* CorpsRow(int n) {
  uint8_t* block = GetCorpsBlock();
  return block ? block + static_cast<size_t>(n) * CorpsRecord::kSize : nullptr;
}

bool ValidCategory(int category) { return category >= 0 && category < Commander::kCategories; }

// Needs room for kNameLen bytes in `out`; one of them is kept for the terminator. Twelve two-byte
// characters fill the 24-byte field, and the 23-byte limit would split the last one, so 22 bytes
// are copied. A null row gives an empty string.
void CopyName(const uint8_t* row, char* out) {
  out[0] = '\0';
  if (row == nullptr) return;
  std::string_view name = GetText(row, CorpsRecord::kName, CorpsRecord::kNameLen);
  size_t n = plat::Cp932CutLength(name, CorpsRecord::kNameLen - 1);
  std::memcpy(out, name.data(), n);
  out[n] = '\0';
}

}  // namespace

Corps::Corps() { row_ = CorpsRow(0); }

int Corps::Attach(int corps) {
  // Must come before the range check, which would refuse 255. The handle then reports number 0,
  // and troops are counted for corps 0.
  if (corps == kNone) corps = 0;
  if (corps < 0 || corps >= static_cast<int>(CorpsRecord::kRows)) return 0;
  uint8_t* row = CorpsRow(corps);
  if (row == nullptr) return 0;
  row_ = row;
  number_ = static_cast<uint8_t>(corps);
  return 1;
}

const char* Corps::GetName() const {
  // No reset (scratch): the name handed out, written by every call before it is read.
  static char name[CorpsRecord::kNameLen];
  CopyName(row_, name);
  return name;
}

const char* Corps::GetNameForDetail(int) const {
  // No reset (scratch): the name handed out, written by every call before it is read.
  static char name[CorpsRecord::kNameLen];
  CopyName(row_, name);
  return name;
}

int Corps::GetCommander() const {
  return row_ ? GetU16(row_, CorpsRecord::kCommander) : Commander::kNone;
}
int Corps::GetState() const { return row_ ? GetU8(row_, CorpsRecord::kState) : 0; }
void Corps::SetState(int state) {
  // The state is cut to 0 to 255 but stored as a full word; GetState reads a single byte back.
  if (row_) SetU16(row_, CorpsRecord::kState, static_cast<uint8_t>(state));
}

int Corps::GetLevel() const {
  int level = row_ ? GetU16(row_, CorpsRecord::kLevel) : 0;
  return std::clamp(level, 1, kMaxLevel);
}
void Corps::SetLevel(int level) {
  if (row_) SetU16(row_, CorpsRecord::kLevel, static_cast<uint16_t>(level));
}

int Corps::GetExperience() const { return row_ ? GetU16(row_, CorpsRecord::kExperience) : 0; }
void Corps::SetExperience(int experience) {
  if (row_) SetU16(row_, CorpsRecord::kExperience, static_cast<uint16_t>(experience));
}

int Corps::GetTurnCounter() const { return row_ ? GetU16(row_, CorpsRecord::kTurnCounter) : 0; }
void Corps::SetTurnCounter(int counter) {
  if (row_) SetU16(row_, CorpsRecord::kTurnCounter, static_cast<uint16_t>(counter));
}

// The counters are consecutive 16-bit words: kills of category 2 lie at 39 + 4 = 43, its losses at
// 49 + 4 = 53. The setters keep the low 16 bits, so 65536 is stored as 0.
int Corps::GetKills(int category) const {
  return (row_ && ValidCategory(category)) ? GetU16(row_, CorpsRecord::kKills + 2 * category) : 0;
}
void Corps::SetKills(int category, int value) {
  if (row_ && ValidCategory(category))
    SetU16(row_, CorpsRecord::kKills + 2 * category, static_cast<uint16_t>(value));
}
int Corps::GetLosses(int category) const {
  return (row_ && ValidCategory(category)) ? GetU16(row_, CorpsRecord::kLosses + 2 * category) : 0;
}
void Corps::SetLosses(int category, int value) {
  if (row_ && ValidCategory(category))
    SetU16(row_, CorpsRecord::kLosses + 2 * category, static_cast<uint16_t>(value));
}

int Corps::GetSortieCount() const { return row_ ? GetU8(row_, CorpsRecord::kSorties) : 0; }
void Corps::SetSortieCount(int count) {
  if (row_) SetU8(row_, CorpsRecord::kSorties, static_cast<uint8_t>(count));
}

// Moves this handle to the given corps, and leaves it there even when the commander is then
// refused. As in Attach, corps 255 means corps 0.
int Corps::AssignCommander(int corps, int commander) {
  if (!Attach(corps)) return 0;
  if (commander == Commander::kNone) {
    // Name, level and state stay in the row; the 255 alone marks the slot as empty and makes the
    // abilities read 0.
    SetU16(row_, CorpsRecord::kCommander, Commander::kNone);
    return 1;
  }
  Commander c;
  // Checked before the first write, so a refused commander leaves the corps row unchanged.
  if (!c.Attach(commander)) return 0;
  SetText(row_, CorpsRecord::kName, CorpsRecord::kNameLen, c.GetName());
  SetU16(row_, CorpsRecord::kCommander, static_cast<uint16_t>(commander));
  SetU16(row_, CorpsRecord::kState, CORPS_ASSIGNED);
  SetU16(row_, CorpsRecord::kCommanderWord, static_cast<uint16_t>(c.GetCorpsWord()));
  int level = c.GetLevel();
  SetU16(row_, CorpsRecord::kLevel, static_cast<uint16_t>(level));
  // The experience the level needs; a level beyond the table takes the last entry.
  int entry = std::clamp(level - 1, 0, kMaxLevel - 1);
  // Level 4 takes entry 3, which is 400; level 0 takes entry 0, and level 12 takes entry 9, which
  // is 25600. Only the index is clamped: the level itself was stored as it came.
  SetU16(row_, CorpsRecord::kExperience, kLevelThresholds[entry]);
  SetU16(row_, CorpsRecord::kTroopMode, static_cast<uint16_t>(c.GetTroopMode()));
  // The turn counter and sorties start again with the new commander, while the kills and losses
  // are left as they were.
  SetU16(row_, CorpsRecord::kTurnCounter, 0);
  SetU8(row_, CorpsRecord::kSorties, 0);
  return 1;
}

// Walks the troop table and matches on number_, not on the row pointer, so Attach has to keep the
// two in step.
int Corps::CountDeployedTroops() const {
  int n = 0;
  Troop troop;
  for (int i = 0; i < kTroopCount; ++i) {
    if (!troop.Attach(i)) break;
    if (troop.GetCorps() == number_ && troop.GetWeaponId() != WEAPON_NONE &&
        (troop.GetStatus() & TROOP_UNDEPLOYED) == 0) {
      ++n;
    }
  }
  return n;
}

// Zero means the commander lacks the ability, so it earns no bonus and the troop count is skipped.
// With the combat bonus and 7 deployed troops, 8 becomes 18; a negative value is raised too, so -5
// becomes 5. With 3 troops, 120 + 15 is held at 127, where a plain cast would turn 135 into -121.
int8_t Corps::WithSizeBonus(int commander_value, const int8_t (&bonus)[3]) const {
  if (commander_value == 0) return 0;
  int n = CountDeployedTroops();
  int sum = commander_value + bonus[n <= 5 ? 0 : (n <= 10 ? 1 : 2)];
  // A strong commander's ability stays strong: the sum is kept in a byte without wrapping.
  return static_cast<int8_t>(std::clamp(sum, -128, 127));
}

namespace {

// The commander of a corps row, or false when the corps has none.
bool AttachCommander(const Corps& corps, Commander& c) {
  // The result must be tested: a new Commander starts on row 0, so after a failed Attach its
  // getters would answer for commander 0.
  return c.Attach(corps.GetCommander()) == 1;
}

}  // namespace

// A category or level row outside the table gives 0 from the commander, which WithSizeBonus passes
// on without a bonus. The row comes from the caller; the corps' own level is not consulted here.
// The other ability getters follow the same path with their own bonus table.
int8_t Corps::GetAttack(int category, int row) const {
  Commander c;
  return AttachCommander(*this, c) ? WithSizeBonus(c.GetAttack(category, row), kBonusCombat) : 0;
}
int8_t Corps::GetDefence(int category, int row) const {
  Commander c;
  return AttachCommander(*this, c) ? WithSizeBonus(c.GetDefence(category, row), kBonusCombat) : 0;
}
int8_t Corps::GetSightAbility(int row) const {
  Commander c;
  return AttachCommander(*this, c) ? WithSizeBonus(c.GetSightAbility(row), kBonusReach) : 0;
}
int8_t Corps::GetFuelAbility(int row) const {
  Commander c;
  return AttachCommander(*this, c) ? WithSizeBonus(c.GetFuelAbility(row), kBonusCombat) : 0;
}
int8_t Corps::GetRepairAbility(int row) const {
  Commander c;
  return AttachCommander(*this, c) ? WithSizeBonus(c.GetRepairAbility(row), kBonusReach) : 0;
}
int8_t Corps::GetDeployCostAbility(int row) const {
  Commander c;
  return AttachCommander(*this, c) ? WithSizeBonus(c.GetDeployCostAbility(row), kBonusDeployCost)
                                   : 0;
}
int8_t Corps::GetRangeAbility(int row) const {
  Commander c;
  return AttachCommander(*this, c) ? WithSizeBonus(c.GetRangeAbility(row), kBonusReach) : 0;
}
int8_t Corps::GetExperienceAbility(int row) const {
  Commander c;
  return AttachCommander(*this, c) ? WithSizeBonus(c.GetExperienceAbility(row), kBonusCombat) : 0;
}
int8_t Corps::GetCriticalAbility(int row) const {
  Commander c;
  return AttachCommander(*this, c) ? WithSizeBonus(c.GetCriticalAbility(row), kBonusCombat) : 0;
}
