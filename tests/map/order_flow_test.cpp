// Orders on the exercise map by scripted clicks on the map view: a troop selected, moved hex by
// hex on the map clock's ticks and confirmed; moves taken back at every stage; the step list of
// a move given back once; the forecast codes; the bounds of the cargo menu and the troop rows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/game_blocks.h"
#include "info/event_notice.h"
#include "platform/win/message_box_log_probe.h"
#include "ui/confirmation_box.h"
#include "rules/movement.h"
#include "core/options.h"
#include "map/attack_forecast.h"
#include "map/comment_window.h"
#include "map/map_interaction.h"
#include "map/map_menus.h"
#include "map/map_trails.h"
#include "map/move_animation.h"
#include "map/move_animation_probe.h"
#include "map/order_context.h"
#include "map/troop_deployment.h"
#include "media/sound_effects.h"
#include "media/wave_player.h"
#include "model/building.h"
#include "model/corps.h"
#include "platform/av/sound.h"
#include "platform/win/desktop.h"
#include "model/map_hex.h"
#include "model/troop.h"
#include "rules/hex_distance.h"
#include "rules/hex_neighbour.h"
#include "rules/sight.h"
#include "tests/map/map_world.h"
#include "tests/support/campaign_answers.h"
#include "tests/support/dialog_log.h"

namespace order_flow_test_cases {

constexpr int kTankX = 14, kTankY = 9;
constexpr uint16_t kTank = 1000;

class OrderFlowTest : public map_test::MapWorld {
 protected:
  void SetUp() override {
    MapWorld::SetUp();
    // The exercise's first turn tells the player, in the face message box, that deployed
    // troops wait for the next turn whenever no hex is left to deploy on; a player clicks it
    // away, and clicks through the talks a capture or a loss opens.
    win::headless::SetIdleScript(
        [this] { return answers_.Step() || dialog_log::ClickAwayANotice(); });
    OpenMap();
    FillClient();
    SetFog(0);
    ClearHexTroop(kTankX, kTankY);
    Place(kTank, 1, W_TANK, kTankX, kTankY, 0);
    RebuildSight();
    Command(VIEWCMD_SET_ORIGIN, 0);
    win::headless::RunUntilIdle();
  }
  void TearDown() override {
    win::headless::SetIdleScript(nullptr);
    MapWorld::TearDown();
  }
  talk_test::CampaignAnswers answers_;
  void ClickHex(int x, int y, win::input::Button button = win::input::Button::kLeft) {
    const win::Point in_view = PointOfHex(x, y);
    ASSERT_GE(in_view.x, 0) << x << "," << y;
    const win::Point p = OnScreen(child_, in_view.x, in_view.y);
    win::headless::Click(p.x, p.y, button);
    win::headless::RunUntilIdle();
  }
  // The map clock's ticks until the move ends (or the limit); the ticks played.
  static int PlayMove(int limit = 100) {
    int ticks = 0;
    while (GetOrderState() == ORDER_MOVING && ticks < limit) {
      StepMoveAnimation();
      ++ticks;
    }
    return ticks;
  }
  // An empty reach-marked hex at the distance from the tank.
  static std::pair<int, int> ReachedAt(int distance) {
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x) {
        MapHex hex = Hex(x, y);
        if (hex.HasReachMark() && hex.GetTroop() == 0xFFFF &&
            HexDistance(kTankX, kTankY, x, y) == distance)
          return {x, y};
      }
    return {-1, -1};
  }
  static std::vector<uint8_t> HexBytes() {
    const uint8_t* cells = GetMapHexBlock();
    return std::vector<uint8_t>(cells, cells + MapHexRecord::kSize * kMapHexCount);
  }
  static Troop TankRow() {
    Troop t;
    t.Attach(kTank);
    return t;
  }
};

