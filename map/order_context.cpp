// The records of the order in progress, and the drawing of a troop on a hex that the executor,
// the move animation and the completion share.
#include "map/order_context.h"

#include "core/debug_flags.h"
#include "core/state_resets.h"
#include "core/window_registry.h"
#include "map/order_internal.h"
#include "map/order_selection.h"
#include "map/show_hex.h"
#include "map/view_commands.h"
#include "model/map_hex.h"

namespace {

OrderContext g_context;
MultiAttackState g_multi;
HexInfo g_start_info;
HexInfo g_current_info;
int32_t g_route_length = 0;
int g_enemy_range = 0;

// The off-grid record: what a saved hex reads before any selection.
HexInfo OffGrid() {
  // The place 255, 255 is the one an empty OrderPlace holds, so the record matches a context
  // without places.
  HexInfo info;
  GetHexInfo(255, 255, &info);
  return info;
}

HexInfo* Reread(HexInfo* saved, const OrderPlace& place) {
  GetHexInfo(place.x, place.y, saved);
  return saved;
}

}  // namespace

OrderContext* GetOrderContext() { return &g_context; }

void ResetOrderContext() {
  // A fresh context brings every member back to its default; the route length and the pending flag
  // are kept outside it and need their own reset.
  g_context = OrderContext{};
  g_route_length = 0;
  SetOrderPending(0);
}

void ResetOrderRecords() {
  ResetOrderContext();
  EmptyMultiAttack();
  g_start_info = OffGrid();
  g_current_info = OffGrid();
  g_enemy_range = 0;
}

int GetOrderState() { return g_context.orderState; }
bool HasSelectedTroop() { return g_context.troop != 0xFFFF; }
void SetOrderState(int state) { g_context.orderState = state; }

void SetOrderCode(int code) { g_context.orderCode = code; }
int GetOrderCode() { return g_context.orderCode; }

uint16_t GetSelectedTroop() { return static_cast<uint16_t>(g_context.troop); }
int HasSelectedTroopMoved() {
  // Compares where the troop stands, not where it aims: with a target chosen but no step made, the
  // answer is still 0.
  return g_context.troop != 0xFFFF && !(g_context.currentPlace == g_context.startPlace) ? 1 : 0;
}
OrderedTroop GetOrderedTroop() { return {GetSelectedTroop(), HasSelectedTroopMoved() != 0}; }

MultiAttackState* GetMultiAttackState() { return &g_multi; }

void EmptyMultiAttack() {
  for (int i = 0; i < kMultiAttackEntries; ++i) {
    g_multi.troops[i] = 0xFFFF;
    g_multi.hexes[i] = 0xFFFF;
  }
  g_multi.selecting = 0;
  g_multi.pendingSlot = 0xFF;
}

int CountMultiAttackTargets() {
  // Each comparison counts as 1 or 0, so a filled first entry and an empty second give 1.
  return (g_multi.troops[0] != 0xFFFF) + (g_multi.troops[1] != 0xFFFF);
}

HexInfo* GetStartHexInfo(int reread, HexInfo* out) {
  // A reread overwrites the saved contents with what the hex holds now. Callers that want to
  // restore the hex pass 0, as CancelTroopOrder does.
  if (reread) Reread(&g_start_info, g_context.startPlace);
  *out = g_start_info;
  // The caller gets its own copy, so changing it leaves the saved record alone.
  return out;
}

HexInfo* GetCurrentHexInfo(int reread, HexInfo* out) {
  if (reread) Reread(&g_current_info, g_context.currentPlace);
  *out = g_current_info;
  return out;
}

int32_t GetRouteLength() { return g_route_length; }
void SetRouteLength(int32_t length) { g_route_length = length; }
int IsEnemyRangeShown() { return g_enemy_range; }
void SetEnemyRangeShown(int shown) { g_enemy_range = shown ? 1 : 0; }

void PutTroopOnHexAndRedraw(uint16_t place, const HexInfo& record, int follow) {
  MapHex hex;
  if (!hex.AttachPos(place)) return;
  hex.SetTroop(record.troop);
  hex.SetTroopWeapon(record.troop_weapon);
  hex.SetTroopCountry(record.troop_country);
  // The view follows a computer's troop only while the AI is being watched.
  if (follow && (DebugFlags::GetWatchAi() != 0 || order::HumanPlaysCurrent()))
    ShowHexInView(place & 0xFF, place >> 8, static_cast<int>(VIEWCMD_FOLLOW_HEX));
  // Tested after the hex has been written, so a hex that may not be shown is still brought up to
  // date and only its repainting is left out.
  if (!order::MayShowHex(hex)) return;
  order::RedrawHex(place, follow ? 1 : 0);
}

namespace {
// Constructed at program start, it ties ResetOrderRecords to the kAreas stage of the state resets.
const StateReset kMapOrderContextReset(ResetStage::kAreas, ResetOrderRecords);
}  // namespace
