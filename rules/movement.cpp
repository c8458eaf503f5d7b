#include "rules/movement.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "core/debug_flags.h"
#include "core/field.h"
#include "model/country.h"
#include "model/map_hex.h"
#include "model/troop.h"
#include "rules/combat.h"
#include "rules/hex_distance.h"
#include "rules/hex_info.h"
#include "rules/hex_neighbour.h"
#include "rules/presentation.h"
#include "rules/transport.h"
#include "rules/troop_queries.h"

namespace {

constexpr uint8_t kNoBuildingKind = 255;  // the building kind of a hex without a building

RouteRequest g_request{};
RouteRequest* g_current = &g_request;

RouteRequest& Current() {
  if (g_current == &g_request) {
    g_request.grid = GetRouteGridArea();
    g_request.queue = GetRouteQueueArea();
  }
  return *g_current;
}

static_assert(kRouteGridSide == kGridSize, "the route grid is the hex grid");

// The coordinates of every grid cell as a queue entry, made once.
const RouteQueueEntry* CellPlaces() {
  static const auto table = [] {
    static RouteQueueEntry t[kRouteGridCells];
    for (int i = 0; i < kRouteGridCells; ++i) {
      t[i] = {static_cast<uint8_t>(i % kRouteGridSide), static_cast<uint8_t>(i / kRouteGridSide)};
    }
    return t;
  }();
  return table;
}

// The used troop rows in table order, gathered once per computation.
struct UsedRows {
  uint16_t index[kTroopCount];
  int count = 0;
};

UsedRows& CollectUsedRows() {
  static UsedRows rows;
  rows.count = 0;
  // Only the weapon id of each row is looked at, straight in the troop table.
  const uint8_t* table = GetTroopBlock();
  if (table == nullptr) return rows;
  for (int i = 0; i < kTroopCount; ++i) {
    const uint8_t* row = table + TroopRecord::kSize * static_cast<size_t>(i);
    if (model::GetU16(row, TroopRecord::kWeaponId) != WEAPON_NONE) {
      rows.index[rows.count++] = static_cast<uint16_t>(i);
    }
  }
  return rows;
}

// IsTroopVisibleTo for an attached troop.
bool VisibleTo(const Troop& t, int country) {
  const uint16_t pos = t.GetPosition();
  if ((pos & 0xFF) == 0xFF || (pos >> 8) == 0xFF) return false;
  if (t.GetStatus() & TROOP_UNDEPLOYED) return false;
  if (country < 1 || country > 5) return false;
  MapHex hex;
  if (!hex.AttachPos(pos)) return false;
  const int bits = hex.GetSightBits();
  if (bits & (SIGHT_STEALTH | SIGHT_SUBMERGED)) return false;
  return (bits & (1 << (country - 1))) != 0;
}

// The alliance masks of countries 1 to 5, read once per computation (AreAllied for a, b is
// whether b's bit is in a's mask; 0 and 6 are nobody's allies).
struct Alliances {
  int mask[8] = {};
  Alliances() {
    Country c;
    for (int country = 1; country <= 5; ++country) {
      c.Attach(country);
      mask[country] = c.GetAllianceMask();
    }
  }
  bool Allied(int a, int b) const {
    if (a < 1 || a > 5 || b < 1 || b > 5) return false;
    return (mask[a] & (1 << (b - 1))) != 0;
  }
};

void MarkControlZonesOf(const UsedRows& rows);
void MarkAttackableEnemiesOf(const UsedRows& rows);
void MarkBoardableCarriersOf(const UsedRows& rows);

bool StartOnGrid(const RouteRequest& r) { return IsGridCell(r.start_x, r.start_y); }

// A troop that takes part in zones of control and targets: a used row on the map, not carried.
bool OnMap(const Troop& t) {
  return t.GetWeaponId() != WEAPON_NONE && !(t.GetStatus() & (TROOP_UNDEPLOYED | TROOP_ABOARD));
}

// The mover counts while its row is used and it is on the map (a carried mover still counts).
bool MoverDeployed(const Troop& t) {
  return t.GetWeaponId() != WEAPON_NONE && !(t.GetStatus() & TROOP_UNDEPLOYED);
}

void FillRequest(uint16_t troop, int x, int y, int16_t points, int16_t country, int16_t marks_only) {
  RouteRequest& r = Current();
  r.troop = troop;
  r.move_points = points;
  r.country = country;
  r.start_x = static_cast<int16_t>(x);
  r.start_y = static_cast<int16_t>(y);
  r.marks_only = marks_only;
  r.ignore_zoc = 0;
}

// A route cell as one 32-bit word, for loops that treat whole cells.
constexpr uint32_t CellWord(uint8_t step_cost, uint8_t mark, uint16_t cost) {
  return std::bit_cast<uint32_t>(RouteCell{step_cost, mark, cost});
}

// Keeps the reached cells, zones of control and targets; forgets the costs of the flood. Whole
// cells are read and written as words without branches, so that the compiler treats four at a
// time.
void NormaliseMarks() {
  constexpr uint32_t kCostBits = CellWord(0, 0, 0xFFFF);
  constexpr uint32_t kMarkBits = CellWord(0, 0xFF, 0);
  RouteCell* const grid = Current().grid;
  for (int i = 0; i < kRouteGridCells; ++i) {
    uint32_t cell;
    std::memcpy(&cell, grid + i, sizeof cell);
    const uint32_t mark = cell & kMarkBits;
    const uint32_t cost = cell & kCostBits;
    const bool kept = mark == CellWord(0, ROUTE_MARK_ZOC, 0) || mark == CellWord(0, ROUTE_MARK_ENEMY, 0);
    const uint32_t reached = cost | (kept ? mark : CellWord(0, ROUTE_MARK_REACH, 0));
    const uint32_t unreached = CellWord(0, ROUTE_MARK_NONE, ROUTE_COST_UNREACHED);
    const uint32_t normal = cost == CellWord(0, 0, ROUTE_COST_UNREACHED) ? unreached : reached;
    std::memcpy(grid + i, &normal, sizeof normal);
  }
}

void RunFullRange() {
  const UsedRows& rows = CollectUsedRows();
  SetStepCosts();
  MarkControlZonesOf(rows);
  FloodMoveCosts();
  NormaliseMarks();
  MarkAttackableEnemiesOf(rows);
  MarkBoardableCarriersOf(rows);
}

}  // namespace