TEST_F(OrderFlowTest, AClickSelectsTheNextMovesHexByHexAndAThirdOnTheNewHexCompletes) {
  ClickHex(kTankX, kTankY);
  ASSERT_EQ(GetOrderState(), ORDER_SELECTED);
  EXPECT_EQ(GetOrderContext()->troop, kTank);
  const auto [tx, ty] = ReachedAt(3);
  ASSERT_GE(tx, 0) << "no reachable hex three away";
  const int fuel = TankRow().GetFuel();
  ClickHex(tx, ty);
  ASSERT_EQ(GetOrderState(), ORDER_MOVING);
  EXPECT_EQ(Hex(kTankX, kTankY).GetMoveTrail() & TRAIL_START, TRAIL_START);
  const int ticks = PlayMove();
  EXPECT_GE(ticks, 3);
  ASSERT_EQ(GetOrderState(), ORDER_TARGETED);
  EXPECT_EQ(GetMoveState().steps, nullptr) << "the step list is given back at the end of the move";
  EXPECT_EQ(Hex(tx, ty).GetMoveTrail() & TRAIL_END, TRAIL_END);
  EXPECT_EQ(Hex(tx, ty).GetTroop(), kTank);
  EXPECT_EQ(Hex(kTankX, kTankY).GetTroop(), 0xFFFF);
  ResetGameMessage();
  ClickHex(tx, ty);
  EXPECT_EQ(GetOrderState(), ORDER_IDLE);
  // No hex is left to deploy on in the exercise's first turn: the advisor says so.
  EXPECT_STREQ(GetGameMessageText(),
               "配置した部隊は、そのターンの行動はできません。ターンを更新してください");
  EXPECT_FALSE(dialog_log::Open(GameMessageDialogProc)) << "clicked away";
  const Troop t = TankRow();
  EXPECT_NE(t.GetStatus() & TROOP_DONE, 0);
  EXPECT_EQ(t.GetPosition(), tx | (ty << 8));
  EXPECT_LT(t.GetFuel(), fuel);
  // The trails are committed: the move layer is empty, the tank's own trail is kept.
  for (int i = 0; i < kMapHexCount; ++i) {
    MapHex hex;
    hex.Attach(i);
    EXPECT_EQ(hex.GetMoveTrail(), 0) << i;
    EXPECT_EQ(hex.GetSightBits() & SIGHT_MOVE_SEEN, 0) << i;
  }
  EXPECT_NE(Hex(tx, ty).GetLandTrail() & TRAIL_END, 0);
  // A troop that has acted is not selected again.
  ClickHex(tx, ty);
  EXPECT_EQ(GetOrderState(), ORDER_IDLE);
}

TEST_F(OrderFlowTest, ATakeBackAtEveryStageLeavesTheMapAsItWas) {
  const std::vector<uint8_t> before = HexBytes();
  const int fuel = TankRow().GetFuel();
  // Stages: right after the selection, after k steps of the move, after the whole move.
  for (int steps : {-1, 1, 2, 100}) {
    SCOPED_TRACE(steps);
    ClickHex(kTankX, kTankY);
    ASSERT_EQ(GetOrderState(), ORDER_SELECTED);
    if (steps >= 0) {
      const auto [tx, ty] = ReachedAt(3);
      ASSERT_GE(tx, 0);
      ClickHex(tx, ty);
      ASSERT_EQ(GetOrderState(), ORDER_MOVING);
      PlayMove(steps);
      // The take-back: back to the selection at the start, targets marked.
      ClickHex(kTankX, kTankY, win::input::Button::kRight);
      if (GetOrderState() == ORDER_MOVING)
        PlayMove(1);  // a cancel given while moving ends on the next tick
      EXPECT_EQ(GetOrderState(), ORDER_SELECTED);
      EXPECT_EQ(GetOrderContext()->currentPlace, GetOrderContext()->startPlace);
      EXPECT_EQ(GetMoveState().steps, nullptr) << "the step list is given back";
      EXPECT_EQ(Hex(kTankX, kTankY).GetTroop(), kTank);
    }
    ClickHex(kTankX, kTankY, win::input::Button::kRight);
    EXPECT_EQ(GetOrderState(), ORDER_IDLE);
    const std::vector<uint8_t> after = HexBytes();
    int differing = 0;
    // Every byte but the idle counters, which the view's repaints move on.
    for (size_t i = 0; i < before.size(); ++i)
      if (i % MapHexRecord::kSize != MapHexRecord::kIdleCounter) differing += before[i] != after[i];
    EXPECT_EQ(differing, 0) << "hex bytes differ after the take-back";
    EXPECT_EQ(TankRow().GetFuel(), fuel);
    EXPECT_EQ(TankRow().GetPosition(), kTankX | (kTankY << 8));
    EXPECT_EQ(TankRow().GetStatus() & TROOP_DONE, 0);
  }
}

