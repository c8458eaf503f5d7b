// Sub-codes of UM_VIEW_COMMAND, the one message that steers the map view.
#pragma once

#include "platform/win/win_types.h"

// The cycled colours of palette entries 64 to 71 (a pointer to 8 colour triples), then a tick.
constexpr win::WParam VIEWCMD_PALETTE_FRAME = 8;
// One animation step of the map.
constexpr win::WParam VIEWCMD_TICK = 9;
// The hex-line setting (DispHex) and the simple-map setting (DispSimpleHex) as the view has them.
constexpr win::WParam VIEWCMD_GET_HEX_LINES = 11;
constexpr win::WParam VIEWCMD_GET_SIMPLE_HEX = 13;
