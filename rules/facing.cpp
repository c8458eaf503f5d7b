/*
 * Derives the facing of a drawn troop from two hexes, either by comparing their places in the map
 * picture or by finding which of the six neighbour directions joins them.
 */
#include "rules/facing.h"

#include "rules/hex_neighbour.h"

int FacingTowards(int x1, int y1, int x2, int y2) {
  // The boxes grow with the hex size in proportion: their order is that of any size.
  int px1 = 0, py1 = 0, px2 = 0, py2 = 0;
  HexBoxOrigin(x1, y1, 32, &px1, &py1);
  HexBoxOrigin(x2, y2, 32, &px2, &py2);
  // Two equal hexes also end here and give 1.
  if (px2 >= px1 && py2 >= py1) return 1;
  if (px2 < px1 && py2 >= py1) return 2;
  if (px2 <= px1 && py2 < py1) return 3;
  return 0;
}

int NeighbourFacing(int x1, int y1, int x2, int y2) {
  static constexpr int kByDirection[6] = {3, 2, 1, 1, 0, 3};
  for (int d = 0; d < 6; ++d) {
    int nx = 0, ny = 0;
    HexNeighbour(x1, y1, d, &nx, &ny);
    if (nx == x2 && ny == y2) return kByDirection[d];
  }
  // This 0 is also the code of direction 4, so the answer alone cannot tell whether the hexes
  // touch.
  return 0;
}

int NeighbourDirectionBit(int x1, int y1, int x2, int y2) {
  for (int d = 0; d < 6; ++d) {
    int nx = 0, ny = 0;
    HexNeighbour(x1, y1, d, &nx, &ny);
    if (nx == x2 && ny == y2) return 1 << d;
  }
  return 0;
}
