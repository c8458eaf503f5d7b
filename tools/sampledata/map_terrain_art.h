// The look of the 21 terrains (0 off the map, 1 to 20 the sample maps' terrains), shared by the
// map pictures and the terrain symbols of the simple display.
#pragma once

#include <cstdint>

class IndexedArt;
class ArtPen;

constexpr int kTerrainCount = 21;

// The flat colour of a terrain (the symbols' ground, the map pictures' base).
uint8_t TerrainBaseColor(int terrain);
// The colour of a map picture's pixel (X, Y) of a hex of the terrain, before the features.
uint8_t TerrainPixel(int terrain, int X, int Y);
// The features drawn over a hex's ground (trees, peaks, houses, waves ...), the pen's origin at
// the hex's centre, one unit a pixel at size 32 (the pen's scale makes them smaller).
void DrawTerrainFeatures(ArtPen& pen, int terrain, int variant);

// Terrains the map's roads and rivers join.
bool IsRoadTerrain(int terrain);
bool IsWaterTerrain(int terrain);
constexpr int kTerrainRoad = 10;
constexpr int kTerrainRiver = 11;
constexpr int kTerrainBridge = 18;
