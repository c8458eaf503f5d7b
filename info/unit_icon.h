// The small 20 x 20 unit icons that the load list window draws, one row per country in the
// sheet "M_unit.mbm".
#pragma once

class DibPicture;

// Cell size and rows of the icon sheet.
constexpr int kUnitIconSize = 20;
// The sheet's row (top y) for a country, or -1 for a country without icons. The player's army
// held between operations (7) shares country 1's row.
int UnitIconRow(int country);
// Copies the icon of the unit class (column unit class x 20) in the country's row to (x, y) of
// the destination, leaving out colour 0. 1 when an icon was drawn; 0 for a country without
// icons (and when the sheet could not be read). The sheet is read for every call.
int DrawUnitIcon(DibPicture* destination, int x, int y, int unit_class, int country);