// A click on an empty hex the selected troop cannot reach is a click of the selection steps: it
// sounds the selection's light click (LIGHT04) and nothing else, and the troop stays selected
// where it stands. The orders name no sound of refusal for it (the cancel sound is the right
// click's).
TEST_F(OrderFlowTest, AClickOnAHexTheTroopCannotReachSoundsTheSelectionAndLeavesTheOrder) {
  InitDirectSound(frame_);
  ClickHex(kTankX, kTankY);
  ASSERT_EQ(GetOrderState(), ORDER_SELECTED);
  int fx = -1, fy = -1;
  for (int y = 0; y < 40 && fx < 0; ++y)
    for (int x = 0; x < 40 && fx < 0; ++x) {
      MapHex hex = Hex(x, y);
      const bool marked = hex.HasReachMark() || hex.HasCaptureMark() || hex.HasSupplyMark() ||
                          hex.HasAttackMark() || hex.HasBoardMark();
      if (!marked && hex.GetTroop() == 0xFFFF && HexDistance(kTankX, kTankY, x, y) > 6 &&
          PointOfHex(x, y).x >= 0) {
        fx = x;
        fy = y;
      }
    }
  ASSERT_GE(fx, 0) << "no unreachable empty hex in view";
  av::ClearSoundPlayLog();
  ClickHex(fx, fy);
  ASSERT_EQ(av::SoundPlayLog().size(), 1u);
  EXPECT_NE(av::SoundPlayLog()[0].label.find(GetSoundEffectName(42)), std::string::npos);
  EXPECT_EQ(GetOrderState(), ORDER_SELECTED);
  EXPECT_EQ(GetOrderContext()->troop, kTank);
  EXPECT_EQ(Hex(kTankX, kTankY).GetTroop(), kTank);
  EXPECT_TRUE(win::MessageBoxLog().empty());
  ShutdownDirectSound();
}

TEST_F(OrderFlowTest, AMoveWithoutARouteEndsAtOnceAndGivesNothingBackTwice) {
  ClickHex(kTankX, kTankY);
  ASSERT_EQ(GetOrderState(), ORDER_SELECTED);
  // A target the route grid never reached: the trace finds no step.
  OrderContext* c = GetOrderContext();
  c->targetPlace = OrderPlace{40, 40};
  c->orderState = ORDER_MOVING;
  EXPECT_EQ(StartMoveAnimation(), 0);
  EXPECT_EQ(GetMoveState().steps, nullptr);
  FinishMove();
  EXPECT_EQ(GetOrderState(), ORDER_TARGETED);
  // Further ticks find no move and free nothing again.
  EXPECT_EQ(GetMoveState().steps, nullptr);
  EXPECT_EQ(Hex(kTankX, kTankY).GetTroop(), kTank);
  ClickHex(kTankX, kTankY, win::input::Button::kRight);
  ClickHex(kTankX, kTankY, win::input::Button::kRight);
  EXPECT_EQ(GetOrderState(), ORDER_IDLE);
}

TEST_F(OrderFlowTest, ExtraMovesOfACorpsKeepTheActionAndTheirDistanceStopsAt255) {
  Corps corps;
  ASSERT_EQ(corps.Attach(0), 1);
  corps.SetTurnCounter(1);
  Troop t = TankRow();
  t.SetExtraMoveUsed(253);
  ClickHex(kTankX, kTankY);
  const auto [tx, ty] = ReachedAt(3);
  ASSERT_GE(tx, 0);
  ClickHex(tx, ty);
  PlayMove();
  ClickHex(tx, ty);
  ASSERT_EQ(GetOrderState(), ORDER_IDLE);
  t = TankRow();
  EXPECT_EQ(t.GetStatus() & TROOP_DONE, 0) << "the corps' extra move keeps the action";
  EXPECT_EQ(t.GetExtraMoveUsed(), 255);
  EXPECT_EQ(corps.GetTurnCounter(), 0);
}

