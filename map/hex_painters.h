// The hex painters: everything that stands on one hex, drawn into the map view's back picture
// over the terrain copied from the map picture beforehand.
#pragma once

#include <cstdint>

struct MapGraphics;

// Modes of the full painters.
constexpr int PAINT_VIEW = 0;       // the normal rendering of the view
constexpr int PAINT_MOVING = 1;     // only the moving troop, over what is there
constexpr int PAINT_NEIGHBOUR = 2;  // repaint of a hex and its neighbours

// (px, py): the top-left corner of the hex's box in the back picture; (X0, Y0) the view's
// origin pixel. The full painters advance the hex's idle counter in modes 0 and 2.
void PaintHex(int px, int py, uint16_t hex, MapGraphics* graphics, int mode, int X0, int Y0);
void PaintHexSmall(int px, int py, uint16_t hex, MapGraphics* graphics, int mode, int X0, int Y0);
// The lighter painters used while the map is dragged: no state changes, no order marks.
void PaintHexStatic(int px, int py, uint16_t hex, MapGraphics* graphics, int X0, int Y0);
void PaintHexStaticSmall(int px, int py, uint16_t hex, MapGraphics* graphics, int X0, int Y0);

// The fog-of-war and blocked hatches of a box off the map (fog when fog of war is on, blocked
// while an order is in progress), with the terrain-0 symbol first when `symbol` is set and the
// terrain symbols are shown.
void PaintOffMapLayers(MapGraphics* graphics, int px, int py, bool symbol);
