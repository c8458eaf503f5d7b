/*
 * Checks Weapon as a view of one row in the shared tables, selected by Attach: ids 0 to 499 are
 * types, 500 to 599 modified weapons that point to a base type. Tests write raw record bytes,
 * attach, and compare what the getters return, including for indexes out of range and for rows
 * with damaged contents. Names are held as a terminated copy in the object, while record values
 * are read from the row. The remaining tests cover values worked out from several fields, such as
 * map icon, indirect range and repair count, and the resetting of the tables.
 */
#include "model/weapon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>

#include "core/field.h"
#include "core/game_blocks.h"
#include "core/random.h"
#include "platform/os/clock.h"
#include "tests/model/weapon_fixture.h"

namespace weapon_test_cases {

using namespace weapon_fixture;
using R = WeaponRecord;

class WeaponTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Type 7 is made last because ClearAll sets the unit class of the types to 255 and empties
    // their names.
    Weapon::ClearAll();
    FreeAllModified();
    MakeType(7, "試作戦車", CATEGORY_GROUND, 5);
  }
  GameBlocks blocks_;
};

TEST_F(WeaponTest, TypeFieldsReadTheirBytes) {
  struct Case {
    size_t offset;
    uint8_t value;
    std::function<int(const Weapon&)> read;
    int expect;
  };
  // Each row writes one byte and names the getter that must pick it up. Deploy value is 16 bits
  // with the low byte first, so 1 in its second byte reads as 0x0100. Movement costs and terrain
  // defence count from 1: class 1 is at offset 0 and class 25 at offset 24. Where a flag is
  // expected to read 0, other bits are set, so a getter testing the wrong bit fails.
  const Case cases[] = {
      {R::kCategory, 3, [](const Weapon& w) { return w.GetCategory(); }, 3},
      {R::kRoleCode, 0x9A, [](const Weapon& w) { return w.GetRoleCode(); }, 0x9A},
      {R::kUnitClass, 11, [](const Weapon& w) { return w.GetUnitClass(); }, 11},
      {R::kTechLevel, 6, [](const Weapon& w) { return w.GetTechLevel(); }, 6},
      {R::kCapacity, 8, [](const Weapon& w) { return w.GetCapacity(); }, 8},
      {R::kBoardingFlags, 0x16, [](const Weapon& w) { return w.GetBoardingFlags(); }, 0x16},
      {R::kBoardingFlags, 0x02, [](const Weapon& w) { return w.CanBoardTransportShip() != 0; }, 1},
      {R::kBoardingFlags, 0x04, [](const Weapon& w) { return w.CanBoardLandingShip() != 0; }, 1},
      {R::kBoardingFlags, 0x10, [](const Weapon& w) { return w.CanBoardAirTransport() != 0; }, 1},
      {R::kBoardingFlags, 0x0B, [](const Weapon& w) { return w.CanBoardAirTransport() != 0; }, 0},
      {R::kSupplyFlags, 0x04, [](const Weapon& w) { return w.IsSupplyUnit(); }, 1},
      {R::kSupplyFlags, 0x01, [](const Weapon& w) { return w.NeedsFuel(); }, 1},
      {R::kSupplyFlags, 0xFA, [](const Weapon& w) { return w.NeedsFuel(); }, 0},
      {R::kCaptureFlags, 0x02, [](const Weapon& w) { return w.IsTransport(); }, 1},
      {R::kCaptureFlags, 0x04, [](const Weapon& w) { return w.LoadsAsCarrier(); }, 1},
      {R::kModelFlags, 0x02, [](const Weapon& w) { return w.IsGroupModel(); }, 1},
      {R::kModelFlags, 0x01, [](const Weapon& w) { return w.IsGroupModel(); }, 0},
      {R::kMove, 5, [](const Weapon& w) { return w.GetBaseMove(); }, 5},
      {R::kSight, 4, [](const Weapon& w) { return w.GetBaseSight(); }, 4},
      {R::kDefaultSet, 2, [](const Weapon& w) { return w.GetDefaultArmamentSet(); }, 2},
      {R::kDeployValue + 1, 0x01, [](const Weapon& w) { return w.GetDeployValue(); }, 0x0100},
      {R::kMoveCost + 0, 3, [](const Weapon& w) { return w.GetMoveCost(1); }, 3},
      {R::kMoveCost + 24, 9, [](const Weapon& w) { return w.GetMoveCost(25); }, 9},
      {R::kTerrainDefence + 0, 30, [](const Weapon& w) { return w.GetTerrainDefence(1); }, 30},
      {R::kTerrainDefence + 24, 45, [](const Weapon& w) { return w.GetTerrainDefence(25); }, 45},
      {R::kDefence + 4, 77, [](const Weapon& w) { return w.GetBaseDefenceVs(4); }, 77},
      {R::ArmOffset(3, 3) + R::kArmAttack + 2, 66,
       [](const Weapon& w) { return w.GetBaseAttackVs(3, 3, 2); }, 66},
      {R::ArmOffset(1, 2) + R::kArmType, 28, [](const Weapon& w) { return w.GetArmType(1, 2); },
       28},
      {R::ArmOffset(2, 1) + R::kArmRange, 4,
       [](const Weapon& w) { return w.GetBaseArmRange(2, 1); }, 4},
      {R::ArmOffset(0, 3) + R::kArmPicture, 12,
       [](const Weapon& w) { return w.GetArmPicture(0, 3); }, 12},
      {R::ArmOffset(0, 3) + R::kArmPicture, 12, [](const Weapon& w) { return w.HasArm(0, 3); }, 1},
      {R::ArmOffset(0, 3) + R::kArmPicture, 12, [](const Weapon& w) { return w.HasArms(0); }, 1},
  };
  for (const Case& c : cases) {
    MakeType(7, "試作戦車", CATEGORY_GROUND, 5);
    TypeRow(7)[c.offset] = c.value;
    Weapon w;
    ASSERT_EQ(w.Attach(7), 1);
    EXPECT_EQ(c.read(w), c.expect) << "offset " << c.offset;
  }
}

