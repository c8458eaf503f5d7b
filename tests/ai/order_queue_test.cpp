// The computer's order queue: refusals, the checks when an order is taken out, where a troop
// stops on its way, and the phases that only hand the turn on.
#include <gtest/gtest.h>

#include "ai_world.h"
#include "ai/ai_orders_probe.h"

namespace ai_test {
namespace order_queue_test_cases {

class OrderQueueTest : public AiWorld {
 protected:
  void SetUp() override {
    AiWorld::SetUp();
    PlayCountry(2);
  }
};

TEST_F(OrderQueueTest, AFullQueueAndAnotherCountrysTroopAreRefused) {
  const uint16_t own = Unit(0, 2, kTank, 5, 5);
  const uint16_t enemy = Unit(1, 1, kTank, 9, 9);
  for (int i = 0; i < AI_ORDER_QUEUE_SIZE; ++i)
    ASSERT_EQ(QueueAiOrder(own, ORDER_MOVE, 0, -1, 6, 5, 0, 0, 0), 1);
  EXPECT_EQ(QueueAiOrder(own, ORDER_MOVE, 0, -1, 7, 5, 0, 0, 0), 0);
  EXPECT_EQ(CountAiOrders(), AI_ORDER_QUEUE_SIZE);
  EXPECT_EQ(GetAiOrderQueue()[AI_ORDER_QUEUE_SIZE - 1].destination_x, 6);
  ResetComputerPlayer();
  EXPECT_EQ(QueueAiOrder(enemy, ORDER_MOVE, 0, -1, 8, 9, 0, 0, 0), 0);
  EXPECT_EQ(CountAiOrders(), 0);
  EXPECT_EQ(DequeueAiOrder(), 0);
}

TEST_F(OrderQueueTest, TakingOutChecksTheOrderAgainstTheMap) {
  struct Case {
    const char* name;
    int command;
    int setup;  // 0 plain, 1 target gone, 2 empty slot, 3 troop done, 4 troop empty row
    int result;
  } cases[] = {
      {"move ready", ORDER_MOVE, 0, 1},           {"attack, target gone", ORDER_ATTACK, 1, 2},
      {"attack, empty slot", ORDER_ATTACK, 2, 2}, {"troop done", ORDER_MOVE, 3, 2},
      {"troop gone", ORDER_MOVE, 4, 2},
  };
  for (const Case& c : cases) {
    ResetComputerPlayer();
    Troop::ClearAll();
    MapHex::ClearAll();
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) SetTerrain(x, y, rules_test::kPlain);
    }
    const uint16_t own = Unit(0, 2, kTank, 5, 5);
    const uint16_t enemy = Unit(1, 1, kInfantry, 7, 5);
    if (c.setup == 1) Troop().Clear(enemy);
    if (c.setup == 2) Row(own).SetAmmo(0, 0);
    if (c.setup == 3) Row(own).AddStatus(TROOP_DONE);
    ASSERT_EQ(QueueAiOrder(own, c.command, 0, enemy, 6, 5, 7, 5, 0), 1) << c.name;
    if (c.setup == 4) Troop().Clear(own);
    EXPECT_EQ(DequeueAiOrder(), c.result) << c.name;
    EXPECT_EQ(CountAiOrders(), 0) << c.name;
    if (c.result == 2) { EXPECT_EQ(GetAiCurrentOrder().order.command, AI_COMMAND_NONE) << c.name; }
  }
}

TEST_F(OrderQueueTest, TheFifthTakeMarksTheTroopDone) {
  const uint16_t own = Unit(0, 2, kTank, 5, 5);
  for (int i = 0; i < 4; ++i) {
    ASSERT_EQ(QueueAiOrder(own, ORDER_MOVE, 0, -1, 6, 5, 0, 0, 0), 1);
    EXPECT_EQ(DequeueAiOrder(), 1);
  }
  ASSERT_EQ(QueueAiOrder(own, ORDER_MOVE, 0, -1, 6, 5, 0, 0, 0), 1);
  EXPECT_EQ(DequeueAiOrder(), 2);
  EXPECT_NE(Row(own).GetStatus() & TROOP_DONE, 0);
}

