#include "rules/kept_ranges.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "core/game_blocks.h"
#include "core/state_resets.h"
#include "model/troop.h"
#include "rules/movement.h"

namespace {

// The blocks a range reads, compared whole, and the buildings, which the computer's other kept
// results read; the troop table with the mark of having acted left aside.
constexpr GameBlockId kComparedBlocks[] = {BLOCK_TROOP,   BLOCK_MAP_HEX,         BLOCK_CORPS,
                                           BLOCK_COUNTRY, BLOCK_MODIFIED_WEAPON, BLOCK_BUILDING};

class MapState {
 public:
  // True when the map is the one last taken; else takes it.
  bool SameAsTaken() {
    bool same = taken_;
    for (size_t b = 0; b < std::size(kComparedBlocks); ++b) {
      const uint8_t* block = GetGameBlock(kComparedBlocks[b]);
      const size_t size = GetGameBlockSize(kComparedBlocks[b]);
      if (block == nullptr) {
        taken_ = false;
        return false;
      }
      std::vector<uint8_t>& copy = copies_[b];
      if (copy.size() != size) {
        copy.assign(size, 0);
        same = false;
      }
      if (same)
        same = kComparedBlocks[b] == BLOCK_TROOP ? SameTroops(block, copy.data(), size)
                                                 : std::memcmp(block, copy.data(), size) == 0;
    }
    if (same) return true;
    for (size_t b = 0; b < std::size(kComparedBlocks); ++b)
      std::memcpy(copies_[b].data(), GetGameBlock(kComparedBlocks[b]), copies_[b].size());
    taken_ = true;
    return false;
  }
  void Forget() { taken_ = false; }

 private:
  // The troop rows, each status byte's mark of having acted masked out. Between two steps
  // usually a row or two differ (a troop has acted): the table is compared in pieces, and only a
  // piece that differs is compared word by word with the marks masked; a piece that differs in
  // the marks alone is taken into the copy, so that it compares whole again at the next step.
  bool SameTroops(const uint8_t* now, uint8_t* then, size_t size) {
    constexpr size_t kPiece = 512;
    static_assert(kPiece % 8 == 0);
    const uint64_t* mask = AllButDoneMarks(size);
    const size_t words = size / 8;
    for (size_t start = 0; start < size; start += kPiece) {
      const size_t end = std::min(size, start + kPiece);
      if (std::memcmp(now + start, then + start, end - start) == 0) continue;
      uint64_t differs = 0;
      const size_t word_end = std::min(words, end / 8);
      for (size_t i = start / 8; i < word_end; ++i) {
        uint64_t a;
        uint64_t b;
        std::memcpy(&a, now + 8 * i, 8);
        std::memcpy(&b, then + 8 * i, 8);
        differs |= (a ^ b) & mask[i];
      }
      for (size_t i = std::max(start, 8 * words); i < end; ++i)
        differs |= static_cast<uint8_t>(now[i] ^ then[i]);
      if (differs != 0) return false;
      std::memcpy(then + start, now + start, end - start);
    }
    return true;
  }
  const uint64_t* AllButDoneMarks(size_t size) {
    if (mask_.size() != size / 8) {
      std::vector<uint8_t> bytes(size, 0xFF);
      for (size_t row = 0; row + TroopRecord::kSize <= size; row += TroopRecord::kSize)
        bytes[row + TroopRecord::kStatus] = static_cast<uint8_t>(~TROOP_DONE);
      mask_.assign(size / 8, 0);
      std::memcpy(mask_.data(), bytes.data(), mask_.size() * 8);
    }
    return mask_.data();
  }