TEST_F(WeaponTest, OutOfRangeClassesCategoriesSetsAndSlotsReadNothing) {
  uint8_t* r = TypeRow(7);
  // The tables are filled with 7 and the arm has attack 50, so a 0 below can only come from the
  // range check and not from an empty record.
  std::memset(r + R::kMoveCost, 7, 25);
  std::memset(r + R::kTerrainDefence, 7, 25);
  std::memset(r + R::kDefence, 7, 5);
  MakeArm(7, 0, 0, 12, 1, 9, 50);
  Weapon w;
  w.Attach(7);
  EXPECT_EQ(w.GetMoveCost(0), 0);
  EXPECT_EQ(w.GetTerrainDefence(0), 0);
  EXPECT_EQ(w.GetMoveCost(26), 0);  // a garbled terrain byte of a map file
  EXPECT_EQ(w.GetBaseDefenceVs(5), 0);
  EXPECT_EQ(w.GetDefenceVs(5), 0);
  EXPECT_EQ(w.GetBaseAttackVs(0, 0, 5), 0);
  // A troop row's armament set byte comes from a file: a set outside 0 to 3 reads no arm.
  for (int set : {4, 255, -1}) {
    EXPECT_EQ(w.GetArmType(set, 0), ARM_TYPE_NONE) << set;
    EXPECT_EQ(w.HasArm(set, 0), 0) << set;
    EXPECT_EQ(w.GetMaxAmmo(set, 0), 0) << set;
    EXPECT_EQ(w.GetAttackVs(set, 0, 2), 0) << set;
    EXPECT_STREQ(w.GetArmamentSetName(set), "");
  }
  // Slots run from 0 to 3, so 4 would already reach into what follows the set.
  EXPECT_EQ(w.GetArmType(0, 4), ARM_TYPE_NONE);
  EXPECT_STREQ(w.GetArmName(0, 4), "");
}

