// The return-distance map: for one country, how many hexes each hex lies from the nearest place
// where its aircraft can refuel, so that a thirsty aircraft only attacks from where it can still
// fly home.
#include <algorithm>
#include <cstring>

#include "ai/ai_orders.h"
#include "ai/planners.h"
#include "ai/troop_needs.h"
#include "core/state_resets.h"
#include "model/building.h"
#include "model/map_hex.h"
#include "model/troop.h"
#include "rules/hex_info.h"
#include "rules/movement.h"

namespace {

// Marks a hex no stamping has reached. It must stay above the limit of 100 the readers test and
// above the 16 rings of the widest stamping, and fit one byte for memset.
constexpr uint8_t kFar = 127;
uint8_t g_map[kMapHexCount];
int g_country = 6;
int g_flags = 0;
int g_key = 0;

// Ring work: the cells met by the breadth-first walk of one stamping.
// No reset (scratch): written by every stamping before they are read.
uint16_t g_ring_queue[kMapHexCount];
uint8_t g_ring_seen[kMapHexCount];
uint8_t g_ring_dist[kMapHexCount];

}  // namespace

// Map and key values go back together: an old key over a wiped map would make
// BuildReturnDistanceMap return early and leave it empty.
void ResetReturnDistanceMap() {
  std::memset(g_map, kFar, sizeof g_map);
  g_country = 6;
  g_flags = 0;
  g_key = 0;
  GetAiPlannerState().fuel_check_kind = 0;
}

const uint8_t* GetReturnDistanceMap() { return g_map; }

// Walks outward breadth first from (x, y) and keeps the smaller of old and new distance, so
// several sources can share one map in any order. The caller fills the map with large values
// beforehand. Terrain and troops play no part, and a start off the map changes nothing.
void StampDistanceRings(int x, int y, int rings, uint8_t* map) {
  if (x < 0 || y < 0 || x >= kMapGridSize || y >= kMapGridSize) return;
  rings = std::min(rings, 16);
  std::memset(g_ring_seen, 0, sizeof g_ring_seen);
  const int16_t* neighbours = HexNeighbourTable();
  int head = 0;
  int tail = 0;
  const int start = y * kMapGridSize + x;
  g_ring_queue[tail++] = static_cast<uint16_t>(start);
  g_ring_seen[start] = 1;
  g_ring_dist[start] = 0;
  map[start] = 0;
  while (head < tail) {
    const int cell = g_ring_queue[head++];
    const int d = g_ring_dist[cell];
    if (d >= rings) continue;
    for (int k = 0; k < 6; ++k) {
      const int n = neighbours[cell * 6 + k];
      if (n < 0 || g_ring_seen[n]) continue;
      // Marked when queued, not when taken out, so a hex enters the queue once and the queue
      // cannot outgrow the map.
      g_ring_seen[n] = 1;
      g_ring_dist[n] = static_cast<uint8_t>(d + 1);
      // A hex at 3 from an earlier source keeps 3 when this walk arrives with 5.
      if (map[n] > d + 1) map[n] = static_cast<uint8_t>(d + 1);
      g_ring_queue[tail++] = static_cast<uint16_t>(n);
    }
  }
}

// The cache is keyed on every bit the stamping reads: both ring kinds of the flags (an
// aircraft's and a helicopter's maps differ) and the key's bits.
void BuildReturnDistanceMap(int country, int flags, int key) {
  if (country == g_country && (flags & 3) == g_flags && (key & 9) == g_key) return;
  g_country = country;
  g_flags = flags & 3;
  g_key = key & 9;
  // Stamping only lowers values, so the distances of the former key have to be wiped first.
  std::memset(g_map, kFar, sizeof g_map);
  Building b;
  for (int i = 0; i < kBuildingCount; ++i) {
    b.Attach(i);
    const int kind = b.GetKind();
    if (kind == BUILDING_NONE || b.GetOwner() != country) continue;
    const uint16_t pos = b.GetPosition();
    const bool airport = kind == BUILDING_AIRPORT;
    const bool base = kind == 0 || kind == 1 || airport;
    // Flag 1 stamps airports alone, flag 2 also kinds 0 and 1. The position holds x in its low
    // byte and y in its high byte.
    if (((flags & 1) && airport) || ((flags & 2) && base))
      StampDistanceRings(pos & 0xFF, pos >> 8, 16, g_map);
  }
  for (int i = 0; i < kTroopCount; ++i) {
    const uint16_t t = static_cast<uint16_t>(i);
    if (CountryOfTroop(t) != country || IsTroopUndeployed(t)) continue;
    const int cls = GetTroopUnitClass(t);
    // Deployed troops of these two classes count as refuelling places too, with 10 rings instead
    // of 16.
    if (cls != 12 && cls != 13) continue;
    StampDistanceRings(GetTroopX(t), GetTroopY(t), 10, g_map);
  }
}

