// The fixed labels and marks of the lists and the small texts the info windows build.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/debug_flags.h"
#include "core/field.h"
#include "core/full_width_number.h"
#include "core/game_blocks.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "ui/list_labels.h"

namespace list_labels_test_cases {

// Pins down what the label functions return at the edges of their tables and ranges: the last
// valid value, values past it, and negative arguments. The plain tests pass bare numbers or
// strings, while the WeaponAndTroopLabels fixture first writes weapon and troop records, which the
// name and serial functions then look up by row. Text turns a null pointer into "(null)", so a
// null result and an empty string stay distinct and a failed comparison can still be printed.
std::string Text(const char* s) { return s != nullptr ? std::string(s) : std::string("(null)"); }

TEST(ListLabels, FullWidthDigitsAndNumbers) {
  struct Case {
    int n;
    const char* want;
  };
  // Accepted values run from -1 to 10, where 10 gives the letter and -1 the minus sign; one step
  // beyond either end gives null.
  for (const Case& c : {Case{0, "０"}, Case{9, "９"}, Case{10, "Ａ"}, Case{-1, "－"},
                        Case{11, nullptr}, Case{-2, nullptr}})
    EXPECT_EQ(Text(FullWidthDigit(c.n)), Text(c.want)) << c.n;
  EXPECT_EQ(Text(FormatFullWidthNumber(0)), "０");
  EXPECT_EQ(Text(FormatFullWidthNumber(1205)), "１２０５");
  EXPECT_EQ(Text(FormatFullWidthNumber(999999999)), "９９９９９９９９９");
  // Nine digits is the longest number that gets a text; the smallest ten-digit value gives null,
  // so callers must be ready for it.
  EXPECT_EQ(FormatFullWidthNumber(1000000000), nullptr);
}

TEST(ListLabels, GradeMarksByValue) {
  struct Case {
    int value;
    const char* mark;
  };
  // The bands start at 10, 25, 50 and 200, and the values on both sides of each step are tried.
  // Zero has a mark of its own, while negative values fall in with 1 to 9.
  const Case cases[] = {{0, "－"}, {9, "×"},   {10, "△"},   {24, "△"}, {25, "○"}, {49, "○"},
                        {50, "◎"}, {199, "◎"}, {200, "＊"}, {-5, "×"}, {1, "×"}};
  for (const Case& c : cases) EXPECT_EQ(Text(GradeMark(c.value)), c.mark) << c.value;
}

TEST(ListLabels, UnitClassLabelsAndTheirPlacesInTheLabelSheets) {
  EXPECT_EQ(Text(UnitClassLabel(0)), "戦闘機");
  EXPECT_EQ(Text(UnitClassLabel(6)), "対空砲");
  EXPECT_EQ(Text(UnitClassLabel(13)), "ﾍﾘ空母");
  EXPECT_EQ(Text(UnitClassLabel(16)), "潜水艦");
  EXPECT_EQ(Text(UnitClassLabel(17)), "Error");
  EXPECT_EQ(Text(UnitClassLabel(-1)), "Error");
  // order[c] is the place of class c, and each place from 0 to 16 occurs once: class 4 comes first
  // and class 14 last.
  const int order[17] = {7, 8, 9, 5, 0, 1, 3, 2, 15, 4, 6, 10, 12, 13, 16, 14, 11};
  for (int c = 0; c < 17; ++c) {
    EXPECT_EQ(UnitClassOrder(c), order[c]) << c;
    EXPECT_EQ(UnitClassOrder(c + 256), order[c]) << c;  // the low 8 bits only
  }
  // Values past the table give 0, which is also the place of class 4, so the result alone does not
  // reveal a bad class.
  EXPECT_EQ(UnitClassOrder(17), 0);
  EXPECT_EQ(UnitClassOrder(255), 0);
}

TEST(ListLabels, ArmTypeNamesOfTheThirtySevenTypes) {
  EXPECT_EQ(Text(ArmamentCategoryName(0)), "");
  EXPECT_EQ(Text(ArmamentCategoryName(1)), "航空機用対空ﾐｻｲﾙ");
  EXPECT_EQ(Text(ArmamentCategoryName(13)), "地上ﾕﾆｯﾄ用砲MGHX");
  EXPECT_EQ(Text(ArmamentCategoryName(28)), "補給物資");
  EXPECT_EQ(Text(ArmamentCategoryName(36)), "予約");
  // 36 + 256 is 292, whose low 8 bits are 36 again. An unmasked lookup would run past the last
  // name.
  EXPECT_EQ(Text(ArmamentCategoryName(36 + 256)), "予約");
  EXPECT_EQ(Text(ArmamentCategoryName(37)), "");
  EXPECT_EQ(Text(ArmamentCategoryName(255)), "");
}

TEST(ListLabels, PictureNamesPricesAndCountryPieces) {
  EXPECT_EQ(Text(WeaponPictureName(0)), "Weap_000.bmp");
  EXPECT_EQ(Text(WeaponPictureName(999)), "Weap_999.bmp");
  EXPECT_EQ(WeaponPictureName(1000), nullptr);
  EXPECT_EQ(WeaponPictureName(-1), nullptr);
  EXPECT_EQ(TimesTen(120), 1200);
  EXPECT_EQ(TimesTen(-3), -30);
  EXPECT_EQ(TimesTen(0xFFFF), -10);  // the stored value is signed 16-bit
  // Country 7 shares index 1 with country 1, while 3 and 1 map to themselves.
  EXPECT_EQ(CountryFlagIndex(7), 1);
  EXPECT_EQ(CountryFlagIndex(3), 3);
  EXPECT_EQ(CountryFlagIndex(1), 1);
}

TEST(ListLabels, SubstringCountsBytesButCutsOnlyBetweenWholeCharacters) {
  std::string hundred;
  for (int i = 0; i < 100; ++i) hundred += static_cast<char>('a' + i % 26);
  EXPECT_EQ(Text(Substring(64, 64, hundred.c_str())), hundred.substr(64));  // the last 36 bytes
  EXPECT_EQ(Text(Substring(0, 10, hundred.c_str())), hundred.substr(0, 10));
  // The joined 200-byte string is a temporary that lives until the end of this full expression, so
  // the pointer stays valid while strlen reads the result.
  EXPECT_EQ(std::strlen(Substring(0, 200, (hundred + hundred).c_str())),
            103u);  // at most 103 bytes
  EXPECT_EQ(Text(Substring(100, 5, hundred.c_str())), "");
  EXPECT_EQ(Text(Substring(300, 5, hundred.c_str())), "");  // past the end: nothing is read there

  // The characters occupy bytes 0-1, 2-3, 4-5 and so on. Start 1 with count 4 covers bytes 1 to 4,
  // and only the pair 2-3 lies wholly inside, which leaves one character.
  const char* army = "新国連第一軍";  // six double-byte characters
  EXPECT_EQ(Text(Substring(0, 4, army)), "新国");
  EXPECT_EQ(Text(Substring(0, 5, army)), "新国");  // the third character lies across the end
  EXPECT_EQ(Text(Substring(1, 4, army)), "国");    // the first and third lie across the ends
  EXPECT_EQ(Text(Substring(1, 5, army)), "国連");
  EXPECT_EQ(Text(Substring(2, 100, army)), "国連第一軍");
  EXPECT_EQ(Text(Substring(0, 3, "AB新")), "AB");
  const char lone_lead[] = {'A', static_cast<char>(0x90), 0};  // a text cut short before
  EXPECT_EQ(Text(Substring(0, 10, lone_lead)), "A");
}

class WeaponAndTroopLabels : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearDebugFlags();
    Weapon::ClearAll();
    Troop::ClearAll();
  }
  void TearDown() override { ClearDebugFlags(); }
  // Writes the name straight into the record, so it must not exceed kNameLen bytes or it would
  // spill into the fields behind. The memset clears what is left of a longer earlier name.
  static void NameType(int id, const char* name) {
    uint8_t* row = GetWeaponBlock() + WeaponRecord::kSize * id;
    std::memset(row + WeaponRecord::kName, 0, WeaponRecord::kNameLen);
    std::memcpy(row + WeaponRecord::kName, name, std::strlen(name));
    row[WeaponRecord::kUnitClass] = 5;
  }
  // As a member it is constructed before SetUp and destroyed after TearDown, so it spans the
  // clearing calls and all record writes of a test.
  GameBlocks blocks_;
};

