/*
 * Ends an order one way or the other, working on the shared order record, the route grid and the
 * hexes of the map. Completion captures first, then makes the trails permanent, charges the action
 * and the fuel, and empties the record near the end, because the steps before still read the troop
 * and its places from it. Cancelling goes back one stage a call: a moved troop returns to its
 * start place still selected, and the next call deselects it.
 */
#include "map/order_completion.h"

#include <algorithm>

#include "core/debug_flags.h"
#include "core/messages.h"
#include "core/window_registry.h"
#include "info/info_window_updates.h"
#include "info/list_windows.h"
#include "info/map_window_updates.h"
#include "map/hex_marks.h"
#include "map/map_interaction.h"
#include "map/move_animation.h"
#include "map/order_context.h"
#include "map/order_internal.h"
#include "map/view_commands.h"
#include "model/corps.h"
#include "model/map_hex.h"
#include "model/modified_weapon.h"
#include "model/troop.h"
#include "platform/win/win.h"
#include "rules/capture.h"
#include "rules/event_triggers.h"
#include "rules/experience.h"
#include "rules/fuel.h"
#include "rules/loading.h"
#include "rules/movement.h"
#include "rules/sight.h"
#include "rules/troop_queries.h"
#include "rules/victory.h"

namespace {

constexpr int kDistanceExperience = 24;  // modification kind: experience for distance moved

OrderContext& Ctx() { return *GetOrderContext(); }
uint16_t Selected() { return static_cast<uint16_t>(Ctx().troop); }

// The movement the order spent: the accumulated cost of the target place.
int SpentMovement() {
  const OrderPlace t = Ctx().targetPlace;
  RouteCell* grid = GetRouteGrid();
  // Without a grid, or with a target outside it, there is no cell to read and the order counts as
  // having cost nothing.
  if (grid == nullptr || t.x >= kRouteGridSide || t.y >= kRouteGridSide) return 0;
  const uint16_t cost = RouteCellAt(grid, t.x, t.y)->cost;
  // An unreached cell holds a marker rather than a cost, which must not be charged as movement.
  return cost == ROUTE_COST_UNREACHED ? 0 : cost;
}

void FireWonTriggers() {
  if (!PlayerHasWon()) return;
  const int current = order::CurrentCountry();
  FireEventTrigger(current, 255, 6, 255, 0xFFFF, TRIGGER_COUNTRY_ELIMINATED);
  FireEventTrigger(current, 255, 6, 255, 0xFFFF, TRIGGER_MAP_WON);
}

// The order record emptied and the map marked for the next order.
void ResetAndMarkMap() {
  // Emptied first, so that the marks and the redrawn view are made with no troop selected.
  ResetOrderContext();
  MarkHiddenTroops();
  MarkDeployableHexes();
  order::RedrawView(0);
}

// Extra moves of the corps keep the action; otherwise the troop has acted (or used the first of
// two actions). Answers the extra-move flag.
int AccountAction(Troop& t) {
  Corps corps;
  // While the corps has turns on its counter, one is taken off and the movement is added to the
  // troop's extra move, leaving its done flag alone. With 250 already used and a cost of 10, 255
  // is stored.
  if (corps.Attach(t.GetCorps()) && corps.GetTurnCounter() != 0) {
    corps.SetTurnCounter(corps.GetTurnCounter() - 1);
    // The distance is one byte: it stops at its largest value rather than wrapping round.
    t.SetExtraMoveUsed(std::min(255, t.GetExtraMoveUsed() + (GetRouteLength() & 0xFF)));
    return 1;
  }
  if (DebugFlags::GetMoveKeepsAction()) return 0;
  // The first of two actions is spent by its flag alone; the next completed order finds the flag
  // set and marks the troop done.
  if (t.HasTwoActions() && !t.IsFirstActionUsed()) {
    t.SetFirstActionUsed(1);
  } else {
    t.AddStatus(TROOP_DONE);
  }
  return 0;
}

void PayFuelAndUpdate(Troop& t, int steps, int extra_move) {
  OrderContext& c = Ctx();
  const uint16_t troop = Selected();
  const uint16_t target = c.targetPlace.Packed();
  if (t.GetStrength() != 0) {
    // The done flag AccountAction may have set is lifted while the fuel is consumed, then put
    // back, so ConsumeFuel works on a troop without it.
    const bool done = (t.GetStatus() & TROOP_DONE) != 0;
    t.RemoveStatus(TROOP_DONE);
    ConsumeFuel(target, troop, GetRouteLength() & 0xFF, extra_move);
    if (done) t.AddStatus(TROOP_DONE);
  } else {
    DestroyTroop(troop, target);
  }
  // CompleteOrder comes here only with a weapon present, so none at this point means the troop was
  // lost in the step above.
  if (t.GetWeaponId() == TROOP_NONE) {
    UpdateTroopWindow(0xFFFF);
  } else {
    UpdateTroopWindow(troop);
    // Experience counts the steps of the route, not the movement cost that the fuel is charged by.
    if (t.GetWeaponId() >= kFirstModifiedWeapon && t.GetModificationSum(kDistanceExperience) != 0)
      AddTroopExperience(troop, steps);
  }
  RefreshUnitList();  // nothing while the list is closed
  MapHex hex;
  // What follows writes the troop into the target hex, so it stops if the troop is gone or the hex
  // holds another one.
  if (t.GetWeaponId() == TROOP_NONE || !hex.AttachPos(target) || hex.GetTroop() != troop) return;
  t.SetPosition(target);
  SelectTroopAt(troop, target, 0);
  if (t.GetStatus() & (TROOP_TRANSPORTING | TROOP_CARRYING)) MoveCargoWithCarrier(troop, target);
  hex.SetTroop(troop);
  hex.SetTroopWeapon(t.GetWeaponId());
  hex.SetTroopCountry(t.GetCountry());
  hex.AddTroopStatus(t.GetStatus() & 0xFF);
}

void ClearMoveTrails() {
  MapHex hex;
  const int size = GetMapSize();
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Hexes are numbered by the full grid width even when the map in play is smaller, hence
      // kMapGridSize here and not size.
      hex.Attach(y * kMapGridSize + x);
      hex.ClearMoveTrail();
    }
  }
}

}  // namespace

