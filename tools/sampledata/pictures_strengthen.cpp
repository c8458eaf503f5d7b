// The strengthening section's pictures of the sample set, drawn procedurally on the game colours
// from the cell tables of pictures_boxes.h: key 250 outside the cells of a sheet, key 0 inside
// the overlays, readable labels in the built-in pixel font.
#include "tools/sampledata/pictures_strengthen.h"

#include <cstdio>
#include <span>
#include <string>

#include "resources/game_colors.h"
#include "resources/indexed_art.h"
#include "tools/sampledata/media_files.h"
#include "tools/sampledata/pictures_boxes.h"
#include "tools/sampledata/pixel_font.h"

namespace {

using sample_boxes::SheetCell;

constexpr uint8_t kKey = 250;
constexpr uint8_t kClear = 0;
uint8_t Grey(int level) { return static_cast<uint8_t>(kColorGreyFirst + level); }
uint8_t Cube(int r, int g, int b) { return static_cast<uint8_t>(CubeColor(r, g, b)); }

bool Write(const std::string& folder, const std::string& name, const IndexedArt& art) {
  return WriteSampleFile(folder, "DATA1/" + name, art.BmpFile(DesignedGameColors()));
}

const SheetCell& Find(std::span<const SheetCell> cells, const char* what) {
  for (const SheetCell& c : cells)
    if (std::string(c.what) == what) return c;
  return cells[0];
}

// A frame of `thickness` pixels round key 0.
void FrameOverKey(IndexedArt& art, const SheetCell& c, int thickness, uint8_t outer,
                  uint8_t inner) {
  art.Fill(c.x, c.y, c.w, c.h, kClear);
  for (int edge = 0; edge < thickness; ++edge)
    art.Frame(c.x + edge, c.y + edge, c.w - 2 * edge, c.h - 2 * edge,
              edge % 2 == 0 ? outer : inner);
}

// A chequer over key 0 that dims what lies under it, in a frame.
void PressLook(IndexedArt& art, const SheetCell& c, uint8_t frame) {
  FrameOverKey(art, c, 2, frame, frame);
  for (int y = c.y + 2; y < c.y + c.h - 2; ++y)
    for (int x = c.x + 2 + (y & 1); x < c.x + c.w - 2; x += 2) art.Set(x, y, Grey(0));
}

// The four tabs of the bar in one look, and the end button.
void TabBar(IndexedArt& art, int y, bool selected) {
  static const char* const kTabs[4] = {"PROD", "MOD", "EQUIP", "ROSTER"};
  for (int k = 0; k < 4; ++k) {
    const uint8_t face = selected ? Cube(204, 153, 0) : Cube(0, 68, 102);
    art.Bevel(52 * k, y, 52, 28, face, Grey(30), Grey(2));
    DrawLabel(art, 52 * k, y, 52, 28, kTabs[k], selected ? Grey(0) : kColorWhite, 1);
  }
  art.Bevel(348, y, 36, 28, selected ? Cube(153, 0, 0) : Cube(204, 51, 0), Grey(30), Grey(2));
  DrawLabel(art, 348, y, 36, 28, "END", kColorWhite, 1);
}

IndexedArt Op2Bt5Sheet() {
  using sample_boxes::kOp2Bt5Cells;
  IndexedArt art(344, 312, kKey);
  const SheetCell& del = Find(kOp2Bt5Cells, "DEL");
  art.Bevel(del.x, del.y, del.w, del.h, Cube(153, 0, 0), Grey(30), Grey(2));
  DrawLabel(art, del.x, del.y, del.w, del.h, "DEL", kColorWhite, 1);
  const SheetCell& pressed = Find(kOp2Bt5Cells, "DEL pressed");
  art.Bevel(pressed.x, pressed.y, pressed.w, pressed.h, Cube(102, 0, 0), Grey(2), Grey(30));
  DrawLabel(art, pressed.x + 1, pressed.y + 1, pressed.w, pressed.h, "DEL", Grey(24), 1);
  PressLook(art, Find(kOp2Bt5Cells, "modified press"), Cube(255, 102, 0));
  PressLook(art, Find(kOp2Bt5Cells, "base press"), Cube(255, 204, 0));
  const SheetCell& no = Find(kOp2Bt5Cells, "not applicable");
  art.Fill(no.x, no.y, no.w, no.h, kClear);
  for (int d = 0; d < no.w - 1; ++d) {
    art.Fill(no.x + d, no.y + d, 2, 1, Cube(204, 0, 0));
    art.Fill(no.x + no.w - 2 - d, no.y + d, 2, 1, Cube(204, 0, 0));
  }
  FrameOverKey(art, Find(kOp2Bt5Cells, "highlight"), 3, Cube(255, 255, 102), Cube(255, 204, 0));
  PressLook(art, Find(kOp2Bt5Cells, "production press"), Cube(0, 204, 102));
  PressLook(art, Find(kOp2Bt5Cells, "modification press"), Cube(0, 153, 255));
  PressLook(art, Find(kOp2Bt5Cells, "re-equipment press"), Cube(204, 102, 255));
  for (const char* flash : {"flash 0", "flash 1", "flash 2"}) {
    const SheetCell& c = Find(kOp2Bt5Cells, flash);
    FrameOverKey(art, c, 4, Cube(255, 255, 255), Cube(255, 255, 102));
  }
  return art;
}

// "Op2_2.bmp": the tab screen of production and roster, with the panels the pieces go on.
IndexedArt TabScreen() {
  IndexedArt art(640, 480, Grey(3));
  art.Stripes(0, 0, 640, 480, {Grey(3), Grey(4)}, 32);
  art.Bevel(8, 4, 256, 66, Grey(5), Grey(14), Grey(1));      // the tab bar and the title
  art.Bevel(16, 72, 244, 404, Grey(5), Grey(14), Grey(1));   // the corps panel
  art.Bevel(28, 104, 84, 96, Grey(1), Grey(0), Grey(10));    // the face tile
  art.Bevel(24, 264, 228, 24, Grey(2), Grey(1), Grey(10));   // the troop line
  art.Bevel(26, 286, 224, 180, Grey(2), Grey(1), Grey(10));  // the troop grid
  for (int i = 0; i < 20; ++i) art.Frame(28 + 44 * (i % 5), 288 + 44 * (i / 5), 40, 40, Grey(6));
  art.Bevel(264, 4, 368, 80, Grey(5), Grey(14), Grey(1));     // the class tabs
  art.Bevel(264, 84, 368, 56, Grey(2), Grey(1), Grey(10));    // the advice
  art.Bevel(272, 142, 356, 280, Grey(2), Grey(1), Grey(10));  // the weapon cells
  for (int s = 0; s < 8; ++s) art.Frame(280 + 160 * (s % 2), 148 + 68 * (s / 2), 152, 60, Grey(6));
  art.Bevel(360, 426, 112, 38, Grey(1), Grey(0), Grey(10));  // the money
  DrawLabel(art, 272, 426, 84, 38, "FUNDS", Grey(22), 2);
  DrawLabel(art, 476, 426, 156, 38, "STRENGTHEN", Grey(12), 2);
  return art;
}

// "Op2_1.bmp": the section menu's screen: the portrait's place on the left, the buttons' column
// on the right, the talk band's place below (its own picture covers it).
IndexedArt SectionScreen() {
  using namespace sample_strengthen;
  IndexedArt art(640, 480, Cube(0, 34, 51));
  art.Stripes(0, 0, 640, 332, {Cube(0, 34, 51), Cube(0, 51, 68)}, 24);
  // The portrait's well in a plain grey, which no uniform's colour is near.
  art.Bevel(44, 4, 300, 324, Grey(7), Grey(20), Grey(1));
  for (int y : kSectionButtonY) art.Frame(kSectionButtonX - 2, y - 2, 204, 52, Grey(18));
  DrawLabel(art, 360, 140, 272, 100, "SECTION", Cube(153, 204, 255), 3);
  return art;
}

// "Op2_win.bmp": the talk band over the bottom of the section menu, opaque.
IndexedArt TalkBand() {
  IndexedArt art(640, 148, Grey(2));
  art.Bevel(0, 0, 640, 148, Cube(0, 51, 68), Grey(22), Grey(1));
  art.Bevel(36, 14, 568, 124, Grey(1), Grey(0), Grey(12));
  return art;
}

}  // namespace

