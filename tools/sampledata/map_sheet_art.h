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
// The map's terrain symbol in the 2s x 2s cell (x, y): the diamond of terrain `ground` with the
// features of terrain `features` (the same terrain on the map's own symbols).
void DrawTerrainSymbol(IndexedArt& art, int x, int y, int s, int ground, int features);
// The map's building mark of `kind` (0 headquarters to 4 port) and `owner` (0 to 6) in the cell.
void DrawBuildingMark(IndexedArt& art, int x, int y, int s, int kind, int owner);
// Combat effects and damage animations.
void AddEffectSheets(SheetList& sheets);
// The pieces of the map's framed window.
void AddFramePieceSheets(SheetList& sheets);