TEST_F(WeaponTest, AttachBounds) {
  // Type 0 must be made before the Weapon is constructed, since the constructor already takes its
  // name from that row.
  MakeType(0, "零式", CATEGORY_AIRCRAFT, 0);
  MakeType(499, "末尾型", CATEGORY_SHIP, 11);
  Weapon w;
  EXPECT_STREQ(w.GetName(), "零式");  // the constructor holds type 0
  EXPECT_EQ(w.Attach(499), 1);
  EXPECT_STREQ(w.GetName(), "末尾型");
  EXPECT_EQ(w.Attach(500), 1);  // a free modified weapon still attaches
  EXPECT_STREQ(w.GetName(), "");
  EXPECT_EQ(w.Attach(599), 1);
  // The free rows above left the name empty, so the weapon goes back to 499 first. A refused id
  // must then leave both the name and the type as they were.
  w.Attach(499);
  for (int id : {600, 0xFFFF, -1}) {
    EXPECT_EQ(w.Attach(id), 0) << id;
    EXPECT_STREQ(w.GetName(), "末尾型") << id;
    EXPECT_EQ(w.GetCategory(), CATEGORY_SHIP) << id;
  }
}

TEST_F(WeaponTest, FullNameIsCopiedTerminated) {
  uint8_t* r = TypeRow(7);
  std::memset(r + R::kName, 'A', R::kNameLen);  // 24 bytes, no terminator in the record
  r[R::kTerrainDefence - 25] = 'Z';             // the byte after the name is not part of it
  Weapon w;
  w.Attach(7);
  EXPECT_EQ(std::string(w.GetName()), std::string(24, 'A'));
  MakeArm(7, 1, 2, 12, 1, 5);
  // The same rule for the 16-byte arm name: a name that fills its field has no terminator in the
  // record, so the length has to be limited by the field.
  std::memset(ArmBytes(7, 1, 2) + R::kArmName, 'B', 16);
  EXPECT_EQ(std::string(w.GetArmName(1, 2)), std::string(16, 'B'));
}

TEST_F(WeaponTest, FreeModifiedWeaponReportsNoClassAndNoIcon) {
  Weapon w;
  w.Attach(7);
  // Attach succeeds although row 520 has no base, so a caller cannot take its result as a sign
  // that the weapon exists. The class 255 or the null record tells that.
  ASSERT_EQ(w.Attach(520), 1);
  EXPECT_EQ(w.GetUnitClass(), 255);
  EXPECT_EQ(w.GetMapIcon(), 255);
  EXPECT_EQ(w.GetRecordInUse(), nullptr);
  EXPECT_EQ(w.GetModifiedBase(), 0xFFFF);
}

TEST_F(WeaponTest, ModifiedBaseOutsideTheTypesCountsAsFree) {
  // A garbled saved game: the base names a modified weapon or no weapon at all. The type values
  // must never come from past the type table.
  for (uint16_t base : {uint16_t{500}, uint16_t{599}, uint16_t{0xFFFE}}) {
    model::SetU16(ModRow(530), ModifiedWeaponRecord::kBase, base);
    Weapon w;
    // Holding type 7 first gives the category check something to find: the bad base must neither
    // replace the type nor be followed.
    w.Attach(7);
    ASSERT_EQ(w.Attach(530), 1);
    EXPECT_EQ(w.GetUnitClass(), 255) << base;
    EXPECT_EQ(w.GetRecordInUse(), nullptr) << base;
    EXPECT_EQ(w.GetCategory(), CATEGORY_GROUND) << base;  // still the type held before
  }
}

