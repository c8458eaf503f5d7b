// Modified weapons: effect codes, modification sums and the effective values they change.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "core/field.h"
#include "core/game_blocks.h"
#include "model/weapon.h"
#include "tests/model/weapon_fixture.h"

namespace weapon_modification_test_cases {

using namespace weapon_fixture;
using R = WeaponRecord;
using M = ModifiedWeaponRecord;

// Checks how technologies change a weapon, from single effect codes up to the numbers a caller
// reads. The first test asks only the static code lookup; the others use a fixture that clears the
// shared tables and makes one base type. A technology holds codes, a modified row holds a base and
// technology ids, and Weapon adds up the codes of one kind and applies the sum to the base value.
// Tests therefore write record bytes and technologies first and read through Weapon afterwards.
// Later tests follow the modified rows themselves as they are taken, filled and freed.
constexpr int kBase = 7;

class WeaponModificationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clearing has to come first: ClearAll blanks the name and unit class of the types, so a
    // base type made before it would be lost.
    Weapon::ClearAll();
    FreeAllModified();
    MakeType(kBase, "試作戦車", CATEGORY_GROUND, 5);
  }
  // A modified weapon of the base type whose technologies carry these codes, one tech each.
  Weapon Modified(std::initializer_list<std::initializer_list<int>> techs) {
    // Ids go on from next_tech_, so a second weapon in the same test gets technologies of its own
    // and leaves those of the first alone. After {{19}, {115}} has used 100 and 101, a following
    // {{115}} uses 102.
    int tech_id = next_tech_;
    // One entry for each of the six technology places of a modified row, so a caller must pass no
    // more than six lists.
    int ids[6];
    int n = 0;
    for (auto codes : techs) {
      MakeTech(tech_id, codes);
      ids[n++] = tech_id++;
    }
    next_tech_ = tech_id;
    Weapon w;
    const int id = MakeModified(kBase, {});
    // Attach comes before the SetTechId calls because that setter writes to the attached modified
    // row and changes nothing while the weapon is on a type.
    w.Attach(id);
    for (int i = 0; i < n; ++i) w.SetTechId(i, static_cast<uint16_t>(ids[i]));
    return w;
  }
  GameBlocks blocks_;
  int next_tech_ = 100;
};

