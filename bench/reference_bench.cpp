// Physical references for the game's hot paths: the plainest code that does the same amount of
// work (copy the same bytes, visit the same cells, paint the same glyph pixels). Each game case
// is reported as its time over its reference's time from one run (bench/ratios.py), so the
// figures say how far a path is from what the machine does anyway, whatever the machine.
#include "bench/bench_case.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// ---- Bytes ----------------------------------------------------------------------------------

void CopyBytes(benchmark::State& state, size_t bytes) {
  std::vector<uint8_t> source(bytes);
  std::vector<uint8_t> target(bytes);
  for (size_t i = 0; i < bytes; ++i) source[i] = static_cast<uint8_t>(i * 7 + i / 1680);
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), bytes);
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

// A whole 1680 x 1680 map picture: the reference of the plain and the keyed copies.
void BM_ReferenceMemcpy1680x1680(benchmark::State& state) { CopyBytes(state, 1680 * 1680); }
TZ2_BENCHMARK(BM_ReferenceMemcpy1680x1680);

// A 1024 x 768 true-colour desktop: the reference of composing and presenting one, and of
// showing an 8-bit picture on it (the bytes written are the same).
void BM_ReferenceMemcpyDesktop1024x768(benchmark::State& state) {
  CopyBytes(state, 1024 * 768 * 4);
}
TZ2_BENCHMARK(BM_ReferenceMemcpyDesktop1024x768);

