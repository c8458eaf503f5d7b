/*
 * Reads the commander table through a handle that points straight into the block, so the getters
 * see the current bytes rather than a snapshot. Attach picks the row, and the plain getters then
 * decode its fixed fields. The ability getters go through Ability and LevelRow, which bound the
 * level row before any byte is read. Without a block the handle has no row and the getters fall
 * back to neutral values.
 */
#include "model/commander.h"

#include <cstring>

#include "core/field.h"

using namespace model;

namespace {

// Does no range check: n must already lie within the table, as Attach ensures before calling.
uint8_t* CommanderRow(int n) {
  uint8_t* block = GetCommanderBlock();
  return block ? block + static_cast<size_t>(n) * CommanderRecord::kSize : nullptr;
}

}  // namespace

Commander::Commander() { row_ = CommanderRow(0); }

int Commander::Attach(int commander) {
  if (commander < 0 || commander >= static_cast<int>(CommanderRecord::kRows)) return 0;
  uint8_t* row = CommanderRow(commander);
  if (row == nullptr) return 0;
  row_ = row;
  return 1;
}

const char* Commander::GetName() {
  if (row_) CopyText(row_, CommanderRecord::kName, CommanderRecord::kNameLen, name_);
  return name_;
}

int Commander::GetBirthYear() const { return row_ ? GetU16(row_, CommanderRecord::kBirthYear) : 0; }
int Commander::GetBirthMonth() const {
  return row_ ? GetU16(row_, CommanderRecord::kBirthMonth) : 0;
}
int Commander::GetBirthDay() const { return row_ ? GetU16(row_, CommanderRecord::kBirthDay) : 0; }
int Commander::GetCorpsWord() const { return row_ ? GetU16(row_, CommanderRecord::kCorpsWord) : 0; }
int Commander::GetFace() const { return row_ ? GetU16(row_, CommanderRecord::kFace) : 0; }
int Commander::GetLevel() const { return row_ ? GetU16(row_, CommanderRecord::kLevel) : 0; }
int Commander::GetTroopMode() const { return row_ ? GetU16(row_, CommanderRecord::kTroopMode) : 0; }

// Level row 3, for example, starts at byte 554 + 3 * 26 = 632 of the commander row.
const uint8_t* Commander::LevelRow(int row) const {
  if (row_ == nullptr || row < 0 || row >= CommanderLevelRow::kCount) return nullptr;
  return row_ + CommanderRecord::kLevelRows + static_cast<size_t>(row) * CommanderLevelRow::kSize;
}

int8_t Commander::Ability(size_t offset, int row) const {
  const uint8_t* lr = LevelRow(row);
  return lr ? GetS8(lr, offset) : 0;
}

int8_t Commander::GetAttack(int category, int row) const {
  if (category < 0 || category >= kCategories) return 0;
  return Ability(CommanderLevelRow::kAttack + category, row);
}

int8_t Commander::GetDefence(int category, int row) const {
  if (category < 0 || category >= kCategories) return 0;
  return Ability(CommanderLevelRow::kDefence + category, row);
}

// The byte is read unsigned, unlike the abilities, so that 255 stays distinct as "no skill".
uint16_t Commander::GetLevelSkill(int row) const {
  const uint8_t* lr = LevelRow(row);
  return lr ? GetU8(lr, CommanderLevelRow::kSkill) : kNoSkill;
}

void Commander::ClearAll() {
  uint8_t* block = GetCommanderBlock();
  if (block == nullptr) return;
  std::memset(block, 0, GetGameBlockSize(BLOCK_COMMANDER));
  // The zero fill leaves skill 0 in every level row, which GetLevelSkill would report as a learned
  // skill, so each one is overwritten with 255.
  for (size_t i = 0; i < CommanderRecord::kRows; ++i) {
    uint8_t* row = block + i * CommanderRecord::kSize;
    SetU16(row, CommanderRecord::kLevel, 0);
    for (int k = 0; k < CommanderLevelRow::kCount; ++k) {
      SetU8(row,
            CommanderRecord::kLevelRows + k * CommanderLevelRow::kSize + CommanderLevelRow::kSkill,
            kNoSkill);
    }
  }
}