void CompleteOrder() {
  SetCurrentRouteRequest(GetRouteRequest());
  OrderContext& c = Ctx();
  // Read before the next line replaces the route length with the movement spent. A route of 3
  // steps to a cell of cost 5 leaves 3 here for the experience and 5 in the route length for the
  // fuel.
  const int steps = GetRouteLength();
  SetRouteLength(SpentMovement());
  SetOrderPending(0);
  const uint16_t troop = Selected();
  const uint16_t target = c.targetPlace.Packed();
  Troop t;
  // The order of the tests matters: t is attached only for a real troop number, and the later uses
  // of t depend on this flag.
  const bool selected = troop != 0xFFFF && t.Attach(troop) && t.GetWeaponId() != TROOP_NONE;
  if (selected && t.GetStrength() != 0 && CanCaptureBuilding(target, troop))
    CaptureBuilding(troop, target);
  // Read after the capture, so that an end of the map set during it is seen, and before the record
  // is emptied, which would put the code back to ORDER_MOVE.
  const bool map_ended = c.orderCode == ORDER_MAP_ENDED;
  CommitMoveTrails(troop);
  EmptyMultiAttack();
  if (selected) t.SetMultiAttack(0);

  if (map_ended) {
    order::SendHqUpdate();
    ResetAndMarkMap();
    FireWonTriggers();
    // The operation has ended. Posted: the frame closes the map windows, and this runs inside
    // a click on the map view.
    if (win::Hwnd frame = PeekFrameWindow())
      win::PostMessage(frame, UM_GAME_FLOW, GAME_FLOW_OPERATION_ENDED, 1);
  } else {
    if (selected) {
      // Comes before the fuel, since its answer is passed on to ConsumeFuel.
      const int extra_move = AccountAction(t);
      const bool moved = !(c.targetPlace == c.startPlace);
      // A troop that was aboard and now aims at another hex leaves its carrier, unless the order
      // is itself a boarding.
      if (c.orderCode != ORDER_BOARD && (t.GetStatus() & TROOP_ABOARD) && moved)
        UnloadFromCarrier(troop);
      if ((t.GetStatus() & TROOP_ABOARD) && !moved) {
        // Put back into the carrier it was taken out of: no fuel is spent.
        HexInfo start;
        GetStartHexInfo(0, &start);
        // The start hex gets back its contents from the selection; the troop saved there is then
        // the carrier to load into.
        PutTroopOnHexAndRedraw(c.startPlace.Packed(), start, 1);
        UnloadFromCarrier(troop);
        LoadUnitIntoCarrier(troop, start.troop);
      } else {
        PayFuelAndUpdate(t, steps, extra_move);
      }
    }
    GetMultiAttackState()->pendingSlot = 0xFF;
    order::SendHqUpdate();
    ResetAndMarkMap();
  }
  UpdateTroopWindow(0xFFFF);
  if (!order::ComputerPlays()) FindNextIdleTroop();
  RedrawMapView();
}