TEST_F(WeaponAndTroopLabels, WeaponDisplayNamesComeFromTheRecordInUse) {
  NameType(3, "ﾊﾞﾙｶﾝ改");
  EXPECT_EQ(Text(WeaponDisplayName(3)), "ﾊﾞﾙｶﾝ改");
  // A full 24-byte name has no terminator in the record; one ending with half a character
  // loses that half.
  NameType(4, "ABCDEFGHIJKLMNOPQRSTUVWX");
  EXPECT_EQ(Text(WeaponDisplayName(4)), "ABCDEFGHIJKLMNOPQRSTUVWX");
  uint8_t* row = GetWeaponBlock() + WeaponRecord::kSize * 4;
  row[WeaponRecord::kName + 23] = 0x88;
  EXPECT_EQ(Text(WeaponDisplayName(4)), "ABCDEFGHIJKLMNOPQRSTUVW");
  // A modified weapon shows its own name; a free row shows nothing.
  Weapon w;
  w.Attach(500);
  w.SetModifiedBase(3);
  w.SetName("ﾊﾞﾙｶﾝ改二");
  EXPECT_EQ(Text(WeaponDisplayName(500)), "ﾊﾞﾙｶﾝ改二");
  // These ids give an empty string rather than null, which Text would have shown as "(null)".
  EXPECT_EQ(Text(WeaponDisplayName(501)), "");
  EXPECT_EQ(Text(WeaponDisplayName(600)), "");
  EXPECT_EQ(Text(WeaponDisplayName(-1)), "");
}

