#include "rules/movement.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "core/debug_flags.h"
#include "core/field.h"
#include "core/state_resets.h"
#include "model/country.h"
#include "model/map_hex.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "rules/attack_reach.h"
#include "rules/hex_distance.h"
#include "rules/hex_info.h"
#include "rules/hex_neighbour.h"
#include "rules/kept_ranges.h"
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

// The flood's ring of waiting cells: more places than the grid has cells.
constexpr int kFloodRing = 4096;
static_assert(kFloodRing >= kRouteGridCells && (kFloodRing & (kFloodRing - 1)) == 0);

// The neighbours of the cells as index steps, for the flood: the hex layout repeats a few
// patterns of six steps across the grid, so each cell keeps the number of its pattern (a byte)
// in place of six neighbour indexes, and the flood's data stays small. Cells with a neighbour
// off the grid read the neighbour table. Both are made from the neighbour table itself.
constexpr int kPatternShift = 12;  // a cell index takes 12 bits, its pattern the 4 above
constexpr int kIndexMask = (1 << kPatternShift) - 1;
static_assert(kRouteGridCells <= kIndexMask + 1);

struct FloodNeighbours {
  static constexpr uint8_t kAtEdge = 15;
  static constexpr int kMaxPatterns = 15;
  uint8_t pattern[kRouteGridCells];
  int16_t steps[kMaxPatterns][6];
};

const FloodNeighbours& FloodNeighbourSteps() {
  static const FloodNeighbours table = [] {
    FloodNeighbours t{};
    const int16_t* neighbours = HexNeighbourTable();
    int patterns = 0;
    for (int cell = 0; cell < kRouteGridCells; ++cell) {
      int16_t steps[6];
      bool inside = true;
      for (int d = 0; d < 6; ++d) {
        const int n = neighbours[cell * 6 + d];
        inside = inside && n >= 0;
        steps[d] = static_cast<int16_t>(n - cell);
      }
      t.pattern[cell] = FloodNeighbours::kAtEdge;
      if (!inside) continue;
      int p = 0;
      while (p < patterns && std::memcmp(t.steps[p], steps, sizeof steps) != 0) ++p;
      if (p == patterns) {
        if (patterns == FloodNeighbours::kMaxPatterns) continue;
        std::memcpy(t.steps[patterns++], steps, sizeof steps);
      }
      t.pattern[cell] = static_cast<uint8_t>(p);
    }
    return t;
  }();
  return table;
}

// What the computation reads of every used troop row, in table order, gathered once per
// computation straight from the troop table: the row, its place, country and status; and the
// deployed troops of each corps, which the troops' attack reach depends on.
struct RowFacts {
  uint16_t index;
  uint8_t x, y;  // 255 off the map
  uint8_t country;
  uint8_t status;
};

struct UsedRows {
  RowFacts rows[kTroopCount];
  int count = 0;
  CorpsSizes sizes;
};

UsedRows& CollectUsedRows() {
  static UsedRows used;
  used.count = 0;
  used.sizes = CorpsSizes{};
  const uint8_t* table = GetTroopBlock();
  if (table == nullptr) return used;
  for (int i = 0; i < kTroopCount; ++i) {
    const uint8_t* row = table + TroopRecord::kSize * static_cast<size_t>(i);
    if (model::GetU16(row, TroopRecord::kWeaponId) == WEAPON_NONE) continue;
    const uint16_t pos = model::GetU16(row, TroopRecord::kPosition);
    const uint8_t status = row[TroopRecord::kStatus];
    used.rows[used.count++] = RowFacts{static_cast<uint16_t>(i), static_cast<uint8_t>(pos & 0xFF),
                                       static_cast<uint8_t>(pos >> 8), row[TroopRecord::kCountry], status};
    if (!(status & TROOP_UNDEPLOYED)) ++used.sizes.deployed[row[TroopRecord::kCorps]];
  }
  return used;
}

// IsTroopVisibleTo for a gathered row: on the map, seen by the country, not hidden by stealth or
// under the sea.
const uint8_t* HexCellsHeld() { return GetMapHexDisplayBlock() != nullptr ? GetMapHexBlock() : nullptr; }

// `cells` is the map's hex block, null while the map's blocks are not held.
bool VisibleTo(const RowFacts& t, int country, const uint8_t* cells) {
  if (t.x >= kMapGridSize || t.y >= kMapGridSize) return false;
  if (t.status & TROOP_UNDEPLOYED) return false;
  if (country < 1 || country > 5) return false;
  if (cells == nullptr) return false;
  const int bits = cells[MapHexRecord::kSize * static_cast<size_t>(t.y * kMapGridSize + t.x) + MapHexRecord::kSightBits];
  if (bits & (SIGHT_STEALTH | SIGHT_SUBMERGED)) return false;
  return (bits & (1 << (country - 1))) != 0;
}