TEST_F(WeaponTest, ModifiedWeaponReadsItsBaseAndOwnName) {
  const int id = MakeModified(7, {}, "改良戦車");
  Weapon w;
  ASSERT_EQ(w.Attach(id), 1);
  EXPECT_STREQ(w.GetName(), "改良戦車");
  EXPECT_EQ(w.GetCategory(), CATEGORY_GROUND);
  EXPECT_EQ(w.GetUnitClass(), 5);
  // For a modified weapon the record in use is its own row, not the base type's, although category
  // and unit class are taken from the base.
  EXPECT_EQ(w.GetRecordInUse(), ModRow(id));
  EXPECT_EQ(w.GetModifiedBase(), 7);
  Weapon type;
  type.Attach(7);
  EXPECT_EQ(type.GetRecordInUse(), TypeRow(7));
  EXPECT_EQ(type.GetModifiedBase(), 0xFFFF);
  EXPECT_EQ(type.GetTechId(0), 0xFFFF);
}

TEST_F(WeaponTest, ModifiedSettersLeaveModifiedRowsAloneWhileOnAType) {
  Weapon w;
  w.Attach(7);
  w.SetModifiedBase(3);
  w.SetTechId(0, 9);
  w.SetName("偽");
  // Row 500 is the first modified row and is free after SetUp, so a setter that wrote there while
  // on a type would replace one of these 0xFFFF values.
  EXPECT_EQ(model::GetU16(ModRow(500), ModifiedWeaponRecord::kBase), 0xFFFF);
  EXPECT_EQ(model::GetU16(ModRow(500), ModifiedWeaponRecord::kTechs), 0xFFFF);
  EXPECT_STREQ(w.GetName(), "試作戦車");
}

TEST_F(WeaponTest, SetNameStoresWholeCharactersAndTerminatesTheCopy) {
  const int id = MakeModified(7, {});
  Weapon w;
  w.Attach(id);
  // 13 double-byte characters are 26 bytes: the 24-byte field keeps 12 of them.
  w.SetName("一二三四五六七八九十百千万");
  EXPECT_STREQ(w.GetName(), "一二三四五六七八九十百千");
  // The twelve characters fill all 24 bytes and leave no room for a terminator in the row, so the
  // row is compared by length and not as a string.
  EXPECT_EQ(std::memcmp(ModRow(id), w.GetName(), 24), 0);
}

TEST_F(WeaponTest, NameGivenBeforeTheBaseIsTheNameCopy) {
  // A new modified weapon is named while its row has no base yet (a free row, whose attach
  // gives an empty name); the copy then holds the name given.
  Weapon w;
  const uint16_t id = w.AllocateModified(1);
  ASSERT_NE(id, 0xFFFF);
  w.SetName("新型");
  EXPECT_STREQ(w.GetName(), "新型");
  EXPECT_EQ(w.GetRecordInUse(), nullptr);
}

TEST_F(WeaponTest, RollRepairCountFollowsTheGeneratorAndRepairModifications) {
  os::UseVirtualClock(0, 1234567);
  SeedRandom(1234567);
  // The test draws the first number after seeding, which gives a base from 2 to 4. It does not
  // seed again, yet all three rolls must come from that same number, so each roll depends on the
  // clock being held at the value used as the seed.
  const int base = NextRandom() % 3 + 2;
  Weapon w;
  w.Attach(7);
  EXPECT_EQ(w.RollRepairCount(), base);
  MakeTech(10, {20});   // repair 1000
  MakeTech(11, {116});  // repair -1000
  Weapon up;
  up.Attach(MakeModified(7, {10}));
  // The repair sum does not count evenly both ways: 1000 adds 2 and -1000 takes off only 1. With a
  // base of 2 the results are 4 and 1.
  EXPECT_EQ(up.RollRepairCount(), base + 2);
  Weapon down;
  down.Attach(MakeModified(7, {11}));
  EXPECT_EQ(down.RollRepairCount(), base - 1);
}

