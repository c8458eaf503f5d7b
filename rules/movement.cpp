#include "rules/movement.h"

#include <algorithm>
#include <cstddef>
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
// computation straight from the troop table: the row, its weapon, place, country and status; and
// the deployed troops of each corps, which the troops' attack reach depends on.
struct RowFacts {
  uint16_t index;
  uint16_t weapon;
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
  // No reset (scratch): counted anew by every call.
  static UsedRows used;
  used.count = 0;
  used.sizes = CorpsSizes{};
  const uint8_t* table = GetTroopBlock();
  if (table == nullptr) return used;
  for (int i = 0; i < kTroopCount; ++i) {
    const uint8_t* row = table + TroopRecord::kSize * static_cast<size_t>(i);
    const uint16_t weapon = model::GetU16(row, TroopRecord::kWeaponId);
    if (weapon == WEAPON_NONE) continue;
    const uint16_t pos = model::GetU16(row, TroopRecord::kPosition);
    const uint8_t status = row[TroopRecord::kStatus];
    used.rows[used.count++] =
        RowFacts{static_cast<uint16_t>(i),         weapon,
                 static_cast<uint8_t>(pos & 0xFF), static_cast<uint8_t>(pos >> 8),
                 row[TroopRecord::kCountry],       status};
    if (!(status & TROOP_UNDEPLOYED)) ++used.sizes.deployed[row[TroopRecord::kCorps]];
  }
  return used;
}

// IsTroopVisibleTo for gathered rows, as one country sees them: on the map, in a hex the country
// sees, not hidden by stealth or under the sea. Nothing is seen by a country outside 1 to 5 or
// while the map's blocks are not held.
class CountryView {
 public:
  explicit CountryView(int country) {
    if (country < 1 || country > 5 || GetMapHexDisplayBlock() == nullptr) return;
    cells_ = GetMapHexBlock();
    if (cells_ != nullptr) bit_ = 1 << (country - 1);
  }
  bool Sees(const RowFacts& t) const {
    if (bit_ == 0 || t.x >= kMapGridSize || t.y >= kMapGridSize || (t.status & TROOP_UNDEPLOYED))
      return false;
    const int bits = cells_[MapHexRecord::kSize * static_cast<size_t>(t.y * kMapGridSize + t.x) +
                            MapHexRecord::kSightBits];
    return (bits & (SIGHT_STEALTH | SIGHT_SUBMERGED | bit_)) == bit_;
  }

 private:
  const uint8_t* cells_ = nullptr;
  int bit_ = 0;
};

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

// An enemy a country sees on the map, as the target marks read it.
struct SeenTarget {
  uint16_t index;
  uint8_t x, y;
  uint8_t country;
  int8_t category;
};

// Whether an enemy row counts for a range at all: on the map and not carried.
bool OnMapNotCarried(const RowFacts& e) { return !(e.status & (TROOP_UNDEPLOYED | TROOP_ABOARD)); }

void MarkAttackableEnemiesOf(const UsedRows& rows);
void MarkBoardableCarriers(const UsedRows& rows);

bool StartOnGrid(const RouteRequest& r) { return IsGridCell(r.start_x, r.start_y); }

// The flood's own cells, laid out as the route grid's: the step cost of each cell, the cheapest
// cost found so far and whether the cell may wait in the queue. A cell that cannot be entered
// (and the start) holds the cost 0, which no step improves on, so the flood asks each neighbour
// one question: is the cost through here below the one it holds? Costs and steps live in arrays
// of their own, each read and written whole, never a part of a wider cell.
struct FloodCells {
  uint16_t cost[kRouteGridCells];
  uint8_t step[kRouteGridCells];
  uint8_t hold[kRouteGridCells];  // kHeld: never queued (a zone of control); kWaiting: in the queue
};
constexpr uint8_t kHeld = 1;
constexpr uint8_t kWaiting = 2;
constexpr uint16_t kNotEntered = 0;

