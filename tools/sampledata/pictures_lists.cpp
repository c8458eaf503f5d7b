// The lists' and the explanation dialog's pictures, drawn procedurally on the game colours from
// the tables of pictures_lists.h: dark green panels, buttons in three looks with labels in the
// built-in pixel font, row cells in two looks, and the scroll bar's pieces in the old core format.
#include "tools/sampledata/pictures_lists.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "resources/game_colors.h"
#include "resources/indexed_art.h"
#include "tools/sampledata/data_samples.h"
#include "tools/sampledata/media_files.h"
#include "tools/sampledata/pixel_font.h"

namespace sample_lists {
namespace {

constexpr uint8_t kKey = 250;
uint8_t Grey(int level) { return static_cast<uint8_t>(kColorGreyFirst + level); }
uint8_t Cube(int r, int g, int b) { return static_cast<uint8_t>(CubeColor(r, g, b)); }
uint8_t Cube(const ListColor& c) { return Cube(c.red, c.green, c.blue); }

const uint8_t kPanel = Cube(0, 51, 0);
const uint8_t kPanelLight = Cube(51, 153, 0);
const uint8_t kPanelDark = Grey(1);
const uint8_t kLabel = Cube(153, 255, 85);

const SheetCell& Region(std::span<const SheetCell> cells, const char* what) {
  for (const SheetCell& c : cells)
    if (std::strcmp(c.what, what) == 0) return c;
  std::fprintf(stderr, "sampledata: no region %s\n", what);
  return cells[0];
}

// One look of a button: 0 normal (raised), 1 pressed (sunken, the label a pixel lower and to the
// right), 2 disabled (flat grey).
void ButtonLook(IndexedArt& art, int x, int y, int w, int h, int look, uint8_t face,
                const char* label) {
  if (look == 0) {
    art.Bevel(x, y, w, h, face, kPanelLight, kPanelDark);
    DrawLabel(art, x, y, w, h, label, kColorWhite, 2);
  } else if (look == 1) {
    art.Bevel(x, y, w, h, Grey(2), kPanelDark, kPanelLight);
    DrawLabel(art, x + 1, y + 1, w, h, label, Cube(255, 255, 85), 2);
  } else {
    art.Fill(x, y, w, h, Grey(8));
    art.Frame(x, y, w, h, Grey(12));
    DrawLabel(art, x, y, w, h, label, Grey(16), 2);
  }
}

// A button's three looks stacked down (h each) or side by side (w each).
// A region's label: its name without the "W " that tells the weapon list's buttons apart.
const char* Label(const SheetCell& region) {
  return std::strncmp(region.what, "W ", 2) == 0 ? region.what + 2 : region.what;
}

void Button(IndexedArt& art, const SheetCell& region, bool across, uint8_t face) {
  const int w = across ? region.w / 3 : region.w, h = across ? region.h : region.h / 3;
  for (int look = 0; look < 3; ++look)
    ButtonLook(art, region.x + (across ? w * look : 0), region.y + (across ? 0 : h * look), w, h,
               look, face, Label(region));
}

IndexedArt ButtonSheet() {
  IndexedArt art(440, 236, kKey);
  const uint8_t country_faces[5] = {
      Cube(0, 51, 255), Cube(204, 0, 0), Cube(0, 153, 0), Cube(204, 204, 0),
      Grey(4)};  // countries 1, 2, 4, 3, 5 in the order of the buttons
  int country = 0;
  for (const SheetCell& c : kTablBt1Regions) {
    const std::string what = c.what;
    if (what == "CLOSE") {
      Button(art, c, true, Cube(102, 0, 0));
    } else if (what.size() == 1) {
      Button(art, c, false, country_faces[country++]);
    } else if (what == "CORPS") {
      // The commander filters: a lamp, lit when pressed.
      art.Bevel(c.x, c.y, 16, 16, Cube(0, 102, 0), kPanelLight, kPanelDark);
      art.Bevel(c.x, c.y + 16, 16, 16, Cube(102, 255, 85), kPanelDark, kPanelLight);
      art.Fill(c.x, c.y + 32, 16, 16, Grey(8));
      art.Frame(c.x, c.y + 32, 16, 16, Grey(12));
    } else {
      Button(art, c, false, Cube(0, 102, 0));
    }
  }
  return art;
}

// The column headers in three looks (each a third of the region's height, or of its width for
// the sub-headers side by side), the row cells in both looks and the band behind the headers.
void Header(IndexedArt& art, int x, int y, int w, int h, int look, const char* label) {
  ButtonLook(art, x, y, w, h, look, Cube(0, 51, 85), label);
}

// One row of cells: a divider at the right end of each, a darker line along the bottom.
void RowCells(IndexedArt& art, int y, const std::vector<int>& widths, uint8_t face) {
  int x = 0;
  for (int w : widths) {
    art.Fill(x, y, w, 24, face);
    art.Fill(x + w - 1, y, 1, 24, Grey(2));
    x += w;
  }
  art.Fill(0, y + 23, x, 1, Grey(2));
}

IndexedArt HeaderSheet() {
  IndexedArt art(732, 392, kKey);
  for (const SheetCell& c : kTablBt2Regions) {
    const std::string what = c.what;
    if (what == "ATTACK" || what == "DEFENCE") {
      for (int look = 0; look < 3; ++look)
        Header(art, c.x + 180 * look, c.y, 180, 24, look, c.what);
    } else if (what == "categories") {
      const char* names[5] = {"AIR", "HEL", "GND", "SEA", "SUB"};
      for (int k = 0; k < 5; ++k)
        for (int look = 0; look < 3; ++look)
          Header(art, c.x + 36 * look, c.y + 24 * k, 36, 24, look, names[k]);
    } else if (what == "weapon rows") {
      RowCells(art, c.y, {172, 60, 180, 180, 40, 52}, Cube(kRowFace));
      RowCells(art, c.y + 24, {172, 60, 180, 180, 40, 52}, Cube(kSelectedRowFace));
    } else if (what == "unit rows") {
      RowCells(art, c.y, {204, 60, 172, 32, 60, 40, 52}, Cube(kRowFace));
      RowCells(art, c.y + 24, {204, 60, 172, 32, 60, 40, 52}, Cube(kSelectedRowFace));
    } else if (what == "header band") {
      art.Fill(c.x, c.y, c.w, c.h, Cube(0, 51, 85));
      art.Fill(c.x, c.y, c.w, 1, Grey(2));
    } else if (what == "top panel end") {
      art.Fill(c.x, c.y, c.w, c.h, kPanel);
      art.Fill(c.x + c.w - 2, c.y, 2, c.h, kPanelDark);
      art.Fill(c.x, c.y, c.w, 2, kPanelLight);
    } else {
      for (int look = 0; look < 3; ++look)
        Header(art, c.x, c.y + c.h / 3 * look, c.w, c.h / 3, look, Label(c));
    }
  }
  return art;
}

// A top panel: a raised plate, the title and the labels of its button rows.
IndexedArt TopPanel(int width, int height, const char* title, bool unit_list) {
  // Open at the right: the list's frame carries the panel on to the window's right edge.
  IndexedArt art(width, height, kPanel);
  art.Fill(0, 0, width, 2, kPanelLight);
  art.Fill(2, 0, 2, height, kPanelLight);
  DrawLabel(art, 20, 8, 200, 24, title, kLabel, 2);
  DrawLabel(art, 16, 40, 72, 20, "SHOW", kLabel, 1);
  if (unit_list) {
    DrawLabel(art, 16, 64, 68, 16, "NATION", kLabel, 1);
    DrawLabel(art, 330, 40, 180, 20, "CORPS", kLabel, 2);
    for (const SheetCell& name : std::span(kTable11Pieces).subspan(1)) {
      art.Fill(name.x - 2, name.y - 1, name.w + 2, name.h + 2, Grey(1));
      art.Fill(name.x, name.y, name.w, name.h, Cube(0, 51, 0));
    }
  }
  art.Fill(0, height - 2, width, 2, kPanelDark);
  return art;
}

IndexedArt FramePieces() {
  IndexedArt art(660, 124, kKey);
  const SheetCell& edges = Region(kTable12Regions, "edges");
  art.Fill(edges.x, edges.y, edges.w, edges.h, kPanel);
  // The right bottom corner under the close button, a plate like the top right.
  art.Bevel(16, 8, 32, 72, kPanel, kPanelLight, kPanelDark);
  // The bottom edge: a light line over a dark one, tiled along the window's foot.
  art.Fill(0, 80, 500, 8, kPanel);
  art.Fill(0, 80, 500, 2, kPanelLight);
  art.Fill(0, 86, 500, 2, kPanelDark);
  // The vertical edges: the left one and the right one, tiled down the window's sides.
  art.Fill(0, 88, 16, 8, kPanel);
  art.Fill(2, 88, 2, 8, kPanelLight);
  art.Fill(16, 88, 32, 8, kPanel);
  art.Fill(44, 88, 2, 8, kPanelDark);
  // The left bottom corner, the bottom extension and its end.
  art.Fill(52, 88, 16, 8, kPanel);
  art.Fill(54, 88, 2, 6, kPanelLight);
  art.Fill(52, 94, 16, 2, kPanelDark);
  art.Fill(68, 88, 16, 8, kPanel);
  art.Fill(68, 88, 16, 2, kPanelLight);
  art.Fill(68, 94, 16, 2, kPanelDark);
  // The top right: the panel's continuation and the window's corner.
  art.Fill(620, 0, 8, 124, kPanel);
  art.Fill(620, 0, 8, 2, kPanelLight);
  art.Fill(620, 122, 8, 2, kPanelDark);
  art.Bevel(628, 0, 32, 124, kPanel, kPanelLight, kPanelDark);
  art.Fill(654, 0, 2, 124, kPanelDark);
  return art;
}

// The scroll bar's pieces: the arrows' three looks, the track caps and fill, the thumb.
IndexedArt ScrollParts() {
  IndexedArt art(60, 60, kKey);
  const uint8_t track = Cube(kTrackFace);
  art.Fill(0, 0, 20, 32, track);
  art.Fill(0, 0, 20, 1, Grey(1));
  art.Fill(0, 31, 20, 1, Grey(1));
  art.Fill(0, 0, 1, 32, Grey(1));
  art.Fill(19, 0, 1, 32, Grey(1));
  const uint8_t thumb = Cube(kThumbFace);
  art.Fill(0, 34, 20, 2, Grey(30));
  art.Fill(0, 36, 20, 8, thumb);
  art.Fill(0, 44, 20, 2, Grey(2));
  for (int arrow = 0; arrow < 2; ++arrow) {
    const int x = 20 + 20 * arrow;
    for (int look = 0; look < 3; ++look) {
      const int y = 20 * look;
      const uint8_t ink = look == 2 ? Grey(16) : kColorWhite;
      if (look == 0) art.Bevel(x, y, 20, 20, Cube(0, 102, 0), kPanelLight, kPanelDark);
      if (look == 1) art.Bevel(x, y, 20, 20, Grey(2), kPanelDark, kPanelLight);
      if (look == 2) art.Fill(x, y, 20, 20, Grey(8));
      // A triangle pointing up (arrow 0) or down (arrow 1).
      for (int row = 0; row < 6; ++row) {
        const int ty = arrow == 0 ? y + 7 + row : y + 12 - row;
        art.Fill(x + 10 - row - (look == 1 ? 0 : 1), ty + (look == 1 ? 1 : 0), 2 * row + 2, 1, ink);
      }
    }
  }
  return art;
}

// The old 12-byte core header, 256 three-byte colours, bottom-up rows padded to 4 bytes.
std::vector<uint8_t> CoreBmp(const IndexedArt& art) {
  const gdi::RgbQuad* colors = DesignedGameColors();
  const int stride = (art.width() + 3) / 4 * 4;
  const uint32_t bits = 14 + 12 + 256 * 3;
  const uint32_t size = bits + static_cast<uint32_t>(stride * art.height());
  std::vector<uint8_t> file;
  auto u16 = [&](uint32_t v) {
    file.push_back(static_cast<uint8_t>(v));
    file.push_back(static_cast<uint8_t>(v >> 8));
  };
  auto u32 = [&](uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  };
  file.push_back('B');
  file.push_back('M');
  u32(size);
  u32(0);
  u32(bits);
  u32(12);
  u16(static_cast<uint32_t>(art.width()));
  u16(static_cast<uint32_t>(art.height()));
  u16(1);
  u16(8);
  for (int i = 0; i < 256; ++i) {
    file.push_back(colors[i].blue);
    file.push_back(colors[i].green);
    file.push_back(colors[i].red);
  }
  for (int y = art.height() - 1; y >= 0; --y)
    for (int x = 0; x < stride; ++x) file.push_back(x < art.width() ? art.At(x, y) : 0);
  return file;
}

// The explanation dialog's background: a frame round the model panel, the name plate, the
// text area and the places of its buttons.
IndexedArt ExplanationBackground() {
  IndexedArt art(600, 400, Cube(0, 0, 85));
  art.Bevel(0, 0, 560, 400, Cube(0, 0, 85), Cube(51, 102, 170), Grey(1));
  DrawLabel(art, 20, 10, 200, 20, "WEAPON FILE", Cube(153, 204, 255), 2);
  const SheetCell& panel = Region(kHeiki1Regions, "model panel");
  art.Fill(panel.x - 2, panel.y - 2, panel.w + 4, panel.h + 4, Grey(30));
  art.Fill(panel.x, panel.y, panel.w, panel.h, Grey(2));
  const SheetCell& name = Region(kHeiki1Regions, "name");
  art.Fill(name.x - 4, name.y - 2, name.w + 8, name.h, Cube(0, 51, 85));
  DrawLabel(art, 20, name.y, 140, name.h, "NAME", Cube(153, 204, 255), 2);
  // The text's frame stands a little outside its lines, so that the first one clears it.
  const SheetCell& text = Region(kHeiki1Regions, "text area");
  art.Fill(text.x - 3, text.y - 3, text.w + 6, text.h + 6, Cube(0, 0, 85));
  art.Frame(text.x - 3, text.y - 3, text.w + 6, text.h + 6, Cube(51, 102, 170));
  art.Fill(560, 0, 40, 400, Grey(4));
  return art;
}

// The dialog's buttons in three looks each, key 0 round them.
IndexedArt ExplanationButtons() {
  IndexedArt art(120, 432, 0);
  for (int look = 0; look < 3; ++look) {
    ButtonLook(art, 40 * look, 0, 40, 400, look, Cube(102, 0, 0), "X");
    ButtonLook(art, 28 * look, 400, 28, 16, look, Cube(0, 51, 170), "UP");
    ButtonLook(art, 28 * look, 416, 28, 16, look, Cube(0, 51, 170), "DN");
  }
  return art;
}

// The model panel's backdrop: a sky that darkens upwards over a floor of tiles.
IndexedArt ModelBackdrop() {
  IndexedArt art(520, 196, 0);
  for (int y = 0; y < 196; ++y) {
    const uint8_t band = y < 140 ? Cube(0, 51 * (y / 35), 85 + 85 * (y / 70)) : Cube(51, 51, 0);
    art.Fill(0, y, 520, 1, band);
  }
  for (int x = 0; x < 520; x += 40) art.Fill(x, 140, 1, 56, Cube(102, 102, 0));
  for (int y = 150; y < 196; y += 14) art.Fill(0, y, 520, 1, Cube(102, 102, 0));
  return art;
}

bool Write(const std::string& folder, const std::string& data, const char* name,
           const IndexedArt& art) {
  return WriteSampleFile(folder, data + name, art.BmpFile(DesignedGameColors()));
}

}  // namespace
}  // namespace sample_lists

bool GenerateListPictures(const std::string& folder) {
  using namespace sample_lists;
  const std::string data = SampleFolderName("Data1") + "/";
  return Write(folder, data, "butai/Table1_1.bmp", TopPanel(516, 124, "UNIT LIST", true)) &&
         Write(folder, data, "butai/Table1_2.bmp", FramePieces()) &&
         Write(folder, data, "butai/Table2.bmp", TopPanel(344, 112, "WEAPON LIST", false)) &&
         Write(folder, data, "butai/Tabl_bt1.bmp", ButtonSheet()) &&
         Write(folder, data, "butai/Tabl_bt2.bmp", HeaderSheet()) &&
         WriteSampleFile(folder, data + "butai/sbparts.bmp", CoreBmp(ScrollParts())) &&
         Write(folder, data, "heiki1.bmp", ExplanationBackground()) &&
         Write(folder, data, "heiki_bt.bmp", ExplanationButtons()) &&
         Write(folder, data, "CmtBack.bmp", ModelBackdrop());
}
