/*
 * Checks the Troop handle against the raw bytes of the troop block. SetUp empties the weapon,
 * commander and troop tables, then builds a tank, a supply truck and a corps with its commander,
 * which Create later draws on to fill a new troop. A handle stands for one row at a time: Attach
 * and Create move it, and setters write to the row it stands on. Several tests fill a row with a
 * marker byte first, so that bytes a method leaves alone can be told from bytes it writes.
 */
#include "model/troop.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/field.h"
#include "core/game_blocks.h"
#include "model/commander.h"
#include "model/corps.h"
#include "model/special_skill.h"
#include "tests/model/weapon_fixture.h"

namespace troop_test_cases {

using namespace weapon_fixture;
using T = TroopRecord;

constexpr int kTank = 7;
constexpr int kSupplyTruck = 8;

// Does not check the index: callers must stay within rows 0 to 1199.
uint8_t* TroopRow(int i) { return GetTroopBlock() + T::kSize * static_cast<size_t>(i); }

class TroopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Emptying comes before building. Troop::ClearAll gives the rows weapon 0xFFFF and country 6,
    // and later tests expect that of rows they never created.
    Weapon::ClearAll();
    FreeAllModified();
    Commander::ClearAll();
    Troop::ClearAll();
    MakeType(kTank, "試作戦車ＭＫ２型", CATEGORY_GROUND, 5);
    model::SetU16(TypeRow(kTank), WeaponRecord::kMaxFuel, 80);
    // New tanks start with set 1, so Create loads 20 and 30 rounds from its two arms. Set 2 has a
    // single arm with 4 rounds, which lets a change of set be seen in the ammunition.
    TypeRow(kTank)[WeaponRecord::kDefaultSet] = 1;
    MakeArm(kTank, 1, 0, 12, 1, 20);
    MakeArm(kTank, 1, 1, 14, 1, 30);
    MakeArm(kTank, 2, 0, 15, 3, 4);
    MakeType(kSupplyTruck, "補給車   ", CATEGORY_GROUND, 10);
    TypeRow(kSupplyTruck)[WeaponRecord::kSupplyFlags] = 0x04;
    MakeArm(kSupplyTruck, 0, 0, 14, 1, 10);
    // MakeType zeroed the row, so the truck's default set stays 0, and the supply arm in slot 2 of
    // that set gives a new truck a stock of 6.
    MakeArm(kSupplyTruck, 0, 2, ARM_TYPE_SUPPLY, 1, 6);
    // Corps 3 is led by commander 4, who gives new troops the battle mode.
    uint8_t* corps = GetCorpsBlock() + CorpsRecord::kSize * 3;
    model::SetU16(corps, CorpsRecord::kCommander, 4);
    model::SetText(corps, CorpsRecord::kName, CorpsRecord::kNameLen, "山田軍団");
    uint8_t* commander = GetCommanderBlock() + CommanderRecord::kSize * 4;
    model::SetU16(commander, CommanderRecord::kTroopMode, MODE_BATTLE);
  }
  GameBlocks blocks_;
};