RouteRequest* GetRouteRequest() {
  g_request.grid = GetRouteGridArea();
  g_request.queue = GetRouteQueueArea();
  return &g_request;
}

void SetCurrentRouteRequest(RouteRequest* request) { g_current = request ? request : &g_request; }
RouteRequest* GetCurrentRouteRequest() { return &Current(); }

void ResetRouteRequest() {
  g_request = RouteRequest{};
  g_current = &g_request;
}
RouteCell* GetRouteGrid() { return Current().grid; }

void ComputeMoveRange(uint16_t troop, int x, int y, int no_show) {
  if (!Current().grid) return;
  Troop t;
  if (!t.Attach(troop)) return;
  FillRequest(troop, x, y, t.GetMovePoints(0), static_cast<int16_t>(t.GetCountry()), 0);
  if (DebugFlags::GetWatchAi()) no_show = 0;
  RunFullRange();
  if (!no_show) Presentation().MarkRouteTargets(&Current());
}

void ComputeMoveRangeFrom(int x, int y, uint16_t troop, int16_t move_points) {
  if (!Current().grid) return;
  FillRequest(troop, x, y, move_points, static_cast<int16_t>(CountryOfTroop(troop)), 0);
  RunFullRange();
}

void ComputeTargetMarks(uint16_t troop, int x, int y, int show) {
  if (!Current().grid) return;
  Troop t;
  if (!t.Attach(troop)) return;
  FillRequest(troop, x, y, t.GetMovePoints(0), static_cast<int16_t>(t.GetCountry()), 1);
  MarkAttackableEnemies();
  if (show) Presentation().MarkRouteTargets(&Current());
}