TEST_F(OrderFlowTest, TheForecastCodeOfKillsAndLosses) {
  struct Case {
    int kills, losses, code;
  };
  const Case cases[] = {
      {3, 1, FORECAST_FAVOURABLE},   {4, 2, FORECAST_FAVOURABLE},   {3, 2, FORECAST_EVEN},
      {2, 0, FORECAST_EVEN},         {1, 1, FORECAST_EVEN},         {0, 0, FORECAST_UNFAVOURABLE},
      {0, 5, FORECAST_UNFAVOURABLE}, {1, 3, FORECAST_UNFAVOURABLE}, {2, 3, FORECAST_EVEN},
  };
  for (const Case& c : cases)
    EXPECT_EQ(EvaluateForecast(c.kills, c.losses), c.code) << c.kills << "," << c.losses;
}

TEST_F(OrderFlowTest, AnEnemyNextToTheTankCarriesItsForecastMark) {
  int ex = 0, ey = 0;
  HexNeighbour(kTankX, kTankY, 0, &ex, &ey);
  ClearHexTroop(ex, ey);
  Place(1001, 2, W_ENEMY_TANK, ex, ey);
  RebuildSight();
  ClickHex(kTankX, kTankY);
  ASSERT_EQ(GetOrderState(), ORDER_SELECTED);
  MapHex enemy = Hex(ex, ey);
  ASSERT_NE(enemy.HasAttackMark(), 0);
  AttackForecast cell;
  ASSERT_EQ(cell.Attach(static_cast<uint16_t>(ex | (ey << 8))), 1);
  EXPECT_EQ(cell.GetAttacker(), kTank);
  EXPECT_EQ(cell.GetEvaluation(), enemy.GetTargetCode());
  EXPECT_EQ(cell.GetEvaluation(), EvaluateForecast(cell.GetKills(), cell.GetLosses()));
}

TEST_F(OrderFlowTest, CargoChoicesAndTroopRowsRefuseWhatIsOutOfBounds) {
  ClearHexTroop(27, 9);
  Place(1010, 1, W_CARRIER, 27, 9);
  Troop carrier;
  carrier.Attach(1010);
  carrier.SetCarried(0, 1200);  // a row beyond the troop table, as a damaged save may hold
  carrier.SetCarried(1, 1004);
  carrier.SetCarriedCount(2);
  BuildCargoMenu(1010);
  EXPECT_EQ(TakeCargoMenuChoice(3001), 0xFFFF);
  EXPECT_EQ(TakeCargoMenuChoice(3002), 1004);
  EXPECT_EQ(TakeCargoMenuChoice(2999), 0xFFFF);
  EXPECT_EQ(TakeCargoMenuChoice(3009), 0xFFFF);
  // A corps with 20 troops takes no other.
  for (int i = 0; i < 20; ++i) {
    Troop t;
    ASSERT_EQ(t.Create(1100 + i, 1, 7, W_TANK), 1);
  }
  EXPECT_EQ(FindFreeTroopSlot(1, 7), 0xFFFF);
  Troop last;
  last.Attach(1119);
  last.SetWeaponId(TROOP_NONE);
  EXPECT_NE(FindFreeTroopSlot(1, 7), 0xFFFF);
}

// A move seen half-way at each desktop size: the tank on its way, the trail behind it.
class MidMoveShot : public OrderFlowTest, public ::testing::WithParamInterface<win::Size> {
 protected:
  void SetUp() override {
    Start(GetParam());
    if (HasFatalFailure()) return;
    OpenMap();
    FillClient();
    SetFog(1);
    ClearHexTroop(kTankX, kTankY);
    Place(kTank, 1, W_TANK, kTankX, kTankY, 0);
    RebuildSight();
    Command(VIEWCMD_CENTER_HEX, kTankX | (kTankY << 16));
    win::headless::RunUntilIdle();
  }
};

