/*
 * Checks the numbers a troop reports for attack, defence, movement, range, sight, repair, fuel and
 * deployment cost. The fixture builds one ground weapon, one troop and a corps commander, and the
 * tests then change single bytes of those records and ask the troop again. Expected values depend
 * on integer division at every step, so the order in which modifier, level, skill, terrain and
 * mode are applied is part of what is tested. Skills reach a troop by two ways, learned by the
 * commander or set in the troop's own slots, and several tests tell these apart.
 */
#include "model/troop_values.h"

#include <gtest/gtest.h>

#include <cstring>

#include "model/biorhythm.h"
#include "model/technology.h"
#include "rules_world.h"

namespace troop_values_test_cases {

using rules_test::ArmSpec;
using rules_test::RulesWorld;

constexpr int kTank = 1;
constexpr int kSkillAttack10 = 10;  // permanent, +10 % attack for ground troops
constexpr int kSkillAttack20 = 11;  // ordered, +20 % attack for ground troops
constexpr int kGround = 1 << CATEGORY_GROUND;
// Penalty bits lie 11 above the bonus bit of the same category, so one skill mask can name who
// gains and who suffers. Ground is category 2: bonus bit 2, penalty bit 13.
constexpr int kGroundPenalty = 1 << (CATEGORY_GROUND + 11);

// The expected numbers below build on this weapon: attack 25 at range 1 and 10 at range 3 against
// ground, defence 15, move 5, sight 2, fuel 100. A changed figure here shifts the worked results
// of many tests.
class TroopValuesTest : public RulesWorld {
 protected:
  void SetUp() override {
    RulesWorld::SetUp();
    MakeWeapon(kTank, CATEGORY_GROUND, 5, 5, 2, 100);
    SetArm(kTank, 0, 0, ArmSpec{{0, 0, 25, 0, 0}, 1, 9, 12});
    SetArm(kTank, 0, 1, ArmSpec{{0, 0, 10, 0, 0}, 3, 9, 12});
    SetWeaponByte(kTank, WeaponRecord::kDefence + CATEGORY_GROUND, 15);
    // The two codes after the mask are the bonus effect and the penalty effect; 255 leaves that
    // side empty.
    MakeSkill(kSkillAttack10, kGround, 5, 255, SKILL_PERMANENT);
    MakeSkill(kSkillAttack20, kGround, 6, 255, SKILL_ONE_TURN);
    troop_.Attach(Place(0, 1, kTank, 5, 5, 3));
    Lead(3, 3);
  }
  // The skill learned at the commander's first level row.
  void LearnSkill(int skill) {
    // Commander 3 leads the troop's corps, so a permanent skill written here reaches the troop
    // without an order. There is one byte for it: a second call replaces the first skill.
    CommanderLevel(3, 0)[CommanderLevelRow::kSkill] = static_cast<uint8_t>(skill);
  }

