// The computer's turn driver: its flags, its clicks into the order executor, the tidy end of a
// turn, the wait for the thinking window, and whole turns played through the idle loop. The order
// executor is the map's stand-in until the real one lands: it carries an order out at once,
// without animation.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai/deployment_plan.h"
#include "ai_world.h"
#include "core/data_paths.h"
#include "core/debug_flags.h"
#include "core/options.h"
#include "core/settings.h"
#include "info/info_classes.h"
#include "info/info_windows.h"
#include "info/thinking_window.h"
#include "info/thinking_window_probe.h"
#include "map/move_animation.h"
#include "map/order_context.h"
#include "platform/os/clock.h"
#include "platform/os/path.h"
#include "resources/game_resources.h"
#include "rules/attack_choice.h"
#include "rules/kept_ranges_probe.h"
#include "rules/turn_sequence.h"
#include "shell/app_main.h"
#include "ai/computer_player_probe.h"
#include "ai/computer_reset_probe.h"

namespace ai_test {
namespace driver_test_cases {

class DriverTest : public AiWorld {
 protected:
  void SetUp() override {
    AiWorld::SetUp();
    SetControl(1, CONTROL_HUMAN);
    SetControl(2, CONTROL_COMPUTER);
    GiveCorps(1, 0, 0);
    GiveCorps(2, 0, 1);
    AddBuilding(0, BUILDING_HEADQUARTERS, 1, 3, 3, 0);
    AddBuilding(1, BUILDING_HEADQUARTERS, 2, 36, 36, 1);
    SetKind(1, VICTORY_HOLD_OUT);
    SetKind(2, VICTORY_CAPTURE_BASES);
    Unit(900, 1, kTank, 4, 3, 0);  // the player keeps a troop on the map
    SeeAll(0x1F);
    ResetDeploymentPlan();
  }
  // The set-up turn and country 1's first turn; country 2's turn begins.
  static void BeginComputerTurn() {
    ASSERT_EQ(EndTurn(), 1);
    ASSERT_EQ(Current(), 1);
    ASSERT_EQ(EndTurn(), 1);
    ASSERT_EQ(Current(), 2);
    ASSERT_TRUE(IsComputerTurn());
  }
  // Idle steps until the computer has ended its turn; the steps taken, or -1 when it never did.
  // The move the order executor started, stepped hex by hex as the application timer does.
  static void RunMoves() {
    for (int i = 0; i < 2000 && GetOrderState() == ORDER_MOVING; ++i) StepMoveAnimation();
  }
  static int PlayComputerTurn(int bound = 20000) {
    for (int step = 1; step <= bound; ++step) {
      RunMoves();
      ComputerIdleStep();
      if (Current() != 2 || !IsComputerTurn()) return step;
    }
    return -1;
  }
};

TEST_F(DriverTest, TheProgressStepAndTheEndOfTheTurn) {
  ResetThinkingStep(2);
  EXPECT_EQ(GetThinkingStep(), 160) << "no deployed troops";
  Unit(10, 2, kTank, 35, 35, 1);
  Unit(11, 2, kTank, 35, 34, 1);
  ResetThinkingStep(2);
  EXPECT_EQ(GetThinkingStep(), 80);
  BeginComputerTurn();
  EXPECT_GT(PlayComputerTurn(), 0);
  EXPECT_EQ(Current(), 1);
  EXPECT_FALSE(IsComputerTurn());
  EXPECT_FALSE(GetComputerProgress().waiting_for_turn_end);
  EXPECT_EQ(GetComputerProgress().ticks, 0u) << "the counters start again for the next country";
  EXPECT_EQ(CountAiOrders(), 0);
}

// The target grows by whole steps while below 140, so it may pass 140 before the idle step
// clamps what it shows to 100.
TEST_F(DriverTest, TheProgressTargetMayPass140BeforeItsClamp) {
  const uint16_t a = Unit(10, 2, kTank, 20, 20, 1);
  const uint16_t b = Unit(11, 2, kTank, 20, 25, 1);
  PlayCountry(2);
  SetComputerTurn(1);
  GetAiPlannerState().evaluated = true;
  SetThinkingStep(100);
  ASSERT_EQ(QueueAiOrder(a, ORDER_MOVE, 0, -1, 22, 20, 0, 0, 0), 1);
  ASSERT_EQ(QueueAiOrder(b, ORDER_MOVE, 0, -1, 22, 25, 0, 0, 0), 1);
  // Each order is started by one step and confirmed by the next, once its move has run.
  EXPECT_EQ(StepComputerPlayer(), 1);
  RunMoves();
  EXPECT_EQ(GetComputerProgress().target, 100u);
  EXPECT_EQ(StepComputerPlayer(), 1);
  EXPECT_EQ(X(a), 22);
  EXPECT_EQ(GetComputerProgress().target, 100u);
  EXPECT_EQ(StepComputerPlayer(), 1);
  RunMoves();
  EXPECT_EQ(GetComputerProgress().target, 200u);
  EXPECT_EQ(StepComputerPlayer(), 1);
  EXPECT_EQ(X(b), 22);
  ComputerIdleStep();
  EXPECT_EQ(GetComputerProgress().shown, 100u);
  EXPECT_EQ(GetComputerProgress().ticks, 1u) << "one step posted per idle step";
}

// While a move or a battle is being shown, a step of play does nothing: no order is taken from
// the queue, no troop moves and the order state stays as the animation left it.
TEST_F(DriverTest, AStepWaitsWhileAMoveOrABattleIsShown) {
  for (int state : {ORDER_MOVING, ORDER_COMBAT}) {
    SCOPED_TRACE(testing::Message() << "order state " << state);
    ResetComputerPlayer();
    ResetOrderContext();
    const uint16_t tank = Unit(10, 2, kTank, 20, 20, 1);
    PlayCountry(2);
    SetComputerTurn(1);
    GetAiPlannerState().evaluated = true;
    ASSERT_EQ(QueueAiOrder(tank, ORDER_MOVE, 0, -1, 23, 20, 0, 0, 0), 1);
    OrderContext* ctx = GetOrderContext();
    ctx->orderState = state;
    ctx->troop = tank;
    for (int step = 0; step < 3; ++step) EXPECT_EQ(StepComputerPlayer(), 1);
    EXPECT_EQ(GetOrderState(), state);
    EXPECT_EQ(CountAiOrders(), 1);
    EXPECT_EQ(X(tank), 20);
    ResetOrderContext();
  }
}

TEST_F(DriverTest, TheDeveloperSettingKeepsTheFlagSet) {
  SetComputerTurn(0);
  EXPECT_FALSE(IsComputerTurn());
  DebugFlags::SetAiPlaysHuman(1);
  SetComputerTurn(0);
  EXPECT_TRUE(IsComputerTurn());
  DebugFlags::SetAiPlaysHuman(0);
  SetComputerTurn(0);
  EXPECT_FALSE(IsComputerTurn());
}

TEST_F(DriverTest, AnAttackAfterAMoveClicksTheMoveThenTheTargetWithTheChosenSlot) {
  const uint16_t tank = Unit(0, 2, kTank, 10, 10, 1);
  const uint16_t enemy = Unit(1, 1, kSupply, 14, 10, 0);
  PlayCountry(2);
  SetComputerTurn(1);
  AiCurrentOrder& current = GetAiCurrentOrder();
  ClearAiCurrentOrder();
  current.order.troop = static_cast<int16_t>(tank);
  current.order.command = ORDER_ATTACK;
  current.order.sub = 0;
  current.order.destination_x = 13;
  current.order.destination_y = 10;
  current.order.target_troop = static_cast<int16_t>(enemy);
  current.order.target_x = 14;
  current.order.target_y = 10;
  ASSERT_EQ(ExecuteComputerOrder(), 1);
  RunMoves();
  EXPECT_EQ(GetOrderContext()->currentPlace.Packed(), 13 | (10 << 8)) << "moved first";
  EXPECT_EQ(GetComputerAttackChoice(nullptr), 0);
  uint16_t place = 0;
  EXPECT_EQ(GetComputerAttackChoice(&place), 0);
  EXPECT_EQ(place, 14 | (10 << 8));
  EXPECT_EQ(GetOrderState(), ORDER_TARGETED) << "the executor waits for the target";
  const int before = Row(enemy).GetStrength();
  EXPECT_EQ(StepComputerPlayer(), 1);
  EXPECT_LT(Row(enemy).GetWeaponId() == WEAPON_NONE ? 0 : Row(enemy).GetStrength(), before);
  EXPECT_EQ(GetOrderState(), ORDER_IDLE);
}

// Steps taken while the attacker's move is still shown change nothing: once the move has
// run, the attack goes on as it would have.
TEST_F(DriverTest, StepsDuringTheMoveOfAnAttackWaitForIt) {
  const uint16_t tank = Unit(0, 2, kTank, 10, 10, 1);
  const uint16_t enemy = Unit(1, 1, kSupply, 14, 10, 0);
  PlayCountry(2);
  SetComputerTurn(1);
  AiCurrentOrder& current = GetAiCurrentOrder();
  ClearAiCurrentOrder();
  current.order.troop = static_cast<int16_t>(tank);
  current.order.command = ORDER_ATTACK;
  current.order.sub = 0;
  current.order.destination_x = 13;
  current.order.destination_y = 10;
  current.order.target_troop = static_cast<int16_t>(enemy);
  current.order.target_x = 14;
  current.order.target_y = 10;
  ASSERT_EQ(ExecuteComputerOrder(), 1);
  ASSERT_EQ(GetOrderState(), ORDER_MOVING);
  const OrderContext before = *GetOrderContext();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(StepComputerPlayer(), 1);
  EXPECT_EQ(GetOrderState(), ORDER_MOVING);
  EXPECT_EQ(GetOrderContext()->troop, before.troop);
  EXPECT_EQ(GetOrderContext()->orderCode, before.orderCode);
  EXPECT_EQ(GetOrderContext()->targetTroop, before.targetTroop);
  RunMoves();
  EXPECT_EQ(GetOrderContext()->currentPlace.Packed(), 13 | (10 << 8));
  EXPECT_EQ(GetOrderState(), ORDER_TARGETED);
  const int strength = Row(enemy).GetStrength();
  EXPECT_EQ(StepComputerPlayer(), 1);
  EXPECT_LT(Row(enemy).GetWeaponId() == WEAPON_NONE ? 0 : Row(enemy).GetStrength(), strength);
}

TEST_F(DriverTest, ABoardingOrderClicksTheDestinationWithTheCarrier) {
  PlaceBuilding(5, BUILDING_AIRPORT, 2, 12, 10);
  const uint16_t inf = Unit(0, 2, kInfantry, 10, 10, 1);
  const uint16_t lifter = Unit(1, 2, kAirlifter, 12, 10, 1);
  PlayCountry(2);
  SetComputerTurn(1);
  AiCurrentOrder& current = GetAiCurrentOrder();
  ClearAiCurrentOrder();
  current.order.troop = static_cast<int16_t>(inf);
  current.order.command = ORDER_BOARD;
  current.order.destination_x = 12;
  current.order.destination_y = 10;
  current.order.target_troop = static_cast<int16_t>(lifter);
  ASSERT_EQ(ExecuteComputerOrder(), 1);
  RunMoves();
  EXPECT_EQ(StepComputerPlayer(), 1) << "the boarding confirmed at the carrier";
  EXPECT_NE(Row(inf).GetStatus() & TROOP_ABOARD, 0);
  EXPECT_EQ(Row(lifter).GetCarried(0), inf);
}

TEST_F(DriverTest, ATroopLeftWithoutAPlaceBecomesUndeployedAtTheTurnsEnd) {
  Unit(10, 2, kTank, 35, 35, 1);
  const uint16_t lost = Unit(20, 2, kTank, 33, 33, 1);
  BeginComputerTurn();
  Row(lost).SetPosition(0x21FF);  // x 255
  MapHex hex;
  hex.Attach(33 * 48 + 33);
  hex.SetTroop(TROOP_NONE);
  const uint16_t waiting = Reserve(21, 2, kTank, 7);
  Row(waiting).SetPosition(0x0505);
  ASSERT_GT(PlayComputerTurn(), 0);
  EXPECT_NE(Row(lost).GetStatus() & TROOP_UNDEPLOYED, 0);
  EXPECT_EQ(Row(lost).GetPosition(), POSITION_NONE);
  EXPECT_EQ(Row(waiting).GetPosition(), POSITION_NONE);
}

// The player ends the turn with a troop chosen and no order given: the choice ends with the
// turn, so the computer starts with no order in progress and its turn ends.
TEST_F(DriverTest, ATroopTheHumanLeftChosenDoesNotHoldUpTheComputersTurn) {
  Unit(10, 2, kTank, 35, 35, 1);
  ASSERT_EQ(EndTurn(), 1);  // the set-up turn
  ASSERT_EQ(Current(), 1);
  ExecuteOrder(0x0304, 900);  // the player's click on the tank at (4, 3)
  ASSERT_EQ(GetOrderState(), ORDER_SELECTED);
  ASSERT_EQ(EndTurn(), 1);
  ASSERT_EQ(Current(), 2);
  EXPECT_EQ(GetOrderState(), ORDER_IDLE);
  EXPECT_GT(PlayComputerTurn(), 0) << "the computer's turn never ended";
  EXPECT_EQ(Row(900).GetPosition(), 0x0304) << "the player's tank stays where it stood";
}

TEST_F(DriverTest, AStoppedComputerNeverEndsTheTurn) {
  Unit(10, 2, kTank, 35, 35, 1);
  BeginComputerTurn();
  ComputerIdleStep();
  SetComputerTurn(0);
  EXPECT_FALSE(IsComputerTurn()) << "the main loop no longer steps the computer";
  EXPECT_EQ(StepComputerPlayer(), 0);
  EXPECT_EQ(Current(), 2);
  EXPECT_FALSE(GetComputerProgress().waiting_for_turn_end);
}

// A computer country with no troop on the map at the start of its turn (a reserve at its manned
// HQ keeps it in play): its progress step is 160, and its turn does not end before the thinking
// window's strip has run out. Played through the main loop's idle steps, with the real thinking
// window on the built sample set's pictures.
class ThinkingWaitTest : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    os::SetProgramFolderOverride(std::string(TZ2_BINARY_DIR) + "/bin/");
    ASSERT_EQ(InitProgramFolder(nullptr), 1);
    LoadSettings();
    // The sample folder is shared by every test: the turn ends here write no automatic save into
    // it.
    Options().SetAutoSave(0);
    Reserve(20, 2, kTank, 1);
    RegisterGameResources();
    ASSERT_EQ(RegisterInfoWindowClasses(), 1);
    thinking_ = CreateThinkingTimeWindow(nullptr);
    ASSERT_NE(thinking_, nullptr) << "the thinking window's pictures are in the built sample set";
    SetThinkingTimeWindow(thinking_);
  }
  void TearDown() override {
    SetThinkingTimeWindow(nullptr);
    DriverTest::TearDown();
  }
  win::Hwnd thinking_ = nullptr;
};

