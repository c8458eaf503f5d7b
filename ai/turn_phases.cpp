// A computer country's turn as 31 phases: each runs one planner, which keeps its phase while it
// finds work and hands the turn on when it has none; phase 30 ends the turn.
#include "ai/ai_orders.h"
#include "ai/planners.h"
#include "ai/sector_evaluation.h"
#include "ai/strategy_map_window.h"
#include "model/country.h"
#include "model/troop.h"
#include "rules/kept_ranges.h"
#include "rules/turn_sequence.h"

namespace {

void Advance(AiPlannerState& st) {
  ++st.phase;
  st.tried_count = 0;
  st.fuel_check_kind = 0;
}

// Keeps the phase while the planner found work (> 0), else advances.
void StayWhilePositive(AiPlannerState& st, int r) {
  if (r <= 0) Advance(st);
}
void StayWhileNonZero(AiPlannerState& st, int r) {
  if (r == 0) Advance(st);
}

// The guard of phases 21 to 24 would count aircraft and helicopters on the map, not done, not
// carried and yet marked as carried. No troop is both, so the count is 0 and these phases hand
// the turn on at once.
int GuardCount() { return 0; }

void RunGuarded(AiPlannerState& st, int (*planner)(int), int arg) {
  if (GuardCount() == 0) {
    Advance(st);
    return;
  }
  StayWhileNonZero(st, planner(arg));
}

int CaptureAny(int flag) { return PlanBuildingCapture(flag); }
int ReconAny(int) { return PlanReconnaissance(); }

void RunPhase(AiPlannerState& st) {
  switch (st.phase) {
    case 0:
      st.evaluated = false;
      for (uint8_t& a : st.attempts) a = 0;
      SwitchAirArmament();
      Advance(st);
      break;
    case 1:
      StayWhilePositive(st, PlanUnitsOnOwnBuildings());
      break;
    case 2:
      StayWhilePositive(st, ReturnFightersForSupply());
      break;
    case 3:
      StayWhilePositive(st, ReturnTroopsForSupply(40));
      break;
    case 4:
      StayWhilePositive(st, PlanBuildingCapture(0));
      break;
    case 5:
      StayWhilePositive(st, PlanReconnaissance());
      break;
    case 6:
      StayWhilePositive(st, PlanAttacks());
      break;
    case 7:
      if (PlanAttacks() > 0) break;
      StayWhilePositive(st, ChooseUnitTargets(1));
      break;
    case 8:
      Advance(st);
      break;
    case 9:
      StayWhilePositive(st, PlanBuildingCapture(1));
      break;
    case 10:
      StayWhilePositive(st, PlanBoarding());
      break;
    case 11:
      StayWhilePositive(st, ReturnTroopsForSupply(60));
      break;
    case 12:
      StayWhilePositive(st, AssignSupplyPoints(45));
      break;
    case 13:
      StayWhilePositive(st, PlanSeaTransport());
      break;
    case 14:
      StayWhilePositive(st, SeekSupplyOrCarrier());
      break;
    case 15:
      StayWhilePositive(st, ChooseUnitTargets(1));
      break;
    case 16:
      StayWhilePositive(st, PlanFiringPositions(0));
      break;
    case 17:
      st.phase = 18;
      st.tried_count = 0;
      st.fuel_check_kind = 0;
      CountNewlySpottedEnemies(0);
      break;
    case 18: {
      const int n = CountNewlySpottedEnemies(st.analysed_country);
      if (n > 0) {
        if (PlanAttacks() > 0) break;
        if (ChooseUnitTargets(1) > 0) break;
      }
      if (PickUnitBySectorPriority(0) > 0) break;
      if (st.tried_count < kTroopCount && PlanAttacks() > 0) break;
      Advance(st);
      break;
    }
    case 19:
      StayWhilePositive(st, PickUnitBySectorPriority(1));
      break;
    case 20:
      Advance(st);
      break;
    case 21:
      RunGuarded(st, CaptureAny, 0);
      break;
    case 22:
      RunGuarded(st, ReconAny, 0);
      break;
    case 23:
      RunGuarded(st, AssignSupplyPoints, 30);
      break;
    case 24:
      if (GuardCount() == 0) {
        Advance(st);
        break;
      }
      StayWhileNonZero(st, ChooseUnitTargets(1));
      break;
    case 25:
      StayWhileNonZero(st, ChooseUnitTargets(1));
      break;
    case 26:
      StayWhileNonZero(st, ApproachUnitTargets(3));
      break;
    case 27:
      StayWhileNonZero(st, AssignSupplyPoints(45));
      break;
    case 28:
      if (PlanAttacks() > 0) break;
      StayWhilePositive(st, MoveSupplyUnits());
      break;
    case 29:
      StayWhilePositive(st, ReturnTroopsForSupply(60));
      break;
    default:
      break;
  }
}

}  // namespace

int RunComputerTurnStep(int country) {
  // The step thinks on a map that stays as it is until the step ends: the ranges and results it
  // works out are kept for the steps after it while the map stays the same.
  const KeptRangesScope keep;
  AiPlannerState& st = GetAiPlannerState();
  AiCurrentOrder& current = GetAiCurrentOrder();
  st.analysed_country = static_cast<uint8_t>(country);
  SetAnalysedCountry(country);
  if (country == 0 || country == COUNTRY_NONE) return 1;
  ClearAiCurrentOrder();
  current.turn_over = 0;
  st.requeue_request = false;
  int r = DequeueAiOrder();
  if (r == 1) return 1;
  if (r == 2) return 0;
  if (!st.evaluated) {
    EvaluateSectors(country);
    st.evaluated = true;
    InvalidateStrategyMap();
  }
  if (st.phase >= 30) {
    st.analysed_country = COUNTRY_NONE;
    st.phase = 0;
    ClearAiCurrentOrder();
    current.turn_over = AI_TURN_OVER;
    EvaluateSectors(GetCurrentCountry());
    InvalidateStrategyMap();
    return 1;
  }
  RunPhase(st);
  if (st.requeue_request) {
    r = DequeueAiOrder();
    if (r == 1) return 1;
    if (r == 2) return 0;
    st.requeue_request = false;
  }
  current.order.command = AI_COMMAND_NONE;
  return 0;
}
