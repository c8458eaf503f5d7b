/*
 * Plays a computer country's turn in small idle steps, so that moves, fights and the thinking
 * window can run between them. ComputerIdleStep calls StepComputerPlayer, which lets a running
 * order finish, asks RunComputerTurnStep for more and passes the current order to
 * ExecuteComputerOrder. Once the planners' turn is over it deploys troops and then tidies up in
 * FinishTurn. EndTurn is called only after the thinking window has stopped.
 */
#include "ai/computer_player.h"

#include <cstdint>

#include "ai/ai_orders.h"
#include "ai/computer_reset.h"
#include "ai/deployment_plan.h"
#include "ai/troop_needs.h"
#include "core/debug_flags.h"
#include "core/game_flow_calls.h"
#include "core/state_resets.h"
#include "info/info_windows.h"
#include "info/thinking_window.h"
#include "map/order_context.h"
#include "model/country.h"
#include "model/troop.h"
#include "rules/attack_choice.h"
#include "rules/computer_turn.h"
#include "rules/turn_sequence.h"

namespace {

bool g_waiting = false;
uint16_t g_progress_target = 0;
uint16_t g_progress_shown = 0;
uint16_t g_ticks = 0;
// The hex and troop that StepComputerPlayer hands to ExecuteOrder when the order state is neither
// idle, moving nor combat; troop 0xFFFF stands for none.
uint16_t g_continue_place = 0;
uint16_t g_continue_troop = 0xFFFF;

// x goes in the low byte and y in the high byte, as in troop positions: (5, 3) gives 0x0305.
uint16_t Pack(int x, int y) { return static_cast<uint16_t>((x & 0xFF) | ((y & 0xFF) << 8)); }

void PostProgressStep() {
  if (g_progress_shown > g_ticks) {
    StopThinkingProgress();
    ++g_ticks;
  }
}

void CountExecutedOrder() {
  // The step is 160 divided by the deployed troops: with 40 troops each order adds 4, so 25 orders
  // reach 100, where ComputerIdleStep caps the target.
  if (g_progress_target < 140)
    g_progress_target = static_cast<uint16_t>(g_progress_target + GetThinkingStep());
}

// The end of the country's turn: the strip runs out and the troop table is tidied.
void FinishTurn(int country) {
  g_progress_target = 100;
  g_progress_shown = 100;
  PostProgressStep();
  Troop t;
  // An undeployed troop must have no position, and one with 255 in either coordinate counts as off
  // the map and becomes undeployed. ResetThinkingStep counts deployed troops, so it runs after
  // this loop.
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (t.GetWeaponId() == WEAPON_NONE || t.GetCountry() != country) continue;
    const uint16_t pos = t.GetPosition();
    if (t.GetStatus() & TROOP_UNDEPLOYED) {
      if (pos != POSITION_NONE) t.SetPosition(POSITION_NONE);
    } else if ((pos & 0xFF) == 255 || (pos >> 8) == 255) {
      t.AddStatus(TROOP_UNDEPLOYED);
      t.SetPosition(POSITION_NONE);
    }
  }
  ResetThinkingStep(country);
  g_progress_target = 0;
  g_ticks = 0;
}

}  // namespace

void SetComputerTurn(int on) {
  SetComputerTurnFlag(on != 0 || DebugFlags::GetAiPlaysHuman() != 0);
  if (IsComputerTurn()) {
    SetDeploymentPlanCountry(6);
    Country c;
    int corps = 255;
    if (c.Attach(GetCurrentCountry())) {
      for (int s = 0; s < 3 && corps == 255; ++s) corps = c.GetCorpsSlot(s);
    }
    UpdateThinkingWindow(corps, 1);
  }
  GetShellCalls().RefreshFrameMenuBar();
}

void SetAutoDeploying(int flag) {
  ResetDeploymentPlanCountry(0);
  SetAutoDeployingFlag(flag != 0);
}

void ResetComputerPlayerFlags() {
  g_waiting = false;
  g_progress_target = 0;
  g_progress_shown = 0;
  g_ticks = 0;
  g_continue_place = 0;
  g_continue_troop = 0xFFFF;
}

ComputerProgress GetComputerProgress() {
  return {g_progress_target, g_progress_shown, g_ticks, g_waiting};
}

