#include "map/order_marks.h"

#include "core/options.h"
#include "core/window_registry.h"
#include "map/attack_forecast.h"
#include "map/hex_marks.h"
#include "map/order_context.h"
#include "map/order_internal.h"
#include "map/order_selection.h"
#include "model/building.h"
#include "model/map_hex.h"
#include "model/troop.h"
#include "platform/win/win.h"
#include "rules/campaign_queries.h"
#include "rules/capture.h"
#include "rules/combat_record.h"
#include "rules/combat_resolution.h"
#include "rules/hex_distance.h"
#include "rules/hex_info.h"
#include "rules/hex_neighbour.h"
#include "rules/movement.h"
#include "rules/transport.h"
#include "rules/troop_queries.h"

namespace {

int LegendOfCode(int code) {
  switch (code) {
    case FORECAST_FAVOURABLE:
      return LEGEND_FAVOURABLE;
    case FORECAST_UNFAVOURABLE:
      return LEGEND_UNFAVOURABLE;
    case FORECAST_EVEN:
      return LEGEND_EVEN;
    default:
      return 0;
  }
}

// The selected troop after it left its start place.
bool HasMoved(uint16_t troop) {
  return GetSelectedTroop() == troop && HasSelectedTroopMoved() != 0;
}

// A carried troop that has not left its carrier attacks nothing.
bool SitsInCarrier(uint16_t troop) { return IsTroopAboard(troop) != 0 && !HasMoved(troop); }

// The hex from which a neighbour attack on (x, y) is judged: the attacker's own hex when it is
// a neighbour of (x, y), else the first neighbour of (x, y) on the grid in direction order.
uint16_t NeighbourAttackerHex(uint16_t attacker_hex, int x, int y) {
  if (HexDistance(attacker_hex & 0xFF, attacker_hex >> 8, x, y) == 1) return attacker_hex;
  for (int d = 0; d < 6; ++d) {
    int nx = 0, ny = 0;
    HexNeighbour(x, y, d, &nx, &ny);
    if (IsGridCell(nx, ny)) return order::Pack(nx, ny);
  }
  return attacker_hex;
}

// The first arm slot of the troop's current set that reaches exactly one hex, has ammunition and
// harms the target's category; 0xFF when none.
int FirstNeighbourSlot(Troop& a, uint16_t target) {
  const int category = GetTroopCategory(target);
  const int set = a.GetArmamentSet();
  for (int slot = 0; slot < 4; ++slot) {
    if (a.GetArmRange(set, slot) == 1 && a.GetAmmo(slot) > 0 &&
        a.GetAttackVs(category, set, slot) > 0)
      return slot;
  }
  return 0xFF;
}

void UpdateLegend(int legend) {
  constexpr int kMarkLegends = LEGEND_FAVOURABLE | LEGEND_UNFAVOURABLE | LEGEND_EVEN |
                               LEGEND_CAPTURE | LEGEND_SUPPLY | LEGEND_BOARD;
  order::SendCommentLegend(2, LEGEND_DEPLOYABLE | (kMarkLegends & ~legend));
  if (legend) order::SendCommentLegend(1, legend);
  if (win::Hwnd comment = GetCommentWindow()) {
    win::InvalidateRect(comment, nullptr, false);
    win::UpdateWindow(comment);
  }
}

// Reached or in a zone of control: supply or capture on a building, else reach unless an own or
// allied troop stands there. Answers the legend bit noted.
int MarkReached(MapHex& hex, int x, int y, uint16_t troop, int country, int category,
                bool captures) {
  HexInfo info;
  GetHexInfo(x, y, &info);
  Building b;
  if (info.building_index != 255 && b.Attach(info.building_index)) {
    const bool allied = AreAllied(country, info.owner);
    if (allied && b.ServesCategory(category)) {
      hex.SetSupplyMark();
      return LEGEND_SUPPLY;
    }
    if (!allied && captures) {
      hex.SetCaptureMark();
      return LEGEND_CAPTURE;
    }
  }
  if (info.troop != 0xFFFF && info.troop_weapon != 0xFFFF && info.troop != troop &&
      (info.troop_country == country || AreAllied(info.troop_country, country)))
    return 0;
  hex.SetReachMark();
  return 0;
}

}  // namespace

