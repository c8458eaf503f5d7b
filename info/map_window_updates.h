// The updates the map sends the troop and terrain information windows (the unit list's is
// info/list_windows.h).
#pragma once

#include "rules/hex_info.h"

// Posts UM_TROOP_UPDATE with -1 (redraw the troop it shows) to a visible troop window.
void RefreshTroopWindow();
// Shows the hex in the terrain information window; non-zero when the update was posted, 0 when
// the window does not exist or is hidden.
int ShowHexTerrainInfo(HexInfo hex);