void AddStrengthenOverlays(IndexedArt& art) {
  using sample_boxes::kOp2OverlayCells;
  TabBar(art, 0, false);
  TabBar(art, 28, true);
  static const char* const kTitles[4] = {"PRODUCTION", "MODIFICATION", "RE-EQUIPMENT", "ROSTER"};
  for (const char* title : kTitles) {
    const SheetCell& c = Find(kOp2OverlayCells, title);
    art.Bevel(c.x, c.y, c.w, c.h, Cube(0, 102, 51), Grey(30), Grey(2));
    DrawLabel(art, c.x, c.y, c.w, c.h, title, Cube(255, 255, 102), 2);
  }
  const SheetCell& refusal = Find(kOp2OverlayCells, "refusal");
  art.Fill(refusal.x, refusal.y, refusal.w, refusal.h, kClear);
  art.Frame(refusal.x, refusal.y, refusal.w, refusal.h, Cube(255, 0, 0));
  art.Frame(refusal.x + 1, refusal.y + 1, refusal.w - 2, refusal.h - 2, Cube(255, 0, 0));
  for (int d = 2; d < refusal.w - 2; ++d) {
    art.Fill(refusal.x + d, refusal.y + d, 2, 1, Cube(255, 0, 0));
    art.Fill(refusal.x + refusal.w - 2 - d, refusal.y + d, 2, 1, Cube(255, 0, 0));
  }
  FrameOverKey(art, Find(kOp2OverlayCells, "cursor frame"), 2, Cube(255, 255, 102),
               Cube(255, 204, 0));
  const SheetCell& empty = Find(kOp2OverlayCells, "empty cell");
  art.Bevel(empty.x, empty.y, empty.w, empty.h, Grey(4), Grey(2), Grey(8));
}

bool GenerateStrengthenPictures(const std::string& folder) {
  bool ok = Write(folder, "op2_bt5.bmp", Op2Bt5Sheet());
  ok = ok && Write(folder, "Op2_1.bmp", SectionScreen());
  ok = ok && Write(folder, "Op2_2.bmp", TabScreen());
  ok = ok && Write(folder, "Op2_win.bmp", TalkBand());
  return ok;
}