void SetStepCosts() {
  RouteRequest& r = Current();
  RouteCell* const grid = r.grid;
  // The step cost of the troop's weapon for each terrain class (0, no entry: blocked; only
  // classes 1 to 25 have entries).
  Weapon weapon;
  const bool has_weapon = weapon.Attach(GetTroopWeaponId(static_cast<uint16_t>(r.troop)));
  uint8_t step_of_class[256];
  std::memset(step_of_class, ROUTE_STEP_BLOCKED, sizeof step_of_class);
  for (int c = 1; c <= WeaponRecord::kTerrainClassCount && has_weapon; ++c) {
    const int cost = weapon.GetMoveCost(c);
    if (cost != 0) step_of_class[c] = static_cast<uint8_t>(cost);
  }
  // The playable map only, read straight from the map cells (a building's hex asks the hex
  // handle for its class); every other cell is blocked.
  const uint8_t* cells = GetMapHexBlock();
  MapHex hex;
  const bool map_held = cells != nullptr && hex.Attach(0);
  const int size = map_held ? std::min(GetMapSize(), kRouteGridSide) : 0;
  for (int y = 0; y < kRouteGridSide; ++y) {
    RouteCell* row = grid + y * kRouteGridSide;
    const int playable = y < size ? size : 0;
    for (int x = 0; x < playable; ++x) {
      const int index = y * kMapGridSize + x;
      const uint8_t* cell = cells + MapHexRecord::kSize * static_cast<size_t>(index);
      int terrain_class = cell[MapHexRecord::kTerrain];
      if (cell[MapHexRecord::kBuildingKind] != kNoBuildingKind) {
        hex.Attach(index);
        terrain_class = hex.GetTerrainClass() & 0xFF;
      }
      row[x] = RouteCell{step_of_class[terrain_class], ROUTE_MARK_NONE, ROUTE_COST_UNREACHED};
    }
    for (int x = playable; x < kRouteGridSide; ++x) {
      row[x] = RouteCell{ROUTE_STEP_BLOCKED, ROUTE_MARK_NONE, ROUTE_COST_UNREACHED};
    }
  }
  if (StartOnGrid(r)) {
    RouteCell& start = *RouteCellAt(grid, r.start_x, r.start_y);
    start.step_cost = ROUTE_STEP_BLOCKED;
    start.cost = 0;
  }
}

void MarkControlZones() { MarkControlZonesOf(CollectUsedRows()); }

namespace {

void MarkControlZonesOf(const UsedRows& rows) {
  RouteRequest& r = Current();
  Troop mover;
  if (!mover.Attach(static_cast<uint16_t>(r.troop)) || !MoverDeployed(mover)) return;
  const bool ignores_zoc = mover.IgnoresZoc() != 0;
  const Alliances alliances;
  const int16_t* neighbours = HexNeighbourTable();
  Troop e;
  for (int k = 0; k < rows.count; ++k) {
    e.Attach(rows.index[k]);
    if (!OnMap(e)) continue;
    if (alliances.Allied(r.country, e.GetCountry())) continue;
    if (!VisibleTo(e, r.country)) continue;  // a hidden troop neither blocks nor controls
    const int ex = e.GetPosition() & 0xFF;
    const int ey = e.GetPosition() >> 8;
    if (!IsGridCell(ex, ey)) continue;
    const int cell = ey * kRouteGridSide + ex;
    r.grid[cell].step_cost = ROUTE_STEP_BLOCKED;
    if (ignores_zoc) continue;
    if (!CanTroopAttack(e, ex, ey, mover, r.start_x, r.start_y, 1)) continue;
    for (int d = 0; d < 6; ++d) {
      const int n = neighbours[cell * 6 + d];
      if (n >= 0) r.grid[n].mark = ROUTE_MARK_ZOC;
    }
  }
}

}  // namespace

void FloodMoveCosts() {
  RouteRequest& r = Current();
  if (!StartOnGrid(r) || !r.queue) return;
  // The request is read once: the stores into the grid and the queue could otherwise be taken
  // for stores into it.
  RouteCell* const grid = r.grid;
  RouteQueueEntry* const queue = r.queue;
  const int move_points = r.move_points;
  const int16_t* const neighbours = HexNeighbourTable();
  const RouteQueueEntry* const places = CellPlaces();
  int head = 0;
  int tail = 1;
  queue[0] = {static_cast<uint8_t>(r.start_x), static_cast<uint8_t>(r.start_y)};
  while (head != tail) {
    const int here_index = queue[head].y * kRouteGridSide + queue[head].x;
    RouteCell& here = grid[here_index];
    const int here_cost = here.cost;
    const int16_t* const around = neighbours + here_index * 6;
#pragma GCC unroll 6
    for (int d = 0; d < 6; ++d) {
      const int n_index = around[d];
      if (n_index < 0) continue;
      RouteCell& n = grid[n_index];
      const int step = n.step_cost;
      const uint16_t cost = static_cast<uint16_t>(here_cost + step);
      // One test instead of three: enterable, affordable and cheaper than found so far (an equal
      // cost would only expand the same costs again, so it is passed over).
      const bool better = (step != ROUTE_STEP_BLOCKED) & (cost <= move_points) & (cost < n.cost);
      if (!better) continue;
      n.cost = cost;
      // A zone-of-control cell keeps mark 2 and is never queued: no move continues from it.
      if (n.mark == ROUTE_MARK_NONE) {
        queue[tail] = places[n_index];
        if (++tail == ROUTE_QUEUE_SIZE) tail = 0;
        n.mark = ROUTE_MARK_REACH;
      }
    }
    here.mark = ROUTE_MARK_NONE;
    if (++head == ROUTE_QUEUE_SIZE) head = 0;
  }
}

