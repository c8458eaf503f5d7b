// The money of re-equipment: the trade-in value, how far the money reaches over several troops
// (never down to 0), the match list of the corps grid, and the change of weapon itself.
#include <gtest/gtest.h>

#include <memory>

#include "core/field.h"
#include "core/game_blocks.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "rules/reequip_costs.h"
#include "tests/model/weapon_fixture.h"

namespace reequip_costs_test_cases {

using weapon_fixture::MakeArm;
using weapon_fixture::MakeType;
using weapon_fixture::TypeRow;

class ReequipCostsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    blocks_ = std::make_unique<GameBlocks>();
    Troop::ClearAll();
  }
  // A weapon type of the unit class whose price is shown as `shown` (stored in tens).
  static void MakePriced(int id, int shown, int unit_class = 5) {
    MakeType(id, "TEST", 2, unit_class);
    model::SetU16(TypeRow(id), WeaponRecord::kPrice, static_cast<uint16_t>(shown / 10));
  }
  static int MakeTroop(int row, int weapon, int corps = 2) {
    Troop t;
    EXPECT_EQ(t.Create(row, 7, corps, weapon), 1);
    return row;
  }
  std::unique_ptr<GameBlocks> blocks_;
};

TEST_F(ReequipCostsTest, TradeInIsHalfThePriceShownRemainderDropped) {
  struct Case {
    int shown;
    int trade_in;
  } cases[] = {{1000, 500}, {1500, 750}, {10, 5}, {30, 15}, {0, 0}, {655350, 327675}};
  int row = 0;
  for (const Case& c : cases) {
    MakePriced(10 + row, c.shown);
    MakeTroop(row, 10 + row);
    EXPECT_EQ(TradeInValue(row), c.trade_in) << c.shown;
    ++row;
  }
  // A troop of a weapon stored as 13 tens.
  MakePriced(40, 130);
  MakeTroop(50, 40);
  EXPECT_EQ(TradeInValue(50), 65);
  // Empty rows and rows outside the table are worth nothing.
  EXPECT_EQ(TradeInValue(100), 0);
  EXPECT_EQ(TradeInValue(-1), 0);
  EXPECT_EQ(TradeInValue(1200), 0);
  EXPECT_EQ(TradeInValue(0xFFFF), 0);
}

TEST_F(ReequipCostsTest, TheMoneyReachesTroopsOneAfterAnotherAndKeepsItsLastUnit) {
  struct Case {
    const char* what;
    int64_t money;
    int trade_in, price, count;
    int reached;
  } cases[] = {
      // A 1000 weapon (trade-in 500) onto 1500 costs 1000 each.
      {"one troop, money above the cost", 1001, 500, 1500, 1, 1},
      {"one troop, money exactly the cost leaves 0", 1000, 500, 1500, 1, 0},
      {"three troops, money for two", 2500, 500, 1500, 3, 2},
      {"the third would leave exactly 0", 3000, 500, 1500, 3, 2},
      {"the third leaves 1", 3001, 500, 1500, 3, 3},
      {"a cheaper weapon adds money: all", 0, 500, 200, 3, 3},
      {"a weapon worth the trade-in costs nothing", 1, 500, 500, 20, 20},
      {"no money, no change at cost 0 leaves 0", 0, 500, 500, 2, 0},
      {"no troops", 5000, 500, 1500, 0, 0},
      {"a whole corps of 20", 20001, 500, 1500, 20, 20},
      {"money far above an int's half", 2147483647, 0, 655350, 20, 20},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReequipReach(c.money, c.trade_in, c.price, c.count), c.reached) << c.what;
    if (c.reached > 0) {
      EXPECT_GE(MoneyAfterReequip(c.money, c.trade_in, c.price, c.reached), 1) << c.what;
    }
  }
  EXPECT_EQ(MoneyAfterReequip(2500, 500, 1500, 2), 500);
  EXPECT_EQ(MoneyAfterReequip(0, 500, 200, 3), 900);
}

