// The corps organisation's pictures in the sample set: its background "op1_6.mbm" (two corps
// panels with their troop grids, the buttons' wells, the message strip and the advisor's place),
// the picker's plates "Name_bt1.mbm" and the 20 map icons "unit40.mbm"; and the ".mbm" names
// under which the headquarters screens read the third look and the marks (the same bytes as the
// ".bmp" sheets generated before; the button sheets' own ".mbm" copies come with the boxes).
#include "tools/sampledata/pictures_corps.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "resources/game_colors.h"
#include "resources/indexed_art.h"
#include "tools/sampledata/map_sheet_art.h"
#include "tools/sampledata/media_files.h"
#include "tools/sampledata/pictures_boxes.h"
#include "tools/sampledata/pixel_font.h"

namespace {

constexpr uint8_t kKey = 250;
uint8_t Grey(int level) { return static_cast<uint8_t>(kColorGreyFirst + level); }
uint8_t Cube(int r, int g, int b) { return static_cast<uint8_t>(CubeColor(r, g, b)); }

bool Write(const std::string& folder, const std::string& name, const IndexedArt& art) {
  return WriteSampleFile(folder, "DATA1/" + name, art.BmpFile(DesignedGameColors()));
}

void Well(IndexedArt& art, int x, int y, int w, int h) {
  art.Bevel(x, y, w, h, Grey(3), Grey(1), Grey(14));
}

// One corps panel at (x, 8): name strip, portrait well, skill list, troop-info strip, the grid
// of 20 cells of 48 x 44 from (x + 22, 184).
void CorpsPanel(IndexedArt& art, int x) {
  art.Bevel(x, 8, 264, 352, Cube(0, 51, 51), Grey(18), Grey(1));
  Well(art, x + 6, 16, 98, 20);      // the commander's name
  Well(art, x + 8, 42, 88, 100);     // the portrait
  Well(art, x + 154, 16, 104, 124);  // the special skills
  Well(art, x + 6, 144, 252, 36);    // the selected troop's name, level and class
  for (int i = 0; i < 20; ++i) {
    const int cx = x + 22 + 48 * (i % 5), cy = 184 + 44 * (i / 5);
    art.Bevel(cx - 2, cy - 2, 44, 44, Grey(4), Grey(1), Grey(12));
  }
}

IndexedArt OrganisationBackground() {
  IndexedArt art(640, 480, Grey(6));
  art.Stripes(0, 0, 640, 480, {Grey(6), Grey(7)}, 4);
  CorpsPanel(art, 10);
  CorpsPanel(art, 366);
  Well(art, 276, 136, 88, 120);  // the exchange and move buttons
  Well(art, 16, 364, 92, 104);   // the advisor
  Well(art, 114, 372, 440, 72);  // the advisor's name and the message
  Well(art, 556, 364, 72, 104);  // execute and cancel
  return art;
}

// The picker's plates, and any other plate the table lists: raised, lit or flat.
IndexedArt NamePlates() {
  using sample_boxes::kNameBt1Cells;
  IndexedArt art(220, 144, kKey);
  const uint8_t faces[3] = {Cube(0, 51, 102), Cube(204, 102, 0), Grey(8)};
  for (size_t i = 0; i < std::size(kNameBt1Cells); ++i) {
    const sample_boxes::SheetCell& c = kNameBt1Cells[i];
    art.Bevel(c.x, c.y, c.w, c.h, faces[i % 3], i % 3 == 2 ? Grey(12) : Grey(30), Grey(2));
  }
  return art;
}

// Twenty map icons on key 0, drawn by kind as the map's troops are (aircraft, helicopters,
// ground troops, ships, submarines), pointing right.
IndexedArt UnitIcons() {
  IndexedArt art(200, 160, 0);
  for (int n = 0; n < sample_boxes::kUnitIconCount; ++n)
    DrawTroopIcon(art, 40 * (n % 5), 40 * (n / 5), 40, n);
  return art;
}

// The screens read these sheets under ".mbm" names: the same bytes.
bool CopySheet(const std::string& folder, const char* from, const char* to) {
  std::ifstream in(std::filesystem::path(folder) / "DATA1" / from, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) bytes.clear();
  if (bytes.empty()) {
    std::fprintf(stderr, "sampledata: cannot read %s\n", from);
    return false;
  }
  return WriteSampleFile(folder, std::string("DATA1/") + to, bytes);
}

}  // namespace

bool GenerateCorpsPictures(const std::string& folder) {
  bool ok = Write(folder, "op1_6.mbm", OrganisationBackground());
  // The plates and the map icons, read by several screens under both names.
  ok = ok && Write(folder, "Name_bt1.mbm", NamePlates()) &&
       Write(folder, "Name_bt1.bmp", NamePlates());
  ok = ok && Write(folder, "unit40.mbm", UnitIcons()) && Write(folder, "unit40.bmp", UnitIcons());
  static const char* const kSheets[][2] = {{"op1_bt3.bmp", "Op1_bt3.mbm"},
                                           {"Op1_bt4.bmp", "Op1_bt4.mbm"}};
  for (const auto& sheet : kSheets) ok = ok && CopySheet(folder, sheet[0], sheet[1]);
  return ok;
}
