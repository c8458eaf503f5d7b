// Stand-in until the order executor lands: a click on a troop of the current country selects
// it; the next click carries the order out at once through the rules (a move with its route and
// fuel, an attack, a boarding, a capture), without animation or ambush. A troop that has moved
// and still has an enemy beside it waits for one more click, the target; any other click ends
// its order. The state is ORDER_IDLE again when the order is done.
#include <cstdint>

#include "map/order_context.h"
#include "map/troop_deployment.h"
#include "model/map_hex.h"
#include "model/troop.h"
#include "rules/attack.h"
#include "rules/capture.h"
#include "rules/combat_resolution.h"
#include "rules/fuel.h"
#include "rules/hex_info.h"
#include "rules/loading.h"
#include "rules/movement.h"
#include "rules/sight.h"
#include "rules/troop_queries.h"
#include "rules/turn_sequence.h"

namespace {

void EmptyHex(uint16_t pos) {
  MapHex hex;
  if (!hex.AttachPos(pos)) return;
  hex.SetTroop(0xFFFF);
  hex.SetTroopWeapon(0xFFFF);
  hex.ClearTroopStatus();
  hex.SetTroopCountry(6);
  hex.SetTroopStrength(0);
}

void Enter(uint16_t troop, uint16_t pos) {
  Troop t;
  MapHex hex;
  if (!t.Attach(troop) || !hex.AttachPos(pos)) return;
  t.SetPosition(pos);
  hex.SetTroop(troop);
  hex.SetTroopWeapon(t.GetWeaponId());
  hex.ClearTroopStatus();
  hex.AddTroopStatus(t.GetStatus() & 0xFF);
  hex.SetTroopCountry(t.GetCountry());
  hex.SetTroopStrength(t.GetStrength());
}

// Moves the selected troop along its route to the hex; false when it cannot get there.
bool Move(uint16_t troop, uint16_t to, bool onto_carrier) {
  Troop t;
  t.Attach(troop);
  const uint16_t from = t.GetPosition();
  if (from == to) return true;
  ComputeMoveRangeFrom(from & 0xFF, from >> 8, troop, static_cast<int16_t>(GetTroopMovePoints(troop)));
  const RouteCell* cell = RouteCellAt(GetRouteGrid(), to & 0xFF, to >> 8);
  if ((to & 0xFF) >= 48 || (to >> 8) >= 48 || cell->cost == ROUTE_COST_UNREACHED) return false;
  static RouteStep steps[MAX_ROUTE_STEPS + 1];
  if (TraceRoute(steps, to & 0xFF, to >> 8) == 0) return false;
  MapHex target;
  target.AttachPos(to);
  if (!onto_carrier && target.GetTroop() != 0xFFFF) return false;
  const int spent = cell->cost;
  if (t.GetStatus() & TROOP_ABOARD) {
    UnloadFromCarrier(troop);
  } else {
    EmptyHex(from);
  }
  if (onto_carrier) {
    t.SetPosition(to);
    LoadUnitIntoCarrier(troop, target.GetTroop());
  } else {
    Enter(troop, to);
    if (t.GetStatus() & (TROOP_TRANSPORTING | TROOP_CARRYING)) MoveCargoWithCarrier(troop, to);
  }
  ConsumeFuel(to, troop, spent & 0xFF, 0);
  AddCountrySight(t.GetCountry());
  UpdateSightMap();
  return true;
}

bool EnemyBeside(uint16_t troop) {
  Troop t;
  t.Attach(troop);
  const uint16_t pos = t.GetPosition();
  HexInfo around[6];
  GetHexNeighbours(pos & 0xFF, pos >> 8, around);
  for (const HexInfo& h : around) {
    if (h.troop != 0xFFFF && h.troop_country != t.GetCountry() && !AreAllied(h.troop_country, t.GetCountry())) return true;
  }
  return false;
}

int Attack(OrderContext& c, uint16_t place, uint16_t target, int kind) {
  const uint16_t attacker = static_cast<uint16_t>(c.troop);
  uint16_t hexes[6] = {place, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
  uint16_t troops[6] = {target, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
  ExecuteAttack(GetTroopHex(attacker), attacker, hexes, troops, kind);
  UpdateSightMap();
  return 1;
}

void Finish(uint16_t troop) {
  MarkTroopDone(troop);
  ResetOrderContext();
}

}  // namespace

int ExecuteOrder(uint16_t place, uint16_t troop) {
  OrderContext& c = *GetOrderContext();
  if (c.orderState == ORDER_IDLE) {
    if (troop == 0xFFFF || CountryOfTroop(troop) != GetCurrentCountry() || IsTroopDone(troop)) return 0;
    const int code = c.orderCode;
    ResetOrderContext();
    c.troop = troop;
    c.troopCountry = static_cast<uint8_t>(CountryOfTroop(troop));
    c.startPlace = {static_cast<uint8_t>(place & 0xFF), static_cast<uint8_t>(place >> 8)};
    c.currentPlace = c.startPlace;
    c.orderCode = code;
    c.orderState = ORDER_SELECTED;
    return 1;
  }
  const uint16_t own = static_cast<uint16_t>(c.troop);
  if (c.orderState == ORDER_TARGETED) {
    // The click after a move: an enemy is attacked, anything else ends the order.
    if (troop != 0xFFFF && troop != own && CountryOfTroop(troop) != CountryOfTroop(own)) Attack(c, place, troop, ORDER_ATTACK);
    Finish(own);
    return 1;
  }
  switch (c.orderCode) {
    case ORDER_ATTACK:
    case ORDER_FIRE:
      if (troop == 0xFFFF || troop == own) {
        Finish(own);
        return 1;
      }
      Attack(c, place, troop, c.orderCode);
      Finish(own);
      return 1;
    case ORDER_BOARD:
      if (!Move(own, place, true)) return 0;
      Finish(own);
      return 1;
    case ORDER_CAPTURE:
      if (!Move(own, place, false)) return 0;
      if (CanCaptureBuilding(place, own)) CaptureBuilding(own, place);
      Finish(own);
      return 1;
    default: {
      MapHex target;
      const bool onto_carrier = target.AttachPos(place) && target.GetTroop() != 0xFFFF && target.GetTroop() != own;
      if (!Move(own, place, onto_carrier)) return 0;
      if (!onto_carrier && EnemyBeside(own) && place != c.startPlace.x + (c.startPlace.y << 8)) {
        c.currentPlace = {static_cast<uint8_t>(place & 0xFF), static_cast<uint8_t>(place >> 8)};
        c.orderState = ORDER_TARGETED;
        return 1;
      }
      Finish(own);
      return 1;
    }
  }
  return 1;
}