TEST_F(TroopTest, FieldsRoundTripAtTheirOffsets) {
  struct Case {
    const char* field;
    size_t offset;
    int width;  // bytes
    int value;
    // std::function gives setters and getters of different integer types one shape, so a single
    // loop can run them all.
    std::function<void(Troop&, int)> set;
    std::function<int(Troop&)> get;
  };
  // AddStatus can stand in for a setter here because the loop zeroes the row first, leaving no
  // older bits to merge with 0x21.
  const Case cases[] = {
      {"weapon", T::kWeaponId, 2, 0x0213, [](Troop& t, int v) { t.SetWeaponId(uint16_t(v)); },
       [](Troop& t) { return int{t.GetWeaponId()}; }},
      {"fuel", T::kFuel, 2, 0x1234, [](Troop& t, int v) { t.SetFuel(uint16_t(v)); },
       [](Troop& t) { return int{t.GetFuel()}; }},
      {"position", T::kPosition, 2, 0x2710, [](Troop& t, int v) { t.SetPosition(uint16_t(v)); },
       [](Troop& t) { return int{t.GetPosition()}; }},
      {"corps", T::kCorps, 1, 59, [](Troop& t, int v) { t.SetCorps(v); },
       [](Troop& t) { return t.GetCorps(); }},
      {"country", T::kCountry, 1, 7, [](Troop& t, int v) { t.SetCountry(v); },
       [](Troop& t) { return t.GetCountry(); }},
      {"strength", T::kStrength, 1, 10, [](Troop& t, int v) { t.SetStrength(v); },
       [](Troop& t) { return t.GetStrength(); }},
      {"status", T::kStatus, 1, 0x21, [](Troop& t, int v) { t.AddStatus(v); },
       [](Troop& t) { return t.GetStatus(); }},
      {"experience", T::kExperience, 2, 0xBEEF,
       [](Troop& t, int v) { t.SetExperience(uint16_t(v)); },
       [](Troop& t) { return int{t.GetExperience()}; }},
      {"level", T::kLevel, 1, 9, [](Troop& t, int v) { t.SetLevel(v); },
       [](Troop& t) { return t.GetLevel(); }},
      {"armament set", T::kArmamentSet, 1, 3, [](Troop& t, int v) { t.SetArmamentSet(v); },
       [](Troop& t) { return t.GetArmamentSet(); }},
      {"carried count", T::kCarriedCount, 1, 8, [](Troop& t, int v) { t.SetCarriedCount(v); },
       [](Troop& t) { return t.GetCarriedCount(); }},
      {"skill effect 0", T::kSkillEffect0, 1, 17, [](Troop& t, int v) { t.SetSkillEffect(0, v); },
       [](Troop& t) { return t.GetSkillEffect(0); }},
      {"ammo 0", T::kAmmo + 0, 1, 11, [](Troop& t, int v) { t.SetAmmo(0, v); },
       [](Troop& t) { return t.GetAmmo(0); }},
      {"ammo 3", T::kAmmo + 3, 1, 250, [](Troop& t, int v) { t.SetAmmo(3, v); },
       [](Troop& t) { return t.GetAmmo(3); }},
      {"carried 0", T::kCarried + 0, 2, 1199, [](Troop& t, int v) { t.SetCarried(0, uint16_t(v)); },
       [](Troop& t) { return int{t.GetCarried(0)}; }},
      {"carried 7", T::kCarried + 14, 2, 0x0102,
       [](Troop& t, int v) { t.SetCarried(7, uint16_t(v)); },
       [](Troop& t) { return int{t.GetCarried(7)}; }},
      {"kills", T::kKills, 2, 300, [](Troop& t, int v) { t.SetKills(uint16_t(v)); },
       [](Troop& t) { return int{t.GetKills()}; }},
      {"extra move", T::kExtraMoveUsed, 1, 4, [](Troop& t, int v) { t.SetExtraMoveUsed(v); },
       [](Troop& t) { return t.GetExtraMoveUsed(); }},
      {"mode", T::kMode, 1, MODE_MOVE, [](Troop& t, int v) { t.SetMode(v); },
       [](Troop& t) { return t.GetMode(); }},
      {"multi-attack", T::kMultiAttack, 1, 1, [](Troop& t, int v) { t.SetMultiAttack(v); },
       [](Troop& t) { return t.GetMultiAttack(); }},
      {"skill effect 1", T::kSkillEffect1, 1, 33, [](Troop& t, int v) { t.SetSkillEffect(1, v); },
       [](Troop& t) { return t.GetSkillEffect(1); }},
      {"first action", T::kFirstActionUsed, 1, 1, [](Troop& t, int v) { t.SetFirstActionUsed(v); },
       [](Troop& t) { return t.IsFirstActionUsed(); }},
  };
  for (const Case& c : cases) {
    std::memset(TroopRow(1199), 0, T::kSize);
    Troop t;
    ASSERT_EQ(t.Attach(1199), 1);
    c.set(t, c.value);
    const uint8_t* row = TroopRow(1199);
    const int stored = c.width == 2 ? model::GetU16(row, c.offset) : row[c.offset];
    EXPECT_EQ(stored, c.value) << c.field;
    EXPECT_EQ(c.get(t), c.value) << c.field;
    // Nothing else in the row changed.
    int others = 0;
    // Bytes are unsigned, so their sum is 0 only when all of them are 0; a setter that wrote a
    // nonzero byte outside its field would show here.
    for (size_t i = 0; i < T::kSize; ++i) {
      if (i < c.offset || i >= c.offset + static_cast<size_t>(c.width)) others += row[i];
    }
    EXPECT_EQ(others, 0) << c.field;
  }
  Troop t;
  t.Attach(1199);
  t.SetSpareWord(0xFFFF);
  t.SetForecastFlag(1);
  EXPECT_EQ(model::GetU16(TroopRow(1199), T::kSpareWord), 0xFFFF);
  EXPECT_EQ(TroopRow(1199)[T::kForecastFlag], 1);
  t.SetStoredKills(99);  // kills are not carried over
  EXPECT_EQ(t.GetKills(), 0);
}

