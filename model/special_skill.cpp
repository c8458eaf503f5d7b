#include "model/special_skill.h"

#include <cstring>

#include "core/field.h"

using namespace model;

namespace {

// One request's stored codes: codes first..first + count - 1 give value, value + step, ...
struct CodeRange {
  int first;
  int count;  // 0: the request has no code on this side
  int value;
  int step;
};

constexpr CodeRange kBonusRanges[SKILL_REQUEST_COUNT] = {
    {0, 5, 1, 1},       // movement
    {5, 5, 10, 10},     // attack %
    {10, 5, 10, 10},    // defence %
    {15, 5, 1, 1},      // range
    {20, 5, 10, 10},    // fuel %
    {25, 5, 10, 10},    // critical hit
    {30, 5, 1, 1},      // repair
    {35, 5, 10, 10},    // experience %
    {40, 5, 10, 10},    // technology chance on capture %
    {45, 5, 1, 1},      // sight
    {50, 1, 1, 0},      // ignores zones of control
    {51, 1, 1, 0},      // special attack
    {52, 1, 1, 0},      // always strikes first
    {0, 0, 0, 0},       // firing-order penalty: never a bonus
    {53, 5, -10, -10},  // deployment cost % (cheaper)
};

constexpr CodeRange kPenaltyRanges[SKILL_REQUEST_COUNT] = {
    {0, 5, -1, -1},     // movement
    {5, 5, -10, -10},   // attack %
    {10, 5, -10, -10},  // defence %
    {15, 5, -1, -1},    // range
    {20, 5, -10, -10},  // fuel %
    {25, 5, -10, -10},  // critical hit
    {30, 5, -1, -1},    // repair
    {35, 5, -10, -10},  // experience %
    {40, 5, -10, -10},  // technology chance on capture %
    // Sight: the penalty codes 45 to 49 raise the sight by 1 to 5, the same as the bonus codes.
    // Kept on purpose: the skill data are balanced against this behaviour.
    {45, 5, 1, 1},
    {0, 0, 0, 0},     // ignores zones of control: never a penalty
    {0, 0, 0, 0},     // special attack
    {0, 0, 0, 0},     // always strikes first
    {50, 1, 1, 0},    // firing-order penalty
    {51, 5, 10, 10},  // deployment cost % (dearer)
};

int16_t Decode(const CodeRange* table, int request, int code) {
  if (request < 0 || request >= SKILL_REQUEST_COUNT) return 0;
  const CodeRange& r = table[request];
  if (code < r.first || code >= r.first + r.count) return 0;
  return static_cast<int16_t>(r.value + (code - r.first) * r.step);
}

uint8_t* SkillRow(int id) {
  uint8_t* block = GetSkillBlock();
  return block ? block + static_cast<size_t>(id) * SpecialSkillRecord::kSize : nullptr;
}

}  // namespace

int16_t DecodeSkillBonus(int request, int code) { return Decode(kBonusRanges, request, code); }
int16_t DecodeSkillPenalty(int request, int code) { return Decode(kPenaltyRanges, request, code); }

SpecialSkill::SpecialSkill() { row_ = SkillRow(0); }

int SpecialSkill::Attach(int skill) {
  if (skill < 0 || skill >= static_cast<int>(SpecialSkillRecord::kRows)) return 0;
  uint8_t* row = SkillRow(skill);
  if (row == nullptr) return 0;
  row_ = row;
  id_ = static_cast<uint8_t>(skill);
  return 1;
}

const char* SpecialSkill::GetName() const {
  // No reset (scratch): the name handed out, written by every call before it is read.
  static char name[SpecialSkillRecord::kNameLen + 1];
  name[0] = '\0';
  if (row_ == nullptr) return name;
  CopyText(row_, SpecialSkillRecord::kName, SpecialSkillRecord::kNameLen, name);
  for (size_t n = std::strlen(name); n > 0 && name[n - 1] == ' '; --n) name[n - 1] = '\0';
  return name;
}

int SpecialSkill::GetCategoryMasks() const {
  return row_ ? GetU16(row_, SpecialSkillRecord::kCategoryMasks) : 0;
}
int SpecialSkill::GetBonusCode() const {
  return row_ ? GetU8(row_, SpecialSkillRecord::kBonusCode) : 0;
}
int SpecialSkill::GetPenaltyCode() const {
  return row_ ? GetU8(row_, SpecialSkillRecord::kPenaltyCode) : 0;
}
int SpecialSkill::GetDuration() const {
  return row_ ? GetU8(row_, SpecialSkillRecord::kDuration) : 0;
}
int SpecialSkill::GetScope() const { return row_ ? GetU8(row_, SpecialSkillRecord::kScope) : 0; }

std::string_view SpecialSkill::GetDescription() const {
  if (row_ == nullptr) return {};
  return GetText(row_, SpecialSkillRecord::kDescription, SpecialSkillRecord::kDescriptionLen);
}

int16_t SpecialSkill::GetBonus(int request) const {
  return row_ ? DecodeSkillBonus(request, GetBonusCode()) : 0;
}
int16_t SpecialSkill::GetPenalty(int request) const {
  return row_ ? DecodeSkillPenalty(request, GetPenaltyCode()) : 0;
}
