/*
 * Checks how troops and corps earn experience and how their levels follow from it. The fixture
 * puts a troop of country 1 beside an opponent of country 2, and the tests read results back from
 * the rows the rules write. Points for an attack come from the opponent's weapon price, the result
 * and a percentage modifier; totals stop at 65,535. Notices are counted from a dialog log that
 * keeps growing until it is cleared.
 */
#include "rules/experience.h"

#include <gtest/gtest.h>

#include "ai/computer_player.h"
#include "info/level_up_notice.h"
#include "model/turn_stats.h"
#include "rules_world.h"
#include "tests/support/dialog_log.h"

namespace experience_test_cases {

using rules_test::RulesWorld;

constexpr int kTank = 1;
constexpr int kDear = 2;  // priced 7,000: ten times that no longer fits in 16 bits

class ExperienceTest : public RulesWorld {
 protected:
  void SetUp() override {
    RulesWorld::SetUp();
    MakeWeapon(kTank, CATEGORY_GROUND, 5, 5);
    model::SetU32(WeaponRow(kTank), WeaponRecord::kPrice, 400);
    MakeWeapon(kDear, CATEGORY_GROUND, 5, 5);
    model::SetU32(WeaponRow(kDear), WeaponRecord::kPrice, 7000);
    troop_ = Place(0, 1, kTank, 5, 5, 3);
    opponent_ = Place(1, 2, kTank, 6, 5);
    Lead(3, 3);
    Scenario().SetTurn(4);
  }
  // The handle is returned by value but works on the troop's own row, so a write through a
  // temporary reaches the next rules call.
  Troop Get() {
    Troop t;
    t.Attach(troop_);
    return t;
  }
  // The commander's experience ability that gives the troop the modifier (the small-corps
  // bonus comes on top of it).
  void SetExperienceModifier(int m) {
    auto set = [](int v) {
      CommanderLevel(3, 0)[CommanderLevelRow::kExperience] =
          static_cast<uint8_t>(static_cast<int8_t>(v));
    };
    set(m);
    // The first set(m) is a probe: what GetModifier reports beyond m is the bonus, and the second
    // set takes it off. With m = 50 and a bonus of 10, 40 is stored. m - bonus must fit in a
    // signed byte.
    const int bonus = Get().GetModifier(16) - m;
    set(m - bonus);
    ASSERT_EQ(Get().GetModifier(16), m);
  }
  int LevelUps() { return dialog_log::Count(LevelUpDialogProc); }
  uint16_t troop_ = 0, opponent_ = 0;
};

TEST(LevelTable, ThresholdsAndNextStep) {
  const int thresholds[] = {0, 100, 200, 400, 800, 1600, 3200, 6400, 12800, 25600};
  for (int l = 1; l <= 10; ++l) {
    EXPECT_EQ(LEVEL_THRESHOLDS[l - 1], thresholds[l - 1]);
    EXPECT_EQ(LevelForExperience(thresholds[l - 1]), l);
    if (l > 1) { EXPECT_EQ(LevelForExperience(thresholds[l - 1] - 1), l - 1); }
    EXPECT_EQ(GetNextLevelThreshold(l), l < 10 ? thresholds[l] : 0);
  }
  EXPECT_EQ(LevelForExperience(65535), 10);
}

TEST_F(ExperienceTest, GainsAndLevels) {
  struct Case {
    int start_experience, start_level, points;
    int experience, level, notices;
  } cases[] = {
      {95, 1, 5, 100, 2, 1},
      {94, 1, 5, 99, 1, 0},
      {780, 4, 900, 1680, 6, 1},        // two levels in one step, one notice
      {65000, 10, 1000, 65535, 10, 0},  // the top of the field holds instead of wrapping
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start_experience);
    win::ClearDialogLog();
    Troop t = Get();
    t.SetExperience(static_cast<uint16_t>(c.start_experience));
    t.SetLevel(c.start_level);
    AddTroopExperience(troop_, c.points);
    EXPECT_EQ(t.GetExperience(), c.experience);
    EXPECT_EQ(t.GetLevel(), c.level);
    EXPECT_EQ(LevelUps(), c.notices);
  }
  TurnStats stats;
  stats.Attach(4, 1);
  // The turn's total counts points granted, not points kept: the last case adds its full 1,000
  // though the troop gains only 535.
  EXPECT_EQ(stats.GetExperience(), 5 + 5 + 900 + 1000);
  // During the computer's turn the level rises silently.
  SetComputerTurn(1);
  win::ClearDialogLog();
  Get().SetExperience(95);
  Get().SetLevel(1);
  AddTroopExperience(troop_, 5);
  EXPECT_EQ(Get().GetLevel(), 2);
  EXPECT_EQ(LevelUps(), 0);
  SetComputerTurn(0);
}

TEST_F(ExperienceTest, PointsForAttacksAndCaptures) {
  struct Case {
    int weapon, action, result, modifier;
    int points;
  } cases[] = {
      {kTank, 4, 3, 0, 130},                                  // 400 x 10 x 3 / 100 + 10
      {kTank, 6, 0x100 | 3, 0, 330},                          // wiped out: + 400 x 10 / 20
      {kTank, 5, 0, 0, 10},          {kTank, 13, 0, 0, 50},   // a capture
      {kTank, 4, 3, 50, 195},        {kTank, 4, 3, -30, 91},  // 130 - 39
      {kTank, 4, 3, -100, 0},                                 // nothing credited
      {kTank, 7, 3, 0, 0},                                    // not an action that earns anything
      {kDear, 4, 1, 0, 710},  // 70,000 / 100 + 10: the value is not cut to 16 bits
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "action " << c.action << " modifier " << c.modifier);
    Troop o;
    o.Attach(opponent_);
    // The opponent's price is what counts; troop_ stays a kTank throughout. Cut to 16 bits, 70,000
    // would become 4,464 and give 54 points, not 710.
    o.SetWeaponId(static_cast<uint16_t>(c.weapon));
    SetExperienceModifier(c.modifier);
    Get().SetExperience(0);
    Get().SetLevel(1);
    GrantExperience(troop_, c.action, opponent_, c.result);
    EXPECT_EQ(Get().GetExperience(), c.points);
  }
}

TEST_F(ExperienceTest, CorpsLevels) {
  Corps corps;
  corps.Attach(3);
  corps.SetExperience(95);
  corps.SetLevel(1);
  EXPECT_EQ(AddCorpsExperience(3, 4), 0);
  EXPECT_EQ(AddCorpsExperience(3, 1), 1);
  EXPECT_EQ(corps.GetLevel(), 2);
  // The return value is a flag, not a count: 100 + 1,580 takes the corps from level 2 to 6 and
  // still returns 1.
  EXPECT_EQ(AddCorpsExperience(3, 1580), 1);
  EXPECT_EQ(corps.GetLevel(), 6);  // 1,680: two levels in one step
  // Setting experience directly leaves the level at 6, so the capped gain below still raises it
  // and returns 1.
  corps.SetExperience(65500);
  EXPECT_EQ(AddCorpsExperience(3, 100), 1);
  EXPECT_EQ(corps.GetExperience(), 65535);
  EXPECT_EQ(corps.GetLevel(), 10);
}

}  // namespace experience_test_cases
