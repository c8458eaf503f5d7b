// Mouse interaction on the map: what a left click on a hex means, the troop tooltip.
#pragma once

#include <cstdint>

#include "platform/gdi/gdi_types.h"
#include "platform/win/win_types.h"

// A left press on hex `place` (x low byte, y high byte) of the map view at client point (x, y);
// 1 when the click was used (no drag, no enemy range).
int OnMapHexClick(win::Hwnd view, uint16_t place, int x, int y);
// Makes the troop the clicked one (place x 0xFF keeps the clicked place); go non-zero runs the
// selection.
void SelectTroopAt(uint16_t troop, uint16_t place, int go);
// Shows the tooltip of the troop on the hex at (x, y) of the owner; 1 when shown.
int UpdateTroopTip(win::Hwnd owner, uint16_t place, int x, int y);
// Paints the troop tooltip's contents into the tooltip's device context.
void DrawTroopTip(gdi::Hdc dc);
