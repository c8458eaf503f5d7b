// What the information windows use of the campaign screens not built yet: production and
// re-equipment from the weapon detail dialog and the trade-in value.
// Stand-in until the headquarters screens land: each defined in hq_screens_stand_in.cpp.
#pragma once

#include <cstdint>

#include "platform/gdi/gdi_types.h"
#include "platform/win/win_types.h"

class DibPicture;

// Re-equips the selected troop with the weapon detail dialog's weapon: 1. The stand-in records
// the call ("ExecuteReequip").
int ExecuteReequip();
// Half of the price times ten of the troop's weapon, the remainder dropped; 0 for an empty row.
int TradeInValue(int troop);
