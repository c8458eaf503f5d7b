#include "rules/hex_distance.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "rules/hex_neighbour.h"

uint16_t HexDistanceByFlood(int x1, int y1, int x2, int y2) {
  if (!IsGridCell(x1, y1) || !IsGridCell(x2, y2)) return 0xFFFF;
  if (x1 == x2 && y1 == y2) return 0;
  constexpr int kCells = kGridSize * kGridSize;
  std::array<uint16_t, kCells> dist;
  dist.fill(0xFFFF);
  std::array<uint16_t, kCells> queue;
  int head = 0;
  int tail = 0;
  dist[y1 * kGridSize + x1] = 0;
  queue[tail++] = static_cast<uint16_t>(y1 * kGridSize + x1);
  while (head < tail) {
    const int cell = queue[head++];
    const int cx = cell % kGridSize;
    const int cy = cell / kGridSize;
    for (int d = 0; d < 6; ++d) {
      int nx = 0;
      int ny = 0;
      HexNeighbour(cx, cy, d, &nx, &ny);
      if (nx < 0) continue;
      const int n = ny * kGridSize + nx;
      if (dist[n] != 0xFFFF) continue;
      dist[n] = static_cast<uint16_t>(dist[cell] + 1);
      if (nx == x2 && ny == y2) return dist[n];
      queue[tail++] = static_cast<uint16_t>(n);
    }
  }
  return 0xFFFF;
}

namespace {

// Position of a hex in half-hex units of the map picture (its box origin at hex size 2). The
// six neighbours lie at (+-3, +-1), (+-1, +-3) and (+-2, -+2) from it: the lattice spanned by
// u = (3, 1) and v = (1, 3), with the third axis u - v.
void LatticePoint(int x, int y, int* px, int* py) {
  const int q = x / 3;
  const int d = std::max(0, y - q);
  const int g = std::max(0, 3 * (q - y));
  *px = 8 * (g / 3) + 3 * (g % 3) + 3 * (x - g) + (d % 3);
  *py = (x - g) + (g % 3) + 3 * (d % 3) + 8 * (d / 3);
}

// The lattice points of the grid cells, made once (the distance is asked very often).
struct LatticeTable {
  int16_t px[kGridSize * kGridSize];
  int16_t py[kGridSize * kGridSize];
  LatticeTable() {
    for (int i = 0; i < kGridSize * kGridSize; ++i) {
      int x = 0;
      int y = 0;
      LatticePoint(i % kGridSize, i / kGridSize, &x, &y);
      px[i] = static_cast<int16_t>(x);
      py[i] = static_cast<int16_t>(y);
    }
  }
};

const LatticeTable& Lattice() {
  static const LatticeTable table;
  return table;
}

}  // namespace

uint16_t HexDistance(int x1, int y1, int x2, int y2) {
  if (HexRow(x1, y1) == HexRow(x2, y2)) return static_cast<uint16_t>(std::abs(x1 - x2));
  if (!IsGridCell(x1, y1) || !IsGridCell(x2, y2)) return 0xFFFF;
  // The walk up the rows toward the goal counts the steps of the shortest chain of neighbours;
  // on this lattice that count has a closed form, which also holds for the pairs near the far
  // corners where the walk would run off the grid (the grid holds a shortest chain for every
  // pair of its hexes).
  const LatticeTable& lattice = Lattice();
  const int i1 = y1 * kGridSize + x1;
  const int i2 = y2 * kGridSize + x2;
  const int dx = lattice.px[i2] - lattice.px[i1];
  const int dy = lattice.py[i2] - lattice.py[i1];
  const int a = (3 * dx - dy) / 8;  // steps along u
  const int b = (3 * dy - dx) / 8;  // steps along v
  return static_cast<uint16_t>(std::max({std::abs(a), std::abs(b), std::abs(a + b)}));
}