// The category of a weapon as a troop of it is judged as a target; -1 for an id outside the
// tables. Looked up once per weapon and computation.
class WeaponCategories {
 public:
  WeaponCategories() { std::memset(category_, kUnknown, sizeof category_); }
  int Of(uint16_t weapon) {
    if (weapon >= kWeaponIdCount) return -1;
    if (category_[weapon] == kUnknown) {
      Weapon w;
      category_[weapon] = static_cast<int8_t>(w.Attach(weapon) ? w.GetCategory() : -1);
    }
    return category_[weapon];
  }

 private:
  static constexpr int8_t kUnknown = -2;
  int8_t category_[kWeaponIdCount];
};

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

// The step cost of the weapon on every cell: the playable map read straight from the map cells
// (a building's hex asks the hex handle for its class), every other cell blocked; nothing
// reached, no marks.
void FillStepCosts(RouteCell* grid, uint16_t weapon_id) {
  // The step cost of the weapon for each terrain class (0, no entry: blocked; only classes 1 to
  // 25 have entries).
  Weapon weapon;
  const bool has_weapon = weapon.Attach(weapon_id);
  uint8_t step_of_class[256];
  std::memset(step_of_class, ROUTE_STEP_BLOCKED, sizeof step_of_class);
  for (int c = 1; c <= WeaponRecord::kTerrainClassCount && has_weapon; ++c) {
    const int cost = weapon.GetMoveCost(c);
    if (cost != 0) step_of_class[c] = static_cast<uint8_t>(cost);
  }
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
}

// The start hex costs nothing and is never entered again.
void SetStartCell(const RouteRequest& r) {
  if (!StartOnGrid(r)) return;
  RouteCell& start = *RouteCellAt(r.grid, r.start_x, r.start_y);
  start.step_cost = ROUTE_STEP_BLOCKED;
  start.cost = 0;
}

// What the zones of control depend on of the mover: whether it counts (a used row on the map,
// carried or not), whether it ignores zones of control, its country and its category as a
// target.
struct MoverFacts {
  bool counts = false;
  bool ignores_zoc = false;
  int country = 0;
  int category = -1;
};

MoverFacts FactsOfMover(uint16_t troop) {
  MoverFacts f;
  Troop mover;
  if (!mover.Attach(troop) || mover.GetWeaponId() == WEAPON_NONE || (mover.GetStatus() & TROOP_UNDEPLOYED)) return f;
  f.counts = true;
  f.ignores_zoc = mover.IgnoresZoc() != 0;
  f.country = mover.GetCountry();
  // An enemy controls the hexes round it when it could attack the mover there (CanTroopAttack at
  // distance 1): the mover's category is the target's.
  f.category = mover.Weapon::Attach(mover.GetWeaponId()) ? mover.Weapon::GetCategory() : -1;
  return f;
}