// The step cost of the weapon on every cell: the playable map read straight from the map cells
// (a building's hex asks the hex handle for its class), every other cell blocked; nothing
// reached, nothing held.
void FillStepCosts(FloodCells& f, uint16_t weapon_id) {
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
  std::memset(f.step, ROUTE_STEP_BLOCKED, sizeof f.step);
  std::memset(f.hold, 0, sizeof f.hold);
  // The terrain and the building kind are read together, as one word.
  static_assert(MapHexRecord::kBuildingKind == MapHexRecord::kTerrain + 1);
  for (int y = 0; y < size; ++y) {
    const uint8_t* cell = cells + MapHexRecord::kSize * static_cast<size_t>(y * kMapGridSize) +
                          MapHexRecord::kTerrain;
    uint8_t* const step = f.step + y * kRouteGridSide;
    for (int x = 0; x < size; ++x, cell += MapHexRecord::kSize) {
      const uint16_t terrain_and_building = model::GetU16(cell, 0);
      int terrain_class = terrain_and_building & 0xFF;
      if ((terrain_and_building >> 8) != kNoBuildingKind) {
        hex.Attach(y * kMapGridSize + x);
        terrain_class = hex.GetTerrainClass() & 0xFF;
      }
      step[x] = step_of_class[terrain_class];
    }
  }
  for (int i = 0; i < kRouteGridCells; ++i) {
    f.cost[i] = f.step[i] == ROUTE_STEP_BLOCKED ? kNotEntered : ROUTE_COST_UNREACHED;
  }
}

// The start hex costs nothing and is never entered again.
void SetStartCell(const RouteRequest& r) {
  if (!StartOnGrid(r)) return;
  RouteCell& start = *RouteCellAt(r.grid, r.start_x, r.start_y);
  start.step_cost = ROUTE_STEP_BLOCKED;
  start.cost = 0;
}

void SetStartCell(const RouteRequest& r, FloodCells& f) {
  if (!StartOnGrid(r)) return;
  const int start = r.start_y * kRouteGridSide + r.start_x;
  f.step[start] = ROUTE_STEP_BLOCKED;
  f.cost[start] = kNotEntered;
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
  if (!mover.Attach(troop) || mover.GetWeaponId() == WEAPON_NONE ||
      (mover.GetStatus() & TROOP_UNDEPLOYED))
    return f;
  f.counts = true;
  f.ignores_zoc = mover.IgnoresZoc() != 0;
  f.country = mover.GetCountry();
  // An enemy controls the hexes round it when it could attack the mover there (CanTroopAttack at
  // distance 1): the mover's category is the target's.
  f.category = mover.Weapon::Attach(mover.GetWeaponId()) ? mover.Weapon::GetCategory() : -1;
  return f;
}

// The enemies of the country's view block their hexes (which then cannot be entered) and, unless
// the mover ignores them, control the hexes round them (which are held: entered, never left).
// With `targets`, the same pass lists the enemies the mover's targets are marked from (those
// whose country does not hold the country as an ally; the alliance masks need not agree both
// ways).
void MarkControlZones(FloodCells& f, const UsedRows& rows, const MoverFacts& mover, int country,
                      std::vector<SeenTarget>* targets = nullptr) {
  if (!mover.counts) return;
  const Alliances alliances;
  const int16_t* neighbours = HexNeighbourTable();
  const CountryView view(country);
  AttackReaches reaches(rows.sizes);
  WeaponCategories categories;
  for (int k = 0; k < rows.count; ++k) {
    const RowFacts& e = rows.rows[k];
    if (!OnMapNotCarried(e)) continue;
    const bool controls = !alliances.Allied(country, e.country);
    const bool target = targets != nullptr && !alliances.Allied(e.country, country);
    if (!controls && !target) continue;
    if (!view.Sees(e)) continue;  // a hidden troop neither blocks nor controls
    if (!IsGridCell(e.x, e.y)) continue;
    if (target)
      targets->push_back(
          SeenTarget{e.index, e.x, e.y, e.country, static_cast<int8_t>(categories.Of(e.weapon))});
    if (!controls) continue;
    const int cell = e.y * kRouteGridSide + e.x;
    f.step[cell] = ROUTE_STEP_BLOCKED;
    f.cost[cell] = kNotEntered;
    if (mover.ignores_zoc || e.country == mover.country || mover.category < 0) continue;
    if (!reaches.Of(e.index).Reaches(mover.category, 1)) continue;
    for (int d = 0; d < 6; ++d) {
      const int n = neighbours[cell * 6 + d];
      if (n >= 0) f.hold[n] = kHeld;
    }
  }
}

// The enemies of the list the mover can attack from the start get mark 3, the others mark 0
// (CanTroopAttack from the start hex, the mover's reach read once for all of them).
void MarkTargets(const RouteRequest& r, const MoverFacts& mover, const AttackReach& reach,
                 const std::vector<SeenTarget>& targets) {
  for (const SeenTarget& e : targets) {
    bool can = false;
    if (e.country != mover.country && e.category >= 0 && e.category < kReachCategories) {
      // An enemy whose cheap distance bound is beyond the reach is out of it without measuring.
      const int near = HexDistanceAtLeast(e.x, e.y, r.start_x, r.start_y);
      can = near <= reach.by_category[e.category] &&
            reach.Reaches(e.category, HexDistance(e.x, e.y, r.start_x, r.start_y));
    }
    RouteCellAt(r.grid, e.x, e.y)->mark = can ? ROUTE_MARK_ENEMY : ROUTE_MARK_NONE;
  }
}

