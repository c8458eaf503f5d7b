// The map pictures of the sample maps: "<base>.bml" (1680 x 1680, hex size 32) and "<base>.bms"
// (840 x 840, hex size 16), drawn hex by hex from the map's own hexes. Hex-space pixel (X, Y)
// is picture pixel (X + s, Y + s). Each diamond gets its terrain's ground and features; roads,
// rivers and bridges run from the hex's centre to the middle of every side they share with a
// neighbour of their kind, so they join across hexes; emptied hexes and the margin are plain
// off-map ground. Index 0 is never used: the map view repaints a hex from the picture with
// colour 0 left out.
#include <cstdio>
#include <string>

#include "map/hex_geometry.h"
#include "map/hq_cells.h"
#include "model/building.h"
#include "model/map_hex.h"
#include "resources/game_colors.h"
#include "resources/indexed_art.h"
#include "rules/hex_neighbour.h"
#include "tools/sampledata/map_art.h"
#include "tools/sampledata/map_sheets.h"
#include "tools/sampledata/map_terrain_art.h"
#include "tools/sampledata/media_files.h"
#include "tools/sampledata/pixel_font.h"

namespace {

using namespace map_colors;

constexpr int kGrid = 48;

// A hex's look: the ground and the features of the terrain class it holds.
struct HexCell {
  int terrain, features;
  bool building;
};

HexCell CellAt(int x, int y) {
  if (x < 0 || y < 0 || x >= kGrid || y >= kGrid) return {0, 0, false};
  MapHex hex;
  hex.AttachPos(static_cast<uint16_t>(x | (y << 8)));
  const int t = hex.GetTerrain();
  const ClassLook look = LookOfClass(t >= 0 && t < kTerrainCount ? t : 0);
  return {look.ground, look.features, hex.GetBuildingKind() != 255};
}

// The box corner of a hex in the picture.
bool BoxInPicture(int x, int y, int s, int side, int* bx, int* by) {
  if (!HexToPixelAtSize(x, y, bx, by, s)) return false;
  *bx += s;
  *by += s;
  return *bx < side && *by<side&& * bx + 2 * s> 0 && *by + 2 * s > 0;
}

void Ground(IndexedArt& art, int bx, int by, int s, int terrain) {
  for (int row = 0; row <= 2 * s; ++row) {
    int a = 0, b = 0;
    DiamondSpan(s, row, &a, &b);
    const int Y = by + row;
    if (Y < 0 || Y >= art.height()) continue;
    for (int X = bx + a; X <= bx + b; ++X)
      if (X >= 0 && X < art.width()) art.Set(X, Y, TerrainPixel(terrain, X, Y));
  }
}

// A band from the hex's centre to the middle of each side it shares with a neighbour that
// `joins`; a dot in the middle when it joins nothing.
template <class Joins>
void Bands(IndexedArt& art, int x, int y, int bx, int by, int s, double width, uint8_t color,
           Joins joins) {
  const double scale = s / 32.0;
  ArtPen pen(art, bx + s, by + s, 0.0, 1.0, 0, 0, art.width(), art.height());
  int joined = 0;
  for (int d = 0; d < 6; ++d) {
    int nx = -1, ny = -1;
    HexNeighbour(x, y, d, &nx, &ny);
    if (nx < 0 || !joins(CellAt(nx, ny))) continue;
    int ax = 0, ay = 0, cx = 0, cy = 0;
    HexToPixelAtSize(x, y, &ax, &ay, s);
    HexToPixelAtSize(nx, ny, &cx, &cy, s);
    pen.Line({0, 0}, {(cx - ax) / 2.0, (cy - ay) / 2.0}, width * scale, color);
    ++joined;
  }
  pen.Disc({0, 0}, width * scale / 2, color);
  if (joined == 0) pen.Disc({0, 0}, width * scale, color);
}

IndexedArt DrawPicture(int s) {
  const int side = s == 32 ? 1680 : 840;
  IndexedArt art(side, side, Grey(8));
  for (int Y = 0; Y < side; ++Y)
    for (int X = 0; X < side; ++X) art.Set(X, Y, TerrainPixel(0, X, Y));
  // Ground and features, hex by hex.
  for (int y = 0; y < kGrid; ++y) {
    for (int x = 0; x < kGrid; ++x) {
      int bx = 0, by = 0;
      if (!BoxInPicture(x, y, s, side, &bx, &by)) continue;
      const HexCell c = CellAt(x, y);
      if (c.terrain <= 0 || c.terrain >= kTerrainCount) continue;
      Ground(art, bx, by, s, c.terrain);
      ArtPen pen(art, bx + s, by + s, 0.0, 1.3 * s / 32.0, bx, by, 2 * s, 2 * s);
      DrawTerrainFeatures(pen, c.features, x * 64 + y);
    }
  }
  // Rivers, then roads over them (the bridges).
  for (int y = 0; y < kGrid; ++y) {
    for (int x = 0; x < kGrid; ++x) {
      int bx = 0, by = 0;
      const HexCell c = CellAt(x, y);
      if ((c.terrain != kTerrainRiver && c.terrain != kTerrainBridge) ||
          !BoxInPicture(x, y, s, side, &bx, &by))
        continue;
      auto water = [](const HexCell& n) { return IsWaterTerrain(n.terrain); };
      Bands(art, x, y, bx, by, s, 11, Blue(2), water);
      Bands(art, x, y, bx, by, s, 7, Blue(6), water);
    }
  }
  for (int y = 0; y < kGrid; ++y) {
    for (int x = 0; x < kGrid; ++x) {
      int bx = 0, by = 0;
      const HexCell c = CellAt(x, y);
      if ((c.terrain != kTerrainRoad && c.terrain != kTerrainBridge) ||
          !BoxInPicture(x, y, s, side, &bx, &by))
        continue;
      auto road = [](const HexCell& n) { return IsRoadTerrain(n.terrain) || n.building; };
      const bool bridge = c.terrain == kTerrainBridge;
      Bands(art, x, y, bx, by, s, bridge ? 12 : 9, bridge ? Brown(0) : Grey(12), road);
      Bands(art, x, y, bx, by, s, bridge ? 8 : 5, bridge ? Brown(6) : Grey(24), road);
    }
  }
  return art;
}

// The headquarters picture the briefing lays over its map thumbnail (key 0 everywhere else): a
// plate with the operation's number in the top left corner, and a marker on every headquarters
// of the map where its piece lies in the thumbnail, framed in its country's colour, so that the
// player sees at a glance where the corps will stand and where the enemy waits.
IndexedArt HeadquartersPicture(int stage_code) {
  constexpr uint8_t kKey = 0;
  IndexedArt art(kHqMapSize, kHqMapSize, kKey);
  char label[16];
  if (stage_code == 0) {
    std::snprintf(label, sizeof label, "EX");
  } else {
    std::snprintf(label, sizeof label, "OP %03d", stage_code);
  }
  const int width = LabelWidth(label, 1) + 6;
  art.Bevel(0, 0, width, LabelHeight(1) + 6, Grey(4), Grey(20), Grey(1));
  DrawLabel(art, 0, 0, width, LabelHeight(1) + 6, label, Grey(31), 1);
  Building building;
  for (int i = 0; i < kBuildingCount; ++i) {
    if (!building.Attach(i) || building.GetKind() != 0) continue;
    const uint16_t pos = building.GetPosition();
    if (pos == 0xFFFF) continue;
    int u = 0, v = 0;
    HqPiecePlace(pos & 0xFF, pos >> 8, &u, &v);
    const int owner = building.GetOwner();
    const uint8_t side = CountryColor(owner);
    const int left = u - 3, top = v - 3;  // round the 4 x 4 piece, one pixel of it left clear
    art.Frame(left, top, 10, 10, side);
    art.Frame(left + 1, top + 1, 8, 8, Grey(31));
    art.Fill(left + 2, top + 2, 6, 1, side);  // the flag over the piece
  }
  return art;
}

}  // namespace

bool GenerateMapPictures(const std::string& folder, int stage_code) {
  char name[32];
  for (int s : {32, 16}) {
    std::snprintf(name, sizeof name, "Data7/map%03d.%s", stage_code, s == 32 ? "bml" : "bms");
    if (!WriteSampleFile(folder, name, DrawPicture(s).BmpFile(DesignedGameColors()))) return false;
  }
  std::snprintf(name, sizeof name, "Data7/HQ%03d.MBM", stage_code);
  return WriteSampleFile(folder, name,
                         HeadquartersPicture(stage_code).BmpFile(DesignedGameColors()));
}