  Troop troop_;
};

TEST(TroopLevelRules, LevelBonusAndMoveStep) {
  // From level 3 to 11 the bonus is (level - 1) x 10, so level 5 gives 40; level 12 falls outside
  // and gives 0. The move step goes by other bounds, 1 from level 5 and 2 from level 10, and stays
  // 2 at level 12.
  struct Case {
    int level, bonus, step;
  } cases[] = {{0, 0, 0},  {1, 0, 0},   {3, 20, 0},   {4, 30, 0}, {5, 40, 1},
               {9, 80, 1}, {10, 90, 2}, {11, 100, 2}, {12, 0, 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(TroopLevelBonus(c.level), c.bonus) << "level " << c.level;
    EXPECT_EQ(TroopLevelMoveStep(c.level), c.step) << "level " << c.level;
  }
  EXPECT_TRUE(IsMissileArmType(1));
  EXPECT_TRUE(IsMissileArmType(32));
  EXPECT_FALSE(IsMissileArmType(12));
}

TEST_F(TroopValuesTest, LevelOneManoeuvreWithoutCommanderOrSkillsAttacksWithTheWeaponValue) {
  // With no ability set in the commander's level row the modifier is exactly 100. The corps-size
  // bonus shows up only in tests that set an ability there.
  EXPECT_EQ(troop_.GetModifier(CATEGORY_GROUND), 100);
  EXPECT_EQ(troop_.GetAttackVsGround(0, 0), 25);
  EXPECT_EQ(troop_.GetAttackVs(CATEGORY_GROUND, 0, 0), 25);
  EXPECT_EQ(troop_.GetAttackVsAircraft(0, 0), 0);
  // Categories run from 0 to 4, so 7 has no attack value and must give 0.
  EXPECT_EQ(troop_.GetAttackVs(7, 0, 0), 0);
  EXPECT_EQ(troop_.GetDefenceVsGround(), 15);
}

TEST_F(TroopValuesTest, AttackWithModifierLevelAndBattleMode) {
  LearnSkill(kSkillAttack10);  // m = 110
  troop_.SetLevel(3);
  troop_.SetMode(MODE_BATTLE);
  EXPECT_EQ(troop_.GetModifier(CATEGORY_GROUND), 110);
  // 25 x 110 / 100 = 27, + 27 x 20 / 100 = 32, + 32 / 2 = 48.
  EXPECT_EQ(troop_.GetAttackVsGround(0, 0), 48);
  struct Part {
    int part, value;
  } parts[] = {{0, 25}, {1, 2}, {2, 5}, {3, 16}, {4, 0}, {5, 0}, {6, 48}, {7, 0}};
  // Parts 0 to 4 are the weapon value, the commander's share, level, mode and skill, and part 6 is
  // the total: 25 + 2 + 5 + 16 = 48. Part 7 lies past the end and gives 0.
  for (const auto& p : parts) {
    EXPECT_EQ(troop_.GetAttackBreakdown(CATEGORY_GROUND, 0, 0, p.part), p.value)
        << "part " << p.part;
  }
  // An ordered skill on the troop is the skill part, not the commander's.
  troop_.SetSkillEffect(0, kSkillAttack20);       // m = 130
  EXPECT_EQ(troop_.GetAttackVsGround(0, 0), 57);  // 32, + 6 = 38, + 19
  EXPECT_EQ(troop_.GetAttackBreakdown(CATEGORY_GROUND, 0, 0, 1), 2);
  // The breakdown takes the skill after the level: 25 + 2 + 5 = 32, and 20 % of 32 is 6. With half
  // of 38 for the mode this reaches the same 57 as the direct calculation.
  EXPECT_EQ(troop_.GetAttackBreakdown(CATEGORY_GROUND, 0, 0, 4), 6);
  EXPECT_EQ(troop_.GetAttackBreakdown(CATEGORY_GROUND, 0, 0, 6), 57);
  EXPECT_EQ(troop_.GetSkillEffect(0), kSkillAttack20);  // the row keeps its skill effects
  troop_.SetMode(MODE_MOVE);
  // Move mode takes away the half that battle mode adds: 38 - 19 = 19, hence the negative mode
  // part below.
  EXPECT_EQ(troop_.GetAttackVsGround(0, 0), 19);
  EXPECT_EQ(troop_.GetAttackBreakdown(CATEGORY_GROUND, 0, 0, 3), -19);
}

TEST_F(TroopValuesTest, DefenceBreakdownWithLevelSkillAndTerrain) {
  // The terrain bytes start with terrain code 1, so the index is the code less one.
  SetWeaponByte(kTank, WeaponRecord::kTerrainDefence + rules_test::kPlain - 1, 20);
  troop_.SetLevel(6);                               // +50 %
  MakeSkill(23, kGround, 11, 255, SKILL_ONE_TURN);  // +20 % defence
  troop_.SetSkillEffect(0, 23);
  struct Part {
    int part, value;
  } parts[] = {{0, 15}, {1, 0}, {2, 7}, {3, 0}, {4, 4}, {5, 5}, {6, 31}, {9, 0}};
  // level = 15 x 50 / 100 = 7; skill = 22 x 20 / 100 = 4; terrain = 26 x 20 / 100 = 5.
  for (const auto& p : parts) {
    EXPECT_EQ(troop_.GetDefenceBreakdown(CATEGORY_GROUND, rules_test::kPlain, 12, p.part), p.value)
        << "part " << p.part;
  }
  // The mode never changes defence.
  troop_.SetMode(MODE_BATTLE);
  EXPECT_EQ(troop_.GetDefenceBreakdown(CATEGORY_GROUND, rules_test::kPlain, 12, 6), 31);
  // Skill comes before level here, unlike in the breakdown: 15 x 120 / 100 = 18, and 18 + 9 = 27.
  // The breakdown without its terrain part gives 15 + 7 + 4 = 26, so the two orders are not
  // interchangeable.
  EXPECT_EQ(troop_.GetDefenceVsGround(), 15 * 120 / 100 + 15 * 120 / 100 * 50 / 100);
}

TEST_F(TroopValuesTest, MissileDefenceModificationCountsOnlyAgainstMissiles) {
  // A modified tank whose technology adds 20 % against missiles (code 33).
  uint8_t* tech = GetTechnologyBlock();
  // 255 marks an effect place as empty; filling them first leaves code 33 as the technology's sole
  // effect.
  std::memset(tech + TechnologyRecord::kEffectCodes, 255, TechnologyRecord::kEffectPlaces);
  tech[TechnologyRecord::kEffectCodes] = 33;
  Weapon w;
  const uint16_t id = w.AllocateModified(1);
  ASSERT_NE(id, WEAPON_NONE);
  w.SetModifiedBase(kTank);
  w.SetTechId(0, 0);
  troop_.SetWeaponId(id);
  // The modification counts inside the base part: 15 x 120 / 100 = 18. Arm types 1 and 32 are
  // missiles and 12 is not, so the last check falls back to 15.
  EXPECT_EQ(troop_.GetDefenceBreakdown(CATEGORY_GROUND, rules_test::kPlain, 1, 0), 18);
  EXPECT_EQ(troop_.GetDefenceBreakdown(CATEGORY_GROUND, rules_test::kPlain, 32, 0), 18);
  EXPECT_EQ(troop_.GetDefenceBreakdown(CATEGORY_GROUND, rules_test::kPlain, 12, 0), 15);
}

TEST_F(TroopValuesTest, MovePointsByLevelModeAndFuel) {
  troop_.SetLevel(10);
  troop_.SetMode(MODE_MOVE);
  // Argument 1 asks for the points regardless of fuel, while 0 caps them at the fuel left, which
  // is why 6 fuel changes just one of the two results below.
  EXPECT_EQ(troop_.GetMovePoints(1), 10);  // (5 + 2) = 7, + 3
  EXPECT_EQ(troop_.GetMovePoints(0), 10);
  troop_.SetFuel(6);
  EXPECT_EQ(troop_.GetMovePoints(0), 6);
  EXPECT_EQ(troop_.GetMovePoints(1), 10);
  troop_.SetMode(MODE_BATTLE);
  // Battle mode halves the points, 7 / 2 = 3; it does not subtract the rounded half, which would
  // leave 4.
  EXPECT_EQ(troop_.GetMovePoints(1), 3);
}

TEST_F(TroopValuesTest, PenaltiesTakeValuesToZeroInsteadOfWrapping) {
  // A commander's permanent skill that hinders ground troops: -3 move, -5 range, -5 repair.
  struct Case {
    int penalty_code;
    int base;
    int expect;
  } cases[] = {{2, 2, 0}, {19, 3, 0}, {34, 0, 0}};
  for (const auto& c : cases) {
    // Rewrites the same skill row on each pass, so the penalties do not add up across cases. The
    // bonus code stays empty and the mask holds the penalty bit alone.
    MakeSkill(20, kGroundPenalty, 255, c.penalty_code, SKILL_PERMANENT);
    LearnSkill(20);
    if (c.penalty_code == 2) {
      SetWeaponByte(kTank, WeaponRecord::kMove, c.base);
      EXPECT_EQ(troop_.GetMovePoints(1), 0);
    } else if (c.penalty_code == 19) {
      EXPECT_EQ(troop_.GetArmRange(0, 1), 0);  // range 3 - 5
      EXPECT_EQ(troop_.GetArmRange(0, 0), 1);  // adjacent arms keep range 1
    } else {
      EXPECT_EQ(troop_.GetRepairCount(), 0);  // 2 to 4 - 5, never a full repair of 255
    }
  }
  // A negative sight ability: sight 2, commander -8 (+3 for a small corps): 2 - 5 gives 0.
  CommanderLevel(3, 0)[CommanderLevelRow::kSight] = static_cast<uint8_t>(-8);
  EXPECT_EQ(troop_.GetSightRange(), 0);
}

TEST_F(TroopValuesTest, CorpsAbilityBySizeFuelAndDeployCost) {
  CommanderLevel(3, 0)[CommanderLevelRow::kAttack + CATEGORY_GROUND] = 5;
  EXPECT_EQ(troop_.GetModifier(CATEGORY_GROUND), 120);  // 5 + 15 with 1 to 5 troops
  // The fixture already placed troop 0, so seven more make eight. The size bonus falls from 15 to
  // 10 here and to 5 at twelve troops.
  for (int i = 1; i < 8; ++i) Place(i, 1, kTank, 10 + i, 10, 3);
  EXPECT_EQ(troop_.GetModifier(CATEGORY_GROUND), 115);  // 8 troops
  for (int i = 8; i < 12; ++i) Place(i, 1, kTank, 10 + i, 11, 3);
  EXPECT_EQ(troop_.GetModifier(CATEGORY_GROUND), 110);  // 12 troops

  // Fuel +30 % by an ordered skill: 100 -> 130. Deployment: commander 10, 3 troops -> -20 %.
  MakeSkill(21, kGround, 22, 255, SKILL_ONE_TURN);
  troop_.SetSkillEffect(0, 21);
  EXPECT_EQ(troop_.GetMaxFuel(), 130);
  model::SetU16(WeaponRow(kTank), WeaponRecord::kDeployValue, 10);
  // Empties the troop table so that the corps counts three troops instead of twelve; troop_ is
  // then attached to the newly placed row 0.
  Troop::ClearAll();
  troop_.Attach(Place(0, 1, kTank, 5, 5, 3));
  Place(1, 1, kTank, 6, 5, 3);
  Place(2, 1, kTank, 7, 5, 3);
  CommanderLevel(3, 0)[CommanderLevelRow::kDeployCost] = 10;
  EXPECT_EQ(troop_.GetModifier(MODIFIER_DEPLOY_COST), -20);
  // The deployment value counts in tens: 10 stands for 100, and 20 % off leaves 80.
  EXPECT_EQ(troop_.GetDeployCost(), 80);
  // Defence 15 with -10 %: 13 (toward zero).
  MakeSkill(22, kGround | kGroundPenalty, 255, 10, SKILL_ONE_TURN);
  troop_.SetSkillEffect(0, 22);
  EXPECT_EQ(troop_.GetModifier(MODIFIER_DEFENCE + CATEGORY_GROUND), 90);
  EXPECT_EQ(troop_.GetDefenceVsGround(), 13);
}

TEST_F(TroopValuesTest, ModifierTypesZeroToFourAttackAndFiveToNineDefend) {
  // Types 0 to 4: 100 + the corps' attack against that category; 5 to 9: 100 + its defence
  // against category type - 5 (each with the corps-size bonus, here 15 for one troop).
  uint8_t* row = CommanderLevel(3, 0);
  // The ten abilities all differ, giving 116 to 120 for attack and 136 to 144 in steps of 2 for
  // defence, so a swapped category or a mix-up of attack and defence fails.
  for (int c = 0; c < 5; ++c) {
    row[CommanderLevelRow::kAttack + c] = static_cast<uint8_t>(1 + c);
    row[CommanderLevelRow::kDefence + c] = static_cast<uint8_t>(21 + 2 * c);
  }
  for (int t = 0; t < 10; ++t) {
    const int expect = t < 5 ? 100 + 15 + 1 + t : 100 + 15 + 21 + 2 * (t - 5);
    EXPECT_EQ(troop_.GetModifier(t), expect) << "type " << t;
  }
}

// Slot 1 is read only when slot 0 is empty. A skill in slot 0 ends the search even if its mask
// leaves out the troop's category, so the result is 0 and not 20.
TEST_F(TroopValuesTest, SkillOnSlotZeroThatMissesTheCategoryHidesSlotOne) {
  MakeSkill(30, 1 << CATEGORY_AIRCRAFT, 6, 255, SKILL_ONE_TURN);  // aircraft only
  troop_.SetSkillEffect(0, 30);
  troop_.SetSkillEffect(1, kSkillAttack20);
  EXPECT_EQ(troop_.GetSkillBonus(SKILL_REQ_ATTACK, 2), 0);
  troop_.SetSkillEffect(0, SKILL_NONE);
  EXPECT_EQ(troop_.GetSkillBonus(SKILL_REQ_ATTACK, 2), 20);
  // Scope 1 leaves out the commander's permanent skills; scope 0 the troop's own.
  LearnSkill(kSkillAttack10);
  EXPECT_EQ(troop_.GetSkillBonus(SKILL_REQ_ATTACK, 1), 20);
  EXPECT_EQ(troop_.GetSkillBonus(SKILL_REQ_ATTACK, 0), 10);
  // Scope 2 adds both sources: 20 from the troop's own slot and 10 from the commander.
  EXPECT_EQ(troop_.GetSkillBonus(SKILL_REQ_ATTACK, 2), 30);
}

// The value for no effect depends on the type: 0 for move and sight, 1 for type 18, 100 for types
// 19 and 20. Types 21 and 255 give 0.
TEST_F(TroopValuesTest, NeutralModifiersAndAbilities) {
  struct Case {
    int type, value;
  } cases[] = {
      {MODIFIER_MOVE, 0}, {MODIFIER_SIGHT, 0}, {18, 1}, {19, 100}, {20, 100}, {21, 0}, {255, 0}};
  for (const auto& c : cases) EXPECT_EQ(troop_.GetModifier(c.type), c.value) << "type " << c.type;
  EXPECT_EQ(troop_.GetCriticalBonus(), 0);
  EXPECT_EQ(troop_.HasAbility(6), 0);
  EXPECT_EQ(troop_.CanToggleMultiAttack(), 1);
  // A skill that lets the troop ignore zones of control, or strike first.
  MakeSkill(31, kGround, 50, 255, SKILL_ONE_TURN);
  troop_.SetSkillEffect(0, 31);
  EXPECT_EQ(troop_.IgnoresZoc(), 1);
  EXPECT_EQ(troop_.StrikesFirst(), 0);
  // The troop's slot holds the skill's number, not its effect, so rewriting row 31 changes the
  // troop's ability without setting the slot again.
  MakeSkill(31, kGround, 52, 255, SKILL_ONE_TURN);
  EXPECT_EQ(troop_.StrikesFirst(), 1);
  EXPECT_EQ(troop_.HasAbility(11), 1);
}

// The troop needs both the transport bit and a fitting unit class. The fixture's class is 5, so
// the bits alone are not enough until the class becomes 14.
TEST_F(TroopValuesTest, TransportAbilityCountsOnlyTheTransportUnitClasses) {
  // A ground weapon with the transport and loads-as-carrier bits: the weapon counts it as a
  // carrier, the troop does not.
  SetWeaponByte(kTank, WeaponRecord::kCaptureFlags, 0x06);
  Weapon w;
  w.Attach(kTank);
  EXPECT_EQ(w.HasAbility(6), 1);
  EXPECT_EQ(troop_.HasAbility(6), 0);
  SetWeaponByte(kTank, WeaponRecord::kUnitClass, 14);
  EXPECT_EQ(troop_.HasAbility(6), 1);
  EXPECT_EQ(troop_.HasAbility(19), 0);
  // Class by class, with the transport bit alone: only 2 and 12 to 15 carry.
  SetWeaponByte(kTank, WeaponRecord::kCaptureFlags, 0x02);
  // Running from 0 to 16 covers both neighbours of the range 12 to 15 as well as the lone class 2.
  for (int unit_class = 0; unit_class <= 16; ++unit_class) {
    SetWeaponByte(kTank, WeaponRecord::kUnitClass, static_cast<uint8_t>(unit_class));
    const int expect = unit_class == 2 || (unit_class >= 12 && unit_class <= 15) ? 1 : 0;
    EXPECT_EQ(troop_.HasAbility(6), expect) << "class " << unit_class;
  }
}

TEST_F(TroopValuesTest, EmptyRowGivesNothing) {
  Troop empty;
  // No troop was placed in row 500. With no weapon to look up, the queries below must return 0
  // instead of reading a weapon record.
  empty.Attach(500);
  EXPECT_EQ(empty.GetWeaponId(), WEAPON_NONE);
  EXPECT_EQ(empty.GetAttackVsGround(0, 0), 0);
  EXPECT_EQ(empty.GetDefenceVsGround(), 0);
  EXPECT_EQ(empty.GetMovePoints(1), 0);
  EXPECT_EQ(empty.GetArmRange(0, 0), 0);
  EXPECT_EQ(empty.GetArmType(0, 0), 0);
  EXPECT_EQ(empty.GetCriticalBonus(), 0);
  EXPECT_EQ(empty.HasAbility(1), 0);
  EXPECT_EQ(empty.HasAbility(6), 0);
  EXPECT_EQ(empty.HasAbility(11), 0);
  EXPECT_EQ(empty.HasStealth(), 0);
  for (int code = 0; code < 64; ++code)
    for (int scope = 0; scope < 3; ++scope)
      EXPECT_EQ(empty.GetSkillBonus(code, scope), 0) << "code " << code << " scope " << scope;
  EXPECT_EQ(empty.StrikesFirst(), 0);
  EXPECT_EQ(empty.HasFiringOrderSkill(), 0);
  EXPECT_EQ(empty.HasSpecialAttack(), 0);
  EXPECT_EQ(empty.IgnoresZoc(), 0);
}

TEST_F(TroopValuesTest, RepairAddsTheEmotionalRhythmOfTheCorpsLeader) {
  // Commander 3 born so that its emotional value is 6 on the value date (bonus +3).
  uint8_t* row = GetCommanderBlock() + 3 * CommanderRecord::kSize;
  model::SetU16(row, CommanderRecord::kBirthYear, 2000);
  model::SetU16(row, CommanderRecord::kBirthMonth, 1);
  model::SetU16(row, CommanderRecord::kBirthDay, 12);  // day 3 on 2000-01-15
  // The range below rests on this bonus, so the test stops here if the birth date no longer yields
  // it.
  ASSERT_EQ(EmotionalRhythmBonus(3), 3);
  const int repair = troop_.GetRepairCount();
  // Repair varies between 2 and 4 before the bonus, so with +3 a range of 5 to 7 is checked
  // instead of one value.
  EXPECT_GE(repair, 5);
  EXPECT_LE(repair, 7);
}

}  // namespace troop_values_test_cases