// The enemies the country sees on the map whose country does not hold it as an ally.
void GatherTargets(const UsedRows& rows, int country, std::vector<SeenTarget>* out) {
  const Alliances alliances;
  WeaponCategories categories;
  const CountryView view(country);
  for (int k = 0; k < rows.count; ++k) {
    const RowFacts& e = rows.rows[k];
    if (!OnMapNotCarried(e) || alliances.Allied(e.country, country) || !view.Sees(e)) continue;
    if (!IsGridCell(e.x, e.y)) continue;
    out->push_back(
        SeenTarget{e.index, e.x, e.y, e.country, static_cast<int8_t>(categories.Of(e.weapon))});
  }
}

void FillRequest(uint16_t troop, int x, int y, int16_t points, int16_t country,
                 int16_t marks_only) {
  RouteRequest& r = Current();
  r.troop = troop;
  r.move_points = points;
  r.country = country;
  r.start_x = static_cast<int16_t>(x);
  r.start_y = static_cast<int16_t>(y);
  r.marks_only = marks_only;
  r.ignore_zoc = 0;
}

// The flood from the start cell, whose cost is `start_cost` (label-correcting, breadth first):
// every cell a cheaper cost reaches takes it and, unless held or waiting already, waits to pass
// it on. The waiting cells are kept in a ring of a power of two, each cell at most once at a
// time, so the ring never wraps onto cells still waiting; the costs found are the cheapest
// whatever the order the cells are taken in. The start's hold is cleared. An equal cost is
// passed over: it would only pass on the same costs again. Each waiting cell carries the number
// of its neighbour pattern beside its index, so that the steps to its neighbours are found as
// soon as it is taken.
constexpr int kPatternShift = 12;  // a cell index takes 12 bits, its pattern the 4 above
constexpr int kIndexMask = (1 << kPatternShift) - 1;
static_assert(kRouteGridCells <= kIndexMask + 1 && FloodNeighbours::kAtEdge < 16);

void Flood(FloodCells& f, int start, int start_cost, int move_points) {
  const FloodNeighbours& around = FloodNeighbourSteps();
  const int16_t* const edge_neighbours = HexNeighbourTable();
  // No reset (scratch): the flood's ring, written before it is read.
  static uint16_t queue[kFloodRing];
  int head = 0;
  int tail = 0;
  // Cells are indexed with machine-word integers, which address the arrays as they are.
  auto visit = [&](int here_cost, ptrdiff_t n) {
    const uint16_t cost = static_cast<uint16_t>(here_cost + f.step[n]);
    // A cell that cannot be entered holds 0: nothing is cheaper.
    if (cost >= f.cost[n] || cost > move_points) return;
    f.cost[n] = cost;
    if (f.hold[n] == 0) {
      f.hold[n] = kWaiting;
      queue[tail] = static_cast<uint16_t>(n | around.pattern[n] << kPatternShift);
      tail = (tail + 1) & (kFloodRing - 1);
    }
  };
  auto expand = [&](ptrdiff_t here, int pattern, int here_cost) {
    if (pattern != FloodNeighbours::kAtEdge) {
      const int16_t* const step = around.steps[pattern];
#pragma GCC unroll 6
      for (int d = 0; d < 6; ++d) visit(here_cost, here + step[d]);
    } else {
      const int16_t* const next = edge_neighbours + here * 6;
      for (int d = 0; d < 6; ++d) {
        if (next[d] >= 0) visit(here_cost, next[d]);
      }
    }
  };
  f.hold[start] = 0;
  expand(start, around.pattern[start], start_cost);
  while (head != tail) {
    const unsigned waiting = queue[head];
    head = (head + 1) & (kFloodRing - 1);
    const ptrdiff_t here = waiting & kIndexMask;
    f.hold[here] = 0;
    expand(here, waiting >> kPatternShift, f.cost[here]);
  }
}