TEST(WeaponEffectCodes, KindsAndValues) {
  struct Case {
    int code, kind, value;
  };
  // A code without effect, such as 77 or 254, reports itself as its kind and has the value 0, so
  // it adds nothing to a sum. Price counts the other way round from the rest: the low codes 29 and
  // 31 make a weapon cheaper and 127 makes it dearer.
  const Case cases[] = {
      {0, MOD_DEFENCE, 10},
      {2, MOD_DEFENCE, 30},
      {102, MOD_DEFENCE, -30},
      {3, MOD_ATTACK, 10},
      {105, MOD_ATTACK, -30},
      {8, MOD_RANGE, 3},
      {106, MOD_RANGE, -1},
      {9, MOD_MOVE, 1},
      {111, MOD_MOVE, -3},
      {14, MOD_FUEL, 30},
      {112, MOD_FUEL, -10},
      {15, MOD_STEALTH, 1000},
      {18, MOD_DETECT_SUBMERGED, 1000},
      {19, MOD_CAPTURE, 1000},
      {115, MOD_CAPTURE, -1000},
      {20, MOD_REPAIR, 1000},
      {116, MOD_REPAIR, -1000},
      {23, MOD_SIGHT, 3},
      {117, MOD_SIGHT, -1},
      {24, MOD_AMMO, 1},
      {28, MOD_AMMO, 5},
      {124, MOD_AMMO, -5},
      {29, MOD_PRICE, -10},
      {31, MOD_PRICE, -30},
      {127, MOD_PRICE, 30},
      {34, MOD_MISSILE_DEFENCE, 30},
      {128, MOD_MISSILE_DEFENCE, -10},
      {35, MOD_VTOL, 1000},
      {131, MOD_VTOL, -1000},
      {132, MOD_CARRIER_LANDING, -1000},
      {37, MOD_NO_SURPRISE, 1000},
      {44, MOD_MOVE_EXPERIENCE, 1000},
      {45, MOD_IGNORE_ZOC, 1000},
      {46, MOD_ATTACK_VS_AIRCRAFT, 10},
      {51, MOD_DEFENCE_VS_AIRCRAFT, 30},
      {54, MOD_ATTACK_VS_HELICOPTER, 20},
      {57, MOD_DEFENCE_VS_HELICOPTER, 30},
      {58, MOD_ATTACK_VS_GROUND, 10},
      {63, MOD_DEFENCE_VS_GROUND, 30},
      {66, MOD_ATTACK_VS_SEA, 20},
      {69, MOD_DEFENCE_VS_SEA, 30},
      {70, MOD_LONG_RANGE, 1000},
      {76, MOD_FULL_REPAIR, 1000},
      {77, 77, 0},
      {80, 80, 0},
      {99, 99, 0},
      {133, 133, 0},
      {254, 254, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Weapon::EffectKind(c.code), c.kind) << "code " << c.code;
    EXPECT_EQ(Weapon::EffectValue(c.code), c.value) << "code " << c.code;
  }
  // The attack and defence against each category, every code of the rows: attack on the even
  // code, defence on the odd one after it, +10, +20 and +30 in turn.
  const struct {
    int first, attack, defence;
  } pairs[] = {{46, MOD_ATTACK_VS_AIRCRAFT, MOD_DEFENCE_VS_AIRCRAFT},
               {52, MOD_ATTACK_VS_HELICOPTER, MOD_DEFENCE_VS_HELICOPTER},
               {58, MOD_ATTACK_VS_GROUND, MOD_DEFENCE_VS_GROUND},
               {64, MOD_ATTACK_VS_SEA, MOD_DEFENCE_VS_SEA}};
  // For the row that starts at 46 the loop visits 46 to 51. At i = 1, code 48 must be attack +20
  // and code 49 defence +20.
  for (const auto& p : pairs) {
    for (int i = 0; i < 3; ++i) {
      const int code = p.first + 2 * i;
      EXPECT_EQ(Weapon::EffectKind(code), p.attack) << "code " << code;
      EXPECT_EQ(Weapon::EffectValue(code), 10 * (i + 1)) << "code " << code;
      EXPECT_EQ(Weapon::EffectKind(code + 1), p.defence) << "code " << code + 1;
      EXPECT_EQ(Weapon::EffectValue(code + 1), 10 * (i + 1)) << "code " << code + 1;
    }
  }
  // The three steps of every stepped kind, both signs.
  const struct {
    int plus, minus, kind, step;
    bool percent, cheaper;
  } steps[] = {
      {0, 100, MOD_DEFENCE, 10, true, false}, {3, 103, MOD_ATTACK, 10, true, false},
      {6, 106, MOD_RANGE, 1, false, false},   {9, 109, MOD_MOVE, 1, false, false},
      {12, 112, MOD_FUEL, 10, true, false},   {21, 117, MOD_SIGHT, 1, false, false},
      {29, 125, MOD_PRICE, 10, true, true},   {32, 128, MOD_MISSILE_DEFENCE, 10, true, false},
  };
  for (const auto& st : steps) {
    for (int i = 0; i < 3; ++i) {
      // The sign is turned for price: with i = 2 the value is 10 * 3 * -1 = -30 for code 31, and
      // its counterpart 127 must then give +30.
      const int value = st.step * (i + 1) * (st.cheaper ? -1 : 1);
      EXPECT_EQ(Weapon::EffectKind(st.plus + i), st.kind) << "code " << st.plus + i;
      EXPECT_EQ(Weapon::EffectValue(st.plus + i), value) << "code " << st.plus + i;
      EXPECT_EQ(Weapon::EffectKind(st.minus + i), st.kind) << "code " << st.minus + i;
      EXPECT_EQ(Weapon::EffectValue(st.minus + i), -value) << "code " << st.minus + i;
    }
  }
  // Ammunition has five steps instead of three, so it does not fit the table above: 24 to 28 give
  // 1 to 5, and 120 to 124 give -1 to -5.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Weapon::EffectValue(24 + i), i + 1) << "code " << 24 + i;
    EXPECT_EQ(Weapon::EffectValue(120 + i), -(i + 1)) << "code " << 120 + i;
  }
}

TEST_F(WeaponModificationTest, SumsAddEveryCodeOfEveryTechnology) {
  Weapon w = Modified({{9, 3}, {9, 255, 10}});
  // Code 9 gives 1 in each technology and code 10 gives 2, together 4. Code 10 stands after a 255
  // in its list, so that entry must not end the reading.
  EXPECT_EQ(w.GetModificationSum(MOD_MOVE), 1 + 1 + 2);
  EXPECT_EQ(w.GetModificationSum(MOD_ATTACK), 10);
  Weapon type;
  type.Attach(kBase);
  EXPECT_EQ(type.GetModificationSum(MOD_MOVE), 0);
}

