// Special skills (special orders): the 200 rows of block 21 (the data file FSPCLSKL.PRM).
// Commanders learn them at their levels; a skill helps some troop categories with its bonus
// code and hinders others with its penalty code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/game_blocks.h"

// Byte layout of one skill row; the rows are a file format.
struct SpecialSkillRecord {
  static constexpr size_t kName = 2;
  static constexpr size_t kNameLen = 16;
  static constexpr size_t kCategoryMasks = 18;  // bits 0-4 bonus, bits 11-15 penalty
  static constexpr size_t kBonusCode = 20;
  static constexpr size_t kPenaltyCode = 21;
  static constexpr size_t kDuration = 22;
  static constexpr size_t kScope = 23;
  static constexpr size_t kDescription = 26;
  static constexpr size_t kDescriptionLen = 80;
  static constexpr size_t kSize = 106;
  static constexpr size_t kRows = 200;
};
static_assert(SpecialSkillRecord::kSize * SpecialSkillRecord::kRows == kGameBlockSize[BLOCK_SKILL]);

// Durations.
constexpr int SKILL_ONE_TURN = 0;    // lasts the turn it is ordered
constexpr int SKILL_CONTINUOUS = 1;  // stays on the troop
constexpr int SKILL_PERMANENT = 2;   // always in force for the commander's corps

// What a troop asks a skill about (the request codes of GetBonus and GetPenalty).
enum SkillRequest : int {
  SKILL_REQ_MOVE = 0,
  SKILL_REQ_ATTACK = 1,
  SKILL_REQ_DEFENCE = 2,
  SKILL_REQ_RANGE = 3,
  SKILL_REQ_FUEL = 4,
  SKILL_REQ_CRITICAL = 5,
  SKILL_REQ_REPAIR = 6,
  SKILL_REQ_EXPERIENCE = 7,
  SKILL_REQ_TECH_CHANCE = 8,
  SKILL_REQ_SIGHT = 9,
  SKILL_REQ_IGNORE_ZOC = 10,
  SKILL_REQ_SPECIAL_ATTACK = 11,
  SKILL_REQ_FIRST_STRIKE = 12,
  SKILL_REQ_FIRING_PENALTY = 13,
  SKILL_REQ_DEPLOY_COST = 14,
  SKILL_REQUEST_COUNT = 15,
};

// The value a stored bonus or penalty code gives for a request code; 0 when the code does not
// belong to that request.
int16_t DecodeSkillBonus(int request, int code);
int16_t DecodeSkillPenalty(int request, int code);

class SpecialSkill {
 public:
  SpecialSkill();

  // Ids below 200 attach and answer 1; others answer 0 and leave the handle as it was.
  int Attach(int skill);
  int GetId() const { return id_; }

  // The name without its trailing blanks, in a buffer shared by all skills (valid until the
  // next call).
  const char* GetName() const;
  int GetCategoryMasks() const;
  int GetBonusCode() const;
  int GetPenaltyCode() const;
  int GetDuration() const;
  int GetScope() const;
  // The description with its length; it is not terminated in the row when it fills 80 bytes.
  std::string_view GetDescription() const;
  int16_t GetBonus(int request) const;
  int16_t GetPenalty(int request) const;

 private:
  uint8_t* row_ = nullptr;
  uint8_t id_ = 0;
};