TEST_P(MidMoveShot, TheTankHalfWayWithItsTrail) {
  ClickHex(kTankX, kTankY);
  ASSERT_EQ(GetOrderState(), ORDER_SELECTED);
  const auto [tx, ty] = ReachedAt(3);
  ASSERT_GE(tx, 0);
  ClickHex(tx, ty);
  PlayMove(2);
  ASSERT_EQ(GetOrderState(), ORDER_MOVING);
  const OrderPlace at = GetOrderContext()->currentPlace;
  EXPECT_EQ(Hex(at.x, at.y).GetTroop(), kTank) << "the tank is drawn where it has got to";
  EXPECT_NE(Hex(kTankX, kTankY).GetMoveTrail() & TRAIL_START, 0);
  EXPECT_NE(Hex(at.x, at.y).GetSightBits() & SIGHT_MOVE_SEEN, 0);
  win::headless::RunFor(20);
  EXPECT_TRUE(win::WriteDesktopPng(std::string(TZ2_BINARY_DIR) + "/mid_move_" +
                                   screens_test::SizeName(GetParam()) + ".png"));
  // The rest of the way, then the take-back.
  PlayMove();
  EXPECT_EQ(GetOrderState(), ORDER_TARGETED);
}

INSTANTIATE_TEST_SUITE_P(Desktops, MidMoveShot, ::testing::ValuesIn(screens_test::kDesktopSizes),
                         screens_test::SizeParamName());

TEST_F(OrderFlowTest, CompletingOnACaptureMarkedCityTakesIt) {
  // A city of the exercise that country 1 does not hold, and a free hex two away for the infantry.
  int bx = -1, by = -1, ix = -1, iy = -1;
  for (int i = 0; i < kBuildingCount && ix < 0; ++i) {
    Building b;
    if (!b.Attach(i) || b.GetKind() != BUILDING_CITY || b.GetOwner() == 1) continue;
    const uint16_t at = b.GetPosition();
    if ((at & 0xFF) >= 40 || (at >> 8) >= 40 || Hex(at & 0xFF, at >> 8).GetTroop() != 0xFFFF)
      continue;
    for (int d = 0; d < 6 && ix < 0; ++d) {
      int nx = 0, ny = 0;
      HexNeighbour(at & 0xFF, at >> 8, d, &nx, &ny);
      if (Hex(nx, ny).GetTroop() == 0xFFFF && Hex(nx, ny).GetBuildingKind() == 255 &&
          Hex(nx, ny).GetTerrain() != T_SEA) {
        bx = at & 0xFF;
        by = at >> 8;
        ix = nx;
        iy = ny;
      }
    }
  }
  ASSERT_GE(ix, 0) << "no city to take on the exercise map";
  Place(1002, 1, W_INFANTRY, ix, iy, 0);
  RebuildSight();
  Command(VIEWCMD_CENTER_HEX, ix | (iy << 16));
  win::headless::RunUntilIdle();
  ClickHex(ix, iy);
  ASSERT_EQ(GetOrderState(), ORDER_SELECTED);
  ASSERT_NE(Hex(bx, by).HasCaptureMark(), 0);
  ClickHex(bx, by);
  PlayMove();
  ASSERT_EQ(GetOrderState(), ORDER_TARGETED);
  ClickHex(bx, by);
  EXPECT_EQ(GetOrderState(), ORDER_IDLE);
  Building b;
  b.Attach(Hex(bx, by).GetBuildingIndex());
  EXPECT_EQ(b.GetOwner(), 1);
  EXPECT_EQ(Hex(bx, by).GetTroop(), 1002);
}

