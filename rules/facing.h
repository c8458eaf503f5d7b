// Facing codes of the troop drawn on a hex (0 to 3), from one hex towards another.
#pragma once

// The screen direction of hex 2 seen from hex 1, from the corners of their boxes: 1 right of or
// level and below or level, 2 left and below or level, 3 left of or level and above, else 0.
int FacingTowards(int x1, int y1, int x2, int y2);
// For a neighbour (x2, y2) of (x1, y1) in direction d: d 0 or 5 gives 3, 1 gives 2, 2 or 3
// gives 1, 4 gives 0; 0 when it is no neighbour.
int NeighbourFacing(int x1, int y1, int x2, int y2);
// The trail bit 1 << d of the neighbour (x2, y2) of (x1, y1) in direction d; 0 when it is no
// neighbour.
int NeighbourDirectionBit(int x1, int y1, int x2, int y2);
