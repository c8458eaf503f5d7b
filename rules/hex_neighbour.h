// The six neighbours of a hex on the 48 x 48 grid, directions 0 to 5; d and d + 3 are opposite.
// Directions 0 and 3 stay in the hex's row (y - x / 3), 1 and 2 go one row up, 4 and 5 one down.
#pragma once

constexpr int kGridSize = 48;

inline bool IsGridCell(int x, int y) { return x >= 0 && x < kGridSize && y >= 0 && y < kGridSize; }

// The neighbour of (x, y) in the direction, or (-1, -1) when it lies off the grid (also for a
// hex that is itself off the grid).
void HexNeighbour(int x, int y, int direction, int* nx, int* ny);

// The row of a hex: y - x / 3. Same-row hexes are |x1 - x2| apart.
inline int HexRow(int x, int y) { return y - x / 3; }

// The top-left corner of the box of hex (x, y) on a map picture whose hexes are `size` pixels
// (16 or 32). Division truncates toward zero, as the stored maps and map pictures expect, also
// for x or y of -1 (the painters ask for the row and column just off the grid).
void HexBoxOrigin(int x, int y, int size, int* px, int* py);
