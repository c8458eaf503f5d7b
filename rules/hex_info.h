// What one hex shows, its neighbours and the hexes around it; alliances, fog of war and whether
// a troop is seen.
#pragma once

#include <cstdint>

#include "rules/hex_neighbour.h"

// A copy of one hex's contents, passed around by the rules and the map code.
struct HexInfo {
  uint8_t x, y;            // 255, 255 for a place off the grid
  uint8_t terrain_class;   // terrain type, or 21 to 25 for a building
  uint8_t building_kind;   // 255 none
  uint8_t owner;           // building owner, 6 none
  uint8_t building_index;  // 255 none
  uint16_t troop;          // 0xFFFF none
  uint16_t troop_weapon;   // 0xFFFF none
  uint16_t troop_status;   // the hex's copy of the troop status
  uint8_t troop_country;   // 6 none
  uint8_t sight_bits;
};

// Where a hex lies and which troop stands there (0xFFFF none); 255, 255 for a place off the grid.
struct HexPlace {
  uint8_t x, y;
  uint16_t troop;
};

// The six neighbours of every grid cell as cell indexes y * 48 + x, six per cell in direction
// order, -1 for a neighbour off the grid; made once.
const int16_t* HexNeighbourTable();

// Fills the record from hex (x, y). A place that is no grid cell (x or y outside 0 to 47, such
// as 255, 255) gets the off-grid record: 255 coordinates, no building, no troop, no sight.
void GetHexInfo(int x, int y, HexInfo* out);
// The six neighbours in direction order; a neighbour off the grid gets the off-grid record.
void GetHexNeighbours(int x, int y, HexInfo out[6]);
// The hexes at most two steps away, without the hex itself: the six neighbours first, then the
// hexes beyond them as found. Entries past the last one found are left as the caller set them.
void GetHexesWithin2(int x, int y, HexInfo out[18]);
// The places and troops of the same hexes in the same order, for callers that need no more;
// answers how many entries were written (6 to 18).
int GetHexPlacesWithin2(int x, int y, HexPlace out[18]);

// True when both are countries 1 to 5 and b is in a's alliance (a country is its own ally).
bool AreAllied(int a, int b);
// 0 while the debug setting without enemy search is on, else the scenario's fog-of-war byte.
int IsFogOfWarOn();
// 1 when the troop stands on a seen hex of the country with neither hidden-troop bit.
int IsTroopVisibleTo(uint16_t troop, int country);