void CommitMoveTrails(uint16_t troop) {
  Troop t;
  if (troop == 0xFFFF || !t.Attach(troop)) return;
  const int country = t.GetCountry();
  // One bit for each country from 1 to 5: country 3 gives 1 << 2, that is 4. Any other number
  // gives 0 and adds no sight.
  const int own_sight = country >= 1 && country <= 5 ? 1 << (country - 1) : 0;
  MapHex hex;
  const int size = GetMapSize();
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      hex.Attach(y * kMapGridSize + x);
      if (const int trail = hex.GetMoveTrail()) {
        hex.AddTrail(troop, trail);
        hex.ClearMoveTrail();
      }
      // The temporary mark of hexes seen during the move is exchanged for the country's own sight
      // bit.
      if (hex.GetSightBits() & SIGHT_MOVE_SEEN) {
        hex.RemoveSightBits(SIGHT_MOVE_SEEN);
        hex.AddSightBits(own_sight);
      }
      hex.ClearHighlightMark();
      hex.ClearReachMark();
      hex.ClearBoardMark();
      hex.ClearCaptureMark();
      hex.ClearSupplyMark();
      hex.ClearAttackMark();
      hex.ClearTargetCode();
      hex.ClearSkillTargetMark();
      hex.ClearBlockedMark();
      hex.ClearMultiTargetMark();
      hex.RemoveSightBits(SIGHT_STEALTH | SIGHT_SUBMERGED);
    }
  }
}

int CancelTroopOrder() {
  SetCurrentRouteRequest(GetRouteRequest());
  OrderContext& c = Ctx();
  switch (c.orderState) {
    case ORDER_SELECTED: {
      ClearHexMarks(0);
      HexInfo start;
      GetStartHexInfo(0, &start);
      PutTroopOnHexAndRedraw(c.startPlace.Packed(), start, 1);
      ResetOrderContext();
      MarkDeployableHexes();
      order::RedrawView(2);
      UpdateTroopWindow(0xFFFF);
      return 1;
    }
    case ORDER_MOVING:
    case ORDER_TARGETED: {
      ReleaseMoveSteps();
      MapHex hex;
      // The sight gained on the way is dropped before CommitMoveTrails could make it the
      // country's.
      for (int i = 0; i < kMapHexCount; ++i) {
        hex.Attach(i);
        hex.RemoveSightBits(SIGHT_MOVE_SEEN);
      }
      HexInfo saved;
      if (!(c.currentPlace == c.startPlace)) RestoreEnteredFacing();
      // Both hexes are restored before the places are made equal below. The start comes last, so
      // its record stays when the two places are the same.
      PutTroopOnHexAndRedraw(c.currentPlace.Packed(), *GetCurrentHexInfo(0, &saved), 1);
      PutTroopOnHexAndRedraw(c.startPlace.Packed(), *GetStartHexInfo(0, &saved), 1);
      c.currentPlace = c.targetPlace = c.startPlace;
      c.orderState = ORDER_SELECTED;
      ClearHexMarks(1);
      ClearMoveTrails();
      const OrderPlace s = c.startPlace;
      ComputeTargetMarks(Selected(), s.x, s.y, order::ComputerPlays() ? 0 : 1);
      order::RedrawView(0);
      // The view command takes y in the high word, unlike Packed: x 12, y 7 gives 458764 here and
      // 1804 there.
      SendViewCommand(VIEWCMD_FOLLOW_HEX, static_cast<win::LParam>(s.x | (s.y << 16)));
      MapHex start;
      if (start.AttachPos(s.Packed()) && start.GetTroop() != Selected()) {
        // The troop had left a carrier there: it is drawn on the carrier's hex again.
        start.SetTroop(Selected());
        start.SetTroopWeapon(GetTroopWeaponId(Selected()));
        if (order::MayShowHex(start)) order::RedrawHex(s.Packed(), 0);
      }
      // The code chosen for the abandoned target must not carry over to the next one.
      c.orderCode = ORDER_MOVE;
      return 1;
    }
    default:
      return 0;
  }
}
