/*
 * Checks commander rows by writing raw bytes into the commander block and reading them through an
 * attached Commander. A row holds the fixed fields and ten level rows of abilities, and the
 * ability getters take the level row as an argument, so the commander's own level plays no part in
 * them. Bad input gives neutral answers: a refused Attach keeps the old row, and a level row
 * outside the ten reads as ability 0 or skill 255.
 */
#include "model/commander.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/field.h"

namespace commander_test_cases {

class CommanderTest : public ::testing::Test {
 protected:
  uint8_t* Row(int n) { return GetCommanderBlock() + n * CommanderRecord::kSize; }
  uint8_t* LevelRow(int n, int k) {
    return Row(n) + CommanderRecord::kLevelRows + k * CommanderLevelRow::kSize;
  }
  GameBlocks blocks_;
};

TEST_F(CommanderTest, FieldsAreReadAtTheirOffsets) {
  struct Case {
    size_t offset;
    uint16_t value;
    int (Commander::*get)() const;
  } cases[] = {
      {24, 1987, &Commander::GetBirthYear}, {26, 0xA55A, &Commander::GetCorpsWord},
      {28, 12, &Commander::GetBirthMonth},  {30, 31, &Commander::GetBirthDay},
      {36, 0x0203, &Commander::GetFace},    {38, 10, &Commander::GetLevel},
      {40, 2, &Commander::GetTroopMode},
  };
  // All words are written before the first one is read, so fields that overlapped would spoil each
  // other and fail.
  for (const Case& c : cases) model::SetU16(Row(59), c.offset, c.value);
  Commander h;
  ASSERT_EQ(h.Attach(59), 1);
  for (const Case& c : cases) EXPECT_EQ((h.*c.get)(), c.value) << "offset " << c.offset;
}

// An ability of a level row read as the game reads it: an attack or a defence by its category,
// or an ability of its own.
template <int8_t (Commander::*kGet)(int, int) const, int kCategory>
int8_t ByCategory(const Commander& h, int row) {
  // Binding the getter and the category as template arguments leaves a plain function of commander
  // and row, so getters with one and with two parameters fit in one table.
  return (h.*kGet)(kCategory, row);
}
template <int8_t (Commander::*kGet)(int) const>
int8_t Own(const Commander& h, int row) {
  return (h.*kGet)(row);
}

TEST_F(CommanderTest, AbilitiesAreSignedBytesOfTheLevelRow) {
  constexpr auto kAttack = &Commander::GetAttack;
  constexpr auto kDefence = &Commander::GetDefence;
  struct Case {
    size_t offset;
    int8_t (*get)(const Commander&, int);
  } cases[] = {
      {0, &ByCategory<kAttack, 0>},
      {1, &ByCategory<kAttack, 1>},
      {2, &ByCategory<kAttack, 2>},
      {3, &ByCategory<kAttack, 3>},
      {4, &ByCategory<kAttack, 4>},
      {8, &ByCategory<kDefence, 0>},
      {9, &ByCategory<kDefence, 1>},
      {10, &ByCategory<kDefence, 2>},
      {11, &ByCategory<kDefence, 3>},
      {12, &ByCategory<kDefence, 4>},
      {17, &Own<&Commander::GetSightAbility>},
      {18, &Own<&Commander::GetFuelAbility>},
      {19, &Own<&Commander::GetRepairAbility>},
      {20, &Own<&Commander::GetDeployCostAbility>},
      {21, &Own<&Commander::GetRangeAbility>},
      {22, &Own<&Commander::GetExperienceAbility>},
      {23, &Own<&Commander::GetCriticalAbility>},
  };
  Commander h;
  h.Attach(3);
  for (const Case& c : cases) {
    for (int k : {0, 9}) {
      // The rest of the row is zero, so a getter that reads a neighbouring byte returns 0 and
      // fails.
      std::memset(LevelRow(3, k), 0, CommanderLevelRow::kSize);
      // 0xF6 is 246 as an unsigned byte and 246 - 256 = -10 as a signed one.
      LevelRow(3, k)[c.offset] = 0xF6;
      EXPECT_EQ(c.get(h, k), -10) << "offset " << c.offset << " row " << k;
      LevelRow(3, k)[c.offset] = 25;
      EXPECT_EQ(c.get(h, k), 25) << "offset " << c.offset << " row " << k;
    }
  }
  LevelRow(3, 4)[24] = 17;
  EXPECT_EQ(h.GetLevelSkill(4), 17);
  // Unlike the abilities, the skill is unsigned: 255 stays 255 and does not turn into -1. It is
  // also the value of a cleared skill.
  LevelRow(3, 4)[24] = 255;
  EXPECT_EQ(h.GetLevelSkill(4), 255);
}

// A level beyond the ten rows must not read the next commander's bytes.
TEST_F(CommanderTest, ALevelRowOutsideTheTenReadsNothing) {
  std::memset(Row(1), 0x05, CommanderRecord::kSize);  // the next commander, right after row 9
  Commander h;
  h.Attach(0);
  for (int row : {10, 11, 255, -1}) {
    // Without the range check row 10 would read the 0x05 bytes of commander 1 and return 5.
    EXPECT_EQ(h.GetAttack(0, row), 0) << row;
    EXPECT_EQ(h.GetCriticalAbility(row), 0) << row;
    EXPECT_EQ(h.GetLevelSkill(row), 255) << row;
  }
  // A category outside 0 to 4 gives 0 even when the level row is valid.
  EXPECT_EQ(h.GetAttack(5, 0), 0);
  EXPECT_EQ(h.GetDefence(-1, 0), 0);
}

TEST_F(CommanderTest, AttachAcceptsOnlyCommanderRows) {
  model::SetU16(Row(8), CommanderRecord::kLevel, 4);
  model::SetU16(Row(59), CommanderRecord::kLevel, 9);
  // Level 4 of row 8 marks the old selection: a refused number must still read 4. Number 255 is
  // refused too, while Corps::Attach takes it as corps 0.
  struct Case {
    int number;
    int result;
    int level;
  } cases[] = {{0, 1, 0},   {59, 1, 9},     {60, 0, 4}, {254, 0, 4},
               {255, 0, 4}, {0xFFFF, 0, 4}, {-1, 0, 4}};
  for (const Case& c : cases) {
    Commander h;
    h.Attach(8);
    EXPECT_EQ(h.Attach(c.number), c.result) << c.number;
    EXPECT_EQ(h.GetLevel(), c.level) << c.number;
  }
}

TEST_F(CommanderTest, AFullNameIsCopiedWholeAndTerminated) {
  std::memset(Row(2), 'K', 24);
  // The birth year follows the 24 name bytes directly. With no zero byte in it, a copy that looked
  // for a terminator would run past the name.
  model::SetU16(Row(2), CommanderRecord::kBirthYear, 0x4141);
  Commander h;
  h.Attach(2);
  EXPECT_EQ(std::string(h.GetName()), std::string(24, 'K'));
}

TEST_F(CommanderTest, ClearAllLeavesNoSkillsAndNoAbilities) {
  // Every other block is filled too: clearing the commanders writes nothing outside their own.
  for (int b = 0; b < GAME_BLOCK_COUNT; ++b) {
    uint8_t* block = GetGameBlock(static_cast<GameBlockId>(b));
    // 0x33 differs from both 0 and 255, the values that a cleared row must show. Ids without a
    // block give null and are skipped.
    if (block != nullptr) std::memset(block, 0x33, GetGameBlockSize(static_cast<GameBlockId>(b)));
  }
  Commander::ClearAll();
  for (int b = 0; b < GAME_BLOCK_COUNT; ++b) {
    const uint8_t* block = GetGameBlock(static_cast<GameBlockId>(b));
    if (b == BLOCK_COMMANDER || block == nullptr) continue;
    const size_t size = GetGameBlockSize(static_cast<GameBlockId>(b));
    size_t changed = 0;
    // Counting the changed bytes gives one failure per block instead of one per byte.
    for (size_t i = 0; i < size; ++i) changed += block[i] != 0x33;
    EXPECT_EQ(changed, 0u) << "bytes changed in block " << b;
  }
  for (int n : {0, 59}) {
    Commander h;
    h.Attach(n);
    EXPECT_STREQ(h.GetName(), "");
    EXPECT_EQ(h.GetLevel(), 0);
    for (int k = 0; k < 10; ++k) {
      EXPECT_EQ(h.GetLevelSkill(k), 255);
      EXPECT_EQ(h.GetAttack(2, k), 0);
      EXPECT_EQ(h.GetCriticalAbility(k), 0);
    }
    EXPECT_EQ(Row(n)[CommanderRecord::kReservedText], 0);
  }
}

}  // namespace commander_test_cases