void MarkAttackTargets(RouteRequest* r) {
  AttackForecast::ClearAll();
  ClearHexMarks(0);
  int legend = 0;
  if (r != nullptr && r->grid != nullptr) {
    const uint16_t troop = static_cast<uint16_t>(r->troop & 0xFFFF);
    const int country = CountryOfTroop(troop);
    const int category = GetTroopCategory(troop);
    const bool captures = CanTroopCapture(troop) != 0;
    const bool in_carrier = SitsInCarrier(troop);
    const bool show_blocked = Options().GetCanNotMove() != 0;
    const uint16_t start = order::Pack(r->start_x, r->start_y);
    MapHex hex;
    for (int y = 0; y < kMapGridSize; ++y) {
      for (int x = 0; x < kMapGridSize; ++x) {
        hex.Attach(y * kMapGridSize + x);
        switch (RouteCellAt(r->grid, x, y)->mark) {
          case ROUTE_MARK_REACH:
          case ROUTE_MARK_ZOC:
            legend |= MarkReached(hex, x, y, troop, country, category, captures);
            break;
          case ROUTE_MARK_ENEMY: {
            if (in_carrier) break;
            int kills = 0, losses = 0, code = FORECAST_NONE;
            ForecastAttack(troop, start, x, y, &kills, &losses, &code);
            if (code == FORECAST_NONE) break;
            hex.SetAttackMark();
            hex.SetTargetCode(code);
            legend |= LegendOfCode(code);
            break;
          }
          case ROUTE_MARK_CARRIER:
            if (!IsEnemyRangeShown() && CanUnloadAt(order::Pack(x, y), 0xFFFF, 0)) {
              hex.SetBoardMark();
              legend |= LEGEND_BOARD;
            }
            break;
          default:
            if (show_blocked && GetTroopStepCost(troop, x, y) == 0) hex.SetBlockedMark();
            break;
        }
      }
    }
  }
  UpdateLegend(legend);
}

void ForecastAttack(uint16_t attacker, uint16_t attacker_hex, int x, int y, int* kills, int* losses,
                    int* code) {
  *kills = 0;
  *losses = 0;
  *code = FORECAST_NONE;
  HexInfo target_info;
  GetHexInfo(x, y, &target_info);
  const uint16_t target = target_info.troop;
  const uint16_t target_hex = order::Pack(x, y);
  Troop a;
  if (target_info.x == 255 || target == 0xFFFF || !a.Attach(attacker) ||
      a.GetWeaponId() == TROOP_NONE)
    return;
  const MultiAttackState* multi = GetMultiAttackState();
  const int pending = multi->pendingSlot;
  CombatRecord record;
  record.Begin(attacker, attacker_hex);
  int held = 0;  // the defender slot of the troop on (x, y)
  if (pending == 0xFF) {
    record.SetDefender(0, target);
    record.SetDefenderHex(0, target_hex);
  } else {
    record.SetDefender(0, multi->troops[0]);
    record.SetDefenderHex(0, multi->hexes[0]);
    record.SetDefender(1, target);
    record.SetDefenderHex(1, target_hex);
    held = multi->troops[0] == target ? 0 : 1;
  }
  if (a.GetMultiAttack() && HexDistance(attacker_hex & 0xFF, attacker_hex >> 8, x, y) > 1) return;
  int slot = pending != 0xFF
                 ? pending
                 : ChooseBestWeapon(attacker, attacker_hex, target, target_hex, GetOrderedTroop());
  if (slot < 0 || slot > 3) return;
  // After a move a troop that cannot attack after moving fires only at a neighbour, as the attack
  // itself decides (ChooseBestWeapon): with the long-range attack any of its arms, else an arm of
  // range 1. The result is judged from a true neighbour of the target.
  if (HasMoved(attacker) && a.CanAttackAfterMove() == 0 &&
      a.GetArmRange(a.GetArmamentSet(), slot) > 1) {
    if (a.HasLongRangeAttack() == 0) {
      slot = FirstNeighbourSlot(a, target);
      if (slot == 0xFF) return;
    }
    record.SetAttackerHex(NeighbourAttackerHex(attacker_hex, x, y));
  }
  ResolveCombat(&record, slot);
  if (record.GetAttackerAttackValue() == 0) return;
  if (pending == 0xFF) {
    *kills = record.GetAttackerKillsRaw();
    *losses = record.GetDefenderKillsRaw(0);
  } else {
    *kills = record.GetDefenderLossesForecast(held);
    *losses = record.GetDefenderKillsForecast(held);
  }
  *code = EvaluateForecast(*kills, *losses);
  AttackForecast cell;
  cell.Attach(target_hex);
  cell.SetAttacker(attacker);
  cell.SetEvaluation(*code);
  cell.SetKills(*kills);
  cell.SetLosses(*losses);
}

int ClassifyTarget(uint16_t place) {
  OrderContext* order = GetOrderContext();
  if (order->orderCode == ORDER_CANCEL) return 1;
  MapHex hex;
  if (!hex.AttachPos(place)) return 0;
  const uint16_t selected = static_cast<uint16_t>(order->troop);
  const uint16_t there = hex.GetTroop();
  if (!SitsInCarrier(selected) && hex.HasAttackMark()) {
    order->orderCode = ORDER_ATTACK;
    return 1;
  }
  if (hex.HasBoardMark()) {
    order->orderCode = ORDER_BOARD;
    return 1;
  }
  if ((there == 0xFFFF || there == selected) && hex.HasCaptureMark() &&
      CanCaptureBuilding(place, selected)) {
    order->orderCode = ORDER_CAPTURE;
    return 1;
  }
  if (!hex.HasReachMark() && !hex.HasCaptureMark() && !hex.HasSupplyMark()) return 0;
  // A hidden troop does not stop the choice: the move runs into it.
  if (there != 0xFFFF && there != selected && IsTroopVisibleTo(there, order::CurrentCountry()))
    return 0;
  order->orderCode = ORDER_MOVE;
  return 1;
}