// The range as the grid keeps it, from the flooded cells: the reached cells with their costs,
// those in a zone of control marked so, the start with the mark given; no step costs. Each cell
// is made as one word without branches, so that the compiler treats several at a time.
void WriteRange(const FloodCells& __restrict f, int start, uint8_t start_mark,
                RouteCell* __restrict grid) {
  static_assert(kHeld == ROUTE_MARK_ZOC - ROUTE_MARK_REACH,
                "a held cell's mark is one past a reached one's");
  constexpr uint32_t kUnreachedWord = uint32_t{ROUTE_COST_UNREACHED} << 16 | ROUTE_MARK_NONE << 8;
  for (int i = 0; i < kRouteGridCells; ++i) {
    const uint32_t cost = f.cost[i];
    // Neither a cell that cannot be entered (0) nor one not reached (0xFFFF).
    const bool reached = static_cast<uint16_t>(cost - 1) < ROUTE_COST_UNREACHED - 1;
    const uint32_t mark = ROUTE_MARK_REACH + (f.hold[i] & kHeld);
    const uint32_t word = reached ? cost << 16 | mark << 8 : kUnreachedWord;
    std::memcpy(grid + i, &word, sizeof word);
  }
  grid[start] = RouteCell{0, start_mark, 0};
}

// The flood's work cells of the range under way.
FloodCells& WorkCells() {
  // No reset (scratch): filled for every range before it is read.
  static FloodCells cells;
  return cells;
}

// Floods the work cells for the request and writes the range into its grid; an off-grid start
// reaches nothing.
void FloodAndWrite(const RouteRequest& r, FloodCells& f) {
  if (!StartOnGrid(r)) {
    for (int i = 0; i < kRouteGridCells; ++i)
      r.grid[i] = RouteCell{0, ROUTE_MARK_NONE, ROUTE_COST_UNREACHED};
    return;
  }
  const int start = r.start_y * kRouteGridSide + r.start_x;
  // Without a queue nothing is flooded, and the start keeps its zone of control.
  const uint8_t start_mark =
      r.queue || !(f.hold[start] & kHeld) ? ROUTE_MARK_REACH : ROUTE_MARK_ZOC;
  if (r.queue) Flood(f, start, 0, r.move_points);
  WriteRange(f, start, start_mark, r.grid);
}

void RunPlainRange() {
  RouteRequest& r = Current();
  const uint16_t mover_id = static_cast<uint16_t>(r.troop);
  const UsedRows& rows = CollectUsedRows();
  FloodCells& f = WorkCells();
  FillStepCosts(f, GetTroopWeaponId(mover_id));
  const MoverFacts mover = FactsOfMover(mover_id);
  // The zones of control and the enemies to mark as targets after the flood, in one pass.
  // No reset (scratch): cleared by every call before it is filled.
  static std::vector<SeenTarget> targets;
  targets.clear();
  MarkControlZones(f, rows, mover, r.country, &targets);
  SetStartCell(r, f);
  FloodAndWrite(r, f);
  if (mover.counts) MarkTargets(r, mover, TroopAttackReach(mover_id, rows.sizes), targets);
  MarkBoardableCarriers(rows);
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
  FloodCells cells;
};

