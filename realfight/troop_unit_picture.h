// A troop's 80 x 60 unit picture with its country's colour band, drawn into a device context
// (the combat result box, the battle report).
#pragma once

#include <cstdint>

#include "platform/gdi/gdi_types.h"

// Nothing for troop 0xFFFF, a troop without weapon or a picture number above 999. Draws
// "Unit_%03d.mbm" of the unit folder (number = base weapon id + 1) and then the country's 80 x 20
// band of "Basicbt1.mbm" (data folder) at (x, y), black transparent in both.
void DrawTroopUnitPicture(gdi::Hdc dc, int x, int y, uint16_t troop);