TEST_F(ThinkingWaitTest, NoTroopsOnTheMapGiveStep160AndTheTurnWaitsForTheThinkingWindow) {
  ResetThinkingStep(2);
  EXPECT_EQ(GetThinkingStep(), 160);
  ASSERT_EQ(EndTurn(), 1);  // the set-up turn
  ASSERT_EQ(EndTurn(), 1);  // country 1's first turn
  ASSERT_EQ(Current(), 2);
  ASSERT_TRUE(IsComputerTurn());
  EXPECT_EQ(GetThinkingStep(), 160) << "its turn begins with no troop on the map";
  int code = 0;
  uint64_t waiting_since = 0;
  int strip_at_wait = 0;
  bool ran_while_waiting = false;
  for (int pass = 0; pass < 200000 && Current() == 2; ++pass) {
    ASSERT_TRUE(RunMainLoopPass(nullptr, &code));
    if (!GetComputerProgress().waiting_for_turn_end) continue;
    if (waiting_since == 0) {
      waiting_since = os::NowMilliseconds();
      strip_at_wait = thinking_window::GetStripPosition().x;
    }
    if (IsThinkingWindowRunning()) ran_while_waiting = true;
    EXPECT_EQ(Current(), 2) << "the turn waits while the strip runs";
  }
  ASSERT_EQ(Current(), 1) << "the computer never ended its turn";
  ASSERT_NE(waiting_since, 0u);
  EXPECT_TRUE(ran_while_waiting) << "the strip ran while the turn waited";
  EXPECT_EQ(IsThinkingWindowRunning(), 0);
  // The strip had most of its way to go when the turn began to wait, and the turn waited for
  // its stamps of 2 pixels on the 17-ms timer.
  ASSERT_LT(strip_at_wait, thinking_window::kStripEndX - 40);
  const uint64_t stamps_left =
      static_cast<uint64_t>(thinking_window::kStripEndX - strip_at_wait) / 2;
  EXPECT_GE(os::NowMilliseconds() - waiting_since, (stamps_left - 1) * thinking_window::kTickMs);
  EXPECT_FALSE(win::IsWindowVisible(thinking_)) << "the strip's end closed the window";
}

