/*
 * Holds the computer player's queued orders, its current order and the planner state, and fits
 * each order to the map when its turn comes. QueueAiOrder appends, and DequeueAiOrder moves the
 * front entry into the current order, which ExecuteComputerOrder carries out. On the way it drops
 * outdated orders, computes the troop's range and lets EvaluateMoveTarget replace an occupied
 * destination. CountNewlySpottedEnemies separately compares present sight with remembered masks.
 */
#include <algorithm>

#include "ai/ai_orders.h"
#include "ai/troop_needs.h"
#include "core/state_resets.h"
#include "model/building.h"
#include "model/map_hex.h"
#include "model/troop.h"
#include "rules/hex_distance.h"
#include "rules/hex_info.h"
#include "rules/kept_ranges.h"
#include "rules/movement.h"
#include "rules/turn_sequence.h"

namespace {

AiPlannerState g_state;
AiCurrentOrder g_current;
// Orders lie packed from index 0 and the first entry with troop -1 ends the queue, so a default
// AiOrder must carry troop -1.
AiOrder g_queue[AI_ORDER_QUEUE_SIZE];

bool OnPlayable(int x, int y) { return x >= 0 && x < 40 && y >= 0 && y < 40; }

bool HexFree(int x, int y) {
  MapHex hex;
  return hex.Attach(y * kMapGridSize + x) && hex.GetTroop() == TROOP_NONE;
}

RouteCell* Cell(int x, int y) { return RouteCellAt(GetRouteGrid(), x, y); }

// A neighbour the troop could stop on: on the playable map, reached with some cost, free.
bool ReachedFreeNeighbour(int nx, int ny) {
  if (!OnPlayable(nx, ny)) return false;
  const uint16_t cost = Cell(nx, ny)->cost;
  return cost != ROUTE_COST_UNREACHED && cost > 0 && HexFree(nx, ny);
}

void StepToCheapest(int* x, int* y) {
  int dx = 0;
  int dy = 0;
  PickCheapestNeighbour(*x, *y, &dx, &dy);
  *x += dx;
  *y += dy;
}

}  // namespace

AiPlannerState& GetAiPlannerState() { return g_state; }
AiCurrentOrder& GetAiCurrentOrder() { return g_current; }
const AiOrder* GetAiOrderQueue() { return g_queue; }

int CountAiOrders() {
  int n = 0;
  while (n < AI_ORDER_QUEUE_SIZE && g_queue[n].troop != -1) ++n;
  return n;
}

void ClearAiCurrentOrder() {
  g_current.order = AiOrder{};
  g_current.order.command = AI_COMMAND_NONE;
  g_current.order.target_troop = -1;
}

void EmptyAiOrderQueue() {
  for (AiOrder& o : g_queue) o = AiOrder{};
}

void ResetAiPlannerState() {
  g_state = AiPlannerState{};
  ClearAiCurrentOrder();
  g_current.turn_over = 0;
  EmptyAiOrderQueue();
}

// Returns 0 for a troop of another country or a full queue. Coordinates are kept in one byte, so
// -1 is stored as 255, while a target troop of -1 stays -1.
int QueueAiOrder(int troop, int command, int sub, int target_troop, int destination_x,
                 int destination_y, int target_x, int target_y, uint32_t flag) {
  if (CountryOfTroop(static_cast<uint16_t>(troop)) != GetCurrentCountry()) return 0;
  const int n = CountAiOrders();
  if (n >= AI_ORDER_QUEUE_SIZE) return 0;
  AiOrder& o = g_queue[n];
  o.troop = static_cast<int16_t>(troop);
  o.command = static_cast<uint8_t>(command);
  o.sub = static_cast<uint8_t>(sub);
  o.destination_x = static_cast<uint8_t>(destination_x);
  o.destination_y = static_cast<uint8_t>(destination_y);
  o.target_troop = static_cast<int16_t>(target_troop);
  o.target_x = static_cast<uint8_t>(target_x);
  o.target_y = static_cast<uint8_t>(target_y);
  o.flag = flag;
  return 1;
}