void MarkAttackableEnemies() { MarkAttackableEnemiesOf(CollectUsedRows()); }
void MarkBoardableCarriers() { MarkBoardableCarriersOf(CollectUsedRows()); }

namespace {

void MarkAttackableEnemiesOf(const UsedRows& rows) {
  RouteRequest& r = Current();
  Troop mover;
  if (!mover.Attach(static_cast<uint16_t>(r.troop)) || !MoverDeployed(mover)) return;
  const Alliances alliances;
  Troop e;
  for (int k = 0; k < rows.count; ++k) {
    e.Attach(rows.index[k]);
    if (!OnMap(e)) continue;
    if (alliances.Allied(e.GetCountry(), r.country)) continue;
    if (!VisibleTo(e, r.country)) continue;
    const int ex = e.GetPosition() & 0xFF;
    const int ey = e.GetPosition() >> 8;
    if (ex == 255 || ey == 255 || !IsGridCell(ex, ey)) continue;
    const int d = HexDistance(ex, ey, r.start_x, r.start_y);
    const bool can = CanTroopAttack(mover, r.start_x, r.start_y, e, ex, ey, d) != 0;
    RouteCellAt(r.grid, ex, ey)->mark = can ? ROUTE_MARK_ENEMY : ROUTE_MARK_NONE;
  }
}

void MarkBoardableCarriersOf(const UsedRows& rows) {
  RouteRequest& r = Current();
  const uint16_t mover_id = static_cast<uint16_t>(r.troop);
  Troop mover;
  if (!mover.Attach(mover_id) || mover.GetWeaponId() == WEAPON_NONE) return;
  const int country = mover.GetCountry();
  Troop c;
  for (int k = 0; k < rows.count; ++k) {
    const uint16_t i = rows.index[k];
    c.Attach(i);
    // Only a troop of the mover's own country can take it aboard.
    if (c.GetCountry() != country) continue;
    const int cx = c.GetPosition() & 0xFF;
    const int cy = c.GetPosition() >> 8;
    if (cx == 255 || cy == 255 || !IsGridCell(cx, cy)) continue;
    if (!CanLoadUnit(mover_id, i)) continue;
    RouteCell& cell = *RouteCellAt(r.grid, cx, cy);
    if (cell.mark == ROUTE_MARK_REACH || cell.mark == ROUTE_MARK_ZOC) cell.mark = ROUTE_MARK_CARRIER;
  }
}

}  // namespace

void PickCheapestNeighbour(int x, int y, int* dx, int* dy) {
  RouteCell* grid = Current().grid;
  if (!grid) return;
  int best = -1;
  int best_x = 0;
  int best_y = 0;
  for (int d = 0; d < 6; ++d) {
    int nx = 0;
    int ny = 0;
    HexNeighbour(x, y, d, &nx, &ny);
    if (nx < 0) continue;
    const RouteCell& n = *RouteCellAt(grid, nx, ny);
    if (n.cost == ROUTE_COST_UNREACHED) continue;
    if ((n.mark == ROUTE_MARK_ZOC || n.mark == ROUTE_MARK_ENEMY) && n.cost != 0) continue;
    if (best < 0 || n.cost <= best) {
      best = n.cost;
      best_x = nx;
      best_y = ny;
    }
  }
  if (best < 0) return;
  *dx = best_x - x;
  *dy = best_y - y;
}

int TraceRoute(RouteStep* steps, int x, int y) {
  RouteCell* grid = Current().grid;
  int count = 0;
  int dx = 0;
  int dy = 0;
  const int size = GetMapSize();
  while (grid && x >= 0 && x < size && y >= 0 && y < size && RouteCellAt(grid, x, y)->cost != 0) {
    PickCheapestNeighbour(x, y, &dx, &dy);
    if (dx == 0 && dy == 0) {
      steps[0] = {0, 0};
      return 0;
    }
    x += dx;
    y += dy;
    steps[count++] = {-dx, -dy};
    if (count >= MAX_ROUTE_STEPS) break;
  }
  steps[count] = {0, 0};
  for (int i = 0, j = count - 1; i < j; ++i, --j) {
    const RouteStep s = steps[i];
    steps[i] = steps[j];
    steps[j] = s;
  }
  return count;
}
