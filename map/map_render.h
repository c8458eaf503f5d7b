// Composing the visible map into the map view's back picture: the terrain from the map picture,
// the fringe of off-map hexes, every visible hex through the hex painters, then the layers of
// an order in progress (combat effects, damage, the combat flash, the selection and hover
// frames). Nothing is presented to the screen here.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

struct MapGraphics;

// The effect sheet and column offset of effect ids 1 to 24 (index 0 unused).
struct EffectCell {
  int sheet;
  int offset;
};
inline constexpr EffectCell kEffectCells[25] = {
    {0, 0},    {0, 0},  {0, 256}, {1, 0},  {1, 256}, {2, 0},   {2, 256}, {3, 0}, {4, 256},
    {4, 0},    {5, 0},  {5, 256}, {9, 0},  {10, 0},  {7, 256}, {7, 0},   {8, 0}, {12, 0},
    {13, 256}, {13, 0}, {14, 0},  {15, 0}, {16, 0},  {17, 0},  {6, 0},
};

// The whole visible map, both passes; then the overview window is told to follow the view.
void PaintMapView(win::Hwnd window, MapGraphics* graphics);
// The first pass with the drag painters.
void PaintMapViewWhileDragging(win::Hwnd window, MapGraphics* graphics);
// The off-map hexes along the top (x = -1 ... ) and left edges of the map, in cw x ch cells.
void PaintMapFringe(MapGraphics* graphics, int X0, int Y0, int cw, int ch, const win::Rect& client);
// The fog-of-war and blocked hatches at a box position.
void PaintOffMapOverlays(int px, int py, MapGraphics* graphics);
// The combat effect (size 32 only) and the damage animation of a hex.
void PaintHexEffect(MapGraphics* graphics, int px, int py, int width, int height, uint16_t hex);
void PaintHexDamage(MapGraphics* graphics, int px, int py, int width, int height, uint16_t hex);

// The view's origin pixel (X0, Y0) at the current hex size.
void ViewOriginPixel(const MapGraphics* graphics, int* X0, int* Y0);