// Returns 0 for an empty queue, 2 when the order is dropped and 1 otherwise, which includes a
// current order emptied because its destination proved out of reach.
int DequeueAiOrder() {
  if (g_queue[0].troop == -1) return 0;
  g_current.order = g_queue[0];
  std::copy(g_queue + 1, g_queue + AI_ORDER_QUEUE_SIZE, g_queue);
  g_queue[AI_ORDER_QUEUE_SIZE - 1] = AiOrder{};

  AiOrder& o = g_current.order;
  const uint16_t troop = static_cast<uint16_t>(o.troop);
  // A troop whose orders keep failing is given up for this turn.
  if (troop < kTroopCount && ++g_state.attempts[troop] >= 5) {
    Troop t;
    if (t.Attach(troop) && t.GetWeaponId() != WEAPON_NONE) t.AddStatus(TROOP_DONE);
    ClearAiCurrentOrder();
    return 2;
  }
  if (IsTroopDone(troop)) {
    ClearAiCurrentOrder();
    return 2;
  }
  if (CountryOfTroop(troop) != GetCurrentCountry()) return 2;
  if (o.command == ORDER_ATTACK || o.command == ORDER_FIRE) {
    const uint16_t target = static_cast<uint16_t>(o.target_troop);
    // The target may have gone since the order was queued. The range of sub is tested before it is
    // used to look up the ammunition.
    if (GetTroopWeaponId(target) == WEAPON_NONE || o.sub > 3 || GetTroopAmmo(troop, o.sub) == 0) {
      ClearAiCurrentOrder();
      return 2;
    }
  }
  if (g_queue[0].troop == -1) g_state.evaluated = false;
  int px = 0;
  int py = 0;
  if (!GetTroopPlaceIfUsable(troop, &px, &py)) {
    ClearAiCurrentOrder();
    return 2;
  }
  if (px == o.destination_x && py == o.destination_y) return 1;
  // Fuel 12 gives a budget of 20 and fuel 70 one of 48. The range must be computed before
  // EvaluateMoveTarget, which reads its costs from the route grid.
  const int budget = std::clamp(GetTroopFuel(troop), 20, 48);
  ResetOrderContextForComputer();
  ComputeMoveRangeFrom(px, py, troop, static_cast<int16_t>(budget));
  // Boarding heads for the hex of its target troop, so the search for a free hex below must not
  // shift it.
  if (o.command == ORDER_BOARD) return 1;
  if (!IsGridCell(o.destination_x, o.destination_y) || HexFree(o.destination_x, o.destination_y))
    return 1;

  int x = o.destination_x;
  int y = o.destination_y;
  const int r = EvaluateMoveTarget(troop, &x, &y, 0);
  bool fallback = false;
  if (r & 1) {
    // A shifted destination keeps its command only if the new hex touches the target troop;
    // otherwise the order becomes a plain move there.
    bool beside_target = false;
    if (OnPlayable(x, y) && o.target_troop != -1) {
      const uint16_t tpos = GetTroopHex(static_cast<uint16_t>(o.target_troop));
      for (int d = 0; d < 6 && !beside_target; ++d) {
        int nx = 0;
        int ny = 0;
        HexNeighbour(x, y, d, &nx, &ny);
        beside_target = nx >= 0 && tpos == static_cast<uint16_t>(nx | (ny << 8));
      }
    }
    if (beside_target) {
      o.destination_x = static_cast<uint8_t>(x);
      o.destination_y = static_cast<uint8_t>(y);
    } else {
      fallback = true;
    }
  }
  if (fallback && (o.command == ORDER_ATTACK || o.command == ORDER_FIRE)) o.command = ORDER_MOVE;
  // Above 3 means that bit 4 or 8 is set, so there is no usable stop; 1 to 3 only report a shifted
  // place or a ZOC mark.
  if (r > 3) {
    ClearAiCurrentOrder();
    return 1;
  }
  if (fallback) {
    o.command = ORDER_MOVE;
    o.destination_x = static_cast<uint8_t>(x);
    o.destination_y = static_cast<uint8_t>(y);
  }
  return 1;
}