TEST_F(WeaponModificationTest, TwoMovementTechsMoveTwoMore) {
  TypeRow(kBase)[R::kMove] = 4;
  Weapon w = Modified({{9}, {9}});
  EXPECT_EQ(w.GetMove(), 6);
}

// The sum decides before the record bit does. 1000 - 1000 = 0 leaves the answer to the bit, -1000
// alone takes the ability away although the bit is set, and 1000 alone grants it although the bit
// is clear.
TEST_F(WeaponModificationTest, CaptureGrantAndRemovalCancelOut) {
  TypeRow(kBase)[R::kCaptureFlags] = 0x01;
  Weapon w = Modified({{19}, {115}});
  EXPECT_EQ(w.GetModificationSum(MOD_CAPTURE), 0);
  EXPECT_EQ(w.CanCapture(), 1);  // the base type's ability stays
  Weapon removed = Modified({{115}});
  EXPECT_EQ(removed.CanCapture(), 0);
  TypeRow(kBase)[R::kCaptureFlags] = 0;
  Weapon granted = Modified({{19}});
  EXPECT_EQ(granted.CanCapture(), 1);
}

TEST_F(WeaponModificationTest, CodeWithoutEffectChangesNothing) {
  uint8_t* r = TypeRow(kBase);
  r[R::kMove] = 4;
  r[R::kSight] = 3;
  model::SetU16(r, R::kMaxFuel, 500);
  model::SetU16(r, R::kPrice, 900);
  r[R::kDefence + 2] = 40;
  // Arm type 12 in set 0, slot 0, with range 2, maximum ammunition 6 and attack 30, which must all
  // come back unchanged below.
  MakeArm(kBase, 0, 0, 12, 2, 6, 30);
  Weapon w = Modified({{80, 80, 99, 133}});
  // These codes report the kinds 80, 99 and 133, outside the range walked here, so a sum other
  // than 0 would mean that one was taken for a real kind.
  for (int kind = 0; kind <= 40; ++kind) EXPECT_EQ(w.GetModificationSum(kind), 0) << kind;
  EXPECT_EQ(w.GetMove(), 4);
  EXPECT_EQ(w.GetSight(), 3);
  EXPECT_EQ(w.GetMaxFuel(), 500);
  EXPECT_EQ(w.GetPrice(), 900);
  EXPECT_EQ(w.GetDefenceVs(2), 40);
  EXPECT_EQ(w.GetAttackVs(0, 0, 2), 30);
  EXPECT_EQ(w.GetArmRange(0, 0), 2);
  EXPECT_EQ(w.GetMaxAmmo(0, 0), 6);
}

TEST_F(WeaponModificationTest, AbilitiesNeedASumOfExactly1000) {
  Weapon once = Modified({{15}});
  EXPECT_EQ(once.HasStealth(), 1);
  Weapon twice = Modified({{15}, {15}});  // 2000 is no grant
  EXPECT_EQ(twice.HasStealth(), 0);
  struct Case {
    int code;
    std::function<int(const Weapon&)> ability;
  };
  // One code may stand behind several getters: 35 switches on four of them and 70 two. Each getter
  // has to return exactly 1, not just something other than 0.
  const Case cases[] = {
      {16, [](const Weapon& w) { return w.DetectsStealth(); }},
      {17, [](const Weapon& w) { return w.CanSubmerge(); }},
      {18, [](const Weapon& w) { return w.DetectsSubmerged(); }},
      {35, [](const Weapon& w) { return w.HasVtol(); }},
      {35, [](const Weapon& w) { return w.CanLandOnHeliCarrier(); }},
      {35, [](const Weapon& w) { return w.UsesFlightFuelRule(); }},
      {35, [](const Weapon& w) { return w.AcceptsFieldSupply(); }},
      {36, [](const Weapon& w) { return w.CanLandOnCarrier(); }},
      {37, [](const Weapon& w) { return w.IgnoresSurprise(); }},
      {38, [](const Weapon& w) { return w.StrikesFirst(); }},
      {39, [](const Weapon& w) { return w.AvoidsCounterattack(); }},
      {40, [](const Weapon& w) { return w.HasTwoActions(); }},
      {41, [](const Weapon& w) { return w.HasMultiAttack(); }},
      {42, [](const Weapon& w) { return w.HasUnlimitedFuel(); }},
      {43, [](const Weapon& w) { return w.HasCriticalBonus(); }},
      {45, [](const Weapon& w) { return w.IgnoresZoc(); }},
      {70, [](const Weapon& w) { return w.HasLongRangeAttack(); }},
      {70, [](const Weapon& w) { return w.ExtendsRange(); }},
      {71, [](const Weapon& w) { return w.CanAttackAfterMove(); }},
      {72, [](const Weapon& w) { return w.CanSupplyAdjacent(); }},
      {73, [](const Weapon& w) { return w.RecoversFuel(); }},
      {74, [](const Weapon& w) { return w.RecoversAmmo(); }},
      {75, [](const Weapon& w) { return w.RecoversStrength(); }},
      {76, [](const Weapon& w) { return w.HasFullRepair(); }},
  };
  Weapon plain;
  plain.Attach(kBase);
  // The plain weapon stays on the base type, which shows that the 1 comes from the code and not
  // from the record. The table makes 24 modified weapons while an owner may hold 20, so rows must
  // be given back between cases.
  for (const Case& c : cases) {
    FreeAllModified();  // more weapons than one owner may have
    EXPECT_EQ(c.ability(plain), 0) << "code " << c.code;
    Weapon w = Modified({{c.code}});
    EXPECT_EQ(c.ability(w), 1) << "code " << c.code;
  }
}

