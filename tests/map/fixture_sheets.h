// Sheets made in the test for the painters: every cell of a sheet is filled with its own number
// (1 + its place in the grid, row by row) and its top row with the sheet's tag, so probing the
// middle and the top of a drawn piece in the back picture tells which cell of which sheet was
// copied there. A back picture of 256 x 256 is cleared to 0 before each painting.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

#include "map/hex_geometry.h"
#include "map/map_graphics.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"

namespace map_test {

// The tags of the sheets.
enum SheetTag : int {
  kTagNone = 0,
  kTagMap = 1,
  kTagSymbols,
  kTagBuildings,
  kTagTroops0,                    // ... kTagTroops0 + 3
  kTagTrails0 = kTagTroops0 + 4,  // ... + 3
  kTagBadges = kTagTrails0 + 4,
  kTagOverlays,
  kTagMarks,
  kTagFrames,
  kTagDamage0,                     // ... + 3
  kTagEffects0 = kTagDamage0 + 4,  // ... + 17
};

struct Grid {
  int width, height;   // the sheet
  int cw, ch;          // its cells
  int ox = 0, oy = 0;  // where the cells start
};

inline DibPicture* MakeSheet(const Grid& g, int tag) {
  auto* p = new DibPicture(nullptr, g.width, g.height, GetGameColorTable());
  const int columns = (g.width - g.ox) / g.cw;
  for (int y = 0; y < g.height; ++y)
    for (int x = 0; x < g.width; ++x) {
      int v = tag;
      if (x >= g.ox && y >= g.oy && (y - g.oy) % g.ch != 0)
        v = 1 + ((y - g.oy) / g.ch) * columns + (x - g.ox) / g.cw;
      *p->GetPixelAddress(x, y) = static_cast<uint8_t>(v);
    }
  return p;
}

// What a probe found: the tag and cell number, or a cell expected at (sx, sy) of a sheet.
struct Drawn {
  int tag = 0;
  int cell = 0;
  friend bool operator==(const Drawn&, const Drawn&) = default;
  friend std::ostream& operator<<(std::ostream& os, const Drawn& d) {
    return os << "{tag " << d.tag << ", cell " << d.cell << "}";
  }
};
inline Drawn CellOf(int tag, const Grid& g, int sx, int sy) {
  const int columns = (g.width - g.ox) / g.cw;
  return {tag, 1 + ((sy - g.oy) / g.ch) * columns + (sx - g.ox) / g.cw};
}
inline constexpr Drawn kNothing{0, 0};

// The sheets of one hex size with their grids.
struct FixtureSet {
  explicit FixtureSet(int s) : size(s) {
    const bool large = s == 32;
    const int b = 2 * s;
    symbols = {512, 320, b, b};
    buildings = {large ? 448 : 224, large ? 512 : 256, b, b};
    troops = {large ? 512 : 480, large ? 640 : 320, b, b};
    badges = large ? Grid{288, 92, 12, 16} : Grid{288, 92, 8, 12, 0, 80};
    overlays = large ? Grid{192, 96, 64, 64} : Grid{192, 96, 32, 32, 0, 64};
    marks = {large ? 448 : 192, large ? 384 : 160, b, b};
    frames = {432, 336, 108, 84};
    trails = {320, 384, 64, 64};
    damage = {320, 128, b, b};
    effects = {512, 256, 64, 64};
    std::memset(&g, 0, sizeof g);
    g.back = new DibPicture(nullptr, 256, 256, GetGameColorTable());
    g.mapPicture = MakeSheet({large ? 1680 : 840, large ? 1680 : 840, 1680, 1680}, kTagMap);
    g.symbols = MakeSheet(symbols, kTagSymbols);
    g.buildings = MakeSheet(buildings, kTagBuildings);
    for (int i = 0; i < (large ? 4 : 2); ++i) g.troops[i] = MakeSheet(troops, kTagTroops0 + i);
    if (large)
      for (int i = 0; i < 4; ++i) g.trails[i] = MakeSheet(trails, kTagTrails0 + i);
    g.badges = MakeSheet(badges, kTagBadges);
    g.overlays = MakeSheet(overlays, kTagOverlays);
    g.marks = MakeSheet(marks, kTagMarks);
    if (large) g.frames = MakeSheet(frames, kTagFrames);
    for (int i = 0; i < 4; ++i) g.damage[i] = MakeSheet(damage, kTagDamage0 + i);
    for (int i = 0; i < kEffectSheetCount; ++i) g.effects[i] = MakeSheet(effects, kTagEffects0 + i);
    SetHexSizeForTest(s);
  }
  ~FixtureSet() { DeleteAllMapGraphics(&g); }
  FixtureSet(const FixtureSet&) = delete;
  FixtureSet& operator=(const FixtureSet&) = delete;

  static void SetHexSizeForTest(int s) {
    if (s == 16)
      SetHexSize(16);
    else
      ResetHexSize();
  }
  void ClearBack() {
    std::memset(g.back->GetBits(), 0, static_cast<size_t>(g.back->GetStride()) * 256);
  }
  // The piece at (x, y, w, h) of the back picture.
  Drawn Probe(int x, int y, int w, int h) {
    return {*g.back->GetPixelAddress(x + w / 2, y), *g.back->GetPixelAddress(x + w / 2, y + h / 2)};
  }

  int size;
  Grid symbols, buildings, troops, badges, overlays, marks, frames, trails, damage, effects;
  MapGraphics g;
};

}  // namespace map_test