TEST_F(TroopTest, AttachBoundsNeverLeaveTheTable) {
  Troop t;
  EXPECT_EQ(t.GetIndex(), 0);
  EXPECT_EQ(t.Attach(1199), 1);
  t.SetName("末尾部隊");
  // A hex troop field, a cargo id or a saved row of 1200 to 65535 is refused, and the handle
  // stays on the row it held: writes go there, never past the block.
  for (int index : {1200, 4000, 65534, 0xFFFF, -1}) {
    EXPECT_EQ(t.Attach(index), 0) << index;
    EXPECT_EQ(t.GetIndex(), 1199) << index;
    EXPECT_STREQ(t.GetName(), "末尾部隊") << index;
  }
  // This write lands in row 1199 after five refused calls, which confirms that a failed Attach
  // does not move the handle.
  t.SetFuel(42);
  EXPECT_EQ(model::GetU16(TroopRow(1199), T::kFuel), 42);
  EXPECT_EQ(t.Attach(0), 1);
  EXPECT_EQ(t.GetIndex(), 0);
}

TEST_F(TroopTest, SlotsOutsideTheirTablesAreNotWritten) {
  Troop t;
  t.Attach(1199);
  // The whole row is compared, since a slot past the end would hit a neighbouring field: carried
  // slot 8 would fall on the bytes of the kill count.
  const std::vector<uint8_t> before(TroopRow(1199), TroopRow(1199) + T::kSize);
  t.SetAmmo(4, 9);
  t.SetAmmo(-1, 9);
  t.SetCarried(8, 5);
  t.SetCarried(-1, 5);
  EXPECT_EQ(std::vector<uint8_t>(TroopRow(1199), TroopRow(1199) + T::kSize), before)
      << "no byte of the row changed";
  EXPECT_EQ(t.GetAmmo(4), 0);
  EXPECT_EQ(t.GetCarried(8), 0xFFFF);
  EXPECT_EQ(model::GetU16(TroopRow(1199), T::kKills), 0);  // the bytes after the cargo list
}

TEST_F(TroopTest, CreateFillsANewUndeployedTroop) {
  // The 0xAB filler makes leftovers visible: fields that Create sets lose it, while those checked
  // at the end still hold it.
  std::memset(TroopRow(5), 0xAB, T::kSize);
  Troop t;
  ASSERT_EQ(t.Create(5, 2, 3, kTank), 1);
  EXPECT_EQ(t.GetIndex(), 5);
  EXPECT_EQ(t.GetWeaponId(), kTank);
  // The first 16 bytes of "試作戦車ＭＫ２型" (9 double-byte characters) are its first 8.
  EXPECT_STREQ(t.GetName(), "試作戦車ＭＫ２型");
  EXPECT_EQ(t.GetCorps(), 3);
  EXPECT_EQ(t.GetFuel(), 80);  // commander 4 has no fuel ability
  EXPECT_EQ(t.GetCountry(), 2);
  EXPECT_EQ(t.GetStrength(), 10);
  EXPECT_EQ(t.GetPosition(), 0xFFFF);
  EXPECT_EQ(t.GetStatus(), TROOP_UNDEPLOYED);
  EXPECT_EQ(t.GetExperience(), 0);
  EXPECT_EQ(TroopRow(5)[T::kLevel], 0);
  EXPECT_EQ(t.GetLevel(), 1);  // a troop created at level 0 reports level 1
  EXPECT_EQ(t.GetArmamentSet(), 1);
  EXPECT_EQ(t.GetAmmo(0), 20);
  EXPECT_EQ(t.GetAmmo(1), 30);
  EXPECT_EQ(t.GetAmmo(2), 0);
  EXPECT_EQ(t.GetMultiAttack(), 0);
  EXPECT_EQ(t.GetSkillEffect(0), 255);
  EXPECT_EQ(t.GetSkillEffect(1), 255);
  EXPECT_EQ(t.GetMode(), MODE_BATTLE);
  EXPECT_EQ(t.GetKills(), 0);
  for (int p = 0; p < 8; ++p) EXPECT_EQ(t.GetCarried(p), 0xFFFF);
  EXPECT_EQ(t.GetCarriedCount(), 0);
  // Left as the row held them.
  EXPECT_EQ(model::GetU16(TroopRow(5), T::kSpareWord), 0xABAB);
  EXPECT_EQ(TroopRow(5)[T::kExtraMoveUsed], 0xAB);
  EXPECT_EQ(TroopRow(5)[T::kFirstActionUsed], 0xAB);
  EXPECT_EQ(TroopRow(5)[T::kForecastFlag], 0xAB);
}

