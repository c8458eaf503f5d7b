// The pieces of the map's framed window ("Gamewaku.mbm", "Map_waku.mbm", "Mapwaku2.mbm",
// "basicbt3.mbm"), and the writing of every map sheet against the sheet table.
#include <cstdio>

#include "resources/game_colors.h"
#include "resources/indexed_art.h"
#include "tools/sampledata/map_art.h"
#include "tools/sampledata/map_sheet_art.h"
#include "tools/sampledata/map_sheets.h"
#include "tools/sampledata/media_files.h"
#include "tools/sampledata/pixel_font.h"

namespace {

using namespace map_colors;

const uint8_t kSteel = Cube(51, 102, 170);
const uint8_t kSteelLight = Cube(102, 153, 255);
const uint8_t kSteelDark = Cube(0, 51, 85);

// A raised strip of the title bar's blue, light along the top, dark along the bottom.
void StripFace(IndexedArt& art, int x, int y, int w, int h) {
  art.Fill(x, y, w, h, kSteel);
  art.Fill(x, y, w, 1, kSteelLight);
  art.Fill(x, y + h - 1, w, 1, kSteelDark);
  art.Fill(x, y + h / 2, w, 1, Cube(51, 102, 255));
}

void TitleButton(IndexedArt& art, int x, int y, bool pressed, bool enlarge) {
  art.Bevel(x, y, 32, 20, pressed ? Grey(10) : Grey(22), pressed ? Grey(2) : Grey(36),
            pressed ? Grey(36) : Grey(2));
  const int d = pressed ? 1 : 0;
  if (enlarge) {
    art.Frame(x + 9 + d, y + 4 + d, 14, 11, kInk);
    art.Fill(x + 9 + d, y + 4 + d, 14, 3, kInk);
  } else {
    art.Fill(x + 10 + d, y + 12 + d, 12, 3, kInk);
  }
}

IndexedArt TitlePieces() {
  IndexedArt art(256, 80, Grey(6));
  StripFace(art, 0, 0, 192, 20);
  art.Fill(0, 0, 1, 20, kSteelLight);
  art.Fill(4, 3, 14, 14, Cube(255, 204, 0));  // the map's emblem
  art.Frame(4, 3, 14, 14, kInk);
  art.Fill(8, 7, 6, 6, Cube(0, 153, 0));
  DrawLabel(art, 24, 2, 60, 16, "MAP", kWhite, 2);
  StripFace(art, 232, 0, 8, 20);
  StripFace(art, 241, 0, 8, 20);
  art.Fill(248, 0, 1, 20, kSteelDark);
  TitleButton(art, 32, 40, false, false);
  TitleButton(art, 32, 60, true, false);
  TitleButton(art, 64, 40, false, true);
  TitleButton(art, 64, 60, true, true);
  return art;
}

// A 32 x 32 tile of the frame around the map: a steel band with rivets, its inner edge towards
// the map.
void BorderTile(IndexedArt& art, int x, int kind) {
  art.Fill(x, 0, 32, 32, Grey(14));
  for (int k = 0; k < 32; k += 2) art.Fill(x + k, (k * 7) % 32, 1, 1, Grey(18));
  const bool top = kind == 0 || kind == 1, bottom = kind == 4 || kind == 5;
  const bool left = kind == 2 || kind == 4, right = kind == 1 || kind == 3;
  if (top) art.Fill(x, 28, 32, 4, Grey(4));
  if (bottom) art.Fill(x, 0, 32, 4, Grey(30));
  if (left) art.Fill(x + 28, 0, 4, 32, Grey(4));
  if (right) art.Fill(x, 0, 4, 32, Grey(30));
  for (int k = 8; k < 32; k += 16) {
    art.Fill(x + k, 14, 3, 3, Grey(28));
    art.Set(x + k + 2, 16, Grey(6));
  }
}

IndexedArt BorderTiles() {
  IndexedArt art(224, 32, Grey(14));
  for (int kind = 0; kind < 6; ++kind) BorderTile(art, 32 + 32 * kind, kind);
  return art;
}

void Field(IndexedArt& art, int x, int y, int w, int h) {
  art.Fill(x, y, w, h, Grey(2));
  art.Fill(x, y, w, 1, Grey(0));
  art.Fill(x, y + h - 1, w, 1, Grey(24));
}

IndexedArt Bars() {
  IndexedArt art(500, 64, Grey(14));
  for (int y : {0, 32}) { art.Bevel(0, y, 500, 32, Grey(16), Grey(28), Grey(6)); }
  // The top bar: the map's name from x 108, the turn at 372 and the turn limit at 416.
  DrawLabel(art, 8, 6, 90, 20, "AREA", Cube(255, 255, 170), 2);
  Field(art, 104, 5, 260, 22);
  Field(art, 368, 5, 40, 22);
  DrawLabel(art, 408, 6, 8, 20, "-", kWhite, 2);
  Field(art, 412, 5, 40, 22);
  DrawLabel(art, 456, 6, 40, 20, "TURN", Cube(255, 255, 170), 1);
  // The bottom bar: the country panel at x 0, its funds from 268, troops on the map at 396
  // and all of them at 440.
  Field(art, 0, 36, 156, 24);
  DrawLabel(art, 160, 38, 100, 20, "FUNDS", Cube(255, 255, 170), 2);
  Field(art, 264, 37, 70, 22);
  DrawLabel(art, 336, 38, 56, 20, "UNITS", Cube(255, 255, 170), 1);
  Field(art, 392, 37, 30, 22);
  DrawLabel(art, 424, 38, 12, 20, "-", kWhite, 2);
  Field(art, 436, 37, 30, 22);
  return art;
}

IndexedArt Panels() {
  IndexedArt art(156, 180, Grey(14));
  for (int country = 1; country <= 5; ++country) {
    const int y = (country - 1) * 24;
    art.Bevel(0, y, 156, 22, CountryShade(country), CountryColor(country), kInk);
    art.Fill(136, y + 4, 14, 14, CountryColor(country));
    art.Frame(136, y + 4, 14, 14, kWhite);
  }
  // The operation window's briefing button: normal, pressed, and spent after its click.
  art.Bevel(0, 120, 72, 20, Grey(20), kWhite, kInk);
  DrawLabel(art, 0, 120, 72, 20, "BRIEF", kInk, 2);
  art.Bevel(0, 140, 72, 20, Grey(10), kInk, kWhite);
  DrawLabel(art, 1, 141, 72, 20, "BRIEF", kWhite, 2);
  art.Bevel(0, 160, 72, 20, Grey(8), Grey(12), Grey(4));
  DrawLabel(art, 0, 160, 72, 20, "BRIEF", Grey(12), 2);
  return art;
}

}  // namespace

