/*
 * Checks how a skill's stored bonus and penalty codes turn into numbers for a given request, first
 * on the free decode functions and then through a SpecialSkill handle. The fixture tests write raw
 * bytes into the skill block, attach a handle to that row and read the fields back. The decoder
 * tests need no game blocks, since request and code are passed in directly.
 */
#include "model/special_skill.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/field.h"

namespace special_skill_test_cases {

class SpecialSkillTest : public ::testing::Test {
 protected:
  uint8_t* Row(int id) { return GetSkillBlock() + id * SpecialSkillRecord::kSize; }
  GameBlocks blocks_;
};

// Bonus and penalty are listed separately because the two decoders do not simply mirror each
// other: with SKILL_REQ_DEPLOY_COST, code 53 is a bonus of -10 but a penalty of 30.
struct DecodeCase {
  int code;
  int request;
  int bonus;
  int penalty;
};

// Stored code, request code, the bonus value and the penalty value the pair gives.
constexpr DecodeCase kDecodeCases[] = {
    {0, SKILL_REQ_MOVE, 1, -1},
    {4, SKILL_REQ_MOVE, 5, -5},
    {5, SKILL_REQ_ATTACK, 10, -10},
    {7, SKILL_REQ_ATTACK, 30, -30},
    {9, SKILL_REQ_ATTACK, 50, -50},
    {10, SKILL_REQ_DEFENCE, 10, -10},
    {14, SKILL_REQ_DEFENCE, 50, -50},
    {15, SKILL_REQ_RANGE, 1, -1},
    {19, SKILL_REQ_RANGE, 5, -5},
    {22, SKILL_REQ_FUEL, 30, -30},
    {26, SKILL_REQ_CRITICAL, 20, -20},
    {33, SKILL_REQ_REPAIR, 4, -4},
    {39, SKILL_REQ_EXPERIENCE, 50, -50},
    {40, SKILL_REQ_TECH_CHANCE, 10, -10},
    {45, SKILL_REQ_SIGHT, 1, 1},
    {47, SKILL_REQ_SIGHT, 3, 3},
    {49, SKILL_REQ_SIGHT, 5, 5},
    {50, SKILL_REQ_IGNORE_ZOC, 1, 0},
    {51, SKILL_REQ_SPECIAL_ATTACK, 1, 0},
    {52, SKILL_REQ_FIRST_STRIKE, 1, 0},
    {50, SKILL_REQ_FIRING_PENALTY, 0, 1},
    {53, SKILL_REQ_DEPLOY_COST, -10, 30},
    {57, SKILL_REQ_DEPLOY_COST, -50, 0},
    {51, SKILL_REQ_DEPLOY_COST, 0, 10},
    {55, SKILL_REQ_DEPLOY_COST, -30, 50},
    {56, SKILL_REQ_DEPLOY_COST, -40, 0},
    {58, SKILL_REQ_DEPLOY_COST, 0, 0},
    {7, SKILL_REQ_DEFENCE, 0, 0},
    {7, 15, 0, 0},
    {7, -1, 0, 0},
};

TEST(SkillDecoder, CodesGiveTheValuesOfTheirRequest) {
  for (const DecodeCase& c : kDecodeCases) {
    EXPECT_EQ(DecodeSkillBonus(c.request, c.code), c.bonus)
        << "code " << c.code << " request " << c.request;
    EXPECT_EQ(DecodeSkillPenalty(c.request, c.code), c.penalty)
        << "code " << c.code << " request " << c.request;
  }
}

// The sight penalty codes raise the sight like the bonus codes do; the game keeps that on purpose.
TEST(SkillDecoder, SightPenaltyCodesRaiseTheSightAsTheGameDoes) {
  for (int code = 45; code <= 49; ++code)
    EXPECT_EQ(DecodeSkillPenalty(SKILL_REQ_SIGHT, code), code - 44);
}

TEST(SkillDecoder, EveryStoredCodeAnswersOneRequestAtMost) {
  for (int code = 0; code < 256; ++code) {
    int bonus_hits = 0;
    int penalty_hits = 0;
    for (int r = 0; r < SKILL_REQUEST_COUNT; ++r) {
      // Counts nonzero answers rather than positive ones, since a deploy cost bonus and a movement
      // penalty are negative. Bonus codes end at 57 and penalty codes at 55, so 56 has one bonus
      // hit and no penalty hit.
      bonus_hits += DecodeSkillBonus(r, code) != 0;
      penalty_hits += DecodeSkillPenalty(r, code) != 0;
    }
    EXPECT_EQ(bonus_hits, code <= 57 ? 1 : 0) << code;
    EXPECT_EQ(penalty_hits, code <= 55 ? 1 : 0) << code;
  }
}

TEST_F(SpecialSkillTest, BonusAndPenaltyAreDecodedFromTheRow) {
  model::SetU8(Row(3), SpecialSkillRecord::kBonusCode, 7);
  model::SetU8(Row(3), SpecialSkillRecord::kPenaltyCode, 47);
  SpecialSkill s;
  ASSERT_EQ(s.Attach(3), 1);
  for (int r = 0; r < SKILL_REQUEST_COUNT; ++r) {
    // Bonus code 7 gives 30 for attack and penalty code 47 gives 47 - 44 = 3 for sight. The other
    // requests must give 0, so neither code may leak into the other getter.
    EXPECT_EQ(s.GetBonus(r), r == SKILL_REQ_ATTACK ? 30 : 0) << r;
    EXPECT_EQ(s.GetPenalty(r), r == SKILL_REQ_SIGHT ? 3 : 0) << r;
  }
}

TEST_F(SpecialSkillTest, FieldsAreReadAtTheirOffsets) {
  uint8_t* r = Row(199);
  model::SetU16(r, 18, 0x8801);
  model::SetU8(r, 20, 12);
  model::SetU8(r, 21, 33);
  model::SetU8(r, 22, SKILL_PERMANENT);
  model::SetU8(r, 23, 1);
  SpecialSkill s;
  ASSERT_EQ(s.Attach(199), 1);
  EXPECT_EQ(s.GetCategoryMasks(), 0x8801);
  EXPECT_EQ(s.GetBonusCode(), 12);
  EXPECT_EQ(s.GetPenaltyCode(), 33);
  EXPECT_EQ(s.GetDuration(), SKILL_PERMANENT);
  EXPECT_EQ(s.GetScope(), 1);
}

TEST_F(SpecialSkillTest, AttachBounds) {
  model::SetU8(Row(4), SpecialSkillRecord::kScope, 1);
  // 200 is the first id past the last row, 199. After a refusal the handle still answers from row
  // 4.
  for (int id : {200, 255, 0xFFFF, -1}) {
    SpecialSkill s;
    s.Attach(4);
    EXPECT_EQ(s.Attach(id), 0) << id;
    EXPECT_EQ(s.GetId(), 4);
    EXPECT_EQ(s.GetScope(), 1);
  }
  SpecialSkill s;
  EXPECT_EQ(s.Attach(0), 1);
  EXPECT_EQ(s.Attach(199), 1);
  EXPECT_EQ(s.GetId(), 199);
}

TEST_F(SpecialSkillTest, NameLosesItsTrailingBlanks) {
  // The sixteen characters fill the name field and leave no room for a terminator.
  std::memcpy(Row(1) + 2, "Ambush          ", 16);
  std::memset(Row(2) + 2, 'Q', 16);
  SpecialSkill s;
  s.Attach(1);
  EXPECT_STREQ(s.GetName(), "Ambush");
  s.Attach(2);
  EXPECT_EQ(std::string(s.GetName()), std::string(16, 'Q'));
}

TEST_F(SpecialSkillTest, AFullDescriptionEndsWithItsField) {
  std::memset(Row(0) + SpecialSkillRecord::kDescription, 'd', 80);
  std::memset(Row(1), 'x', SpecialSkillRecord::kSize);  // the next row follows at once
  SpecialSkill s;
  s.Attach(0);
  EXPECT_EQ(s.GetDescription(), std::string(80, 'd'));
  // Six bytes include the terminator; the old d characters after it stay in the row and must not
  // be returned.
  std::memcpy(Row(0) + SpecialSkillRecord::kDescription, "short", 6);
  EXPECT_EQ(s.GetDescription(), "short");
}

}  // namespace special_skill_test_cases