TEST_F(WeaponModificationTest, RemovalCodesTakeAwayRecordAbilities) {
  uint8_t* r = TypeRow(kBase);
  r[R::kAbilityFlags] = 0x80;   // VTOL
  r[R::kBoardingFlags] = 0x09;  // carrier and helicopter carrier landing
  r[R::kSupplyFlags] = 0x18;    // flight fuel rule, field supply
  Weapon kept = Modified({});
  EXPECT_EQ(kept.HasVtol(), 1);
  EXPECT_EQ(kept.CanLandOnCarrier(), 1);
  EXPECT_EQ(kept.HasAbility(8), 1);
  // Code 131 brings the VTOL sum to -1000 and ends four abilities together, although their bits
  // lie in three different record bytes. Code 132 ends carrier landing.
  Weapon w = Modified({{131, 132}});
  EXPECT_EQ(w.HasVtol(), 0);
  EXPECT_EQ(w.CanLandOnHeliCarrier(), 0);
  EXPECT_EQ(w.UsesFlightFuelRule(), 0);
  EXPECT_EQ(w.AcceptsFieldSupply(), 0);
  EXPECT_EQ(w.CanLandOnCarrier(), 0);
  EXPECT_EQ(w.HasAbility(8), 0);
  // The record bits that only a grant can change are not removed by anything.
  r[R::kAbilityFlags] = 0x01;
  Weapon stealthy = Modified({{131}});
  EXPECT_EQ(stealthy.HasStealth(), 1);
}