TEST_F(OrderQueueTest, AnOccupiedDestinationBecomesTheStopHexAndAnAttackStaysOnlyBesideItsTarget) {
  const uint16_t own = Unit(0, 2, kTank, 5, 5);
  const uint16_t blocker = Unit(1, 2, kInfantry, 8, 5);
  const uint16_t enemy = Unit(2, 1, kInfantry, 20, 20);
  (void)blocker;
  // A move onto the blocker's hex ends beside it.
  ASSERT_EQ(QueueAiOrder(own, ORDER_MOVE, 0, -1, 8, 5, 0, 0, 0), 1);
  EXPECT_EQ(DequeueAiOrder(), 1);
  const AiOrder& o = GetAiCurrentOrder().order;
  EXPECT_EQ(o.command, ORDER_MOVE);
  EXPECT_FALSE(o.destination_x == 8 && o.destination_y == 5);
  EXPECT_EQ(HexDistance(o.destination_x, o.destination_y, 8, 5), 1u);
  // An attack whose stop hex is far from its target becomes a move.
  ASSERT_EQ(QueueAiOrder(own, ORDER_ATTACK, 0, enemy, 8, 5, 20, 20, 0), 1);
  EXPECT_EQ(DequeueAiOrder(), 1);
  EXPECT_EQ(GetAiCurrentOrder().order.command, ORDER_MOVE);
}

TEST_F(OrderQueueTest, EvaluateMoveTargetCases) {
  const uint16_t own = Unit(0, 2, kTank, 5, 5);
  Route(own, 5);
  int x = 7;
  int y = 5;
  EXPECT_EQ(EvaluateMoveTarget(own, &x, &y, 0), 0);
  EXPECT_EQ(x, 7);
  // Beyond the budget: the walk comes back along the route to a hex within it.
  Route(own, 20);
  x = 15;
  y = 5;
  EXPECT_EQ(EvaluateMoveTarget(own, &x, &y, 0) & 1, 1);
  EXPECT_LE(RouteCellAt(GetRouteGrid(), x, y)->cost, 5);
  // 40 passes the first check but lies off the playable map: no hex is found.
  x = 40;
  y = 5;
  EXPECT_GE(EvaluateMoveTarget(own, &x, &y, 0), 4);
  x = 41;
  EXPECT_EQ(EvaluateMoveTarget(own, &x, &y, 0), 8);
  // Unreached with no reached neighbour.
  Route(own, 2);
  x = 30;
  y = 30;
  EXPECT_EQ(EvaluateMoveTarget(own, &x, &y, 0), 8);
}

// An occupied destination within the budget: the troop stops on the first of its neighbours,
// in direction order, that it reaches within the budget and that is free; the map's first and
// last columns are stops like any other.
TEST_F(OrderQueueTest, AnOccupiedDestinationStopsOnItsFirstFreeNeighbour) {
  const struct {
    int tx, ty;       // the tank
    int ax, ay;       // the destination, occupied
    int free_column;  // the only neighbours left free (-1: every neighbour free)
  } cases[] = {
      {4, 14, 1, 14, 0},    {4, 14, 1, 14, -1}, {35, 25, 38, 25, 39},
      {35, 25, 38, 25, -1}, {12, 3, 14, 6, 13},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "tank (" << c.tx << ", " << c.ty << "), destination ("
                                    << c.ax << ", " << c.ay << "), free column " << c.free_column);
    Troop::ClearAll();
    EmptyPlainMap();
    const uint16_t own = Unit(0, 2, kTank, c.tx, c.ty);
    Unit(1, 2, kInfantry, c.ax, c.ay);
    int nx[6];
    int ny[6];
    int next = 2;
    for (int d = 0; d < 6; ++d) {
      HexNeighbour(c.ax, c.ay, d, &nx[d], &ny[d]);
      if (nx[d] >= 0 && c.free_column >= 0 && nx[d] != c.free_column &&
          !(nx[d] == c.tx && ny[d] == c.ty))
        Unit(next++, 2, kInfantry, nx[d], ny[d]);
    }
    Route(own, 5);
    int want = -1;
    for (int d = 0; d < 6 && want < 0; ++d) {
      if (nx[d] < 0 || nx[d] > 39 || ny[d] > 39) continue;
      const int cost = RouteCellAt(GetRouteGrid(), nx[d], ny[d])->cost;
      MapHex hex;
      hex.Attach(ny[d] * 48 + nx[d]);
      if (cost == ROUTE_COST_UNREACHED || cost == 0 || cost > 5 || hex.GetTroop() != TROOP_NONE)
        continue;
      want = d;
    }
    ASSERT_GE(want, 0);
    int x = c.ax;
    int y = c.ay;
    EXPECT_EQ(EvaluateMoveTarget(own, &x, &y, 0) & ~2, 1);
    EXPECT_EQ(x, nx[want]);
    EXPECT_EQ(y, ny[want]);
  }
}