// Whole turns: outcomes, not move lists.
TEST_F(DriverTest, ACityInReachIsTakenAndOneBeyondIsApproached) {
  PlaceBuilding(5, BUILDING_CITY, COUNTRY_NONE, 30, 33);
  Building city;
  city.Attach(5);
  city.ResetCapturePoints();
  const int points = city.GetCapturePoints();
  const uint16_t inf = Unit(10, 2, kInfantry, 32, 33, 1);
  BeginComputerTurn();
  ASSERT_GT(PlayComputerTurn(), 0);
  EXPECT_EQ(Row(inf).GetPosition(), 30 | (33 << 8)) << "stands on the city";
  city.Attach(5);
  EXPECT_TRUE(city.GetOwner() == 2 || city.GetCapturePoints() < points);
}

TEST_F(DriverTest, AWeakAdjacentEnemyLosesStrength) {
  const uint16_t tank = Unit(10, 2, kTank, 30, 30, 1);
  const uint16_t weak = Unit(11, 1, kSupply, 31, 30, 0);
  Row(weak).SetStrength(4);
  BeginComputerTurn();
  ASSERT_GT(PlayComputerTurn(), 0);
  EXPECT_TRUE(Row(weak).GetWeaponId() == WEAPON_NONE || Row(weak).GetStrength() < 4 ||
              (Row(weak).GetStatus() & TROOP_UNDEPLOYED));
  (void)tank;
}