TEST_F(WeaponModificationTest, PercentRule) {
  struct Case {
    const char* what;
    // The numbers behind this list live as long as the table only because Case is an aggregate
    // initialised with braces. With a constructor taking the list, they would be gone before the
    // loop reads them.
    std::initializer_list<int> codes;
    int base;
    std::function<void(int)> store;
    std::function<int(const Weapon&)> read;
    int expect;
  };
  auto fuel = [](int v) { model::SetU16(TypeRow(kBase), R::kMaxFuel, static_cast<uint16_t>(v)); };
  auto price = [](int v) { model::SetU16(TypeRow(kBase), R::kPrice, static_cast<uint16_t>(v)); };
  auto defence = [](int v) { TypeRow(kBase)[R::kDefence + 2] = static_cast<uint8_t>(v); };
  auto attack = [](int v) { MakeArm(kBase, 0, 0, 12, 1, 5, v); };
  auto read_fuel = [](const Weapon& w) { return int{w.GetMaxFuel()}; };
  auto read_price = [](const Weapon& w) { return int{w.GetPrice()}; };
  auto read_defence = [](const Weapon& w) { return int{w.GetDefenceVs(2)}; };
  // The change is the base times the percentage, cut toward zero: 15 at -10 % loses 1 and gives
  // 14, 25 at +30 % gains 7 and gives 32. A product such as 1100 * 30 = 33000 is already too large
  // for a signed 16-bit number. Results are held between 0 and 65535: 60000 + 18000 ends at 65535,
  // and 1000 at five times -30 % ends at 0.
  const Case cases[] = {
      {"fuel +30", {14}, 100, fuel, read_fuel, 130},
      {"defence -10 toward zero", {100}, 15, defence, read_defence, 14},
      {"price -30 of 1100 (no 16-bit wrap)", {31}, 1100, price, read_price, 770},
      {"fuel +30 of 1200 (no 16-bit wrap)", {14}, 1200, fuel, read_fuel, 1560},
      {"price +30 of 60000 stays within 16 bits", {127}, 60000, price, read_price, 65535},
      {"fuel -150 % never goes negative", {114, 114, 114, 114, 114}, 1000, fuel, read_fuel, 0},
      {"defence all + ground", {0, 59}, 40, defence, read_defence, 48},
      {"defence vs aircraft does not touch ground", {47}, 40, defence, read_defence, 40},
      {"attack all + ground",
       {3, 60},
       25,
       attack,
       [](const Weapon& w) { return int{w.GetAttackVs(0, 0, CATEGORY_GROUND)}; },
       32},
      {"attack vs sea counts for submarines",
       {68},
       25,
       attack,
       [](const Weapon& w) { return int{w.GetAttackVs(0, 0, CATEGORY_SUBMARINE)}; },
       32},
      {"attack vs helicopters, negative",
       {103},
       25,
       attack,
       [](const Weapon& w) { return int{w.GetAttackVs(0, 0, CATEGORY_HELICOPTER)}; },
       23},
  };
  for (const Case& c : cases) {
    // The type is made before store writes the base value into its row. The eleven cases take
    // eleven modified rows, within an owner's limit of 20; a table of more than 20 would have to
    // free rows as the ability test does.
    MakeType(kBase, "試作戦車", CATEGORY_GROUND, 5);
    c.store(c.base);
    Weapon w = Modified({c.codes});
    EXPECT_EQ(c.read(w), c.expect) << c.what;
  }
}

TEST_F(WeaponModificationTest, PriceAddsTechnologyPricesBeforeThePercent) {
  model::SetU16(TypeRow(kBase), R::kPrice, 1000);
  MakeTech(300, {29}, 100);  // -10 %, +100
  MakeTech(301, {}, 50);
  Weapon w;
  w.Attach(MakeModified(kBase, {300, 301}));
  // The percentage works on 1000 + 100 + 50 = 1150, so 115 comes off and 1035 remains. Taken from
  // the type's price alone it would be 100, giving 1050.
  EXPECT_EQ(w.GetPrice(), (1000 + 150) - 115);
}

TEST_F(WeaponModificationTest, AddedValuesStopAtZero) {
  uint8_t* r = TypeRow(kBase);
  r[R::kMove] = 2;
  r[R::kSight] = 1;
  MakeArm(kBase, 0, 0, 12, 3, 0);  // an arm without ammunition
  MakeArm(kBase, 0, 1, 12, 1, 4);
  // Move 2 - 3 and sight 1 - 3 would be negative and end at 0. The second arm goes from 4 to 9,
  // and further down code 124 takes 5 from its 4, which ends at 0 as well.
  Weapon w = Modified({{111, 119, 28}});  // move -3, sight -3, ammunition +5
  EXPECT_EQ(w.GetMove(), 0);
  EXPECT_EQ(w.GetSight(), 0);
  EXPECT_EQ(w.GetMaxAmmo(0, 0), 0);  // max ammunition 0 stays 0
  EXPECT_EQ(w.GetMaxAmmo(0, 1), 9);
  Weapon less = Modified({{124}});
  EXPECT_EQ(less.GetMaxAmmo(0, 1), 0);
}

TEST_F(WeaponModificationTest, ArmRange) {
  MakeArm(kBase, 0, 0, 12, 1, 5);
  MakeArm(kBase, 0, 1, 12, 3, 5);
  Weapon type;
  type.Attach(kBase);
  EXPECT_EQ(type.GetArmRange(0, 0), 1);
  Weapon long_range = Modified({{70}});
  EXPECT_EQ(long_range.GetArmRange(0, 0), 2);  // an adjacent arm reaches 2 hexes
  // Codes 108 and 107 add up to -3 - 2 = -5. The arm with range 3 ends at 0 instead of -2, and the
  // one with range 1 ignores the sum.
  Weapon shorter = Modified({{108, 107}});     // range -5
  EXPECT_EQ(shorter.GetArmRange(0, 1), 0);
  EXPECT_EQ(shorter.GetArmRange(0, 0), 1);  // the range bonus is for indirect arms only
  Weapon longer = Modified({{8}});
  EXPECT_EQ(longer.GetArmRange(0, 1), 6);
  // The first arm has range 1 and is passed over, so the answer is the second arm's range with the
  // bonus already in it, 3 + 3 = 6.
  EXPECT_EQ(longer.GetIndirectRange(), 6);
}

