// The computer's questions about one troop: empty rows, needs, usable places, usability.
#include <gtest/gtest.h>

#include "ai_world.h"

namespace ai_test {
namespace troop_needs_test_cases {

// Each test sets up a small world of units and asks the computer's questions about one troop by
// its row number. The tests then change a single thing, such as a level, a status bit, a weapon
// byte or the terrain, and ask again, so that a changed answer has one cause. Rows and weapon
// records are shared state: a write through Row or SetWeaponByte is seen by the next question.
class TroopNeedsTest : public AiWorld {};

TEST_F(TroopNeedsTest, EmptyRowsAnswerTheirOwnWay) {
  const uint16_t empty = 7;
  // A row without a troop counts as undeployed and done, yet not as aboard or able to capture, so
  // each question has its own answer for emptiness rather than a common 0.
  EXPECT_EQ(IsTroopUndeployed(empty), 1);
  EXPECT_NE(IsTroopDone(empty), 0);
  EXPECT_EQ(IsTroopAboard(empty), 0);
  EXPECT_EQ(CanTroopCapture(empty), 0);
  EXPECT_EQ(GetTroopBoardingFlags(0xFFFF), 0);
  EXPECT_EQ(GetTroopSupplyStock(empty), 0);
  EXPECT_EQ(IsSupplyTroop(empty), 0);
  EXPECT_EQ(GetTroopPrice(empty), 0);
  EXPECT_EQ(TroopNeeds(empty, 100), 0);
  EXPECT_EQ(TroopUsability(empty, 2), 1);
  EXPECT_EQ(CountDeployedTroops(COUNTRY_NONE), 0);
}

TEST_F(TroopNeedsTest, NeedsCompareEachLevelWithThePercentage) {
  const uint16_t t = Unit(0, 2, kTank, 5, 5);
  struct Case {
    int strength, fuel, ammo, percent, bits;
  } cases[] = {
      {3, 99, 10, 30, NEED_STRENGTH},  // three machines are 30 %
      {4, 99, 10, 30, 0},
      {10, 29, 10, 30, NEED_FUEL},
      {10, 99, 3, 30, NEED_AMMO},
      {10, 99, 10, 100, NEED_FUEL | NEED_AMMO | NEED_STRENGTH},
  };
  for (const Case& c : cases) {
    // Every case writes all three levels, so nothing is left over from the case before.
    Troop row = Row(t);
    row.SetStrength(c.strength);
    row.SetFuel(static_cast<uint16_t>(c.fuel));
    row.SetAmmo(0, c.ammo);
    EXPECT_EQ(TroopNeeds(t, c.percent), c.bits) << c.strength << " " << c.fuel << " " << c.ammo;
  }
}

// A supply unit whose supply arm holds nothing has no level to divide by: its stock counts full.
TEST_F(TroopNeedsTest, StockWithoutASupplyMaximumCountsFull) {
  const uint16_t t = Unit(0, 2, kSupply, 5, 5);
  Row(t).SetAmmo(0, 5);
  // Five of 20 is 25 %, so asking with 24 finds no need and asking with 25 does.
  EXPECT_EQ(TroopNeeds(t, 24) & NEED_STOCK, 0);
  EXPECT_EQ(TroopNeeds(t, 25) & NEED_STOCK, NEED_STOCK);  // 5 of 20
  SetWeaponByte(kSupply, WeaponRecord::ArmOffset(0, 0) + WeaponRecord::kArmMaxAmmo, 0);
  EXPECT_EQ(TroopNeeds(t, 99) & NEED_STOCK, 0);
  EXPECT_EQ(GetSupplyLevel(t, 0x10), 100);
  // The maximum is still 0 here; the level must stay 100 with the arm's type changed too.
  SetWeaponByte(kSupply, WeaponRecord::ArmOffset(0, 0) + WeaponRecord::kArmType, 1);
  EXPECT_EQ(GetSupplyLevel(t, 0x10), 100);
}

TEST_F(TroopNeedsTest, UsabilityAndUsablePlaces) {
  const uint16_t own = Unit(0, 2, kInfantry, 5, 5);
  const uint16_t other = Unit(1, 1, kInfantry, 9, 9);
  EXPECT_EQ(TroopUsability(own, 2), 0);
  EXPECT_EQ(TroopUsability(other, 2), 1);
  int x = 0;
  int y = 0;
  EXPECT_EQ(GetTroopPlaceIfUsable(own, &x, &y), 1);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 5);
  Row(own).AddStatus(TROOP_ABOARD);
  EXPECT_EQ(TroopUsability(own, 2), 2);
  // The aboard status goes before the done status comes, so that the answers 2 and 1 each have one
  // cause.
  Row(own).RemoveStatus(TROOP_ABOARD);
  Row(own).AddStatus(TROOP_DONE);
  EXPECT_EQ(TroopUsability(own, 2), 1);
  EXPECT_EQ(GetTroopPlaceIfUsable(own, &x, &y), 0);
}

TEST_F(TroopNeedsTest, ACarriedTroopWithNoWayOutHasNoUsablePlace) {
  PlaceBuilding(0, BUILDING_AIRPORT, 2, 10, 10);
  const uint16_t carrier = Unit(0, 2, kAirlifter, 10, 10);
  const uint16_t rider = Unit(1, 2, kInfantry, 20, 20);
  MapHex hex;
  // Unit put the rider on the map at (20, 20). That hex, index 20 * 48 + 20 = 980, is emptied
  // first, because the rider then takes its carrier's position.
  hex.Attach(20 * 48 + 20);
  hex.SetTroop(TROOP_NONE);
  Row(rider).SetPosition(Row(carrier).GetPosition());
  Row(rider).AddStatus(TROOP_ABOARD);
  // Carrying is recorded on both sides: the rider's aboard status and position, and the carrier's
  // slot, count and status bits.
  Row(carrier).SetCarried(0, rider);
  Row(carrier).SetCarriedCount(1);
  Row(carrier).AddStatus(TROOP_TRANSPORTING | TROOP_CARRYING);
  int x = 0;
  int y = 0;
  EXPECT_EQ(GetTroopPlaceIfUsable(rider, &x, &y), 1);
  // Every neighbour is water, where infantry cannot step.
  for (int d = 0; d < 6; ++d) {
    int nx = 0;
    int ny = 0;
    HexNeighbour(10, 10, d, &nx, &ny);
    SetTerrain(nx, ny, rules_test::kWater);
  }
  EXPECT_EQ(GetTroopPlaceIfUsable(rider, &x, &y), 0);
  EXPECT_EQ(TroopUsability(rider, 2), 2);
}

TEST_F(TroopNeedsTest, TransportsAndSight) {
  const uint16_t lifter = Unit(0, 2, kAirlifter, 10, 10);
  const uint16_t tank = Unit(1, 2, kTank, 12, 10);
  EXPECT_EQ(TransportCapacity(lifter), 2);
  EXPECT_EQ(GetCarriedCount(lifter), 0);
  // 255 marks a troop that is no transport, which keeps it apart from the empty lifter's count of
  // 0.
  EXPECT_EQ(TransportCapacity(tank), 255);
  EXPECT_EQ(GetCarriedCount(tank), 255);
  const uint16_t far = Unit(2, 1, kTank, 20, 10);
  EXPECT_EQ(HexesBeyondSight(tank, far), HexDistance(12, 10, 20, 10) - Row(tank).GetSightRange());
  // The lifter stands only two columns away and gives 0, where the far tank gives the distance
  // left after the sight range.
  EXPECT_EQ(HexesBeyondSight(tank, lifter), 0);
}

}  // namespace troop_needs_test_cases
}  // namespace ai_test