TEST_F(TroopTest, CreateCutsTheWeaponNameAtACharacterAndKeepsTheRest) {
  // 17 bytes: an ASCII letter and eight double-byte characters; the 8th would end at byte 17.
  MakeType(9, "A一二三四五六七八", CATEGORY_GROUND, 5);
  std::memset(TroopRow(6), 'x', T::kSize);
  Troop t;
  // Corps 255 is accepted. The name gets 1 + 7 x 2 = 15 bytes and a terminator at index 15,
  // because a 16th byte would hold only half of the next character.
  ASSERT_EQ(t.Create(6, 1, 255, 9), 1);
  EXPECT_STREQ(t.GetName(), "A一二三四五六七");
  EXPECT_EQ(TroopRow(6)[15], 0);
  MakeType(10, "短", CATEGORY_GROUND, 5);
  std::memset(TroopRow(7), 'x', T::kSize);
  t.Create(7, 1, 255, 10);
  EXPECT_STREQ(t.GetName(), "短");
  EXPECT_EQ(TroopRow(7)[3], 'x');  // bytes after the terminator keep what the row held
}

TEST_F(TroopTest, CreateRefusesRowsAndWeaponsOutsideTheTables) {
  Troop t;
  t.Attach(3);
  EXPECT_EQ(t.Create(1200, 1, 3, kTank), 0);
  // 600 lies one past the last modified weapon id, 599. Both refusals must leave the rows
  // untouched: row 3, which the handle holds, and the target row 4.
  EXPECT_EQ(t.Create(4, 1, 3, 600), 0);
  EXPECT_EQ(TroopRow(3)[T::kStrength], 0);
  EXPECT_EQ(model::GetU16(TroopRow(4), T::kWeaponId), 0xFFFF);
}

TEST_F(TroopTest, CreateWithACorpsWithoutCommanderRowUsesManoeuvreMode) {
  uint8_t* corps = GetCorpsBlock() + CorpsRecord::kSize * 5;
  // Commander 255 offers no mode to copy, so Create has to fall back to a fixed one.
  model::SetU16(corps, CorpsRecord::kCommander, 255);
  Troop t;
  t.Create(8, 1, 5, kTank);
  EXPECT_EQ(t.GetMode(), MODE_MANOEUVRE);
}

TEST_F(TroopTest, ClearEmptiesTheRowButKeepsItsName) {
  Troop t;
  t.Create(9, 1, 3, kTank);
  t.SetExtraMoveUsed(2);
  EXPECT_EQ(t.Clear(9), 1);
  EXPECT_EQ(t.GetWeaponId(), 0xFFFF);
  EXPECT_EQ(t.GetCorps(), 255);
  // Country 6 stands for no owner, as in a freed modified-weapon row.
  EXPECT_EQ(t.GetCountry(), 6);
  EXPECT_EQ(t.GetPosition(), 0xFFFF);
  EXPECT_EQ(t.GetStatus(), 0);
  EXPECT_EQ(t.GetAmmo(0), 0);
  EXPECT_EQ(t.GetSkillEffect(0), 255);
  EXPECT_EQ(t.GetCarried(3), 0xFFFF);
  EXPECT_STREQ(t.GetName(), "試作戦車ＭＫ２型");
  EXPECT_EQ(t.GetExtraMoveUsed(), 2);
  EXPECT_EQ(t.GetMode(), MODE_BATTLE);
}

TEST_F(TroopTest, ClearOf0xFFFFClearsTheRowHeldAndOtherBadIndexesNothing) {
  Troop t;
  t.Create(10, 1, 3, kTank);
  t.Create(11, 1, 3, kTank);
  // The second Create left the handle on row 11, so 0xFFFF clears that row and not row 10.
  EXPECT_EQ(t.Clear(0xFFFF), 1);
  EXPECT_EQ(model::GetU16(TroopRow(11), T::kWeaponId), 0xFFFF);
  // Row 11 is filled again so that the refused index 5000 has something it could wrongly clear.
  t.Create(11, 1, 3, kTank);
  EXPECT_EQ(t.Clear(5000), 0);
  EXPECT_EQ(model::GetU16(TroopRow(11), T::kWeaponId), kTank);
  EXPECT_EQ(model::GetU16(TroopRow(10), T::kWeaponId), kTank);
}