// Reads the route grid and the return map, so both must be built for this troop beforehand. The
// way out counts in route cost, the way home in hexes: cost 6 and distance 5 pass with fuel 11 and
// fail with 10.
int CanReachAndReturn(uint16_t troop, int x, int y) {
  if (x < 0 || y < 0 || x >= kMapGridSize || y >= kMapGridSize) return 0;
  const int c = RouteCellAt(GetRouteGrid(), x, y)->cost;
  if (c == ROUTE_COST_UNREACHED) return 0;
  const int d = g_map[y * kMapGridSize + x];
  if (d >= 100) return 0;
  return c + d <= GetTroopFuel(troop) ? 1 : 0;
}

int HasSafeReachableHex(uint16_t troop) {
  const int m = std::clamp(GetTroopMovePoints(troop), 0, 47);
  const int tx = GetTroopX(troop);
  const int ty = GetTroopY(troop);
  const int fuel = GetTroopFuel(troop);
  MapHex hex;
  // The square is only a first cut; the route cost decides. Occupied hexes are passed over, and
  // the first hex that fits ends the search.
  for (int y = std::max(0, ty - m); y <= std::min(47, ty + m); ++y) {
    for (int x = std::max(0, tx - m); x <= std::min(47, tx + m); ++x) {
      const int c = RouteCellAt(GetRouteGrid(), x, y)->cost;
      if (c == ROUTE_COST_UNREACHED || c > m) continue;
      hex.Attach(y * kMapGridSize + x);
      if (hex.GetTroop() != TROOP_NONE) continue;
      const int d = g_map[y * kMapGridSize + x];
      if (d < 100 && c + d <= fuel) return 1;
    }
  }
  return 0;
}

int CountFreeReachableNeighbours(int x, int y) {
  int n = 0;
  for (int d = 0; d < 6; ++d) {
    int nx = 0;
    int ny = 0;
    HexNeighbour(x, y, d, &nx, &ny);
    if (nx < 0) continue;
    MapHex hex;
    hex.Attach(ny * kMapGridSize + nx);
    if (hex.GetTroop() == TROOP_NONE &&
        RouteCellAt(GetRouteGrid(), nx, ny)->cost != ROUTE_COST_UNREACHED)
      ++n;
  }
  return n;
}

void SetFuelCheckFor(uint16_t troop, bool helicopters_too) {
  AiPlannerState& st = GetAiPlannerState();
  // Cleared first, so that the early returns below leave no check in force.
  st.fuel_check_kind = 0;
  const int cat = GetTroopCategory(troop);
  if (cat != 0 && !(helicopters_too && cat == 1)) return;
  if (GetSupplyLevel(troop, 1) > 40) return;
  BuildReturnDistanceMap(CountryOfTroop(troop), GetSupplyBuildingFlags(troop),
                         GetTroopBoardingFlags(troop));
  // Category 0 gives 1 and category 1 gives 2, which keeps 0 for no check.
  if (HasSafeReachableHex(troop)) st.fuel_check_kind = static_cast<uint8_t>(cat + 1);
}

namespace {
const StateReset kAiReturnDistanceReset(ResetStage::kAreas, ResetReturnDistanceMap);
}  // namespace
