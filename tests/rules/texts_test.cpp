// Victory texts, capture texts, production advice and the campaign queries.
#include <gtest/gtest.h>

#include <string>

#include "ai/deployment_plan.h"
#include "core/trimmed_text.h"
#include "rules/campaign_queries.h"
#include "rules/victory_texts.h"
#include "turn_world.h"

namespace rules_test {
namespace texts_test_cases {

class TextsTest : public TurnWorld {
 protected:
  // The name field is padded with spaces and gets no terminator, so `name` must fit in kNameLen
  // bytes.
  static void NameBuilding(int index, const char* name) {
    uint8_t* r = BuildingAt(index).GetRecord();
    std::memset(r + BuildingRecord::kName, ' ', BuildingRecord::kNameLen);
    std::memcpy(r + BuildingRecord::kName, name, std::strlen(name));
  }
};

TEST_F(TextsTest, CaptureTextForms) {
  AddBuilding(0, BUILDING_HEADQUARTERS, 3, 1, 1);
  AddBuilding(1, BUILDING_HEADQUARTERS, 3, 2, 2);
  NameBuilding(0, "A");
  NameBuilding(1, "B");
  EXPECT_STREQ(BuildCaptureTargetText(3), "司令部「A」「B」を占領");
  AddBuilding(2, BUILDING_AIRPORT, 3, 3, 3);
  NameBuilding(2, "C");
  // With no headquarters marked, both are still named, and the marked airport joins them as an
  // alternative.
  BuildingAt(2).SetVictoryTarget(1);
  EXPECT_STREQ(BuildCaptureTargetText(3), "司令部「A」「B」  あるいは空港「C」を占領");
  BuildingAt(2).SetVictoryTarget(0);
  // Once a headquarters is itself marked, the unmarked "B" drops out of the text.
  BuildingAt(0).SetVictoryTarget(1);
  EXPECT_STREQ(BuildCaptureTargetText(3), "司令部「A」を占領");
  // Country 4 owns no building here, so only the bare kind is left, without a name.
  EXPECT_STREQ(BuildCaptureTargetText(4), "司令部を占領");
}

TEST_F(TextsTest, LongCaptureTextKeepsWholeNamesAndItsEnding) {
  // Sixty names of 24 bytes make 1440 bytes, far over the 260 checked below, so the list has to be
  // cut short.
  for (int i = 0; i < 60; ++i) {
    AddBuilding(i, BUILDING_HEADQUARTERS, 3, i % 40, i / 40);
    NameBuilding(i, "ＡＢＣＤＥＦＧＨＩＪＫＬ");  // 24 bytes
  }
  const std::string text = BuildCaptureTargetText(3);
  EXPECT_LT(text.size(), 260u);
  // The last match must sit at the very end, which shows that the cut spares the closing words.
  EXPECT_EQ(text.rfind("を占領"), text.size() - std::strlen("を占領"));
  EXPECT_EQ(text.find("司令部"), 0u);
}

TEST_F(TextsTest, VictoryTextOfKindElevenNamesYellowAndItsTargets) {
  SetKind(1, 11);
  CountryOf(3).SetName("Gamma");
  AddBuilding(0, BUILDING_HEADQUARTERS, 3, 1, 1);
  NameBuilding(0, "A");
  const std::string text = BuildVictoryText();
  EXPECT_NE(text.find("－－－－－－  勝利条件  －－－－－－黄勢力「Gamma」の司令部「A」を占領"),
            std::string::npos);
  EXPECT_NE(text.find("制限ﾀｰﾝ 10"), std::string::npos);
  SetKind(1, 1);
  // Kind 1 writes the turns in full-width digits, unlike the plain 10 above.
  EXPECT_NE(BuildVictoryText().find("１０ﾀｰﾝの間 敵の進撃を食い止める"), std::string::npos);
}

TEST_F(TextsTest, VictoryTextsHeldTogetherKeepTheirOwnConditions) {
  SetKind(1, 0);
  // Both results are held before either is read; if they shared one buffer, the first would show
  // the second's condition.
  const auto bases = BuildVictoryText();
  SetKind(1, 2);
  const auto troops = BuildVictoryText();
  EXPECT_NE(std::string(bases).find("全ての敵国の拠点を占領"), std::string::npos);
  EXPECT_NE(std::string(troops).find("全ての敵国の部隊を全滅"), std::string::npos);
}

TEST_F(TextsTest, ProductionAdviceNamesClassesWantedThreeTimesOrMore) {
  GiveCorps(1, 0, 0);
  AddBuilding(0, BUILDING_HEADQUARTERS, 1, 5, 5, 0);
  // Waiting troops per unit class: the plan's demand starts from them.
  auto wait = [](int first, int n, int unit_class) {
    MakeWeapon(40 + unit_class, 2, unit_class, 3);
    for (int i = 0; i < n; ++i) {
      Troop t;
      // A failed assertion leaves only the lambda, so the test itself would go on.
      ASSERT_EQ(t.Create(first + i, 1, 0, 40 + unit_class), 1);
    }
  };
  // Two waiting troops stay below the threshold of three, so only the closing words remain.
  wait(100, 2, 4);
  EXPECT_STREQ(BuildProductionAdvice(255), "等を生産した方がよいでしょう");
  wait(110, 3, 5);
  wait(120, 4, 10);
  wait(130, 9, 16);  // never advised
  EXPECT_STREQ(BuildProductionAdvice(255), "戦車、補給車等を生産した方がよいでしょう");
  // The plan does count the nine troops of class 16, so it is the advice that leaves them out.
  EXPECT_GE(GetDeploymentPlan()[16], 9);
  EXPECT_STREQ(UnitClassName(17), "戦闘機");
  EXPECT_STREQ(UnitClassName(255), "戦闘機");
}

TEST_F(TextsTest, CorpsGradeTrimAndRandom) {
  // The counts sit on both sides of each grade limit: 5 gives 1, 6 and 8 give 2, 9 gives 3.
  for (int n : {5, 6, 8, 9}) {
    Corps c;
    for (int i = 0; i < 60; ++i) {
      c.Attach(i);
      c.AssignCommander(i, i < n ? i : 255);
      c.SetState(i < n ? CORPS_USER : 0);
    }
    EXPECT_EQ(PlayerCorpsGrade(), n <= 5 ? 1 : n <= 8 ? 2 : 3) << n;
  }
  EXPECT_STREQ(TrimTrailingSpaces("Name   "), "Name");
  // Text of nothing but spaces comes back untouched, not empty.
  EXPECT_STREQ(TrimTrailingSpaces("   "), "   ");
  // Draws within one second repeat, so the two calls agree.
  EXPECT_EQ(RandomBelow(100), RandomBelow(100));
  EXPECT_EQ(RandomBelow(0), 0);
  EXPECT_EQ(ChapterTurnTarget(2), 27);
  EXPECT_EQ(ChapterTurnTarget(9), 0);
}

}  // namespace texts_test_cases
}  // namespace rules_test
