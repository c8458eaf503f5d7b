// Distance between two hexes in hex steps.
#pragma once

#include <cstdint>

// Number of steps of the shortest chain of neighbouring hexes; 0 for the same hex. Hexes in one
// row are |x1 - x2| apart; otherwise a walk climbs row by row toward the goal. Near the far
// corners of the square the walk can leave the grid: those pairs take the breadth-first distance
// over the grid instead. A hex off the grid in another row is 0xFFFF away (out of every range).
uint16_t HexDistance(int x1, int y1, int x2, int y2);

// Breadth-first distance over the neighbour graph of the 48 x 48 grid; 0xFFFF when either hex
// is off the grid.
uint16_t HexDistanceByFlood(int x1, int y1, int x2, int y2);