// Each 8-bit index mapped through a 256-entry table of indices (two colour tables).
void BM_ReferenceIndexRemap1024x768(benchmark::State& state) {
  constexpr int kPixels = 1024 * 768;
  std::vector<uint8_t> source(kPixels);
  std::vector<uint8_t> target(kPixels);
  uint8_t table[256];
  for (int i = 0; i < 256; ++i) table[i] = static_cast<uint8_t>(255 - i);
  for (int i = 0; i < kPixels; ++i) source[i] = static_cast<uint8_t>(i * 7 + i / 1024 * 13);
  for (auto _ : state) {
    for (int i = 0; i < kPixels; ++i) target[i] = table[source[i]];
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
}
TZ2_BENCHMARK(BM_ReferenceIndexRemap1024x768);

// ---- Glyphs ---------------------------------------------------------------------------------

// Paints `lines` lines of `wide` full-width and `narrow` half-width characters of `size` pixels
// (at most 16) from ready-made byte masks (0xFF where the glyph has ink, rows of 16 bytes) into an
// 8-bit picture: the pixels a line of text sets, without finding, shaping or clipping glyphs.
void PaintGlyphMasks(benchmark::State& state, int lines, int wide, int narrow, int size) {
  constexpr int kWidth = 640;
  constexpr int kMaskRow = 16;
  const int height = lines * (size + 1) + 8;
  std::vector<uint8_t> canvas(static_cast<size_t>(kWidth) * height);
  std::vector<uint8_t> full(static_cast<size_t>(kMaskRow) * size);
  std::vector<uint8_t> half(static_cast<size_t>(kMaskRow) * size);
  for (int row = 0; row < size; ++row) {
    for (int i = 0; i < size; ++i) {
      const uint8_t ink = ((i * 5 + row) % 3) == 0 ? 0xFF : 0;
      full[row * kMaskRow + i] = ink;
      if (i < size / 2) half[row * kMaskRow + i] = ink;
    }
  }
  const uint8_t colour = 255;
  for (auto _ : state) {
    for (int line = 0; line < lines; ++line) {
      int x = 4;
      uint8_t* top = canvas.data() + static_cast<size_t>(4 + line * (size + 1)) * kWidth;
      for (int c = 0; c < wide + narrow; ++c) {
        const uint8_t* mask = c < wide ? full.data() : half.data();
        for (int row = 0; row < size; ++row) {
          uint8_t* p = top + static_cast<size_t>(row) * kWidth + x;
          const uint8_t* m = mask + row * kMaskRow;
          for (int i = 0; i < kMaskRow; ++i) {
            p[i] = static_cast<uint8_t>((p[i] & ~m[i]) | (colour & m[i]));
          }
        }
        x += c < wide ? size : size / 2;
      }
    }
    benchmark::DoNotOptimize(canvas.data());
    benchmark::ClobberMemory();
  }
}

// "第３機甲師団は補給を受けて前進を再開した。Turn 12" forty times at 14 pixels.
void BM_ReferenceGlyphMasksFortyLines(benchmark::State& state) {
  PaintGlyphMasks(state, 40, 21, 8, 14);
}
TZ2_BENCHMARK(BM_ReferenceGlyphMasksFortyLines);

// 26 full-width characters at 16 pixels.
void BM_ReferenceGlyphMasksOneLine(benchmark::State& state) {
  PaintGlyphMasks(state, 1, 26, 0, 16);
}
TZ2_BENCHMARK(BM_ReferenceGlyphMasksOneLine);

// ---- Hex grids ------------------------------------------------------------------------------

constexpr int kSide = 40;
constexpr int kCells = kSide * kSide;

// A plain 40 x 40 hex grid with odd columns shifted down half a hex, kept in rows of 64 bytes
// with a border of one cell all round, so no neighbour needs a bounds test: 255 is a cell not
// reached yet, 254 the border.
constexpr int kPitch = 64;
constexpr int kPadded = kPitch * (kSide + 2);
constexpr uint8_t kUnreached = 255;
constexpr uint8_t kBorder = 254;

struct PlainGrid {
  uint8_t blank[kPadded];
  PlainGrid() {
    std::memset(blank, kBorder, sizeof blank);
    for (int y = 0; y < kSide; ++y) std::memset(blank + (y + 1) * kPitch + 1, kUnreached, kSide);
  }
};

inline int PlainCell(int x, int y) { return (y + 1) * kPitch + x + 1; }

// A plain breadth-first search from (x, y) over every cell within `limit` steps, with an array
// queue of cells; answers the number of cells reached (they are the first entries of the queue).
int PlainHexSearch(int x, int y, int limit, uint8_t* distance, uint16_t* queue) {
  static const PlainGrid grid;
  // Neighbour offsets by the parity of the stored column (stored column = x + 1).
  static constexpr int kOddStored[6] = {1 - kPitch, 1, kPitch, -1, -1 - kPitch, -kPitch};
  static constexpr int kEvenStored[6] = {1, 1 + kPitch, kPitch, kPitch - 1, -1, -kPitch};
  std::memcpy(distance, grid.blank, kPadded);
  int head = 0;
  int tail = 0;
  const int start = PlainCell(x, y);
  distance[start] = 0;
  queue[tail++] = static_cast<uint16_t>(start);
  while (head < tail) {
    const int cell = queue[head++];
    const int next = distance[cell] + 1;
    if (next > limit) continue;
    const int* step = (cell & 1) ? kOddStored : kEvenStored;
    // The six neighbours in a loop as written, in every build: -O3 alone would unroll it (-O2
    // does not), and the reference would then follow the build rather than the work.
#pragma GCC unroll 1
    for (int d = 0; d < 6; ++d) {
      const int n = cell + step[d];
      if (distance[n] != kUnreached) continue;
      distance[n] = static_cast<uint8_t>(next);
      queue[tail++] = static_cast<uint16_t>(n);
    }
  }
  return tail;
}

// The whole 40 x 40 grid from its middle: the reference of the movement ranges.
void BM_ReferencePlainHexSearch40x40(benchmark::State& state) {
  uint8_t distance[kPadded];
  uint16_t queue[kCells];
  if (PlainHexSearch(20, 20, kCells, distance, queue) != kCells) {
    state.SkipWithError("the plain search does not reach every cell");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(PlainHexSearch(20, 20, kCells, distance, queue));
    benchmark::ClobberMemory();
  }
}
TZ2_BENCHMARK(BM_ReferencePlainHexSearch40x40)->Unit(benchmark::kMicrosecond);

// One country's sight: the 48 x 48 sight bytes cleared, then for each of 200 observers a plain
// search out to its sight range (4 for one, 3 for the others) that sets the country's bit.
void BM_ReferencePlainSight200Observers(benchmark::State& state) {
  uint8_t distance[kPadded];
  uint16_t queue[kCells];
  uint8_t sight[48 * 48];
  for (auto _ : state) {
    std::memset(sight, 0, sizeof sight);
    // The runner in the middle and 199 tanks where the game's case puts them.
    for (int i = -1; i < 199; ++i) {
      const int x = i < 0 ? 20 : (i * 3) % kSide;
      const int y = i < 0 ? 20 : (i * 17 + 1) % kSide;
      const int reached = PlainHexSearch(x, y, i < 0 ? 4 : 3, distance, queue);
      for (int k = 0; k < reached; ++k) {
        const int cell = queue[k];
        sight[(cell / kPitch - 1) * 48 + cell % kPitch - 1] |= 1;
      }
    }
    benchmark::DoNotOptimize(sight);
    benchmark::ClobberMemory();
  }
}
TZ2_BENCHMARK(BM_ReferencePlainSight200Observers)->Unit(benchmark::kMicrosecond);

// The textbook distance of a hex grid with shifted columns (through cube coordinates) for all
// 2.56 million pairs of a 40 x 40 grid.
void BM_ReferencePlainHexDistanceAllPairs(benchmark::State& state) {
  for (auto _ : state) {
    unsigned sum = 0;
    for (int a = 0; a < kCells; ++a) {
      const int ax = a % kSide;
      const int az = a / kSide - (ax - (ax & 1)) / 2;
      for (int b = 0; b < kCells; ++b) {
        const int bx = b % kSide;
        const int bz = b / kSide - (bx - (bx & 1)) / 2;
        const int dx = ax - bx;
        const int dz = az - bz;
        sum += static_cast<unsigned>(std::max({std::abs(dx), std::abs(dz), std::abs(dx + dz)}));
      }
    }
    benchmark::DoNotOptimize(sum);
  }
}
TZ2_BENCHMARK(BM_ReferencePlainHexDistanceAllPairs)->Unit(benchmark::kMillisecond);

// ---- Combat ---------------------------------------------------------------------------------

// One attacker's shell against two defender slots and the 18 hexes round each, on plain arrays:
// for every hex the troop standing there, its category, strength and defence on its terrain,
// the attack against that category, the kill quotient capped by the strength, and the exchange
// with each defender. The same reads and sums as the combat resolution, without the records.
struct PlainTroop {
  uint8_t category, strength;
  uint8_t attack[5], defence[5];
  uint8_t terrain_defence[32];
};

void BM_ReferencePlainAreaExchange(benchmark::State& state) {
  constexpr int kGrid = 48 * 48;
  std::vector<uint16_t> troop_at(kGrid, 0xFFFF);
  std::vector<uint8_t> terrain(kGrid, 1);
  std::vector<PlainTroop> troops(8);
  for (size_t i = 0; i < troops.size(); ++i) {
    PlainTroop& t = troops[i];
    t.category = 2;
    t.strength = 10;
    for (int c = 0; c < 5; ++c) {
      t.attack[c] = 40;
      t.defence[c] = 20;
    }
    for (int c = 0; c < 32; ++c) t.terrain_defence[c] = static_cast<uint8_t>(c * 3);
  }
  // The target in the middle, the six troops round it, the gun two hexes away (as the game's
  // case); the 18 hexes round each defender as cell offsets.
  const int target = 20 * 48 + 20;
  const int ring[18] = {-1, 47, 48, 1, -48, -49, -2, 46, -50, 95, 96, 97, 98, 49, 2, -47, -96, -97};
  const int defenders[2] = {target, target - 1};
  troop_at[target] = 1;
  for (int d = 0; d < 6; ++d) troop_at[target + ring[d]] = static_cast<uint16_t>(2 + d % 6);
  troop_at[target - 2] = 0;
  uint8_t damage[2][18];
  for (auto _ : state) {
    const PlainTroop& gun = troops[0];
    int kills = 0;
    for (int slot = 0; slot < 2; ++slot) {
      const int centre = defenders[slot];
      for (int j = 0; j < 18; ++j) {
        const int cell = centre + ring[j];
        const uint16_t u = troop_at[cell];
        if (u == 0xFFFF) {
          damage[slot][j] = 0;
          continue;
        }
        const PlainTroop& t = troops[u];
        const int value = gun.attack[t.category] * gun.strength / 2;
        const int base = t.defence[gun.category];
        const int defence = base + base * t.terrain_defence[terrain[cell]] / 100;
        const int n = defence > 0 ? std::min(value / defence, 255) : 0;
        damage[slot][j] = static_cast<uint8_t>(std::min(n, static_cast<int>(t.strength)));
      }
      const PlainTroop& d = troops[troop_at[centre]];
      const int a_value = gun.attack[d.category] * gun.strength;
      const int d_value = d.attack[gun.category] * d.strength;
      kills += std::min(a_value / std::max(1, static_cast<int>(d.defence[gun.category])), 255);
      kills += std::min(d_value / std::max(1, static_cast<int>(gun.defence[d.category])), 255);
    }
    benchmark::DoNotOptimize(damage);
    benchmark::DoNotOptimize(kills);
    benchmark::ClobberMemory();
  }
}
TZ2_BENCHMARK(BM_ReferencePlainAreaExchange);

}  // namespace
