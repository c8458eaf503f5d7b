/*
 * Checks corps rows, the transfer of a commander's values into them, and the abilities that a
 * corps derives from its commander. Most tests write the raw corps, commander and troop blocks and
 * read through a Corps handle. An ability goes through three tables: the corps row names the
 * commander, the commander's level row gives the base value, and the number of deployed troops in
 * the troop table decides the bonus. The troop rows must therefore be set up before an ability is
 * read.
 */
#include "model/corps.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/field.h"
#include "model/commander.h"

namespace corps_test_cases {

constexpr size_t kTroopSize = 62;

class CorpsTest : public ::testing::Test {
 protected:
  CorpsTest() {
    // A row is empty by weapon id 0xFFFF and not by zero: a zeroed row would hold weapon 0 in
    // corps 0.
    for (int i = 0; i < 1200; ++i) model::SetU16(Troop(i), 16, 0xFFFF);  // every troop row empty
  }
  uint8_t* Row(int n) { return GetCorpsBlock() + n * CorpsRecord::kSize; }
  uint8_t* CommanderRow(int n) { return GetCommanderBlock() + n * CommanderRecord::kSize; }
  uint8_t* LevelRow(int n, int k) {
    return CommanderRow(n) + CommanderRecord::kLevelRows + k * CommanderLevelRow::kSize;
  }
  uint8_t* Troop(int i) { return GetTroopBlock() + i * kTroopSize; }
  // A troop row with a weapon in the corps, on the map unless `undeployed`.
  void PutTroop(int i, int corps, bool undeployed = false, uint16_t weapon = 12,
                uint8_t country = 2) {
    // Word 16 is the weapon id, byte 22 the corps, byte 23 the country and byte 25 the status,
    // where 0x04 means not on the map.
    model::SetU16(Troop(i), 16, weapon);
    model::SetU8(Troop(i), 22, static_cast<uint8_t>(corps));
    model::SetU8(Troop(i), 23, country);
    model::SetU8(Troop(i), 25, undeployed ? 0x04 : 0x01);
  }
  // Corps `corps` led by commander `commander`, with `troops` troops on the map.
  void MakeCorps(int corps, int commander, int troops) {
    model::SetU16(Row(corps), CorpsRecord::kCommander, static_cast<uint16_t>(commander));
    // The counter runs on between calls, so two corps made in one test get separate troop rows.
    for (int t = 0; t < troops; ++t) PutTroop(next_troop_++, corps);
  }
  int next_troop_ = 0;
  GameBlocks blocks_;
};

TEST_F(CorpsTest, FieldsRoundTripAtTheirOffsets) {
  struct Case {
    size_t offset;
    int value;
    void (Corps::*set)(int);
    int (Corps::*get)() const;
  } cases[] = {
      {30, 7, &Corps::SetLevel, &Corps::GetLevel},
      {32, 25600, &Corps::SetExperience, &Corps::GetExperience},
      {36, 0xFFFF, &Corps::SetTurnCounter, &Corps::GetTurnCounter},
  };
  Corps c;
  ASSERT_EQ(c.Attach(59), 1);
  for (const Case& k : cases) {
    (c.*k.set)(k.value);
    EXPECT_EQ(model::GetU16(Row(59), k.offset), k.value) << k.offset;
    EXPECT_EQ((c.*k.get)(), k.value) << k.offset;
  }
  c.SetSortieCount(200);
  EXPECT_EQ(Row(59)[60], 200);
  EXPECT_EQ(c.GetSortieCount(), 200);
  for (int cat = 0; cat < 5; ++cat) {
    c.SetKills(cat, 1000 + cat);
    c.SetLosses(cat, 2000 + cat);
    // Kills fill bytes 39 to 48 and losses 49 to 58. The words start at odd offsets, so they are
    // read through GetU16 and not through a uint16_t pointer.
    EXPECT_EQ(model::GetU16(Row(59), 39 + 2 * cat), 1000 + cat);
    EXPECT_EQ(model::GetU16(Row(59), 49 + 2 * cat), 2000 + cat);
    EXPECT_EQ(c.GetKills(cat), 1000 + cat);
    EXPECT_EQ(c.GetLosses(cat), 2000 + cat);
  }
}

TEST_F(CorpsTest, StateIsAByteKeptInAWord) {
  // The high byte 0xAB must be ignored on reading, which leaves 7, and must be gone after
  // SetState, which writes the whole word.
  model::SetU16(Row(1), CorpsRecord::kState, 0xAB07);
  Corps c;
  c.Attach(1);
  EXPECT_EQ(c.GetState(), CORPS_USER);
  c.SetState(CORPS_APPOINTED);
  EXPECT_EQ(model::GetU16(Row(1), CorpsRecord::kState), CORPS_APPOINTED);
}

TEST_F(CorpsTest, CategoriesOutsideTheFiveAreNotWritten) {
  std::vector<uint8_t> before(GetCorpsBlock(), GetCorpsBlock() + GetGameBlockSize(BLOCK_CORPS));
  Corps c;
  c.Attach(0);
  // Unchecked, kills category 5 would land at 39 + 10 = 49, the first losses word, and losses
  // category -1 at 47, the last kills word.
  c.SetKills(5, 9);
  c.SetLosses(-1, 9);
  EXPECT_EQ(c.GetKills(5), 0);
  EXPECT_EQ(std::vector<uint8_t>(GetCorpsBlock(), GetCorpsBlock() + GetGameBlockSize(BLOCK_CORPS)),
            before);
}

TEST_F(CorpsTest, LevelReadsWithinOneToTen) {
  struct Case {
    uint16_t stored;
    int level;
  } cases[] = {{0, 1}, {1, 1}, {10, 10}, {11, 10}, {0xFFFF, 10}};
  // A new handle stands on corps 0, so no Attach is needed here.
  Corps c;
  for (const Case& k : cases) {
    // The limit applies on reading: a stored 0 gives 1 and a stored 11 gives 10, while the word
    // itself may hold anything.
    model::SetU16(Row(0), CorpsRecord::kLevel, k.stored);
    EXPECT_EQ(c.GetLevel(), k.level) << k.stored;
  }
}

TEST_F(CorpsTest, AttachTakesCorpsRowsAndNoneAsCorpsZero) {
  model::SetU8(Row(4), CorpsRecord::kSorties, 4);
  model::SetU8(Row(0), CorpsRecord::kSorties, 9);
  struct Case {
    int corps;
    int result;
    int number;
  } cases[] = {{0, 1, 0},   {59, 1, 59},    {255, 1, 0}, {60, 0, 4},
               {254, 0, 4}, {0xFFFE, 0, 4}, {-1, 0, 4}};
  // Number 255 stands for no corps and selects corps 0 with success. The other numbers outside 0
  // to 59 are refused and leave the handle on corps 4.
  for (const Case& k : cases) {
    Corps c;
    c.Attach(4);
    EXPECT_EQ(c.Attach(k.corps), k.result) << k.corps;
    EXPECT_EQ(c.GetNumber(), k.number) << k.corps;
  }
  Corps c;
  c.Attach(4);
  c.Attach(300);
  c.SetSortieCount(1);  // a refused corps leaves the handle on its row
  EXPECT_EQ(Row(4)[60], 1);
}

TEST_F(CorpsTest, NameIsCutToTwentyThreeBytesAtACharacterBoundary) {
  // All 24 bytes are filled and none is a terminator; the getter returns 23 characters.
  std::memset(Row(0), 'a', 24);
  Corps c;
  EXPECT_EQ(std::string(c.GetName()), std::string(23, 'a'));
  // A double-byte character at bytes 22 and 23 does not fit whole.
  std::memset(Row(1), 'b', 22);
  // 0x8C opens the character and 0x52 completes it. A plain cut at 23 bytes would leave half a
  // character at the end, so the name stops at 22.
  Row(1)[22] = 0x8C;
  Row(1)[23] = 0x52;
  c.Attach(1);
  EXPECT_EQ(std::string(c.GetNameForDetail(0)), std::string(22, 'b'));
}

TEST_F(CorpsTest, AssignCommanderTakesOverTheCommandersValues) {
  // Six bytes, so the terminator is copied along with the name.
  std::memcpy(CommanderRow(12), "Vance", 6);
  model::SetU16(CommanderRow(12), CommanderRecord::kCorpsWord, 0x1234);
  model::SetU16(CommanderRow(12), CommanderRecord::kTroopMode, 2);
  Corps c;
  c.Attach(3);
  // Nonzero values set beforehand show that an assignment keeps kills and losses but resets the
  // turn counter and the sortie count.
  c.SetKills(2, 17);
  c.SetLosses(4, 5);
  c.SetTurnCounter(3);
  c.SetSortieCount(6);
  struct Case {
    uint16_t level;
    int experience;
  } cases[] = {{0, 0}, {1, 0}, {2, 100}, {5, 800}, {10, 25600}, {11, 25600}, {0xFFFF, 25600}};
  // Experience is the threshold of the level: 0 at level 1, 100 at level 2, then doubled for each
  // level, so level 5 gives 100 * 2 * 2 * 2 = 800. Levels above 10 get the 25600 of level 10.
  for (const Case& k : cases) {
    model::SetU16(CommanderRow(12), CommanderRecord::kLevel, k.level);
    ASSERT_EQ(c.AssignCommander(3, 12), 1);
    EXPECT_EQ(c.GetExperience(), k.experience) << k.level;
    // The level word is copied unlimited: 11 is stored as 11, although GetLevel would return 10.
    EXPECT_EQ(model::GetU16(Row(3), CorpsRecord::kLevel), k.level);
  }
  EXPECT_STREQ(c.GetName(), "Vance");
  EXPECT_EQ(c.GetCommander(), 12);
  EXPECT_EQ(c.GetState(), CORPS_ASSIGNED);
  EXPECT_EQ(model::GetU16(Row(3), CorpsRecord::kCommanderWord), 0x1234);
  EXPECT_EQ(model::GetU16(Row(3), CorpsRecord::kTroopMode), 2);
  EXPECT_EQ(c.GetTurnCounter(), 0);
  EXPECT_EQ(c.GetSortieCount(), 0);
  EXPECT_EQ(c.GetKills(2), 17);
  EXPECT_EQ(c.GetLosses(4), 5);
}

TEST_F(CorpsTest, AssigningNoCommanderOnlyEmptiesTheSlot) {
  Corps c;
  model::SetU16(CommanderRow(5), CommanderRecord::kLevel, 3);
  std::memcpy(CommanderRow(5), "Okada", 6);
  c.AssignCommander(2, 5);
  // Assigning none succeeds and changes the commander word; the name, the level and the experience
  // of commander 5 stay, 200 being the threshold of level 3.
  EXPECT_EQ(c.AssignCommander(2, Commander::kNone), 1);
  EXPECT_EQ(c.GetCommander(), 255);
  EXPECT_STREQ(c.GetName(), "Okada");
  EXPECT_EQ(c.GetLevel(), 3);
  EXPECT_EQ(c.GetExperience(), 200);
  EXPECT_EQ(c.GetState(), CORPS_ASSIGNED);
}

TEST_F(CorpsTest, AssignCommanderRefusesRowsOutsideTheTables) {
  std::vector<uint8_t> before(GetCorpsBlock(), GetCorpsBlock() + GetGameBlockSize(BLOCK_CORPS));
  Corps c;
  // The two arguments have separate limits. 255 is valid for both, as no commander or as corps 0,
  // but 254 is refused.
  EXPECT_EQ(c.AssignCommander(60, 1), 0);
  EXPECT_EQ(c.AssignCommander(0, 60), 0);
  EXPECT_EQ(c.AssignCommander(0, 254), 0);
  EXPECT_EQ(std::vector<uint8_t>(GetCorpsBlock(), GetCorpsBlock() + GetGameBlockSize(BLOCK_CORPS)),
            before);
  EXPECT_EQ(c.AssignCommander(255, 1), 1);  // no corps counts as corps 0
  EXPECT_EQ(model::GetU16(Row(0), CorpsRecord::kCommander), 1);
}

TEST_F(CorpsTest, SmallCorpsRaiseTheCommandersAbilities) {
  LevelRow(1, 0)[0] = 5;  // attack against aircraft
  struct Case {
    int troops;
    int attack;
  } cases[] = {{0, 20}, {4, 20}, {5, 20}, {6, 15}, {8, 15}, {10, 15}, {11, 10}, {12, 10}};
  for (const Case& k : cases) {
    // The table is emptied and the counter reset for each case; otherwise the troops of earlier
    // cases would add up and lower the bonus.
    for (int i = 0; i < 1200; ++i) model::SetU16(Troop(i), 16, 0xFFFF);
    next_troop_ = 0;
    MakeCorps(7, 1, k.troops);
    Corps c;
    c.Attach(7);
    // The base is 5. Up to 5 troops add 15, 6 to 10 add 10 and 11 or more add 5, so 6 troops give
    // 15. A corps without troops gets the full 15.
    EXPECT_EQ(c.GetAttack(0, 0), k.attack) << k.troops << " troops";
    EXPECT_EQ(c.GetAttack(3, 0), 0) << "no ability, no bonus";
  }
}

// An ability of the corps read as the game reads it: an attack or a defence by its category, or
// an ability of its own.
template <int8_t (Corps::*kGet)(int, int) const, int kCategory>
int8_t ByCategory(const Corps& c, int row) {
  // Fixes the getter and its category at compile time, so the table below can hold attacks,
  // defences and single abilities alike.
  return (c.*kGet)(kCategory, row);
}
template <int8_t (Corps::*kGet)(int) const>
int8_t Own(const Corps& c, int row) {
  return (c.*kGet)(row);
}

TEST_F(CorpsTest, EveryAbilityGetsItsOwnBonus) {
  constexpr auto kAttack = &Corps::GetAttack;
  constexpr auto kDefence = &Corps::GetDefence;
  struct Case {
    size_t offset;
    int8_t (*get)(const Corps&, int);
    // Sight, repair and range rise by 3 and the deployment cost changes by -30, so 10 becomes -20;
    // the other abilities rise by 15.
    int bonus;  // for a corps of up to five troops
  } cases[] = {
      {1, &ByCategory<kAttack, 1>, 15},           {2, &ByCategory<kAttack, 2>, 15},
      {4, &ByCategory<kAttack, 4>, 15},           {8, &ByCategory<kDefence, 0>, 15},
      {9, &ByCategory<kDefence, 1>, 15},          {10, &ByCategory<kDefence, 2>, 15},
      {11, &ByCategory<kDefence, 3>, 15},         {12, &ByCategory<kDefence, 4>, 15},
      {17, &Own<&Corps::GetSightAbility>, 3},     {18, &Own<&Corps::GetFuelAbility>, 15},
      {19, &Own<&Corps::GetRepairAbility>, 3},    {20, &Own<&Corps::GetDeployCostAbility>, -30},
      {21, &Own<&Corps::GetRangeAbility>, 3},     {22, &Own<&Corps::GetExperienceAbility>, 15},
      {23, &Own<&Corps::GetCriticalAbility>, 15},
  };
  MakeCorps(0, 9, 3);
  Corps c;
  for (const Case& k : cases) {
    std::memset(LevelRow(9, 2), 0, CommanderLevelRow::kSize);
    LevelRow(9, 2)[k.offset] = 10;
    EXPECT_EQ(k.get(c, 2), 10 + k.bonus) << "offset " << k.offset;
    // Level row 1 is zero, so this checks both that the row argument is used and that a zero
    // ability earns no bonus.
    EXPECT_EQ(k.get(c, 1), 0) << "offset " << k.offset;
  }
}

TEST_F(CorpsTest, OnlyDeployedTroopsWithAWeaponCount) {
  LevelRow(0, 0)[2] = 5;
  model::SetU16(Row(4), CorpsRecord::kCommander, 0);
  // Five troops are the most that still give the bonus of 15, so if one of the next three rows
  // counted, the attack would drop from 20 to 15.
  for (int i = 0; i < 5; ++i) PutTroop(i, 4);  // five on the map
  PutTroop(5, 4, /*undeployed=*/true);         // not on the map
  PutTroop(6, 4, false, 0xFFFF);               // an empty row
  PutTroop(7, 5);                              // another corps
  Corps c;
  c.Attach(4);
  EXPECT_EQ(c.GetAttack(2, 0), 20);
  PutTroop(1199, 4, false, 599, 5);  // a troop of another country still counts
  // The sixth troop lies in the last row of the table, so the count must reach the end. The same
  // handle gives a new value because troops are counted anew on each read.
  EXPECT_EQ(c.GetAttack(2, 0), 15);
}

TEST_F(CorpsTest, AbilitiesOfTheEdgeCases) {
  LevelRow(2, 0)[20] = 10;  // deployment cost
  MakeCorps(1, 2, 3);
  Corps c;
  c.Attach(1);
  EXPECT_EQ(c.GetDeployCostAbility(0), -20);
  // A corps without a commander, and a level beyond the ten rows, give nothing.
  model::SetU16(Row(1), CorpsRecord::kCommander, 255);
  // The three troops are still there, but without a commander there is no base value, and so no
  // bonus of -30 either.
  EXPECT_EQ(c.GetDeployCostAbility(0), 0);
  model::SetU16(Row(1), CorpsRecord::kCommander, 2);
  EXPECT_EQ(c.GetDeployCostAbility(10), 0);
}

// The sum is kept in a byte: a strong ability saturates instead of turning into a penalty.
TEST_F(CorpsTest, LargeAbilitiesSaturateInsteadOfWrapping) {
  LevelRow(3, 0)[0] = 120;
  LevelRow(3, 0)[20] = static_cast<uint8_t>(-120);
  MakeCorps(2, 3, 1);
  Corps c;
  c.Attach(2);
  // 120 + 15 = 135 does not fit in a signed byte and would wrap to -121, so it is held at 127.
  EXPECT_EQ(c.GetAttack(0, 0), 127);
  // -120 - 30 = -150 would wrap to 106, so it is held at -128.
  EXPECT_EQ(c.GetDeployCostAbility(0), -128);
}

}  // namespace corps_test_cases
