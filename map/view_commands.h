// Sub-codes of UM_VIEW_COMMAND, the one message that steers the map view.
#pragma once

#include "platform/win/win_types.h"

// The cycled colours of palette entries 64 to 71 (a pointer to 8 colour triples), then a tick.
constexpr win::WParam VIEWCMD_PALETTE_FRAME = 8;
// One animation step of the map.
constexpr win::WParam VIEWCMD_TICK = 9;
// Switches the hex size (second parameter 16 or 32).
constexpr win::WParam VIEWCMD_SET_HEX_SIZE = 10;
// DispHex, then DispSimpleHex, toggled.
constexpr win::WParam VIEWCMD_TOGGLE_HEX_LINES = 12;
constexpr win::WParam VIEWCMD_TOGGLE_SIMPLE_HEX = 14;