TEST_F(WeaponModificationTest, TwentyFirstModifiedWeaponOfAnOwnerIsRefused) {
  Weapon w;
  for (int i = 0; i < 20; ++i) {
    const uint16_t id = w.AllocateModified(2);
    ASSERT_EQ(id, 500 + i) << i;
    // A row counts as free until it has a base. Without this line the next allocation would find
    // the same row again and the expected id 500 + i would fail on the second pass.
    w.SetModifiedBase(kBase);
  }
  EXPECT_EQ(w.AllocateModified(2), 0xFFFF);  // 80 rows are still free
  EXPECT_EQ(w.AllocateModified(3), 520);
  // Free rows remain and neither owner holds one, so 0 and 6 are refused as owners. 6 is also the
  // owner value that a freed row carries.
  EXPECT_EQ(w.AllocateModified(0), 0xFFFF);
  EXPECT_EQ(w.AllocateModified(6), 0xFFFF);
}

TEST_F(WeaponModificationTest, AllocationTakesTheFirstFreeRowAndAttachesIt) {
  model::SetU16(ModRow(500), M::kBase, kBase);
  model::SetU16(ModRow(501), M::kBase, kBase);
  Weapon w;
  EXPECT_EQ(w.AllocateModified(7), 502);
  EXPECT_EQ(ModRow(502)[M::kOwner], 7);
  EXPECT_EQ(w.GetModifiedBase(), 0xFFFF);
  w.SetModifiedBase(kBase);
  EXPECT_EQ(model::GetU16(ModRow(502), M::kBase), kBase);
  // Writing the bases straight into the rows fills the table without AllocateModified, whose limit
  // of 20 for an owner would otherwise get in the way. Owner 4 is then refused for lack of rows,
  // not because of that limit.
  for (int id = 503; id < 600; ++id) model::SetU16(ModRow(id), M::kBase, kBase);
  EXPECT_EQ(w.AllocateModified(4), 0xFFFF);  // no free row left
}

TEST_F(WeaponModificationTest, FreeResetsOnlyTheFirstThreeTechnologyPlaces) {
  // Technology p + 1 sits in place p, so the checks below can tell a place that was kept from one
  // that was reset to 0xFFFF.
  const int id = MakeModified(kBase, {1, 2, 3, 4, 5, 6}, "改");
  Weapon w;
  EXPECT_EQ(w.FreeModified(id), 1);
  EXPECT_EQ(model::GetU16(ModRow(id), M::kBase), 0xFFFF);
  EXPECT_EQ(ModRow(id)[0], 0);
  EXPECT_EQ(ModRow(id)[M::kOwner], 6);
  for (int p = 0; p < 3; ++p) EXPECT_EQ(model::GetU16(ModRow(id), M::kTechs + 2 * p), 0xFFFF);
  // Places 3 to 5 keep their technologies: the modification screens only ever fill 0 to 2.
  for (int p = 3; p < 6; ++p) EXPECT_EQ(model::GetU16(ModRow(id), M::kTechs + 2 * p), p + 1);
}

TEST_F(WeaponModificationTest, FreeingAFreeRowOrAnotherIdChangesNothing) {
  uint8_t before[M::kSize];
  // The whole row is compared, so even rewriting the owner or a technology place of a free row
  // would show. 499 and 600 lie just outside the modified ids 500 to 599.
  std::memcpy(before, ModRow(540), M::kSize);
  Weapon w;
  EXPECT_EQ(w.FreeModified(540), 0);
  EXPECT_EQ(std::memcmp(before, ModRow(540), M::kSize), 0);
  EXPECT_EQ(w.FreeModified(499), 0);
  EXPECT_EQ(w.FreeModified(600), 0);
}

TEST_F(WeaponModificationTest, TechnologyIdsPastTheTableAreSkipped) {
  // 1023 is the last id of the technology table. Its code 9 gives the 1, while 1024 and 0xFFFE
  // must be passed over without reading beyond the table.
  MakeTech(1023, {9});
  Weapon w;
  w.Attach(MakeModified(kBase, {1023, 1024, 0xFFFE}));
  EXPECT_EQ(w.GetModificationSum(MOD_MOVE), 1);
}

}  // namespace weapon_modification_test_cases
