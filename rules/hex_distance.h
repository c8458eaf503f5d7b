// Distance between two hexes in hex steps.
#pragma once

#include <cstdint>

// Number of steps of the shortest chain of neighbouring hexes; 0 for the same hex, 1 for each
// neighbour. Hexes in one row are |x1 - x2| apart. Pairs near the far corners of the square,
// where a walk up the rows would leave the grid, get the length of the shortest chain too.
// A hex off the grid in another row is 0xFFFF away (out of every range).
uint16_t HexDistance(int x1, int y1, int x2, int y2);

// A bound HexDistance never goes below, cheap to take for hexes on the grid: a step to a
// neighbour moves one column and one row (y - x / 3) at most (it may move y by two).
inline int HexDistanceAtLeast(int x1, int y1, int x2, int y2) {
  const int columns = x1 > x2 ? x1 - x2 : x2 - x1;
  const int rows = (y1 - x1 / 3) - (y2 - x2 / 3);
  return columns > (rows < 0 ? -rows : rows) ? columns : (rows < 0 ? -rows : rows);
}