TEST_F(WeaponTest, MapIconsByUnitClassAndArms) {
  struct Case {
    int unit_class;
    int arm_type;  // in the default set; 255 = none
    int type_id;
    int icon;
  };
  // Class 6 changes from 8 to 9 with an anti-air arm and class 7 from 6 to 7 with an area arm.
  // Class 9 has an icon of its own for type id 92, and classes above 16 fall back to 0.
  const Case cases[] = {
      {0, 255, 7, 0},   {5, 255, 7, 5},   {6, 255, 7, 8},   {6, 17, 7, 9},   {6, 14, 7, 8},
      {7, 12, 7, 6},    {7, 13, 7, 7},    {8, 255, 7, 13},  {9, 255, 7, 10}, {9, 255, 92, 11},
      {10, 255, 7, 12}, {11, 255, 7, 14}, {16, 255, 7, 19}, {17, 255, 7, 0}, {255, 255, 7, 0},
  };
  for (const Case& c : cases) {
    MakeType(c.type_id, "型", CATEGORY_GROUND, c.unit_class);
    TypeRow(c.type_id)[R::kDefaultSet] = 1;
    if (c.arm_type != 255) MakeArm(c.type_id, 1, 2, c.arm_type, 1, 5);
    Weapon w;
    w.Attach(c.type_id);
    EXPECT_EQ(w.GetMapIcon(), c.icon) << "class " << c.unit_class << " arm " << c.arm_type;
  }
  // Every class row by row, and for the anti-air and gun classes every arm type of the default
  // set: the anti-air symbol for the types that hit aircraft, the gun's for the area arms.
  const int anti_air_types[] = {1,  2,  3,  4,  6,  9,  10, 11, 12, 15,
                                17, 18, 20, 21, 22, 23, 24, 25, 26, 27};
  const int area_types[] = {13, 16, 29, 31, 32, 34};
  auto listed = [](const int* begin, const int* end, int t) {
    return std::find(begin, end, t) != end;
  };
  for (int cls = 0; cls <= 18; ++cls) {
    for (int arm = 0; arm <= 36; ++arm) {
      // The arm matters to classes 6 and 7 only, so the others are checked once, with arm type 0.
      if (cls != 6 && cls != 7 && arm > 0) break;
      MakeType(8, "型", CATEGORY_GROUND, cls);
      TypeRow(8)[R::kDefaultSet] = 2;
      MakeArm(8, 2, 3, arm, 1, 5);
      int icon = 0;
      if (cls <= 5) {
        icon = cls;
      } else if (cls == 6) {
        icon = listed(std::begin(anti_air_types), std::end(anti_air_types), arm) ? 9 : 8;
      } else if (cls == 7) {
        icon = listed(std::begin(area_types), std::end(area_types), arm) ? 7 : 6;
      } else if (cls == 8) {
        icon = 13;
      } else if (cls == 9) {
        icon = 10;
      } else if (cls == 10) {
        icon = 12;
      } else if (cls <= 16) {
        // Classes 11 to 16 map to the icons 14 to 19. For 17 and 18 no branch applies and the 0
        // set above stands.
        icon = cls + 3;
      }
      Weapon w;
      w.Attach(8);
      EXPECT_EQ(w.GetMapIcon(), icon) << "class " << cls << ", arm type " << arm;
    }
  }
  // An arm outside the default set does not count.
  MakeType(8, "型", CATEGORY_GROUND, 7);
  TypeRow(8)[R::kDefaultSet] = 0;
  // Arm type 13 would give class 7 the icon 7, but it sits in set 2 while the default is set 0, so
  // the icon stays 6.
  MakeArm(8, 2, 3, 13, 1, 5);
  Weapon off_set;
  off_set.Attach(8);
  EXPECT_EQ(off_set.GetMapIcon(), 6);
  // A modified weapon on type 92 keeps its base's icon.
  Weapon m;
  // Type 92 still has class 9 from the first table of this test. The special icon depends on the
  // type id, so it must be looked up with the base's id and not with the modified weapon's own.
  m.Attach(MakeModified(92, {}));
  EXPECT_EQ(m.GetMapIcon(), 11);
}

