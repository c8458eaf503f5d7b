// Sub-codes of UM_VIEW_COMMAND, the one message that steers the map view. Every sender sends
// them to the framed map window (GetMapViewWindow), which hands them to the map inside it.
#pragma once

#include "platform/win/win_types.h"

// Second parameter: origin x in bits 0-7, y in bits 16-23. Stores and clamps it, redraws.
constexpr win::WParam VIEWCMD_SET_ORIGIN = 1;
// Second parameter a flag. Not 0: answers x | y << 16; 0: (x | y << 8) in the low half and
// the view cell at the client's bottom-right corner in the high half.
constexpr win::WParam VIEWCMD_GET_ORIGIN = 2;
// Renders the visible map and presents it.
constexpr win::WParam VIEWCMD_REDRAW = 3;
// x in bits 0-7, y in bits 8-15, flag in bits 16-31: one hex (flag set, the moving troop) or a
// hex and its neighbours.
constexpr win::WParam VIEWCMD_REDRAW_HEX = 4;
// x in bits 0-7, y in bits 16-23: centres the hex.
constexpr win::WParam VIEWCMD_CENTER_HEX = 5;
// As VIEWCMD_CENTER_HEX, but only when the hex is out of sight.
constexpr win::WParam VIEWCMD_FOLLOW_HEX = 6;
// A point of the framed window's client area (x low 16 bits, y high 16 bits, signed): one step
// of edge scrolling, and automatic scrolling from then on.
constexpr win::WParam VIEWCMD_EDGE_SCROLL = 7;
// The cycled colours of palette entries 64 to 71 (a pointer to 8 colour triples), then a tick.
constexpr win::WParam VIEWCMD_PALETTE_FRAME = 8;
// One animation step of the map.
constexpr win::WParam VIEWCMD_TICK = 9;
// 16 or 32: switches the hex size; 0 when there is no framed map window.
constexpr win::WParam VIEWCMD_SET_HEX_SIZE = 10;
// The hex-line setting (DispHex), and its switch (no repaint).
constexpr win::WParam VIEWCMD_GET_HEX_LINES = 11;
constexpr win::WParam VIEWCMD_TOGGLE_HEX_LINES = 12;
// The terrain-symbol setting (DispSimpleHex), and its switch (no repaint).
constexpr win::WParam VIEWCMD_GET_SIMPLE_HEX = 13;
constexpr win::WParam VIEWCMD_TOGGLE_SIMPLE_HEX = 14;
// A point of the 120 x 120 overview map (x low 16 bits, y high 16 bits, signed): centres the
// hex under it; 0 when the point is refused.
constexpr win::WParam VIEWCMD_CENTER_OVERVIEW_POINT = 15;

// Sends the map view UM_VIEW_COMMAND with the sub-code; 0 without a map view.
win::LResult SendViewCommand(win::WParam command, win::LParam lp);
