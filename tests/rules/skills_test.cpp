// Commander special skills: once per operation, once per corps and turn, refused in the set-up
// turn, the range tests of two bonus codes, and the computer's random use.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/random.h"
#include "platform/headless/headless.h"
#include "platform/win/win.h"
#include "rules/special_skills.h"
#include "tests/support/dialog_log.h"
#include "turn_world.h"
#include "ui/bitmap_buttons.h"

namespace rules_test {
namespace skills_test_cases {

// Answers the next confirmation box with a click at the place of its button `id` (1 OK, 2
// Cancel) on the desktop, once the box shows; the modal loop runs under a virtual time limit.
void AnswerNextConfirmationWith(int id) {
  win::headless::Init();
  win::headless::SetVirtualTimeLimit(60000);
  auto clicked = std::make_shared<bool>(false);
  win::headless::SetIdleScript([id, clicked] {
    win::Hwnd button = FindBitmapButton(id);
    if (*clicked || button == nullptr || !win::IsWindowVisible(button)) return false;
    win::Rect r;
    win::GetWindowRect(button, &r);
    win::headless::Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    *clicked = true;
    return true;
  });
}

class SkillsTest : public TurnWorld {
 protected:
  void TearDown() override {
    win::headless::SetIdleScript(nullptr);
    win::headless::SetVirtualTimeLimit(24ull * 3600 * 1000);
    TurnWorld::TearDown();
  }
  void SetUp() override {
    TurnWorld::SetUp();
    GiveCorps(1, 0, 0);
    MakeSkill(10, 0x04, 1, 0, SKILL_ONE_TURN);   // ground troops
    MakeSkill(11, 0x04, 51, 0, SKILL_ONE_TURN);  // special attack
    MakeSkill(12, 0x04, 16, 0, SKILL_ONE_TURN);  // range +2
    Place(0, 1, kTank, 5, 5, 0);
    Place(1, 1, kArtillery, 6, 5, 0);
    SetTurn(4);
  }
};

TEST_F(SkillsTest, OncePerOperationAndOncePerCorpsAndTurn) {
  EXPECT_EQ(CheckSpecialSkillUse(nullptr, 0, 10, 0), 1);
  GameImage().SetSkillUseTurn(0, 10, 4);
  EXPECT_EQ(CheckSpecialSkillUse(nullptr, 0, 10, 0), 0);  // used once
  EXPECT_EQ(CheckSpecialSkillUse(nullptr, 0, 11, 0), 0);  // the corps ordered one this turn
  EXPECT_EQ(CheckSpecialSkillUse(nullptr, 1, 11, 0), 1);  // another corps may
  SetTurn(5);
  EXPECT_EQ(CheckSpecialSkillUse(nullptr, 0, 11, 1), 1);
  EXPECT_EQ(CheckSpecialSkillUse(nullptr, 0, 10, 1), 0);
}

// The skills a corps may order: those of its commander's level rows up to the corps' level,
// not permanent ones and not empty rows; no corps, or no commander, lists nothing.
TEST_F(SkillsTest, UsableSkillsAreTheOrderableOnesOfTheLevelsReached) {
  // Rows 0 to 10: skills 20 to 30, ordered ones but row 3's (permanent) and row 5 (empty).
  for (int row = 0; row <= 10; ++row) {
    const int skill = 20 + row;
    MakeSkill(skill, 0x04, 1, 0, row == 3 ? SKILL_PERMANENT : SKILL_ONE_TURN);
    CommanderLevel(0, row)[CommanderLevelRow::kSkill] =
        static_cast<uint8_t>(row == 5 ? SKILL_NONE : skill);
  }
  const struct {
    int level;
    std::vector<int> listed;
  } cases[] = {
      {1, {20}},
      {3, {20, 21, 22}},
      {4, {20, 21, 22}},
      {10, {20, 21, 22, 24, 26, 27, 28, 29}},
  };
  Corps corps;
  corps.Attach(0);
  uint8_t list[12];
  for (const auto& c : cases) {
    corps.SetLevel(c.level);
    const int n = ListUsableSkills(nullptr, 0, list);
    ASSERT_EQ(n, static_cast<int>(c.listed.size())) << "level " << c.level;
    for (int i = 0; i < 12; ++i)
      EXPECT_EQ(list[i], i < n ? c.listed[i] : 255) << "level " << c.level << ", entry " << i;
  }
  for (int none : {-1, 60}) {
    EXPECT_EQ(ListUsableSkills(nullptr, none, list), 0) << "corps " << none;
    for (int i = 0; i < 12; ++i) EXPECT_EQ(list[i], 255) << "corps " << none;
  }
  model::SetU16(GetCorpsBlock(), CorpsRecord::kCommander, Commander::kNone);
  EXPECT_EQ(ListUsableSkills(nullptr, 0, list), 0);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(list[i], 255) << "without a commander";
}

TEST_F(SkillsTest, SetUpTurnRefusesEverySkill) {
  SetTurn(0);
  for (int skill : {10, 11, 12, 0, 199})
    EXPECT_EQ(CheckSpecialSkillUse(nullptr, 0, skill, 1), 0) << skill;
  EXPECT_EQ(dialog_log::Count(GameMessageDialogProc), 5);
}

TEST_F(SkillsTest, RangeBonusesNeedTheIndirectRange) {
  SetSelectedSkill(11);
  SetSkillCorps(0);
  GrantSkillToTroop(0);  // a tank without range
  GrantSkillToTroop(1);  // artillery of range 3
  EXPECT_EQ(TroopAt(0).GetSkillEffect(0), SKILL_NONE);
  EXPECT_EQ(TroopAt(1).GetSkillEffect(0), 11);
  SetArm(kArtillery, 0, 0, ArmSpec{{0, 0, 30, 0, 0}, 2, 5, 5});
  TroopAt(1).SetSkillEffect(0, SKILL_NONE);
  GrantSkillToTroop(1);
  EXPECT_EQ(TroopAt(1).GetSkillEffect(0), SKILL_NONE);  // 51 needs 3
  SetSelectedSkill(12);
  GrantSkillToTroop(1);
  EXPECT_EQ(TroopAt(1).GetSkillEffect(0), 12);  // 15 to 19 need 2
  SetSelectedSkill(255);
}

TEST_F(SkillsTest, AllTroopsSkillReachesCarriedAndUndeployedTroopsAndIsRecorded) {
  Reserve(2, 1, kTank, 0);
  SetSelectedSkill(10);
  SetSkillCorps(0);
  ExecuteSpecialSkill(1);
  EXPECT_EQ(TroopAt(0).GetSkillEffect(0), 10);
  EXPECT_EQ(TroopAt(2).GetSkillEffect(0), 10);
  EXPECT_EQ(GameImage().GetSkillUseTurn(0, 10), 4);
  EXPECT_EQ(GetSelectedSkill(), SKILL_NONE);
  EXPECT_EQ(GetSkillCorps(), 255);
}

TEST_F(SkillsTest, DecliningAnAllTroopsSkillClearsThePendingOrder) {
  GetSkillBlock()[10 * SpecialSkillRecord::kSize + SpecialSkillRecord::kScope] = 1;
  SetSelectedSkill(10);
  SetSkillCorps(0);
  AnswerNextConfirmationWith(2);
  EXPECT_EQ(ConfirmSpecialSkill(), 0);
  EXPECT_EQ(GetSelectedSkill(), SKILL_NONE);
  EXPECT_EQ(TroopAt(0).GetSkillEffect(0), SKILL_NONE);
}

TEST_F(SkillsTest, AcceptingAnAllTroopsSkillGivesItToTheCorps) {
  GetSkillBlock()[10 * SpecialSkillRecord::kSize + SpecialSkillRecord::kScope] = 1;
  SetSelectedSkill(10);
  SetSkillCorps(0);
  AnswerNextConfirmationWith(1);
  ConfirmSpecialSkill();
  EXPECT_EQ(TroopAt(0).GetSkillEffect(0), 10);
  EXPECT_EQ(GameImage().GetSkillUseTurn(0, 10), 4);
  EXPECT_EQ(GetSelectedSkill(), SKILL_NONE);
}

TEST_F(SkillsTest, ComputerUsesNoSkillBeforeTurnThreeAndRollsAfterwards) {
  SetControl(2, CONTROL_COMPUTER);
  GiveCorps(2, 0, 1);
  GetCommanderBlock()[1 * CommanderRecord::kSize + CommanderRecord::kLevelRows +
                      CommanderLevelRow::kSkill] = 10;
  Place(3, 2, kTank, 30, 30, 1);
  Reserve(4, 2, kTank, 1);
  Scenario().SetCurrentCountry(2);
  // Draws within one second repeat: find a second whose roll is 30 to 49 and one below 30.
  int second_mid = -1, second_low = -1;
  for (int s = 0; s < 200 && (second_mid < 0 || second_low < 0); ++s) {
    SeedRandom(static_cast<uint32_t>(946684800 + s));
    const int roll = NextRandom() % 100;
    if (roll >= 30 && roll < 50 && second_mid < 0) second_mid = s;
    if (roll < 30 && second_low < 0) second_low = s;
  }
  ASSERT_GE(second_mid, 0);
  ASSERT_GE(second_low, 0);
  for (int turn : {1, 2}) {
    SetTurn(turn);
    os::UseVirtualClock(0, 946684800 + second_mid);
    EXPECT_EQ(AiUseSpecialSkill(nullptr, 2), 0) << turn;
  }
  SetTurn(3);
  os::UseVirtualClock(0, 946684800 + second_low);
  EXPECT_EQ(AiUseSpecialSkill(nullptr, 2), 0);  // below 30: no skill in turn 3
  SetTurn(4);
  os::UseVirtualClock(0, 946684800 + second_mid);
  EXPECT_EQ(AiUseSpecialSkill(nullptr, 2), 0);  // below 50: no skill later
  SetTurn(3);
  EXPECT_EQ(AiUseSpecialSkill(nullptr, 2), 1);  // 30 to 49 in turn 3: the skill is used
  EXPECT_EQ(TroopAt(3).GetSkillEffect(0), 10);
}

}  // namespace skills_test_cases
}  // namespace rules_test
