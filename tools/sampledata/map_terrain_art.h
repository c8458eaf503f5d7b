// The 21 looks the map art draws (0 off the map, 1 to 20 the grounds and features below), shared
// by the map pictures, the terrain symbols of the simple display and the terrain windows' chips,
// and the look of each of the game's terrain classes.
#pragma once

#include <cstdint>

class IndexedArt;
class ArtPen;

constexpr int kTerrainCount = 21;

// The looks. Their numbers are the art's own; a hex holds a terrain class, which
// `kLookOfClass` turns into a look.
enum TerrainLook : int {
  kLookOffMap = 0,
  kLookPlain,
  kLookGrass,
  kLookForest,
  kLookHill,
  kLookMountain,
  kLookHighMountain,
  kLookWaste,
  kLookSand,
  kLookMarsh,
  kLookRoad,
  kLookRiver,
  kLookCoast,
  kLookShallows,
  kLookSea,
  kLookDeepSea,
  kLookSnow,
  kLookUrban,
  kLookBridge,
  kLookJungle,
  kLookRocks,
};

// What terrain class c (0 to 25) looks like: the ground and the features (another look's features
// on snow, sea or grass for the snow and ice classes and the woods), and for the classes 21 to 25
// the building mark (kind 0 to 4) standing on the plain.
struct ClassLook {
  int ground, features, building;
};
inline constexpr ClassLook kLookOfClass[26] = {
    {kLookOffMap, kLookOffMap, -1},      // 0 no entry
    {kLookPlain, kLookPlain, -1},        // 1 plain
    {kLookWaste, kLookWaste, -1},        // 2 waste
    {kLookSand, kLookSand, -1},          // 3 desert
    {kLookSnow, kLookSnow, -1},          // 4 snowfield
    {kLookSnow, kLookCoast, -1},         // 5 ice field
    {kLookUrban, kLookUrban, -1},        // 6 town
    {kLookRoad, kLookRoad, -1},          // 7 road
    {kLookHill, kLookHill, -1},          // 8 hill
    {kLookGrass, kLookForest, -1},       // 9 wood
    {kLookForest, kLookJungle, -1},      // 10 forest
    {kLookMountain, kLookMountain, -1},  // 11 mountains
    {kLookRiver, kLookRiver, -1},        // 12 river
    {kLookShallows, kLookShallows, -1},  // 13 shallows
    {kLookSea, kLookSea, -1},            // 14 sea
    {kLookSea, kLookSnow, -1},           // 15 ice sea
    {kLookSnow, kLookForest, -1},        // 16 snow wood
    {kLookSnow, kLookJungle, -1},        // 17 snow forest
    {kLookSnow, kLookHighMountain, -1},  // 18 snow mountains
    {kLookSnow, kLookHill, -1},          // 19 snow hill
    {kLookBridge, kLookBridge, -1},      // 20 bridge
    {kLookPlain, kLookPlain, 0},         // 21 headquarters
    {kLookPlain, kLookPlain, 1},         // 22 city
    {kLookPlain, kLookPlain, 2},         // 23 radar base
    {kLookPlain, kLookPlain, 3},         // 24 airport
    {kLookPlain, kLookPlain, 4}};        // 25 port
inline constexpr ClassLook LookOfClass(int c) {
  return c >= 0 && c < 26 ? kLookOfClass[c] : kLookOfClass[0];
}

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
constexpr int kTerrainRoad = kLookRoad;
constexpr int kTerrainRiver = kLookRiver;
constexpr int kTerrainBridge = kLookBridge;
