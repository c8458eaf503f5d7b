// Automatic deployment: the plan, the funds, the sites, the marks and the announcement.
#include <gtest/gtest.h>

#include <vector>

#include "ai/deployment_plan.h"
#include "ai/deployment_plan_probe.h"
#include "ai_world.h"
#include "info/game_message.h"
#include "tests/support/dialog_log.h"

namespace ai_test {
namespace deployment_test_cases {

class DeploymentTest : public AiWorld {
 protected:
  void SetUp() override {
    AiWorld::SetUp();
    GiveCorps(2, 0, 1);
    AddBuilding(0, BUILDING_HEADQUARTERS, 2, 20, 20, 1);
    PlayCountry(2);
    ResetDeploymentPlan();
  }
  static int Waiting(int country) {
    int n = 0;
    for (int i = 0; i < kTroopCount; ++i) {
      Troop t = Row(static_cast<uint16_t>(i));
      n += t.GetWeaponId() != WEAPON_NONE && t.GetCountry() == country &&
           (t.GetStatus() & TROOP_UNDEPLOYED);
    }
    return n;
  }
};

TEST_F(DeploymentTest, OneTroopPerStepBesideItsHeadquartersPaidFor) {
  DeployValue(kTank, 100);
  Reserve(10, 2, kTank, 1);
  Reserve(11, 2, kTank, 1);
  SetFunds(2, 5000);
  EXPECT_EQ(RunDeploymentStep(2), 1);
  EXPECT_EQ(Waiting(2), 1);
  EXPECT_EQ(Funds(2), 4000);
  const Troop t = Row(10);
  EXPECT_LE(HexDistance(t.GetPosition() & 0xFF, t.GetPosition() >> 8, 20, 20), 1u);
  EXPECT_NE(t.GetStatus() & TROOP_DONE, 0);
  EXPECT_EQ(RunDeploymentStep(2), 1);
  EXPECT_EQ(RunDeploymentStep(2), 0) << "nothing left";
}

TEST_F(DeploymentTest, FundsMayRunTenThousandIntoDebt) {
  struct Case {
    int value, deployed;
  } cases[] = {{150, 0}, {100, 1}};
  for (const Case& c : cases) {
    Troop::ClearAll();
    ResetDeploymentPlan();
    DeployValue(kTank, c.value);
    Reserve(10, 2, kTank, 1);
    SetFunds(2, -9000);
    EXPECT_EQ(RunDeploymentStep(2), c.deployed) << c.value;
    EXPECT_EQ(Funds(2), c.deployed ? -10000 : -9000);
  }
}

TEST_F(DeploymentTest, SixtyDeployedTroopsStopIt) {
  for (int i = 0; i < 60; ++i) Unit(100 + i, 2, kTank, i % 40, 2 + i / 40);
  Reserve(10, 2, kTank, 1);
  EXPECT_EQ(RunDeploymentStep(2), 0);
  Troop().Clear(100);
  MapHex hex;
  hex.Attach(2 * 48 + 0);
  hex.SetTroop(TROOP_NONE);
  EXPECT_EQ(RunDeploymentStep(2), 1);
}

TEST_F(DeploymentTest, ATroopWithoutASiteIsMarkedUntilThePlanIsRebuilt) {
  Reserve(10, 2, kTank, 5);  // its corps has no headquarters
  Reserve(11, 2, kInfantry, 1);
  EXPECT_EQ(RunDeploymentStep(2), 1);
  EXPECT_NE(Row(10).GetStatus() & TROOP_AI_MARK, 0);
  EXPECT_EQ(Row(11).GetStatus() & TROOP_UNDEPLOYED, 0);
  EXPECT_EQ(RunDeploymentStep(2), 0);
  EXPECT_NE(Row(10).GetStatus() & TROOP_AI_MARK, 0);
  SetDeploymentPlanCountry(COUNTRY_NONE);
  EXPECT_EQ(RunDeploymentStep(2), 0);
  EXPECT_NE(Row(10).GetStatus() & TROOP_AI_MARK, 0) << "marked again by the new search";
}

// A troop marked for having no site is tried again once its country's plan is rebuilt, and
// deploys when its corps has found a headquarters meanwhile; another country's marks stay.
TEST_F(DeploymentTest, AMarkedTroopIsTriedAgainWhenItsCountrysPlanIsRebuilt) {
  Reserve(10, 2, kTank, 5);  // its corps has no headquarters yet
  Reserve(11, 2, kInfantry, 1);
  Reserve(12, 3, kTank, 7);
  Row(12).AddStatus(TROOP_AI_MARK);
  SetFunds(2, 50000);
  ASSERT_EQ(RunDeploymentStep(2), 1);
  ASSERT_NE(Row(10).GetStatus() & TROOP_AI_MARK, 0);
  GiveCorps(2, 1, 5);
  AddBuilding(1, BUILDING_HEADQUARTERS, 2, 31, 27, 5);
  EXPECT_EQ(RunDeploymentStep(2), 0) << "still marked: the plan stands";
  SetDeploymentPlanCountry(COUNTRY_NONE);
  EXPECT_EQ(RunDeploymentStep(2), 1);
  EXPECT_EQ(Row(10).GetStatus() & TROOP_UNDEPLOYED, 0);
  EXPECT_LE(HexDistance(Row(10).GetPosition() & 0xFF, Row(10).GetPosition() >> 8, 31, 27), 1u);
  EXPECT_NE(Row(12).GetStatus() & TROOP_AI_MARK, 0) << "country 3's mark";
}

// The class that answers an enemy, row by row: the first class of the row's order of which the
// country has an undeployed troop; none of them, or an enemy of no class, answers nothing.
TEST_F(DeploymentTest, TheCounterClassOfEveryEnemyClass) {
  struct Row_ {
    int enemy_from, enemy_to;
    std::vector<int> undeployed;
    int counter;
  };
  const Row_ rows[] = {
      {0, 0, {0, 6}, 6},       {0, 0, {0}, 0},
      {0, 0, {1, 5}, 255},     {1, 4, {0, 1, 6}, 0},
      {1, 4, {1, 6}, 1},       {1, 4, {6, 7}, 6},
      {1, 4, {5, 7}, 255},     {5, 5, {1, 7}, 1},
      {5, 5, {7, 5}, 7},       {5, 5, {0, 5, 6}, 255},
      {6, 6, {5, 7, 8, 9}, 5}, {6, 6, {7, 8, 9}, 7},
      {6, 6, {8, 9}, 8},       {6, 6, {9, 16}, 9},
      {6, 6, {0, 1, 6}, 255},  {7, 10, {1, 3, 5, 7}, 1},
      {7, 10, {3, 5, 7}, 3},   {7, 10, {5, 7}, 7},
      {7, 10, {5, 8}, 5},      {7, 10, {8, 9}, 8},
      {7, 10, {9}, 9},         {7, 10, {0, 6, 10}, 255},
      {11, 15, {1, 11}, 11},   {11, 15, {1, 16}, 1},
      {11, 15, {12, 16}, 255}, {16, 16, {16, 11}, 16},
      {16, 16, {11, 1}, 255},  {17, 17, {0, 1, 5, 16}, 255},
  };
  for (int cls = 0; cls <= 16; ++cls) MakeWeapon(40 + cls, 2, cls, 4);
  for (const Row_& r : rows) {
    for (int enemy = r.enemy_from; enemy <= r.enemy_to; ++enemy) {
      SCOPED_TRACE(testing::Message() << "enemy class " << enemy << ", " << r.undeployed.size()
                                      << " classes waiting, the first " << r.undeployed[0]);
      Troop::ClearAll();
      ResetDeploymentPlan();
      int index = 10;
      for (int cls : r.undeployed) Reserve(index++, 2, 40 + cls, 1);
      ASSERT_EQ(PrepareDeploymentPlan(2), 1);
      EXPECT_EQ(CounterClassFor(enemy), r.counter);
    }
  }
}

TEST_F(DeploymentTest, ASeenEnemyFighterRaisesTheAntiAircraftDemand) {
  MakeWeapon(20, 2, 6, 4);  // anti-aircraft vehicle
  Reserve(10, 2, 20, 1);
  Reserve(11, 2, kFighter, 1);
  const uint16_t fighter = Unit(50, 1, kFighter, 30, 30);
  MapHex hex;
  hex.Attach(30 * 48 + 30);
  hex.AddSightBits(AllianceBit(2));
  ASSERT_EQ(PrepareDeploymentPlan(2), 1);
  EXPECT_EQ(DeploymentDemand()[6], 2);
  EXPECT_EQ(DeploymentDemand()[0], 1);
  Troop().Clear(10);
  SetDeploymentPlanCountry(COUNTRY_NONE);
  ASSERT_EQ(PrepareDeploymentPlan(2), 1);
  EXPECT_EQ(DeploymentDemand()[0], 2) << "without anti-aircraft vehicles the fighters answer";
  (void)fighter;
}

// With every neighbour of the headquarters taken, its own hex is still room: the troop enters
// there.
TEST_F(DeploymentTest, AFreeHeadquartersHexIsRoomWhenItsNeighboursAreTaken) {
  for (int d = 0; d < 6; ++d) {
    int x = 0, y = 0;
    HexNeighbour(20, 20, d, &x, &y);
    Unit(100 + d, 2, kTank, x, y);
  }
  DeployValue(kTank, 100);
  Reserve(10, 2, kTank, 1);
  SetFunds(2, 5000);
  ASSERT_EQ(PrepareDeploymentPlan(2), 1);
  ASSERT_EQ(RunDeploymentStep(2), 1);
  EXPECT_EQ(Row(10).GetPosition(), 20 | 20 << 8);
  Reserve(11, 2, kTank, 1);
  EXPECT_EQ(RunDeploymentStep(2), 0) << "no room left at all";
  EXPECT_EQ(PrepareDeploymentPlan(2), 0);
}

// More than 255 waiting troops of a class still ask for the most, not for a wrapped few.
TEST_F(DeploymentTest, DemandSaturatesAt255) {
  for (int i = 0; i < 300; ++i) Reserve(200 + i, 2, kTank, 1);
  ASSERT_EQ(PrepareDeploymentPlan(2), 1);
  EXPECT_EQ(GetUndeployedPerClass()[5], 255);
  EXPECT_EQ(DeploymentDemand()[5], 255);
}

// The announcement belongs to the player's own automatic deployment.
TEST_F(DeploymentTest, OnlyThePlayersAutomaticDeploymentIsAnnounced) {
  GiveCorps(1, 0, 0);
  AddBuilding(1, BUILDING_HEADQUARTERS, 1, 5, 5, 0);
  PlayCountry(1);
  Reserve(10, 1, kTank, 0);
  Reserve(11, 1, kTank, 0);
  // The commander's word that the corps stands deployed: a face message box, clicked away.
  auto announced = [] { return dialog_log::Count(GameMessageDialogProc); };
  win::headless::SetIdleScript([] { return dialog_log::ClickAwayANotice(); });
  SetComputerTurn(1);
  EXPECT_EQ(RunDeploymentStep(1), 1);
  EXPECT_EQ(announced(), 0) << "the computer deploying country 1's troops";
  SetComputerTurn(0);
  SetAutoDeploying(1);
  EXPECT_EQ(AutoDeployIdleStep(), 1);
  EXPECT_EQ(announced(), 1);
  EXPECT_STREQ(GetGameMessageText(), "全ての所属部隊を配置しました");
  EXPECT_EQ(AutoDeployIdleStep(), 0);
  EXPECT_FALSE(IsAutoDeploying());
  win::headless::SetIdleScript(nullptr);
}

}  // namespace deployment_test_cases
}  // namespace ai_test