// Finds where the troop can stop this turn on its way to the asked hex, walking back over the
// costs of the last computed range. The result combines 1 for another place than asked, 2 for a
// stop marked ROUTE_MARK_ZOC, and 4 or 8 for failure. With points 0 the troop's own move points
// are the budget. The early failure returns leave x and y unchanged.
int EvaluateMoveTarget(int troop, int* x, int* y, int points) {
  const int ask_x = *x;
  const int ask_y = *y;
  // The first check lets 40 pass; the walk below refuses what lies off the playable map.
  if (ask_x < 0 || ask_y < 0 || ask_x > 40 || ask_y > 40) return 8;
  const int budget = points != 0 ? points : GetTroopMovePoints(static_cast<uint16_t>(troop));
  const bool ground = GetTroopCategory(static_cast<uint16_t>(troop)) == 2;
  int result = 0;
  int cx = ask_x;
  int cy = ask_y;
  if (!OnPlayable(cx, cy) || Cell(cx, cy)->cost == ROUTE_COST_UNREACHED) {
    int best = -1;
    int bx = 0;
    int by = 0;
    for (int d = 0; d < 6; ++d) {
      int nx = 0;
      int ny = 0;
      HexNeighbour(cx, cy, d, &nx, &ny);
      if (!ReachedFreeNeighbour(nx, ny)) continue;
      const int cost = Cell(nx, ny)->cost;
      if (best < 0 || cost < best) {
        best = cost;
        bx = nx;
        by = ny;
      }
    }
    // The neighbour must cost less than the budget: with 6 points, 5 passes and 6 does not.
    if (best < 0 || best >= budget) return 8;
    cx = bx;
    cy = by;
    result |= 1;
  }
  int fail = 0;
  // Steps back until the cost fits: with a budget of 6 and hexes costing 14, 10 and 6 on the way,
  // it stops at 6 if that hex is free. The bound ends a walk that makes no progress.
  for (int step = 0; step < 2303; ++step) {
    if (!OnPlayable(cx, cy)) {
      fail = 8;
      break;
    }
    const int cost = Cell(cx, cy)->cost;
    if (cost == 0) {
      fail = 4;
      break;
    }
    if (cost > budget) {
      StepToCheapest(&cx, &cy);
      continue;
    }
    if (HexFree(cx, cy)) break;
    // Occupied within the budget: the best free neighbour to stop on instead.
    int best_pref = -1;
    int best_dist = 0;
    int sx = -1;
    int sy = -1;
    for (int d = 0; d < 6; ++d) {
      int nx = 0;
      int ny = 0;
      HexNeighbour(cx, cy, d, &nx, &ny);
      if (!ReachedFreeNeighbour(nx, ny) || Cell(nx, ny)->cost > budget) continue;
      HexInfo h;
      GetHexInfo(nx, ny, &h);
      // Ground troops gain the terrain's defence value, and an allied building that serves the
      // troop's category adds 30: defence 10 beside such a building's 30 makes 40.
      int pref = 0;
      if (ground && h.terrain_class != 24)
        pref += GetTroopTerrainDefence(static_cast<uint16_t>(troop), h.terrain_class);
      if (h.building_kind != 255 &&
          AreAllied(h.owner, CountryOfTroop(static_cast<uint16_t>(troop)))) {
        Building b;
        if (b.Attach(h.building_index) &&
            b.ServesCategory(GetTroopCategory(static_cast<uint16_t>(troop))))
          pref += 30;
      }
      if (pref < best_pref) continue;
      best_pref = pref;
      const int dist = HexDistance(nx, ny, ask_x, ask_y);
      if (sx < 0 || dist < best_dist) {
        best_dist = dist;
        sx = nx;
        sy = ny;
      }
    }
    if (sx >= 0) {
      cx = sx;
      cy = sy;
      break;
    }
    StepToCheapest(&cx, &cy);
  }
  // Final checks, also after a failed walk.
  if ((cx != ask_x || cy != ask_y) && OnPlayable(cx, cy) && !HexFree(cx, cy)) {
    // A walk that ended on an occupied hex gets one last chance: the first free neighbour within
    // the budget.
    bool found = false;
    for (int d = 0; d < 6 && !found; ++d) {
      int nx = 0;
      int ny = 0;
      HexNeighbour(cx, cy, d, &nx, &ny);
      if (!OnPlayable(nx, ny) || !HexFree(nx, ny) || Cell(nx, ny)->cost > budget) continue;
      cx = nx;
      cy = ny;
      found = true;
    }
    if (!found) return 4;
  }
  if (!OnPlayable(cx, cy)) return 4;
  if (Cell(cx, cy)->cost > budget) return 8;
  if (cx != ask_x || cy != ask_y) result |= 1;
  if (Cell(cx, cy)->mark == ROUTE_MARK_ZOC) result |= 2;
  *x = cx;
  *y = cy;
  return result | fail;
}

