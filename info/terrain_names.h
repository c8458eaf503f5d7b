// The display names of the terrain classes and of the hexes of the map.
#pragma once

#include <string>

constexpr int kTerrainClassCount = 26;
// The name of terrain class 0 to 25; a class outside the table comes from a damaged map and is
// named as class 0 ("進入禁止").
const char* TerrainClassName(int terrain_class);
// The display name of a hex: the building's 24-byte name when the index (low 8 bits) is not 255,
// else the terrain class's (low 8 bits). A building index that names no building (200 to 254,
// from a damaged map) is named by the terrain class.
std::string TerrainOrBuildingName(int terrain_class, int building);