// A tank hemmed in by its own troops, sent to a neighbour that is taken and whose own
// neighbours are taken too, walks back to itself and finds no stop: the answer is a failure,
// written back as the first free neighbour of where the walk ended, or none.
TEST_F(OrderQueueTest, AHemmedInTroopFindsNoStop) {
  for (int free_direction : {-1, 3}) {
    SCOPED_TRACE(testing::Message() << "free neighbour of the tank: direction " << free_direction);
    Troop::ClearAll();
    EmptyPlainMap();
    const uint16_t own = Unit(0, 2, kTank, 20, 9);
    int next = 1;
    int ax = 0;
    int ay = 0;
    HexNeighbour(20, 9, 0, &ax, &ay);
    int fx = -1;
    int fy = -1;
    for (int d = 0; d < 6; ++d) {
      int nx = 0;
      int ny = 0;
      HexNeighbour(20, 9, d, &nx, &ny);
      if (d == free_direction) {
        fx = nx;
        fy = ny;
        continue;
      }
      Unit(next++, 2, kInfantry, nx, ny);
    }
    for (int d = 0; d < 6; ++d) {
      int nx = 0;
      int ny = 0;
      HexNeighbour(ax, ay, d, &nx, &ny);
      MapHex hex;
      hex.Attach(ny * 48 + nx);
      if (hex.GetTroop() == TROOP_NONE && !(nx == fx && ny == fy))
        Unit(next++, 2, kInfantry, nx, ny);
    }
    Route(own, 5);
    int x = ax;
    int y = ay;
    const int r = EvaluateMoveTarget(own, &x, &y, 0);
    EXPECT_GE(r, 4);
    if (free_direction >= 0) {
      EXPECT_EQ(x, fx);
      EXPECT_EQ(y, fy);
    }
  }
}

TEST_F(OrderQueueTest, AZoneOfControlIsReported) {
  const uint16_t own = Unit(0, 2, kTank, 5, 5);
  Route(own, 5);
  RouteCellAt(GetRouteGrid(), 7, 5)->mark = ROUTE_MARK_ZOC;
  int x = 7;
  int y = 5;
  EXPECT_EQ(EvaluateMoveTarget(own, &x, &y, 0), 2);
  EXPECT_EQ(x, 7);
}

TEST_F(OrderQueueTest, PhasesThatOnlyHandTheTurnOn) {
  Unit(0, 2, kTank, 5, 5);
  for (int phase : {8, 20, 21, 22, 23, 24}) {
    ResetComputerPlayer();
    GetAiPlannerState().phase = phase;
    GetAiPlannerState().evaluated = true;
    EXPECT_EQ(RunComputerTurnStep(2), 0);
    EXPECT_EQ(GetAiPlannerState().phase, phase + 1) << phase;
    EXPECT_EQ(CountAiOrders(), 0) << phase;
  }
}

TEST_F(OrderQueueTest, PhaseThirtyEndsTheTurnAndEvaluatesOnceMore) {
  Unit(0, 2, kTank, 5, 5);
  GetAiPlannerState().phase = 30;
  GetAiPlannerState().evaluated = true;
  GetSectorTable()[0].sides[SIDE_FRIENDLY].troops = 99;
  EXPECT_EQ(RunComputerTurnStep(2), 1);
  EXPECT_EQ(GetAiCurrentOrder().turn_over, AI_TURN_OVER);
  EXPECT_EQ(GetAiPlannerState().phase, 0);
  EXPECT_EQ(GetAiPlannerState().analysed_country, COUNTRY_NONE);
  EXPECT_EQ(GetSectorTable()[0].sides[SIDE_FRIENDLY].troops, 1);
}

TEST_F(OrderQueueTest, NewlySpottedEnemiesAreCountedOnce) {
  const uint16_t enemy = Unit(1, 1, kTank, 9, 9);
  Unit(0, 2, kTank, 5, 5);
  EXPECT_EQ(CountNewlySpottedEnemies(0), 0);
  MapHex hex;
  hex.Attach(9 * 48 + 9);
  hex.AddSightBits(AllianceBit(2));
  EXPECT_EQ(CountNewlySpottedEnemies(2), 1);
  EXPECT_EQ(CountNewlySpottedEnemies(2), 0);
  (void)enemy;
}

}  // namespace order_queue_test_cases
}  // namespace ai_test