// The enemies a country sees, by their columns (in the order the troop table lists them within a
// column), with the first of each column; and those whose hexes the country's zones of control
// leave open (their country is the country's ally, the country not theirs), whose marks a range
// may have written.
struct SeenTargets {
  bool made = false;
  std::vector<SeenTarget> targets;
  int column_first[kRouteGridSide + 1] = {};
  std::vector<SeenTarget> open;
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
  // No reset (cache): checked against the map's state on every call.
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

const FloodCells& BaseFor(PreparedMap& map, const BaseKey& key, const MoverFacts& mover) {
  for (const auto& b : map.bases) {
    if (b->key == key) return b->cells;
  }
  if (map.bases.size() >= kMostBases) map.bases.clear();
  auto base = std::make_unique<BaseGrid>();
  base->key = key;
  FillStepCosts(base->cells, key.weapon);
  MarkControlZones(base->cells, map.rows, mover, key.country);
  map.bases.push_back(std::move(base));
  return map.bases.back()->cells;
}

const SeenTargets& SeenBy(PreparedMap& map, int country) {
  SeenTargets& s = map.seen[country & 7];
  if (s.made) return s;
  s.made = true;
  GatherTargets(map.rows, country, &s.targets);
  std::stable_sort(s.targets.begin(), s.targets.end(),
                   [](const SeenTarget& a, const SeenTarget& b) { return a.x < b.x; });
  size_t k = 0;
  for (int column = 0; column <= kRouteGridSide; ++column) {
    while (k < s.targets.size() && s.targets[k].x < column) ++k;
    s.column_first[column] = static_cast<int>(k);
  }
  const Alliances alliances;
  for (const SeenTarget& e : s.targets)
    if (alliances.Allied(country, e.country)) s.open.push_back(e);
  return s;
}

// MarkTargets on the enemies a country sees, from their columns: an enemy more columns from the
// start than the mover's longest reach is out of reach (its distance is at least its columns),
// and its mark is none already, its hex blocked by the zones of control, unless its hex was left
// open to the range.
void MarkSeenTargets(const RouteRequest& r, const MoverFacts& mover, const AttackReach& reach,
                     const SeenTargets& seen) {
  int longest = 0;
  for (int c = 0; c < kReachCategories; ++c) longest = std::max<int>(longest, reach.by_category[c]);
  const int first = std::clamp(r.start_x - longest, 0, static_cast<int>(kRouteGridSide));
  const int last = std::clamp(r.start_x + longest + 1, 0, static_cast<int>(kRouteGridSide));
  // No reset (scratch): filled by every call before it is read.
  static std::vector<SeenTarget> near;
  near.assign(seen.targets.begin() + seen.column_first[first],
              seen.targets.begin() + seen.column_first[std::max(first, last)]);
  MarkTargets(r, mover, reach, near);
  for (const SeenTarget& e : seen.open)
    if (e.x < first || e.x >= last) RouteCellAt(r.grid, e.x, e.y)->mark = ROUTE_MARK_NONE;
}

const std::vector<Carrier>& CarriersOf(PreparedMap& map) {
  if (map.carriers_made) return map.carriers;
  map.carriers_made = true;
  Troop t;
  for (int k = 0; k < map.rows.count; ++k) {
    const RowFacts& c = map.rows.rows[k];
    if (!IsGridCell(c.x, c.y)) continue;
    // CanLoadUnit takes no one aboard a troop whose weapon is not a transport.
    if (!t.Attach(c.index) || !t.Weapon::Attach(t.GetWeaponId()) || !t.Weapon::IsTransport())
      continue;
    map.carriers.push_back(Carrier{c.index, c.x, c.y, c.country});
  }
  return map.carriers;
}

void RunPreparedRange() {
  RouteRequest& r = Current();
  PreparedMap& map = Prepared();
  const uint16_t mover_id = static_cast<uint16_t>(r.troop);
  const MoverFacts mover = FactsOfMover(mover_id);
  const BaseKey key{GetTroopWeaponId(mover_id),
                    mover.counts,
                    mover.ignores_zoc,
                    mover.country,
                    mover.category,
                    r.country};
  FloodCells& f = WorkCells();
  f = BaseFor(map, key, mover);
  SetStartCell(r, f);
  FloodAndWrite(r, f);
  if (mover.counts)
    MarkSeenTargets(r, mover, TroopAttackReach(mover_id, map.rows.sizes), SeenBy(map, r.country));
  // The carriers, as MarkBoardableCarriers marks them.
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
  // No reset (scratch): copied before it is compared.
  static RouteCell prepared[kRouteGridCells];
  std::memcpy(prepared, Current().grid, sizeof prepared);
  RunPlainRange();
  if (std::memcmp(prepared, Current().grid, sizeof prepared) != 0) {
    char what[128];
    std::snprintf(what, sizeof what, "the prepared range of troop %u at %d,%d",
                  static_cast<unsigned>(Current().troop), Current().start_x, Current().start_y);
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
  FloodCells& f = WorkCells();
  FillStepCosts(f, GetTroopWeaponId(static_cast<uint16_t>(r.troop)));
  for (int i = 0; i < kRouteGridCells; ++i)
    r.grid[i] = RouteCell{f.step[i], ROUTE_MARK_NONE, ROUTE_COST_UNREACHED};
  SetStartCell(r);
}

void MarkAttackableEnemies() { MarkAttackableEnemiesOf(CollectUsedRows()); }

namespace {

void MarkAttackableEnemiesOf(const UsedRows& rows) {
  RouteRequest& r = Current();
  const uint16_t mover_id = static_cast<uint16_t>(r.troop);
  const MoverFacts mover = FactsOfMover(mover_id);
  if (!mover.counts) return;
  // No reset (scratch): cleared by every call before it is filled.
  static std::vector<SeenTarget> targets;
  targets.clear();
  GatherTargets(rows, r.country, &targets);
  MarkTargets(r, mover, TroopAttackReach(mover_id, rows.sizes), targets);
}

void MarkBoardableCarriers(const UsedRows& rows) {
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
const StateReset kRulesMovementReset(ResetStage::kAreas, ResetRouteRequest);
}  // namespace