// The multi-attack of a tank that has it on: enemy tanks on one or two of its neighbours, the
// question answered by a script.
class MultiAttackTest : public OrderFlowTest {
 protected:
  void SetUp() override {
    OrderFlowTest::SetUp();
    TankRow().SetMultiAttack(1);
    Options().SetSelWeapon(0);  // the best weapon fires without its dialog (tested on its own)
    win::headless::SetIdleScript([this] {
      // A talk a destroyed troop's commander opens is clicked through, as a player would, and
      // so are the notices.
      if (talks_.Step() || dialog_log::ClickAwayANotice()) return true;
      win::Hwnd box = win::FindWindow("#32770", "");
      // The question on show is the one box with a confirmation text set.
      if (box == nullptr || !win::IsWindowVisible(box) || GetConfirmation() == nullptr ||
          asked_ >= 8)
        return false;
      ++asked_;
      win::PostMessage(box, win::WM_COMMAND, answer_yes_ ? 1 : 2, 0);
      return true;
    });
  }
  void TearDown() override {
    win::headless::SetIdleScript(nullptr);
    OrderFlowTest::TearDown();
  }
  talk_test::CampaignAnswers talks_;
  std::pair<int, int> PlaceEnemy(int direction, uint16_t troop) {
    int x = 0, y = 0;
    HexNeighbour(kTankX, kTankY, direction, &x, &y);
    ClearHexTroop(x, y);
    Place(troop, 2, W_ENEMY_TANK, x, y);
    Troop t;
    t.Attach(troop);
    t.SetStrength(1);
    RebuildSight();
    return {x, y};
  }
  int asked_ = 0;
  bool answer_yes_ = true;
};

TEST_F(MultiAttackTest, WithOneTargetItAsksAtOnceAndAttacks) {
  const auto [ex, ey] = PlaceEnemy(0, 1001);
  ClickHex(kTankX, kTankY);
  ASSERT_NE(Hex(ex, ey).HasAttackMark(), 0);
  ClickHex(ex, ey);
  EXPECT_EQ(asked_, 1);
  EXPECT_EQ(GetOrderState(), ORDER_IDLE) << "the attack is made and the order completed";
  EXPECT_EQ(CountMultiAttackTargets(), 0);
}

TEST_F(MultiAttackTest, WithTwoItWaitsForTheSecondAndOnlyEntriesZeroAndOneAreFilled) {
  const auto a = PlaceEnemy(0, 1001);
  const auto b = PlaceEnemy(1, 1002);
  ClickHex(kTankX, kTankY);
  ClickHex(a.first, a.second);
  EXPECT_EQ(asked_, 0) << "a second target may still be chosen";
  EXPECT_EQ(CountMultiAttackTargets(), 1);
  EXPECT_NE(Hex(a.first, a.second).HasMultiTargetMark(), 0);
  ClickHex(b.first, b.second);
  EXPECT_EQ(asked_, 1);
  EXPECT_EQ(GetOrderState(), ORDER_IDLE);
  const MultiAttackState* m = GetMultiAttackState();
  for (int i = 2; i < kMultiAttackEntries; ++i) EXPECT_EQ(m->troops[i], 0xFFFF) << i;
}

TEST_F(MultiAttackTest, DecliningKeepsTheTroopSelectedAndARightClickConfirmsOrDrops) {
  const auto a = PlaceEnemy(0, 1001);
  PlaceEnemy(1, 1002);
  // Declined at once: the troop stays selected, no target kept.
  answer_yes_ = false;
  ClickHex(kTankX, kTankY);
  ClickHex(a.first, a.second);
  ClickHex(kTankX, kTankY, win::input::Button::kRight);
  EXPECT_EQ(asked_, 1);
  EXPECT_EQ(GetOrderContext()->troop, kTank);
  EXPECT_NE(GetOrderState(), ORDER_IDLE);
  EXPECT_EQ(CountMultiAttackTargets(), 0);
  EXPECT_EQ(Hex(a.first, a.second).HasMultiTargetMark(), 0);
  // One target chosen, then a right click that confirms: the attack is made.
  answer_yes_ = true;
  ClickHex(a.first, a.second);
  ASSERT_EQ(CountMultiAttackTargets(), 1);
  ClickHex(kTankX, kTankY, win::input::Button::kRight);
  EXPECT_EQ(asked_, 2);
  EXPECT_EQ(GetOrderState(), ORDER_IDLE);
}

// The comment window after an attack: the forecast the mouse brought up over the target stays
// until the next text, since the battle's end sends none; the next move of the mouse over the
// map brings the advice of the hex as it is now (the order, its marks and its forecast gone).
// A stand-in comment window keeps the texts it is sent.
std::vector<std::string>& CommentTexts() {
  static std::vector<std::string> texts;
  return texts;
}
win::LResult CommentRecorderProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  if (msg == UM_COMMENT_TEXT && (wp & 0xFFFF) == COMMENT_TYPE_TEXT)
    CommentTexts().push_back(lp != 0 ? reinterpret_cast<const char*>(lp) : "");
  return win::DefWindowProc(hwnd, msg, wp, lp);
}