  bool taken_ = false;
  std::vector<uint8_t> copies_[std::size(kComparedBlocks)];
  std::vector<uint64_t> mask_;
};

// A range as the cells that differ from an unreached cell (no cost, no mark: every cell after a
// computation has step cost 0), each with its index (index << 32 | the cell's word). The cells of
// all kept ranges lie one after another in one store, which keeps its room when the ranges are
// forgotten: a new map and a new turn keep ranges again without asking for memory again.
struct KeptRange {
  size_t first = 0;
  size_t count = 0;
};
std::vector<uint64_t> g_cells;

constexpr size_t kMostKept = 4096;  // past this many ranges the keeping starts again

MapState g_map;
bool g_keeping = false;
int g_scopes = 0;
// No reset (lifetime): the map state's serial, stepped on by the reset and never put back, so that
// no result kept under an earlier map state is taken for one of the present state.
uint32_t g_generation = 1;
std::unordered_map<uint64_t, KeptRange> g_kept;
// While kept results are checked: the kept range found for the computation under way.
const KeptRange* g_checking = nullptr;
uint64_t g_checking_key = 0;

uint64_t KeyOf(uint16_t troop, int x, int y, int16_t move_points, int16_t country) {
  return static_cast<uint64_t>(troop) | static_cast<uint64_t>(x & 0xFF) << 16 |
         static_cast<uint64_t>(y & 0xFF) << 24 |
         static_cast<uint64_t>(static_cast<uint16_t>(move_points)) << 32 |
         static_cast<uint64_t>(static_cast<uint16_t>(country)) << 48;
}

uint32_t CellWord(const RouteCell& c) {
  uint32_t w;
  std::memcpy(&w, &c, sizeof w);
  return w;
}

constexpr RouteCell kUnreached{0, ROUTE_MARK_NONE, ROUTE_COST_UNREACHED};

// The grid's cells that differ from an unreached cell, in the scratch; answers their number.
int GatherCells(const RouteCell* grid, uint64_t* cells) {
  int n = 0;
  const uint32_t unreached = CellWord(kUnreached);
  for (int i = 0; i < kRouteGridCells; ++i) {
    const uint32_t w = CellWord(grid[i]);
    cells[n] = static_cast<uint64_t>(i) << 32 | w;
    n += w != unreached;
  }
  return n;
}

// No reset (scratch): written by every gathering before it is read.
uint64_t g_scratch[kRouteGridCells];

KeptRange Gather(const RouteCell* grid) {
  const int n = GatherCells(grid, g_scratch);
  KeptRange kept{g_cells.size(), static_cast<size_t>(n)};
  g_cells.insert(g_cells.end(), g_scratch, g_scratch + n);
  return kept;
}

// Whether the grid holds the kept range.
bool SameRange(const RouteCell* grid, const KeptRange& kept) {
  const int n = GatherCells(grid, g_scratch);
  return static_cast<size_t>(n) == kept.count &&
         std::memcmp(g_scratch, g_cells.data() + kept.first, kept.count * sizeof(uint64_t)) == 0;
}

void Spread(const KeptRange& kept, RouteCell* grid) {
  for (int i = 0; i < kRouteGridCells; ++i) grid[i] = kUnreached;
  const uint64_t* cells = g_cells.data() + kept.first;
  for (size_t k = 0; k < kept.count; ++k) {
    const uint64_t c = cells[k];
    const uint32_t w = static_cast<uint32_t>(c);
    std::memcpy(grid + (c >> 32), &w, sizeof w);
  }
}

void ForgetAll() {
  g_kept.clear();
  g_cells.clear();
}

}  // namespace

// The kept ranges copied, for the tests (rules/kept_ranges_probe.h).
namespace kept_ranges_count {
int copies = 0;
}  // namespace kept_ranges_count

KeptRangesScope::KeptRangesScope() {
  if (g_scopes++ > 0) return;
  if (!g_map.SameAsTaken()) {
    ForgetAll();
    ++g_generation;
  }
  g_keeping = true;
}

KeptRangesScope::~KeptRangesScope() {
  if (--g_scopes > 0) return;
  g_keeping = false;
  g_checking = nullptr;
}

bool KeepingRanges() { return g_keeping; }
uint32_t MapStateGeneration() { return g_generation; }

void ForgetKeptRanges() {
  ForgetAll();
  g_map.Forget();
  ++g_generation;
  g_keeping = false;
  g_checking = nullptr;
}

bool CopyKeptRange(uint16_t troop, int x, int y, int16_t move_points, int16_t country) {
  g_checking = nullptr;
  if (!g_keeping) return false;
  const uint64_t key = KeyOf(troop, x, y, move_points, country);
  auto it = g_kept.find(key);
  if (it == g_kept.end()) return false;
  if (KeptResultsChecked()) {
    g_checking = &it->second;
    g_checking_key = key;
    return false;
  }
  RouteCell* grid = GetCurrentRouteRequest()->grid;
  if (grid == nullptr) return false;
  Spread(it->second, grid);
  ++kept_ranges_count::copies;
  return true;
}

void KeepRange(uint16_t troop, int x, int y, int16_t move_points, int16_t country) {
  if (!g_keeping) return;
  const RouteCell* grid = GetCurrentRouteRequest()->grid;
  if (grid == nullptr) return;
  const uint64_t key = KeyOf(troop, x, y, move_points, country);
  if (g_checking != nullptr && g_checking_key == key) {
    if (!SameRange(grid, *g_checking)) {
      char what[128];
      std::snprintf(what, sizeof what, "the range of troop %d at %d,%d with %d points", troop, x, y,
                    move_points);
      NoteKeptResultMismatch(what);
    }
    g_checking = nullptr;
    return;
  }
  if (g_kept.size() >= kMostKept) ForgetAll();
  g_kept[key] = Gather(grid);
}

namespace {
const StateReset kRulesKeptRangesReset(ResetStage::kAreas, [] {
  ForgetKeptRanges();
  kept_ranges_count::copies = 0;
  g_scopes = 0;
  g_checking_key = 0;
});
}  // namespace