void AddFramePieceSheets(SheetList& sheets) {
  sheets.push_back({"Gamewaku.mbm", TitlePieces()});
  sheets.push_back({"Map_waku.mbm", BorderTiles()});
  sheets.push_back({"Mapwaku2.mbm", Bars()});
  sheets.push_back({"basicbt3.mbm", Panels()});
}

bool GenerateMapSheets(const std::string& folder) {
  SheetList sheets;
  AddMarkSheets(sheets);
  AddTroopSheets(sheets);
  AddEffectSheets(sheets);
  AddFramePieceSheets(sheets);
  if (sheets.size() != std::size(sample_map::kSheets)) {
    std::fprintf(stderr, "sampledata: %zu map sheets drawn for %zu in the table\n", sheets.size(),
                 std::size(sample_map::kSheets));
    return false;
  }
  for (const DrawnSheet& s : sheets) {
    const sample_map::MapSheet* table = sample_map::FindSheet(s.file);
    if (table == nullptr || table->width != s.art.width() || table->height != s.art.height()) {
      std::fprintf(stderr, "sampledata: %s is not drawn at its table's size\n", s.file.c_str());
      return false;
    }
    if (!WriteSampleFile(folder, "DATA1/" + s.file, s.art.BmpFile(DesignedGameColors())))
      return false;
  }
  return true;
}