int ComputerIdleStep() {
  if (g_waiting) {
    if (IsThinkingWindowRunning()) return 1;
    // Lowered before EndTurn, so that whatever the call runs no longer sees this turn as waiting.
    g_waiting = false;
    EndTurn();
    return 0;
  }
  if (StepComputerPlayer() == 0) {
    g_progress_shown = 100;
    UpdateThinkingWindow(0, 0);
    g_waiting = true;
    return 1;
  }
  if (g_progress_target != g_progress_shown) {
    if (g_progress_target > 100) g_progress_target = 100;
    g_progress_shown = g_progress_target;
  }
  PostProgressStep();
  return 1;
}

int StepComputerPlayer() {
  const int state = GetOrderState();
  if (state == ORDER_MOVING || state == ORDER_COMBAT) return 1;
  if (state != ORDER_IDLE) {
    ExecuteOrder(g_continue_place, g_continue_troop);
    return 1;
  }
  const int country = GetCurrentCountry();
  const int r = RunComputerTurnStep(country);
  if (r == 0) return IsComputerTurn() ? 1 : 0;
  if (!IsComputerTurn()) return 0;
  if (GetAiCurrentOrder().turn_over != AI_TURN_OVER) {
    if (ExecuteComputerOrder()) CountExecutedOrder();
    return 1;
  }
  if (RunDeploymentStep(country)) {
    if (ExecuteComputerOrder()) CountExecutedOrder();
    return 1;
  }
  FinishTurn(country);
  return 0;
}

int ExecuteComputerOrder() {
  ResetOrderContext();
  AiOrder& o = GetAiCurrentOrder().order;
  if (o.command == AI_COMMAND_NONE) return 1;
  if (o.troop < 0) return 0;
  const uint16_t troop = static_cast<uint16_t>(o.troop);
  Troop t;
  t.Attach(troop);
  const uint16_t pos = t.GetPosition();
  UpdateThinkingWindow(t.GetCorps(), 1);
  ClearAttackChoice();
  // The executor is driven like a player's clicks: this first call picks the troop on its own hex,
  // the next one names the place to act on.
  if (!ExecuteOrder(pos, troop)) return 0;
  OrderContext& c = *GetOrderContext();
  const bool attack = o.command == ORDER_ATTACK || o.command == ORDER_FIRE;
  const uint16_t destination = Pack(o.destination_x, o.destination_y);
  const uint16_t target_hex = Pack(o.target_x, o.target_y);
  const uint16_t target = static_cast<uint16_t>(o.target_troop);
  if (pos == destination) {
    c.orderCode = o.command;
    uint16_t place = destination;
    uint16_t who = troop;
    if (attack) {
      SetAttackChoice(o.sub, o.target_x, o.target_y);
      place = target_hex;
      who = target;
    }
    if (!ExecuteOrder(place, who)) return 0;
    g_continue_place = place;
    g_continue_troop = who;
    // Without a move the order is complete here, so clearing the command keeps a later step from
    // giving it again.
    o.command = AI_COMMAND_NONE;
    return 1;
  }
  // An attack from another hex takes two parts: a move to the destination now, then the attack
  // code and target hex, kept for StepComputerPlayer to continue with. Boarding names the target
  // troop, not the mover, on the destination hex.
  c.orderCode = attack ? ORDER_MOVE : o.command;
  const uint16_t mover = o.command == ORDER_BOARD ? target : troop;
  if (!ExecuteOrder(destination, mover)) return 0;
  GetOrderContext()->orderCode = o.command;
  if (attack) {
    SetAttackChoice(o.sub, o.target_x, o.target_y);
    g_continue_place = target_hex;
    g_continue_troop = target;
  } else {
    g_continue_place = destination;
    g_continue_troop = o.command == ORDER_BOARD ? target : 0xFFFF;
  }
  return 1;
}

int AutoDeployIdleStep() {
  if (RunDeploymentStep(GetCurrentCountry())) return 1;
  EndEnemyRange();
  ResetDeploymentPlanCountry(0);
  SetAutoDeployingFlag(false);
  return 0;
}

namespace {
const StateReset kAiComputerPlayerReset(ResetStage::kAreas, ResetComputerPlayerFlags);
}  // namespace
