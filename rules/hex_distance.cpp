#include "rules/hex_distance.h"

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

uint16_t HexDistance(int x1, int y1, int x2, int y2) {
  int row1 = HexRow(x1, y1);
  int row2 = HexRow(x2, y2);
  if (row1 == row2) return static_cast<uint16_t>(std::abs(x1 - x2));
  if (!IsGridCell(x1, y1) || !IsGridCell(x2, y2)) return 0xFFFF;
  // Walk from the hex with the smaller row up the rows toward the goal.
  int x = x1;
  int y = y1;
  int gx = x2;
  int goal_row = row2;
  if (row2 < row1) {
    x = x2;
    y = y2;
    gx = x1;
    goal_row = row1;
  }
  int count = 0;
  // Each step climbs exactly one row, so the walk ends after |row1 - row2| steps unless it
  // runs into the edge of the grid.
  while (HexRow(x, y) != goal_row) {
    if (++count > 2 * kGridSize) return HexDistanceByFlood(x1, y1, x2, y2);
    int ax = 0;
    int ay = 0;
    int bx = 0;
    int by = 0;
    HexNeighbour(x, y, 1, &ax, &ay);
    HexNeighbour(x, y, 2, &bx, &by);
    if (bx < 0 && ax < 0) return HexDistanceByFlood(x1, y1, x2, y2);
    if (bx < 0) {
      x = ax;
      y = ay;
    } else if (ax < 0) {
      x = bx;
      y = by;
    } else if (std::abs(ax - gx) < std::abs(bx - gx)) {
      x = ax;
      y = ay;
    } else {
      x = bx;
      y = by;
    }
  }
  return static_cast<uint16_t>(count + std::abs(x - gx));
}