TEST_F(ReequipCostsTest, TheMatchListHoldsTheCellsOfTheSameWeaponInGridOrder) {
  MakePriced(10, 1000);
  MakePriced(11, 1500);
  int cells[kReequipCells];
  for (int& c : cells) c = -1;
  // Cells 0..4 hold troops of weapons 10, 11, 10, 10, 11; cell 6 an empty row.
  const int weapons[5] = {10, 11, 10, 10, 11};
  for (int i = 0; i < 5; ++i) cells[i] = MakeTroop(20 + i, weapons[i]);
  cells[6] = 300;
  int match[kReequipCells];
  EXPECT_EQ(BuildReequipMatchList(cells, 10, match), 3);
  EXPECT_EQ(match[0], 0);
  EXPECT_EQ(match[1], 2);
  EXPECT_EQ(match[2], 3);
  for (int i = 3; i < kReequipCells; ++i) EXPECT_EQ(match[i], -1) << i;
  EXPECT_EQ(BuildReequipMatchList(cells, 11, match), 2);
  EXPECT_EQ(match[0], 1);
  EXPECT_EQ(match[1], 4);
  // No troop carries weapon 12; an empty row never matches 0xFFFF.
  EXPECT_EQ(BuildReequipMatchList(cells, 12, match), 0);
  EXPECT_EQ(BuildReequipMatchList(cells, 0xFFFF, match), 0);
  EXPECT_EQ(match[0], -1);
}

TEST_F(ReequipCostsTest, TheTroopTakesTheNewWeaponFullyArmedAndFuelledAndKeepsTheRest) {
  MakePriced(10, 1000);
  MakeArm(10, 0, 0, 1, 1, 4);
  MakePriced(11, 1500);
  MakeArm(11, 0, 0, 1, 1, 6);
  MakeArm(11, 2, 0, 1, 1, 9);
  MakeArm(11, 2, 1, 2, 1, 3);
  TypeRow(11)[WeaponRecord::kDefaultSet] = 2;
  model::SetU16(TypeRow(11), WeaponRecord::kMaxFuel, 77);
  const int row = MakeTroop(5, 10, 3);
  Troop t;
  ASSERT_EQ(t.Attach(row), 1);
  t.SetName("第7戦車隊");
  t.SetLevel(4);
  t.SetExperience(321);
  t.SetStrength(6);
  t.SetFuel(1);
  t.SetAmmo(0, 0);
  ASSERT_EQ(ChangeTroopWeapon(row, 11), 1);
  ASSERT_EQ(t.Attach(row), 1);
  EXPECT_EQ(t.GetWeaponId(), 11);
  EXPECT_EQ(t.GetArmamentSet(), 2);
  EXPECT_EQ(t.GetAmmo(0), 9);
  EXPECT_EQ(t.GetAmmo(1), 3);
  EXPECT_EQ(t.GetFuel(), 77);
  EXPECT_STREQ(t.GetName(), "第7戦車隊");
  EXPECT_EQ(t.GetLevel(), 4);
  EXPECT_EQ(t.GetExperience(), 321);
  EXPECT_EQ(t.GetStrength(), 6);
  EXPECT_EQ(t.GetCorps(), 3);
  EXPECT_EQ(t.GetCountry(), 7);
  // An empty row or a weapon outside the table changes nothing.
  EXPECT_EQ(ChangeTroopWeapon(400, 11), 0);
  EXPECT_EQ(t.Attach(400), 1);
  EXPECT_EQ(t.GetWeaponId(), TROOP_NONE);
  EXPECT_EQ(ChangeTroopWeapon(row, 600), 0);
  EXPECT_EQ(ChangeTroopWeapon(-1, 11), 0);
  ASSERT_EQ(t.Attach(row), 1);
  EXPECT_EQ(t.GetWeaponId(), 11);
}

}  // namespace reequip_costs_test_cases
