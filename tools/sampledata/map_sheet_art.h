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
// Combat effects and damage animations.
void AddEffectSheets(SheetList& sheets);
// The pieces of the map's framed window.
void AddFramePieceSheets(SheetList& sheets);