TEST_F(OrderFlowTest, TheForecastStaysAfterTheBattleUntilTheMouseMovesOverTheMap) {
  Options().SetSelWeapon(0);  // the best weapon fires without its dialog (tested on its own)
  win::WndClass wc;
  wc.lpfnWndProc = CommentRecorderProc;
  wc.lpszClassName = "CommentRecorder";
  win::RegisterClass(wc);
  SetCommentWindow(win::CreateWindow("CommentRecorder", "", win::WS_POPUP, 0, 0, 10, 10, nullptr,
                                     nullptr, nullptr, nullptr));
  int ex = 0, ey = 0;
  HexNeighbour(kTankX, kTankY, 0, &ex, &ey);
  ClearHexTroop(ex, ey);
  Place(1001, 2, W_ENEMY_TANK, ex, ey);
  RebuildSight();
  ClickHex(kTankX, kTankY);
  ASSERT_NE(Hex(ex, ey).HasAttackMark(), 0);
  const win::Point over_enemy = OnScreen(child_, PointOfHex(ex, ey).x, PointOfHex(ex, ey).y);
  CommentTexts().clear();
  win::headless::MoveMouse(over_enemy.x, over_enemy.y);
  win::headless::RunUntilIdle();
  ASSERT_FALSE(CommentTexts().empty());
  const std::string forecast = CommentTexts().back();
  EXPECT_EQ(forecast.rfind("相手は［", 0), 0u) << "the forecast of the attack";
  CommentTexts().clear();
  ClickHex(ex, ey);
  ASSERT_EQ(GetOrderState(), ORDER_IDLE) << "the attack is made and the order completed";
  // The click's own move of the mouse over the target may bring the forecast again; after it the
  // battle's end sends nothing, so the window still shows the forecast.
  for (const std::string& t : CommentTexts()) EXPECT_EQ(t, forecast);
  win::headless::MoveMouse(over_enemy.x + 1, over_enemy.y);
  win::headless::RunUntilIdle();
  ASSERT_FALSE(CommentTexts().empty());
  EXPECT_EQ(CommentTexts().back().find("相手は［"), std::string::npos)
      << "no forecast without an order";
  SetCommentWindow(nullptr);
}

// The ambushes: the enemy tank of country 2 (a computer country) hidden by stealth on or beside
// the first step of a two-hex move.
class AmbushTest : public OrderFlowTest {
 protected:
  static constexpr uint16_t kEnemy = 1001;
  // A player clicks away the notice of the ambush once it is up.
  void SetUp() override {
    OrderFlowTest::SetUp();
    win::headless::SetIdleScript([] { return dialog_log::ClickAwayANotice(); });
  }
  void TearDown() override {
    win::headless::SetIdleScript(nullptr);
    OrderFlowTest::TearDown();
  }
  // Selects the tank, starts the move two hexes away and answers the hex of its first step.
  std::pair<int, int> StartMove() {
    ClickHex(kTankX, kTankY);
    target_ = ReachedAt(2);
    EXPECT_GE(target_.first, 0);
    ClickHex(target_.first, target_.second);
    EXPECT_EQ(GetOrderState(), ORDER_MOVING);
    const RouteStep* steps = GetMoveState().steps;
    if (steps == nullptr) return {-1, -1};
    return {kTankX + steps[0].dx, kTankY + steps[0].dy};
  }
  static void HideEnemyAt(int x, int y) {
    ClearHexTroop(x, y);
    Place(kEnemy, 2, W_ENEMY_TANK, x, y);
    // One machine against the tank's ten: its fire cannot wipe the tank out.
    Troop enemy;
    enemy.Attach(kEnemy);
    enemy.SetStrength(1);
    Troop tank = TankRow();
    tank.SetStrength(10);
    Hex(x, y).AddSightBits(SIGHT_STEALTH);
  }
  std::pair<int, int> target_{-1, -1};
};