// The enemies of the country's view block their hexes and, unless the mover ignores them,
// control the hexes round them.
void MarkControlZonesFor(RouteCell* grid, const UsedRows& rows, const MoverFacts& mover, int country) {
  if (!mover.counts) return;
  const Alliances alliances;
  const int16_t* neighbours = HexNeighbourTable();
  const uint8_t* cells = HexCellsHeld();
  AttackReaches reaches(rows.sizes);
  for (int k = 0; k < rows.count; ++k) {
    const RowFacts& e = rows.rows[k];
    if (e.status & (TROOP_UNDEPLOYED | TROOP_ABOARD)) continue;  // on the map, not carried
    if (alliances.Allied(country, e.country)) continue;
    if (!VisibleTo(e, country, cells)) continue;  // a hidden troop neither blocks nor controls
    if (!IsGridCell(e.x, e.y)) continue;
    const int cell = e.y * kRouteGridSide + e.x;
    grid[cell].step_cost = ROUTE_STEP_BLOCKED;
    if (mover.ignores_zoc || e.country == mover.country || mover.category < 0) continue;
    if (!reaches.Of(e.index).Reaches(mover.category, 1)) continue;
    for (int d = 0; d < 6; ++d) {
      const int n = neighbours[cell * 6 + d];
      if (n >= 0) grid[n].mark = ROUTE_MARK_ZOC;
    }
  }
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

void RunPlainRange() {
  const UsedRows& rows = CollectUsedRows();
  SetStepCosts();
  MarkControlZonesOf(rows);
  FloodMoveCosts();
  NormaliseMarks();
  MarkAttackableEnemiesOf(rows);
  MarkBoardableCarriersOf(rows);
}

// ---- Ranges on a prepared map, while the computer thinks ----
// Inside a thinking step the map stays as it is (rules/kept_ranges.h), and every range of the
// step, and of the steps after it on the same map, starts from the same things: the troop rows;
// a weapon's step costs with the blocking enemies and the zones of control of a country's view,
// for a mover of a country and category; the enemies a country sees; the carriers. They are made
// once per state of the map; a range then copies its base grid, floods it and marks its targets
// and carriers from short lists.

struct BaseKey {
  uint16_t weapon;
  bool counts;
  bool ignores_zoc;
  int mover_country;
  int category;
  int country;
  bool operator==(const BaseKey&) const = default;
};

struct BaseGrid {
  BaseKey key;
  RouteCell cells[kRouteGridCells];
};

// An enemy a country sees on the map, as the target marks read it.
struct SeenTarget {
  uint16_t index;
  uint8_t x, y;
  uint8_t country;
  int8_t category;
};

struct SeenTargets {
  bool made = false;
  std::vector<SeenTarget> targets;
};

// A carrier: a troop whose weapon can take others aboard.
struct Carrier {
  uint16_t index;
  uint8_t x, y;
  uint8_t country;
};

struct PreparedMap {
  uint32_t map_state = 0;
  UsedRows rows;
  std::vector<std::unique_ptr<BaseGrid>> bases;
  SeenTargets seen[8];
  bool carriers_made = false;
  std::vector<Carrier> carriers;
};

constexpr size_t kMostBases = 64;

PreparedMap& Prepared() {
  static PreparedMap map;
  if (map.map_state != MapStateGeneration()) {
    map.map_state = MapStateGeneration();
    map.rows = CollectUsedRows();
    map.bases.clear();
    for (SeenTargets& s : map.seen) s = SeenTargets{};
    map.carriers_made = false;
    map.carriers.clear();
  }
  return map;
}

const RouteCell* BaseFor(PreparedMap& map, const BaseKey& key, const MoverFacts& mover) {
  for (const auto& b : map.bases) {
    if (b->key == key) return b->cells;
  }
  if (map.bases.size() >= kMostBases) map.bases.clear();
  auto base = std::make_unique<BaseGrid>();
  base->key = key;
  FillStepCosts(base->cells, key.weapon);
  MarkControlZonesFor(base->cells, map.rows, mover, key.country);
  map.bases.push_back(std::move(base));
  return map.bases.back()->cells;
}

const std::vector<SeenTarget>& SeenBy(PreparedMap& map, int country) {
  SeenTargets& s = map.seen[country & 7];
  if (s.made) return s.targets;
  s.made = true;
  const Alliances alliances;
  WeaponCategories categories;
  const uint8_t* table = GetTroopBlock();
  const uint8_t* cells = HexCellsHeld();
  for (int k = 0; k < map.rows.count; ++k) {
    const RowFacts& e = map.rows.rows[k];
    if (e.status & (TROOP_UNDEPLOYED | TROOP_ABOARD)) continue;
    if (alliances.Allied(e.country, country)) continue;
    if (!VisibleTo(e, country, cells)) continue;
    if (!IsGridCell(e.x, e.y)) continue;
    const uint16_t weapon = model::GetU16(table + TroopRecord::kSize * static_cast<size_t>(e.index), TroopRecord::kWeaponId);
    s.targets.push_back(SeenTarget{e.index, e.x, e.y, e.country, static_cast<int8_t>(categories.Of(weapon))});
  }
  return s.targets;
}

const std::vector<Carrier>& CarriersOf(PreparedMap& map) {
  if (map.carriers_made) return map.carriers;
  map.carriers_made = true;
  Troop t;
  for (int k = 0; k < map.rows.count; ++k) {
    const RowFacts& c = map.rows.rows[k];
    if (!IsGridCell(c.x, c.y)) continue;
    // CanLoadUnit takes no one aboard a troop whose weapon is not a transport.
    if (!t.Attach(c.index) || !t.Weapon::Attach(t.GetWeaponId()) || !t.Weapon::IsTransport()) continue;
    map.carriers.push_back(Carrier{c.index, c.x, c.y, c.country});
  }
  return map.carriers;
}

void RunPreparedRange() {
  RouteRequest& r = Current();
  PreparedMap& map = Prepared();
  const uint16_t mover_id = static_cast<uint16_t>(r.troop);
  const MoverFacts mover = FactsOfMover(mover_id);
  const BaseKey key{GetTroopWeaponId(mover_id), mover.counts,      mover.ignores_zoc,
                    mover.country,              mover.category,    r.country};
  std::memcpy(r.grid, BaseFor(map, key, mover), sizeof(RouteCell) * kRouteGridCells);
  SetStartCell(r);
  FloodMoveCosts();
  NormaliseMarks();
  // The targets, as MarkAttackableEnemiesOf marks them.
  if (mover.counts) {
    const AttackReach& reach = TroopAttackReach(mover_id, map.rows.sizes);
    for (const SeenTarget& e : SeenBy(map, r.country)) {
      bool can = false;
      if (e.country != mover.country && e.category >= 0 && e.category < kReachCategories) {
        const int near = HexDistanceAtLeast(e.x, e.y, r.start_x, r.start_y);
        can = near <= reach.by_category[e.category] &&
              reach.Reaches(e.category, HexDistance(e.x, e.y, r.start_x, r.start_y));
      }
      RouteCellAt(r.grid, e.x, e.y)->mark = can ? ROUTE_MARK_ENEMY : ROUTE_MARK_NONE;
    }
  }
  // The carriers, as MarkBoardableCarriersOf marks them.
  Troop t;
  if (!t.Attach(mover_id) || t.GetWeaponId() == WEAPON_NONE) return;
  const int country = t.GetCountry();
  for (const Carrier& c : CarriersOf(map)) {
    if (c.country != country) continue;
    RouteCell& cell = *RouteCellAt(r.grid, c.x, c.y);
    if (cell.mark != ROUTE_MARK_REACH && cell.mark != ROUTE_MARK_ZOC) continue;
    if (CanLoadUnit(mover_id, c.index)) cell.mark = ROUTE_MARK_CARRIER;
  }
}

void RunFullRange() {
  if (!KeepingRanges()) {
    RunPlainRange();
    return;
  }
  RunPreparedRange();
  if (!KeptResultsChecked()) return;
  // Checked: the plain computation must give the same grid.
  static RouteCell prepared[kRouteGridCells];
  std::memcpy(prepared, Current().grid, sizeof prepared);
  RunPlainRange();
  if (std::memcmp(prepared, Current().grid, sizeof prepared) != 0) {
    char what[128];
    std::snprintf(what, sizeof what, "the prepared range of troop %u at %d,%d", static_cast<unsigned>(Current().troop),
                  Current().start_x, Current().start_y);
    NoteKeptResultMismatch(what);
  }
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
  ResetAttackReach();
  ForgetKeptRanges();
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
  const int16_t country = static_cast<int16_t>(CountryOfTroop(troop));
  FillRequest(troop, x, y, move_points, country, 0);
  // While the computer thinks, a range it asked for before on the same map is copied.
  if (CopyKeptRange(troop, x, y, move_points, country)) return;
  RunFullRange();
  KeepRange(troop, x, y, move_points, country);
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
  FillStepCosts(r.grid, GetTroopWeaponId(static_cast<uint16_t>(r.troop)));
  SetStartCell(r);
}

namespace {

void MarkControlZonesOf(const UsedRows& rows) {
  RouteRequest& r = Current();
  MarkControlZonesFor(r.grid, rows, FactsOfMover(static_cast<uint16_t>(r.troop)), r.country);
}

}  // namespace

void FloodMoveCosts() {
  RouteRequest& r = Current();
  if (!StartOnGrid(r) || !r.queue) return;
  // The request is read once: the stores into the grid and the queue could otherwise be taken
  // for stores into it.
  RouteCell* const grid = r.grid;
  const int move_points = r.move_points;
  const FloodNeighbours& around = FloodNeighbourSteps();
  // The waiting cells in a ring of a power of two, each with its neighbour pattern beside its
  // index: a cell waits at most once at a time (it carries mark 1 while it does), so the ring
  // never wraps onto cells still waiting. The costs found are the cheapest whatever the order
  // the cells are taken in.
  static uint16_t queue[kFloodRing];
  auto entry = [&](int index) { return static_cast<uint16_t>(index | around.pattern[index] << kPatternShift); };
  int head = 0;
  int tail = 1;
  queue[0] = entry(r.start_y * kRouteGridSide + r.start_x);
  auto visit = [&](int here_cost, int n_index) {
    RouteCell& n = grid[n_index];
    const int step = n.step_cost;
    const uint16_t cost = static_cast<uint16_t>(here_cost + step);
    // One test instead of three: enterable, affordable and cheaper than found so far (an equal
    // cost would only expand the same costs again, so it is passed over).
    const bool better = (step != ROUTE_STEP_BLOCKED) & (cost <= move_points) & (cost < n.cost);
    if (!better) return;
    n.cost = cost;
    // A zone-of-control cell keeps mark 2 and is never queued: no move continues from it.
    if (n.mark == ROUTE_MARK_NONE) {
      queue[tail] = entry(n_index);
      tail = (tail + 1) & (kFloodRing - 1);
      n.mark = ROUTE_MARK_REACH;
    }
  };
  while (head != tail) {
    const int waiting = queue[head];
    const int here_index = waiting & kIndexMask;
    const int pattern = waiting >> kPatternShift;
    RouteCell& here = grid[here_index];
    const int here_cost = here.cost;
    if (pattern != FloodNeighbours::kAtEdge) {
      const int16_t* const step = around.steps[pattern];
#pragma GCC unroll 6
      for (int d = 0; d < 6; ++d) visit(here_cost, here_index + step[d]);
    } else {
      const int16_t* const next = HexNeighbourTable() + here_index * 6;
      for (int d = 0; d < 6; ++d) {
        if (next[d] >= 0) visit(here_cost, next[d]);
      }
    }
    here.mark = ROUTE_MARK_NONE;
    head = (head + 1) & (kFloodRing - 1);
  }
}

void MarkAttackableEnemies() { MarkAttackableEnemiesOf(CollectUsedRows()); }

namespace {

void MarkAttackableEnemiesOf(const UsedRows& rows) {
  RouteRequest& r = Current();
  Troop mover;
  if (!mover.Attach(static_cast<uint16_t>(r.troop)) || !MoverDeployed(mover)) return;
  const int mover_country = mover.GetCountry();
  // The mover's reach is read once for all the enemies (CanTroopAttack from the start hex).
  const AttackReach& reach = TroopAttackReach(static_cast<uint16_t>(r.troop), rows.sizes);
  const Alliances alliances;
  WeaponCategories categories;
  const uint8_t* table = GetTroopBlock();
  const uint8_t* cells = HexCellsHeld();
  for (int k = 0; k < rows.count; ++k) {
    const RowFacts& e = rows.rows[k];
    if (e.status & (TROOP_UNDEPLOYED | TROOP_ABOARD)) continue;
    if (alliances.Allied(e.country, r.country)) continue;
    if (!VisibleTo(e, r.country, cells)) continue;
    if (!IsGridCell(e.x, e.y)) continue;
    bool can = false;
    if (e.country != mover_country) {
      const uint16_t weapon = model::GetU16(table + TroopRecord::kSize * static_cast<size_t>(e.index), TroopRecord::kWeaponId);
      const int category = categories.Of(weapon);
      // An enemy whose cheap distance bound is beyond the reach is out of it without measuring.
      if (category >= 0 && category < kReachCategories) {
        const int longest = reach.by_category[category];
        const int near = HexDistanceAtLeast(e.x, e.y, r.start_x, r.start_y);
        can = near <= longest && reach.Reaches(category, HexDistance(e.x, e.y, r.start_x, r.start_y));
      }
    }
    RouteCellAt(r.grid, e.x, e.y)->mark = can ? ROUTE_MARK_ENEMY : ROUTE_MARK_NONE;
  }
}

void MarkBoardableCarriersOf(const UsedRows& rows) {
  RouteRequest& r = Current();
  const uint16_t mover_id = static_cast<uint16_t>(r.troop);
  Troop mover;
  if (!mover.Attach(mover_id) || mover.GetWeaponId() == WEAPON_NONE) return;
  const int country = mover.GetCountry();
  for (int k = 0; k < rows.count; ++k) {
    const RowFacts& c = rows.rows[k];
    // Only a troop of the mover's own country can take it aboard, on a hex the mover reaches.
    if (c.country != country) continue;
    if (!IsGridCell(c.x, c.y)) continue;
    RouteCell& cell = *RouteCellAt(r.grid, c.x, c.y);
    if (cell.mark != ROUTE_MARK_REACH && cell.mark != ROUTE_MARK_ZOC) continue;
    if (CanLoadUnit(mover_id, c.index)) cell.mark = ROUTE_MARK_CARRIER;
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

namespace {
const StateReset kRulesMovementReset(ResetStage::kAreas, "rules/movement", ResetRouteRequest);
}  // namespace