// A whole computer turn with moves, attacks and captures carried out between its steps, every
// result the computer keeps by the map's state worked out again on use: none was kept past a
// change, and the turn plays as it does with keeping.
TEST_F(DriverTest, AWholeTurnKeepsNothingPastAChange) {
  auto set_up = [] {
    PlaceBuilding(5, BUILDING_CITY, COUNTRY_NONE, 30, 33);
    for (int i = 0; i < 6; ++i) Unit(10 + i, 2, i % 2 ? kTank : kInfantry, 28 + i, 28, 1);
    Unit(20, 2, kGun, 32, 31, 1);
    for (int i = 0; i < 4; ++i) Row(Unit(30 + i, 1, kSupply, 27 + 2 * i, 25, 0)).SetStrength(3);
  };
  set_up();
  BeginComputerTurn();
  const std::vector<uint8_t> at_start(GetTroopBlock(),
                                      GetTroopBlock() + GetGameBlockSize(BLOCK_TROOP));
  ResetKeptResultMismatches();
  SetKeptResultsChecked(true);
  const int steps = PlayComputerTurn();
  SetKeptResultsChecked(false);
  ASSERT_GT(steps, 0);
  EXPECT_EQ(KeptResultMismatches(), 0) << LastKeptResultMismatch();
  std::vector<uint8_t> checked(GetTroopBlock(), GetTroopBlock() + GetGameBlockSize(BLOCK_TROOP));
  int moved = 0;
  int hit = 0;
  for (uint16_t t = 10; t <= 20; ++t) {
    const uint16_t start =
        model::GetU16(at_start.data() + t * TroopRecord::kSize, TroopRecord::kPosition);
    moved += Row(t).GetWeaponId() != WEAPON_NONE && Row(t).GetPosition() != start;
  }
  for (uint16_t t = 30; t < 34; ++t)
    hit += Row(t).GetWeaponId() == WEAPON_NONE || Row(t).GetStrength() < 3;
  EXPECT_GE(moved, 3) << "troops moved in the turn";
  EXPECT_GE(hit, 1) << "enemies were attacked in the turn";
  // The same turn with keeping: the same troops end where they did, as strong as they did.
  EmptyPlainMap();
  Unit(900, 1, kTank, 4, 3, 0);
  SeeAll(0x1F);
  set_up();
  SetTurn(0);
  Scenario().SetCurrentCountry(1);
  BeginComputerTurn();
  ASSERT_EQ(PlayComputerTurn(), steps);
  EXPECT_TRUE(std::equal(checked.begin(), checked.end(), GetTroopBlock()));
}

TEST_F(DriverTest, ReinforcementsStandBesideTheirHeadquartersPaidFor) {
  DeployValue(kTank, 100);
  Reserve(20, 2, kTank, 1);
  SetFunds(2, 3000);
  BeginComputerTurn();
  const int32_t funds = Funds(2);
  ASSERT_GT(PlayComputerTurn(), 0);
  const uint16_t pos = Row(20).GetPosition();
  EXPECT_EQ(Row(20).GetStatus() & TROOP_UNDEPLOYED, 0);
  EXPECT_LE(HexDistance(pos & 0xFF, pos >> 8, 36, 36), 1u);
  EXPECT_EQ(Funds(2), funds - 1000);
}

}  // namespace driver_test_cases
}  // namespace ai_test
