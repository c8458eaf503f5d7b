// The drawing halves of the map's sheets: each adds its finished pictures to the list that
// GenerateMapSheets checks against the sheet table and writes.
#pragma once

#include <string>
#include <vector>

#include "resources/indexed_art.h"

struct DrawnSheet {
  std::string file;
  IndexedArt art;
};
using SheetList = std::vector<DrawnSheet>;

// Symbols, buildings, hatches, order marks, selection frames and badges.
void AddMarkSheets(SheetList& sheets);
// Troop sprites of both sizes and the movement trails.
void AddTroopSheets(SheetList& sheets);
// Map icon `icon` (0 to 19: fighter to submarine) in the square cell (x, y, cell), seen from above
// and pointing right in the paint of the map's ready troops, on what the art holds there: the
// troop icons of the corps grids ("unit40.mbm").
void DrawTroopIcon(IndexedArt& art, int x, int y, int cell, int icon);
// Combat effects and damage animations.
void AddEffectSheets(SheetList& sheets);
// The pieces of the map's framed window.
void AddFramePieceSheets(SheetList& sheets);
