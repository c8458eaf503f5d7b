// Movement trails on the map: the four kept trails of a hex (air, land, sea, undersea) and the
// trail of the move in progress, drawn from the trail sheets at hex size 32 only.
#pragma once

#include <cstdint>

struct MapGraphics;

// Trail bytes: bits 0 to 5 are the sides (bit d for side d), 0x40 the start hex of a move,
// 0x80 its end hex.
constexpr int TRAIL_START = 0x40;
constexpr int TRAIL_END = 0x80;

// Trail sheets.
constexpr int TRAIL_AIR = 0;
constexpr int TRAIL_LAND = 1;
constexpr int TRAIL_SEA = 2;
constexpr int TRAIL_UNDERSEA = 3;

void PaintHexTrails(MapGraphics* graphics, int px, int py, int width, int height, uint16_t hex);
void PaintMoveTrail(MapGraphics* graphics, int px, int py, int width, int height, uint16_t hex);
void PaintTrailStart(MapGraphics* graphics, int px, int py, int width, int height, int trail,
                     int sheet);
void PaintTrailEnd(MapGraphics* graphics, int px, int py, int width, int height, int trail,
                   int sheet);
void PaintTrailPassage(MapGraphics* graphics, int px, int py, int width, int height, int trail,
                       int sheet);

// The source cells, in the order they are tested. The last side bit present decides the start
// and end pieces; every pair present draws its passage piece.
struct TrailPieceCell {
  int bit;
  int16_t x, y;
};
struct TrailPassageCell {
  int bits;
  int16_t x, y;
};
// Start pieces: r = 4 on the sea sheet, 2 on the others (rows 64r and 64(r + 1)).
inline constexpr TrailPieceCell kTrailStartCells[2][6] = {
    {{0x01, 64, 128},
     {0x02, 0, 192},
     {0x04, 128, 192},
     {0x08, 64, 192},
     {0x10, 0, 128},
     {0x20, 128, 128}},
    {{0x01, 64, 256},
     {0x02, 0, 320},
     {0x04, 128, 320},
     {0x08, 64, 320},
     {0x10, 0, 256},
     {0x20, 128, 256}},
};
// End pieces: [0] the other sheets, [1] the sea sheet.
inline constexpr TrailPieceCell kTrailEndCells[2][6] = {
    {{0x01, 64, 128},
     {0x02, 0, 192},
     {0x04, 128, 192},
     {0x08, 64, 192},
     {0x10, 0, 128},
     {0x20, 128, 128}},
    {{0x01, 192, 192},
     {0x02, 0, 128},
     {0x04, 0, 192},
     {0x08, 64, 192},
     {0x10, 64, 128},
     {0x20, 128, 192}},
};
inline constexpr TrailPassageCell kTrailPassageCells[9] = {
    {0x04 | 0x10, 0, 0},   {0x01 | 0x10, 64, 0},   {0x01 | 0x04, 128, 0},
    {0x08 | 0x20, 192, 0}, {0x02 | 0x20, 256, 0},  {0x02 | 0x10, 0, 64},
    {0x02 | 0x08, 64, 64}, {0x04 | 0x20, 128, 64}, {0x01 | 0x08, 192, 64},
};