TEST_F(TroopTest, ClearAllEmptiesEveryRow) {
  Troop t;
  t.Create(0, 1, 3, kTank);
  t.Create(1199, 1, 3, kTank);
  EXPECT_EQ(Troop::ClearAll(), 1);
  for (int i : {0, 600, 1199}) {
    EXPECT_EQ(model::GetU16(TroopRow(i), T::kWeaponId), 0xFFFF) << i;
    EXPECT_EQ(TroopRow(i)[T::kCountry], 6) << i;
  }
}

TEST_F(TroopTest, NumberInCorpsCountsRowsUpToItsOwn) {
  // Only rows 2, 8 and 12 end up with a troop of country 1 in corps 3, so they get the numbers 1,
  // 2 and 3. A troop's number therefore depends on which earlier rows are filled.
  Troop t;
  t.Create(2, 1, 3, kTank);
  t.Create(4, 2, 3, kTank);  // another country
  t.Create(6, 1, 4, kTank);  // another corps
  t.Create(8, 1, 3, kTank);
  t.Create(9, 1, 3, kTank);
  t.Clear(9);
  // The handle is still on row 9, so the next two setters give a row without a weapon the country
  // and corps being counted. Matching on those two fields alone would number row 12 as 4.
  t.SetCountry(1);
  t.SetCorps(3);  // an empty row of the same corps does not count
  t.Create(12, 1, 3, kTank);
  t.Attach(2);
  EXPECT_EQ(t.GetNumberInCorps(1, 3), 1);
  t.Attach(8);
  EXPECT_EQ(t.GetNumberInCorps(1, 3), 2);
  // Counting looks at other rows, yet the handle has to end up where it was.
  EXPECT_EQ(t.GetIndex(), 8);
  t.Attach(12);
  EXPECT_EQ(t.GetNumberInCorps(1, 3), 3);
}

TEST_F(TroopTest, StatusTextTakesTheFirstThatApplies) {
  struct Case {
    int status;
    const char* text;
  };
  // The cases combine flags to pin the order of precedence: undeployed, done, aboard, carrying,
  // transporting. The AI mark has no text of its own and gives the dashes.
  const Case cases[] = {
      {TROOP_UNDEPLOYED | TROOP_DONE | TROOP_ABOARD, "未配置"},
      {TROOP_DONE | TROOP_ABOARD, "終了"},
      {TROOP_ABOARD | TROOP_CARRYING, "搭乗中"},
      {TROOP_CARRYING | TROOP_TRANSPORTING, "搭載中"},
      {TROOP_TRANSPORTING, "輸送中"},
      {TROOP_AI_MARK, "------"},
      {0, "------"},
  };
  Troop t;
  for (const Case& c : cases) {
    t.ClearStatus();
    t.AddStatus(c.status);
    EXPECT_STREQ(t.GetStatusText(), c.text) << c.status;
  }
  t.AddStatus(TROOP_DONE | TROOP_AI_MARK);
  t.RemoveStatus(TROOP_DONE | TROOP_AI_MARK);
  EXPECT_EQ(t.GetStatus(), 0);
}

TEST_F(TroopTest, NamesOfWeaponAndCorps) {
  Troop t;
  t.Create(20, 1, 3, kSupplyTruck);
  EXPECT_STREQ(t.GetWeaponName(), "補給車");  // trailing blanks removed
  EXPECT_STREQ(t.GetCorpsName(), "山田軍団");
  EXPECT_STREQ(t.GetCorpsNameCopy(), "山田軍団");
  t.Clear(20);
  // A missing weapon answers with a null pointer but a bad corps with an empty string, so callers
  // have to test the weapon name before using it.
  EXPECT_EQ(t.GetWeaponName(), nullptr);
  t.SetCorps(200);  // a garbled corps byte
  EXPECT_STREQ(t.GetCorpsName(), "");
}

TEST_F(TroopTest, NameCopyIsTerminatedWhenTheFieldIsFull) {
  // The bytes after the name are N as well, so a copy that relied on a terminator would run past
  // 16 characters.
  std::memset(TroopRow(30), 'N', T::kSize);
  Troop t;
  t.Attach(30);
  EXPECT_EQ(std::string(t.GetName()), std::string(16, 'N'));
  // SetName clears the rest of the field, unlike Create, which leaves the bytes after the
  // terminator alone.
  t.SetName("第1戦車隊");
  EXPECT_STREQ(t.GetName(), "第1戦車隊");
  EXPECT_EQ(TroopRow(30)[15], 0);  // the rest of the field is zeroed
}

