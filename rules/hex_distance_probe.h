// What the tests read of rules/hex_distance that the game itself never asks for.
#pragma once

#include "rules/hex_distance.h"

// Breadth-first distance over the neighbour graph of the 48 x 48 grid; 0xFFFF when either hex
// is off the grid.
uint16_t HexDistanceByFlood(int x1, int y1, int x2, int y2);
