// Moving the map view's scroll origin: keeping it inside the map picture, centring or following
// a hex, one step of edge scrolling, following a drag, and the edge zones of the framed window.
// All of it in view cells one hex size wide; the origin's row stays even.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

struct MapGraphics;

// Modes of ShowHexInViewArea.
constexpr int SHOW_HEX_CENTRE = 5;
constexpr int SHOW_HEX_FOLLOW = 6;  // only when the hex is out of view

// Edge zones: 1 top, 2 top-left, 3 left, 4 bottom-left, 5 bottom, 6 bottom-right, 7 right,
// 8 top-right; 0 none. They are also the directions of ScrollStep.
constexpr int SCROLL_NONE = 0;
constexpr int SCROLL_UP = 1;
constexpr int SCROLL_UP_LEFT = 2;
constexpr int SCROLL_LEFT = 3;
constexpr int SCROLL_DOWN_LEFT = 4;
constexpr int SCROLL_DOWN = 5;
constexpr int SCROLL_DOWN_RIGHT = 6;
constexpr int SCROLL_RIGHT = 7;
constexpr int SCROLL_UP_RIGHT = 8;

// Keeps the view inside the map picture (the window is the map view); 1 when an axis was
// clamped.
int ClampScrollOrigin(win::Hwnd window, MapGraphics* graphics);
// Centres the hex (mode 5), or only when it is out of view (mode 6); 1 when the origin was set.
int ShowHexInViewArea(win::Hwnd window, MapGraphics* graphics, uint16_t hex, int mode);
// One step in a direction, measured on the framed window's client size; 1 when it moved.
int ScrollStep(win::Hwnd window, MapGraphics* graphics, int direction);
// Follows the mouse from (sx, sy) to (x, y), client points of the map view, two columns and two
// rows at a time. 0.
int ScrollByDrag(win::Hwnd window, MapGraphics* graphics, int x, int y, int sx, int sy);
// The edge zone of a point of the framed window's client area (x low 16 bits, y high 16 bits,
// signed). Over the inner rectangle the arrow comes back and the capture goes.
int ScrollZoneHitTest(win::Hwnd window, win::LParam point);