TEST_F(WeaponAndTroopLabels, DebugSwitchFiveShowsTheAlternativeNamesOfThreeWeapons) {
  // Weapon 60 is the control: it gets the same name but must keep it while the switch is on.
  for (int id : {59, 80, 92, 60}) NameType(id, "ﾃｽﾄ");
  SetDebugFlag(5, 1);
  std::string names[3];
  int i = 0;
  for (int id : {59, 80, 92}) {
    names[i] = Text(WeaponDisplayName(id));
    EXPECT_NE(names[i], "ﾃｽﾄ") << id;
    EXPECT_FALSE(names[i].empty()) << id;
    EXPECT_LE(names[i].size(), 24u) << id;
    ++i;
  }
  EXPECT_NE(names[0], names[1]);
  EXPECT_NE(names[1], names[2]);
  EXPECT_EQ(Text(WeaponDisplayName(60)), "ﾃｽﾄ");
  // With the switch off the record's name is back, so the alternative name was not written into
  // the record.
  SetDebugFlag(5, 0);
  EXPECT_EQ(Text(WeaponDisplayName(59)), "ﾃｽﾄ");
}

TEST_F(WeaponAndTroopLabels, TroopSerialLabelsShowTheCorpsNumberAndTheRunningNumber) {
  Troop t;
  // Four rows of one corps: the label shows the corps plus one, 11 becoming 12, and then the row's
  // position among the rows of that corps. Row 15 is third after 4 and 9, hence "03".
  for (int row : {4, 9, 15, 30}) {
    t.Attach(row);
    t.SetWeaponId(2);
    t.SetCountry(1);
    t.SetCorps(11);
  }
  // Row 12 lies between 9 and 15 but belongs to corps 3, so it starts its own count at 01 and
  // leaves the number of row 15 unchanged.
  t.Attach(12);  // another corps between them
  t.SetWeaponId(2);
  t.SetCountry(1);
  t.SetCorps(3);
  EXPECT_EQ(Text(TroopSerialLabel(15)), "No.12_03");
  EXPECT_EQ(Text(TroopSerialLabel(4)), "No.12_01");
  EXPECT_EQ(Text(TroopSerialLabel(12)), "No.4_01");
  EXPECT_EQ(Text(TroopSerialLabel(1200)), "");
}

}  // namespace list_labels_test_cases