class TroopSkillTest : public TroopTest {
 protected:
  void MakeSkill(int id, int duration, const char* name) {
    uint8_t* s = GetSkillBlock() + SpecialSkillRecord::kSize * static_cast<size_t>(id);
    s[SpecialSkillRecord::kDuration] = static_cast<uint8_t>(duration);
    model::SetText(s, SpecialSkillRecord::kName, SpecialSkillRecord::kNameLen, name);
  }
};

// One-turn skills go to slot 0 and continuous ones to slot 1. Slot 0 takes precedence while
// filled, so skill 10 hides skill 11 as the active effect although both stay stored.
TEST_F(TroopSkillTest, ApplySkillEffectPicksTheSlotByDuration) {
  MakeSkill(10, SKILL_ONE_TURN, "突撃");
  MakeSkill(11, SKILL_CONTINUOUS, "鉄壁");
  Troop t;
  t.Create(40, 1, 3, kTank);
  EXPECT_EQ(t.GetActiveSkillEffect(), 255);
  EXPECT_EQ(t.GetSkillEffectName(), nullptr);
  t.ApplySkillEffect(11);
  EXPECT_EQ(t.GetSkillEffect(1), 11);
  EXPECT_EQ(t.GetActiveSkillEffect(), 11);
  EXPECT_STREQ(t.GetSkillEffectName(), "鉄壁");
  t.ApplySkillEffect(10);
  EXPECT_EQ(t.GetSkillEffect(0), 10);
  EXPECT_EQ(t.GetActiveSkillEffect(), 10);
  EXPECT_STREQ(t.GetSkillEffectName(), "突撃");
  t.ApplySkillEffect(255);  // clears the one-turn slot only
  EXPECT_EQ(t.GetSkillEffect(0), 255);
  EXPECT_EQ(t.GetSkillEffect(1), 11);
  t.ApplySkillEffect(200);  // no skill of the table
  EXPECT_EQ(t.GetSkillEffect(0), 255);
  EXPECT_EQ(t.GetSkillEffect(1), 11);
}

TEST_F(TroopTest, SelectArmamentSetRefillsAmmunition) {
  Troop t;
  t.Create(50, 1, 3, kTank);
  t.SetAmmo(0, 1);
  t.SetArmamentSet(2);  // the plain setter leaves the ammunition
  EXPECT_EQ(t.GetAmmo(0), 1);
  // Set 2 loads 4 rounds into slot 0 and 0 into slot 1, whose 30 rounds from set 1 must not
  // linger.
  t.SelectArmamentSet(2);
  EXPECT_EQ(t.GetArmamentSet(), 2);
  EXPECT_EQ(t.GetAmmo(0), 4);
  EXPECT_EQ(t.GetAmmo(1), 0);
  EXPECT_EQ(t.GetMaxAmmo(1, 1), 30);
  EXPECT_EQ(t.CanUseArm(0), 1);
  EXPECT_EQ(t.CanUseArm(1), 0);  // no arm in the slot
  t.SetAmmo(0, 0);
  EXPECT_EQ(t.CanUseArm(0), 0);  // no ammunition left
  t.SelectArmamentSet(200);      // a garbled set reads no arm
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(t.GetAmmo(slot), 0);
}

TEST_F(TroopTest, SupplyStock) {
  Troop t;
  t.Create(60, 1, 3, kSupplyTruck);
  // The stock is the ammunition of the supply arm in slot 2, so using one lowers that slot from 6
  // to 5.
  EXPECT_EQ(t.GetSupplyStock(), 6);
  EXPECT_EQ(t.UseSupplyStock(), 1);
  EXPECT_EQ(t.GetAmmo(2), 5);
  t.SetAmmo(2, 0);
  uint8_t before[T::kSize];
  std::memcpy(before, TroopRow(60), T::kSize);
  // With nothing left the call must not change the row; an unguarded decrement of the byte would
  // wrap to 255.
  EXPECT_EQ(t.UseSupplyStock(), 0);
  EXPECT_EQ(std::memcmp(before, TroopRow(60), T::kSize), 0);
  Troop tank;
  tank.Create(61, 1, 3, kTank);
  EXPECT_EQ(tank.GetSupplyStock(), 0);  // no supply unit
  EXPECT_EQ(tank.UseSupplyStock(), 0);
}

}  // namespace troop_test_cases
