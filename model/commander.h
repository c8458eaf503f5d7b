// Corps commanders: the 60 rows of block 12 (the data file forces.frc), each with a name, a birth
// date, a face, a level, the mode of new troops and ten level rows of abilities and learned skills.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/game_blocks.h"

// Byte layout of one commander row; the rows are a file format.
struct CommanderRecord {
  static constexpr size_t kName = 0;
  static constexpr size_t kNameLen = 24;
  static constexpr size_t kBirthYear = 24;
  static constexpr size_t kCorpsWord = 26;
  static constexpr size_t kBirthMonth = 28;
  static constexpr size_t kBirthDay = 30;
  static constexpr size_t kFace = 36;
  static constexpr size_t kLevel = 38;
  static constexpr size_t kTroopMode = 40;
  static constexpr size_t kReservedText = 42;  // 512 bytes kept with the file
  static constexpr size_t kLevelRows = 554;
  static constexpr size_t kSize = 814;
  static constexpr size_t kRows = 60;
};

// One level row of a commander (row k holds the values of level k + 1); ability bytes are signed.
struct CommanderLevelRow {
  static constexpr size_t kAttack = 0;   // 5 bytes, against categories 0 to 4
  static constexpr size_t kDefence = 8;  // 5 bytes, against categories 0 to 4
  static constexpr size_t kSight = 17;
  static constexpr size_t kFuel = 18;
  static constexpr size_t kRepair = 19;
  static constexpr size_t kDeployCost = 20;
  static constexpr size_t kRange = 21;
  static constexpr size_t kExperience = 22;
  static constexpr size_t kCritical = 23;
  static constexpr size_t kSkill = 24;  // 255 = none
  static constexpr size_t kSize = 26;
  static constexpr int kCount = 10;
};
static_assert(CommanderRecord::kLevelRows + CommanderLevelRow::kSize * CommanderLevelRow::kCount ==
              CommanderRecord::kSize);
static_assert(CommanderRecord::kSize * CommanderRecord::kRows == kGameBlockSize[BLOCK_COMMANDER]);

class Commander {
 public:
  static constexpr int kNone = 255;      // no commander (an empty corps slot)
  static constexpr int kNoSkill = 255;   // no skill learned at a level
  static constexpr int kCategories = 5;  // aircraft, helicopter, ground, ship, submarine

  Commander();

  // Commanders 0 to 59 attach and answer 1; any other number (such as 255, a corps without a
  // commander) answers 0 and leaves the handle as it was.
  int Attach(int commander);

  const char* GetName();
  int GetBirthYear() const;
  int GetBirthMonth() const;
  int GetBirthDay() const;
  int GetCorpsWord() const;
  int GetFace() const;
  int GetLevel() const;
  int GetTroopMode() const;

  // Abilities of level row `row` (0 to 9), against category 0 (aircraft) to 4 (submarine).
  // A row or category outside the table gives 0 (the skill: none).
  int8_t GetAttack(int category, int row) const;
  int8_t GetDefence(int category, int row) const;
  int8_t GetSightAbility(int row) const { return Ability(CommanderLevelRow::kSight, row); }
  int8_t GetFuelAbility(int row) const { return Ability(CommanderLevelRow::kFuel, row); }
  int8_t GetRepairAbility(int row) const { return Ability(CommanderLevelRow::kRepair, row); }
  int8_t GetDeployCostAbility(int row) const {
    return Ability(CommanderLevelRow::kDeployCost, row);
  }
  int8_t GetRangeAbility(int row) const { return Ability(CommanderLevelRow::kRange, row); }
  int8_t GetExperienceAbility(int row) const {
    return Ability(CommanderLevelRow::kExperience, row);
  }
  int8_t GetCriticalAbility(int row) const { return Ability(CommanderLevelRow::kCritical, row); }
  uint16_t GetLevelSkill(int row) const;

  // Zeroes the table, then gives every commander level 0 and no skill on any level row.
  static void ClearAll();

 private:
  const uint8_t* LevelRow(int row) const;
  int8_t Ability(size_t offset, int row) const;

  uint8_t* row_ = nullptr;
  char name_[CommanderRecord::kNameLen + 1] = {};
};
