// Hex geometry of the tactical map: every hex owns a 2s x 2s box in which it is the diamond
// through the midpoints of the box's sides, s being the hex size (32 or 16 pixels).
// Plain integer arithmetic; the only state is the hex size.
#pragma once

#include <cstdint>

// A miss of the pixel search: x = 48, y = 48.
constexpr uint16_t kNoHexAtPixel = 48 | (48 << 8);

uint8_t GetHexSize();
// Stores the size and remembers it in the settings (1 for small hexes, else 0).
void SetHexSize(uint8_t size);
// Back to large hexes (32) without touching the settings, as at start (tests between cases).
void ResetHexSize();

// Top-left corner of the box of hex (x, y) in hex space at the current size. x and y may be
// negative (the painters ask for the row and column just off the grid).
int HexToPixel(int x, int y, int* px, int* py);
// The same at an explicit size; 0 without output when x or y, as bytes, is above 47.
int HexToPixelAtSize(int x, int y, int* px, int* py, int size);
// Whether pixel (px, py) lies in the diamond of the box at (bx, by); edges count as inside.
bool PointInHex(int px, int py, int bx, int by);
// The hex (x | y << 8) whose diamond holds hex-space pixel (X, Y), or kNoHexAtPixel.
uint16_t FindHexAtPixel(int X, int Y);

// View cells: a lattice of cells c wide and c/2 tall, odd rows shifted left by c/2. A cell
// travels as two bytes, cx low and cy high.
int ViewCellToPixel(int p[2], uint16_t cell, int c);
int PixelToViewCell(int X, int Y, uint16_t* cell, uint16_t origin, int c);
// The hex under the reference pixel of a cell limited to the map picture.
int HexAtViewCell(uint16_t cell, uint16_t* hex);

// Replaces (x, y) by the skewed axis pair of the distance and route code; answers x - g.
int ConvertToHexAxes(int* a, int* b);
