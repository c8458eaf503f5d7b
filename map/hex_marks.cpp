/*
 * Wipes the order marks from the map and works out where waiting troops may be set down.
 * MarkDeployableHexes asks IsDeployableHex about each playable hex, which collects the waiting
 * corps of nearby headquarters and then looks for one troop of theirs that can enter the terrain.
 * Highlights are only ever added there, so old ones stay until ClearHexMarks runs with keep 0.
 */
#include "map/hex_marks.h"

#include "core/debug_flags.h"
#include "core/window_registry.h"
#include "info/game_message.h"
#include "map/attack_forecast.h"
#include "map/order_internal.h"
#include "model/building.h"
#include "model/campaign_progress.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "rules/hex_info.h"
#include "rules/troop_queries.h"

namespace {

// The corps in the commander slots of the building on the hex when it is an HQ of the country
// and they still have waiting troops of the current country; answers the new count.
int AddWaitingHqCorps(const HexInfo& h, int country, uint8_t* list, int count, int limit) {
  // An x of 255 means there is no hex here, as for a neighbour beyond the map edge, so the other
  // fields are not looked at.
  if (h.x == 255 || h.building_kind != BUILDING_HEADQUARTERS || h.owner != country) return count;
  Building b;
  if (!b.Attach(h.building_index)) return count;
  const int current = order::CurrentCountry();
  for (int slot = 0; slot < 3 && count < limit; ++slot) {
    const int corps = b.GetCommanderSlot(slot);
    if (corps != 255 && CountUndeployedTroops(current, corps) > 0)
      list[count++] = static_cast<uint8_t>(corps);
  }
  return count;
}

}  // namespace

void ClearHexMarks(int keep) {
  MapHex hex;
  const int size = GetMapSize();
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // The index steps by the full grid width even when the playable size is smaller; hexes
      // outside the playable square keep their marks.
      hex.Attach(y * kMapGridSize + x);
      if (keep == 0) {
        hex.ClearHighlightMark();
        hex.ClearReachMark();
        hex.ClearBoardMark();
      }
      hex.ClearHoverMark();
      hex.ClearCaptureMark();
      hex.ClearSupplyMark();
      hex.ClearAttackMark();
      hex.ClearTargetCode();
      hex.ClearSkillTargetMark();
      hex.ClearBlockedMark();
      hex.ClearMultiTargetMark();
    }
  }
}

bool IsDeployableHex(int country, uint16_t place) {
  const int x = place & 0xFF, y = place >> 8;
  if (x == 255 || y == 255 || country < 1 || country > 5) return false;
  HexInfo here;
  GetHexInfo(x, y, &here);
  if (here.x == 255 || here.troop != 0xFFFF) return false;
  // Three corps of the hex itself, or up to three more after each neighbour.
  uint8_t corps[3 + 6 * 3];
  int count = 0;
  if (here.building_kind == BUILDING_HEADQUARTERS && here.owner == country) {
    count = AddWaitingHqCorps(here, country, corps, 0, 3);
  } else {
    HexInfo around[6];
    GetHexNeighbours(x, y, around);
    for (const HexInfo& n : around) {
      // The limit moves with the count: with 2 corps already listed, the next headquarters may add
      // up to 3, giving 5, and the search then stops. A corps listed twice does no harm, since the
      // list is only searched for a match.
      count = AddWaitingHqCorps(n, country, corps, count, count + 3);
      if (count > 2) break;
    }
  }
  if (count == 0) return false;
  Troop t;
  Weapon w;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (t.GetWeaponId() == TROOP_NONE || t.GetCountry() != country ||
        !(t.GetStatus() & TROOP_UNDEPLOYED))
      continue;
    bool listed = false;
    for (int k = 0; k < count && !listed; ++k) listed = t.GetCorps() == corps[k];
    // A move cost of 0 means the weapon cannot enter the terrain. One fitting troop settles the
    // answer, so the scan ends at the first.
    if (listed && w.Attach(t.GetWeaponId()) && w.GetMoveCost(here.terrain_class) != 0) return true;
  }
  return false;
}

void MarkDeployableHexes() {
  // Sent before the checks below, so it goes out even when nothing is highlighted; the call with 1
  // follows only after a hex was marked.
  order::SendCommentLegend(2, LEGEND_DEPLOYABLE);
  // On a turn no human plays, highlights appear only while the AI is being watched with fog of war
  // off.
  const bool watching = DebugFlags::GetWatchAi() != 0 && IsFogOfWarOn() == 0;
  if (!order::HumanPlaysCurrent() && !watching) return;
  const int country = order::CurrentCountry();
  MapHex hex;
  bool any = false;
  const int size = GetMapSize();
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      if (!IsDeployableHex(country, order::Pack(x, y))) continue;
      hex.Attach(y * kMapGridSize + x);
      hex.SetHighlightMark();
      any = true;
    }
  }
  if (any) {
    order::SendCommentLegend(1, LEGEND_DEPLOYABLE);
    return;
  }
  // Reached only when no hex was marked. In chapter 0 on turn 1, country 1 is told that troops
  // placed this turn cannot act until the turn is advanced.
  Scenario scenario;
  if (CampaignProgress().GetChapter() == 0 && country == 1 && scenario.GetTurn() == 1)
    ShowGameMessage(PeekFrameWindow(), 0,
                    "配置した部隊は、そのターンの行動はできません。ターンを更新してください");
}