TEST_F(WeaponTest, TransportAbilityNeedsATransportClass) {
  struct Case {
    uint8_t capture_flags;
    int unit_class;
    int expect;
  };
  // Bit 0x02 is needed in every case and must be joined by a transport class, here 2, 12 or 15, or
  // by bit 0x04. Class 16 with 0x02 alone fails, and so does class 12 with 0x04 alone.
  const Case cases[] = {
      {0x02, 2, 1},  {0x02, 12, 1}, {0x02, 15, 1},
      {0x02, 16, 0}, {0x02, 5, 0},  {0x06, 5, 1},  // the carrier-loading bit counts as a carrier
      {0x04, 12, 0},
  };
  for (const Case& c : cases) {
    MakeType(7, "型", CATEGORY_SHIP, c.unit_class);
    TypeRow(7)[R::kCaptureFlags] = c.capture_flags;
    Weapon w;
    w.Attach(7);
    EXPECT_EQ(w.HasAbility(6), c.expect) << int(c.capture_flags) << " class " << c.unit_class;
  }
}

TEST_F(WeaponTest, AreaArmOfTheDefaultSet) {
  TypeRow(7)[R::kDefaultSet] = 2;
  MakeArm(7, 0, 0, 13, 3, 5);  // an area arm, but not in the default set
  Weapon w;
  w.Attach(7);
  EXPECT_EQ(w.HasAreaArm(), 0);
  // The weapon is not attached again after this change or the next one, so the answer has to be
  // worked out from the row at each call.
  MakeArm(7, 2, 3, 34, 3, 5);
  EXPECT_EQ(w.HasAreaArm(), 1);
  TypeRow(7)[R::kDefaultSet] = 200;  // a garbled default set reads no arm
  EXPECT_EQ(w.HasAreaArm(), 0);
}

TEST_F(WeaponTest, IndirectRangeIsTheFirstArmBeyondAdjacentHexes) {
  MakeArm(7, 0, 0, 12, 1, 5);
  MakeArm(7, 1, 0, 12, 3, 5);
  MakeArm(7, 1, 1, 12, 5, 5);
  Weapon w;
  w.Attach(7);
  // Sets and slots are searched in order: set 0 has only an adjacent arm, and the first arm of set
  // 1 gives 3. The longer range 5 behind it is not considered, as this is no maximum.
  EXPECT_EQ(w.GetIndirectRange(), 3);
  TypeRow(7)[R::SetOffset(1) + R::kSetUsed] = 255;  // an unused set is skipped
  EXPECT_EQ(w.GetIndirectRange(), 0);
}

TEST_F(WeaponTest, ClearAllResetsTypesAndModifiedRowsButKeepsOwners) {
  const int id = MakeModified(7, {1, 2, 3});
  // Place 5 is filled as well because ClearAll resets all six technology places, unlike
  // FreeModified, which resets only the first three.
  model::SetU16(ModRow(id), ModifiedWeaponRecord::kTechs + 10, 44);  // place 5
  EXPECT_EQ(Weapon::ClearAll(), 1);
  for (int t : {0, 7, 499}) {
    EXPECT_EQ(TypeRow(t)[R::kUnitClass], 255);
    EXPECT_EQ(TypeRow(t)[R::kName], 0);
  }
  // ClearAll marks a type as unused through its unit class and name and leaves other bytes behind,
  // so code that fills a type row cannot count on finding zeros there.
  EXPECT_EQ(TypeRow(7)[R::kCategory], CATEGORY_GROUND);  // the rest of the row stays
  EXPECT_EQ(model::GetU16(ModRow(id), ModifiedWeaponRecord::kBase), 0xFFFF);
  for (int p = 0; p < 6; ++p) {
    EXPECT_EQ(model::GetU16(ModRow(id), ModifiedWeaponRecord::kTechs + 2 * p), 0xFFFF) << p;
  }
  EXPECT_EQ(ModRow(id)[0], 0);
  EXPECT_EQ(ModRow(id)[ModifiedWeaponRecord::kOwner], 1);
}

}  // namespace weapon_test_cases