TEST_F(AmbushTest, RunningIntoAHiddenTroopStepsBackStopsAndRevealsIt) {
  struct Case {
    bool surprise_proof;
    int notices;  // the ambusher fires unless the mover cannot be surprised
  };
  for (const Case& c : {Case{false, 1}, Case{true, 0}}) {
    SCOPED_TRACE(c.surprise_proof);
    SetWeaponByte(W_TANK, WeaponRecord::kAbilityFlags, c.surprise_proof ? 0x10 : 0);
    win::ClearDialogLog();
    const auto [sx, sy] = StartMove();
    ASSERT_GE(sx, 0);
    HideEnemyAt(sx, sy);
    PlayMove();
    EXPECT_EQ(GetOrderState(), ORDER_IDLE) << "the ambush ends the order";
    EXPECT_EQ(GetMoveState().steps, nullptr);
    EXPECT_EQ(TankRow().GetPosition(), kTankX | (kTankY << 8)) << "the tank stepped back";
    EXPECT_EQ(Hex(kTankX, kTankY).GetTroop(), kTank);
    EXPECT_EQ(Hex(sx, sy).GetTroop(), kEnemy);
    EXPECT_EQ(Hex(sx, sy).GetSightBits() & SIGHT_STEALTH, 0) << "the ambusher is revealed";
    EXPECT_EQ(dialog_log::Count(SmallEventDialogProc), c.notices);
    EXPECT_NE(TankRow().GetStatus() & TROOP_DONE, 0);
    // The next case starts again from the tank's hex.
    TankRow().RemoveStatus(TROOP_DONE);
    ClearHexTroop(sx, sy);
    Troop enemy;
    enemy.Attach(kEnemy);
    enemy.SetWeaponId(TROOP_NONE);
    Troop t = TankRow();
    t.SetStrength(10);
  }
}

TEST_F(AmbushTest, AHiddenEnemyBesideTheWayStopsTheMoveOnlyWithFogOfWar) {
  for (int fog : {1, 0}) {
    SCOPED_TRACE(fog);
    SetFog(fog);
    const auto [sx, sy] = StartMove();
    ASSERT_GE(sx, 0);
    // A free hex beside the first step, off the way and not next to the start.
    int bx = -1, by = -1;
    for (int d = 0; d < 6 && bx < 0; ++d) {
      int nx = 0, ny = 0;
      HexNeighbour(sx, sy, d, &nx, &ny);
      if (HexDistance(nx, ny, kTankX, kTankY) < 2 || (nx == target_.first && ny == target_.second))
        continue;
      if (Hex(nx, ny).GetTroop() != 0xFFFF) continue;
      bx = nx;
      by = ny;
    }
    ASSERT_GE(bx, 0);
    HideEnemyAt(bx, by);
    PlayMove();
    if (fog == 1) {
      // Stopped on the first step, where the enemy fired at it; the order ended there.
      EXPECT_EQ(GetOrderState(), ORDER_IDLE);
      EXPECT_EQ(TankRow().GetPosition(), sx | (sy << 8));
      EXPECT_EQ(Hex(bx, by).GetSightBits() & SIGHT_STEALTH, 0);
    } else {
      EXPECT_EQ(GetOrderState(), ORDER_TARGETED);
      EXPECT_EQ(
          GetOrderContext()->currentPlace,
          (OrderPlace{static_cast<uint8_t>(target_.first), static_cast<uint8_t>(target_.second)}));
    }
    for (int i = 0; i < 2 && GetOrderState() != ORDER_IDLE; ++i)
      ClickHex(kTankX, kTankY, win::input::Button::kRight);
    ClearHexTroop(bx, by);
    Troop enemy;
    enemy.Attach(kEnemy);
    enemy.SetWeaponId(TROOP_NONE);
    // Back to the start for the next case.
    if (TankRow().GetPosition() != (kTankX | (kTankY << 8))) {
      const uint16_t at = TankRow().GetPosition();
      ClearHexTroop(at & 0xFF, at >> 8);
      Place(kTank, 1, W_TANK, kTankX, kTankY, 0);
    }
    TankRow().RemoveStatus(TROOP_DONE);
  }
}

}  // namespace order_flow_test_cases
