/*
 * Holds the geometry of the skewed hex grid: which cell lies in each of six directions, and where
 * a cell's box sits in the map picture. Both start from the row y - x / 3, held at 0 or above,
 * whose pattern repeats every three rows.
 */
#include "rules/hex_neighbour.h"

namespace {

// x offsets by column mode, y offsets by row mode, one value per direction.
constexpr int kColumnStep[3][6] = {
    {-1, -1, 0, 1, 1, 0},
    {-1, 0, 1, 1, 1, 0},
    {-1, -1, 0, 1, 0, -1},
};
constexpr int kRowStep[7][6] = {
    {0, 1, 1, 0, -1, -1},  {0, 1, 1, 1, 0, -1},   {-1, 0, 1, 0, -1, -1}, {0, 1, 2, 1, 0, -1},
    {-1, 0, 1, 0, -1, -2}, {-1, 1, 1, 0, -1, -1}, {0, 1, 1, 1, -1, -1},
};
// Row mode by x mod 3, for each column mode.
constexpr int kRowMode[3][3] = {{2, 0, 1}, {5, 0, 3}, {4, 0, 6}};

}  // namespace

void HexNeighbour(int x, int y, int direction, int* nx, int* ny) {
  *nx = -1;
  *ny = -1;
  if (!IsGridCell(x, y) || direction < 0 || direction > 5) return;
  int d = y - x / 3;
  if (d < 0) d = 0;
  int column_mode = 0;
  if (d == 0 || d % 3 == 1) {
    column_mode = 0;
  } else if (d % 3 == 2) {
    column_mode = 1;
  } else {
    column_mode = 2;
  }
  const int row_mode = kRowMode[column_mode][x % 3];
  // For (4, 5) the row is 4, so column mode 0 and row mode 0 apply, and direction 2 leads to (4,
  // 6).
  const int tx = x + kColumnStep[column_mode][direction];
  const int ty = y + kRowStep[row_mode][direction];
  if (!IsGridCell(tx, ty)) return;
  *nx = tx;
  *ny = ty;
}

void HexBoxOrigin(int x, int y, int size, int* px, int* py) {
  const int s = size;
  const int h = s / 2;
  const int q = x / 3;
  // Three rows add exactly 4 * size downwards and nothing sideways. Where y is less than x / 3 the
  // row stays 0 and g takes over, adding 4 * size to the right for each row missing.
  int d = y - q;
  if (d < 0) d = 0;
  int g = 3 * (q - y);
  if (g < 0) g = 0;
  *px = 4 * s * (g / 3) + (s + h) * (g % 3) + (s + h) * (x - g) + h * (d % 3);
  *py = h * (x - g) + h * (g % 3) + (s + h) * (d % 3) + 4 * s * (d / 3);
}