// Country 0 only records the present sight masks as the baseline and returns 0. Other values count
// for g_state.analysed_country, not for the argument.
int CountNewlySpottedEnemies(int country) {
  if (country == 0) {
    for (int i = 0; i < kTroopCount; ++i)
      g_state.spotted[i] = static_cast<uint16_t>(GetTroopSightBits(static_cast<uint16_t>(i)));
    // Every mask is now the map's: a count on this same map finds nobody.
    g_state.spotted_map_state = KeepingRanges() ? MapStateGeneration() : 0;
    g_state.spotted_analysed = g_state.analysed_country;
    return 0;
  }
  // After a count every troop the alliance sees has its mask up to date, so on the same map
  // (troops, hexes, countries) for the same analysed country a count finds nobody new. Masks set
  // outside a thinking step leave nothing to rely on.
  const bool same_map = KeepingRanges() && g_state.spotted_map_state != 0 &&
                        g_state.spotted_map_state == MapStateGeneration() &&
                        g_state.spotted_analysed == g_state.analysed_country;
  // When kept results are being checked the count runs anyway, and a count other than 0 is
  // reported below as a mismatch.
  if (same_map && !KeptResultsChecked()) return 0;
  const int mask = GetAllianceMaskOf(g_state.analysed_country);
  int count = 0;
  for (int i = 0; i < kTroopCount; ++i) {
    const uint16_t t = static_cast<uint16_t>(i);
    if (GetTroopWeaponId(t) == WEAPON_NONE || CountryOfTroop(t) == g_state.analysed_country ||
        IsTroopUndeployed(t))
      continue;
    const int bits = GetTroopSightBits(t);
    // Counts a troop the alliance sees now but has not recorded: with mask 0110, sight 0010 and
    // recorded 1000 it counts, and the record becomes 0010, so the next call passes over it.
    // Losing sight does not clear the record here.
    if ((bits & mask) && !(g_state.spotted[i] & mask)) {
      ++count;
      g_state.spotted[i] = static_cast<uint16_t>(bits);
    }
  }
  if (same_map && count != 0) NoteKeptResultMismatch("the newly spotted enemies");
  g_state.spotted_map_state = KeepingRanges() ? MapStateGeneration() : 0;
  g_state.spotted_analysed = g_state.analysed_country;
  return count;
}

namespace {
const StateReset kAiOrderQueueReset(ResetStage::kAreas, ResetAiPlannerState);
}  // namespace
