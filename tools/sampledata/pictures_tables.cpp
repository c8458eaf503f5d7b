// The terrain, country and operation windows' pictures and the sheets they share with the
// situation graph and the technology details, drawn on the game colours from the tables of
// pictures_tables.h. Backgrounds avoid colour 0 and the key 250; sheets are key 250 outside
// their cells, and the frames copied with key 0 are black where they let the chip through.
#include "tools/sampledata/pictures_tables.h"

#include <cstdio>

#include "info/terrain_windows.h"
#include "resources/game_colors.h"
#include "resources/indexed_art.h"
#include "tools/sampledata/arm_art.h"
#include "tools/sampledata/map_sheet_art.h"
#include "tools/sampledata/map_terrain_art.h"
#include "tools/sampledata/media_files.h"
#include "tools/sampledata/pixel_font.h"
#include "tools/sampledata/window_art.h"

namespace sample_tables {
namespace {

using namespace window_art;

// The ground colour of a terrain class, its map symbol's.
uint8_t TerrainColor(int c) { return TerrainBaseColor(LookOfClass(c).ground); }

// The class's map symbol in the 2s x 2s cell (x, y); a building stands on the plain, unowned.
void ClassSymbol(IndexedArt& art, int x, int y, int s, int c) {
  // The ground and its features go down first and the building mark over them in the same cell, so
  // the order matters; a negative building number means the class has none.
  const ClassLook look = LookOfClass(c);
  DrawTerrainSymbol(art, x, y, s, look.ground, look.features);
  if (look.building >= 0) DrawBuildingMark(art, x, y, s, look.building, 0);
}

// A terrain chip: a piece of the class's ground with its map symbol in the middle.
void Chip(IndexedArt& art, int x, int y, int c) {
  art.Fill(x, y, 76, 44, TerrainColor(c));
  art.Frame(x, y, 76, 44, Grey(4));
  // At s 22 the symbol's cell is 44 x 44, so an offset of 16 leaves 16 pixels on each side of the
  // 76-wide chip. It fills the chip's full height and is drawn after the frame.
  ClassSymbol(art, x + 16, y, 22, c);
}

// The 25 terrain chips, five columns by five rows, numbered down each column first: class 7 lands
// in column 1, row 1, at (76, 44). Classes count from 1, hence the c - 1.
IndexedArt Chips() {
  IndexedArt art(380, 220, kKey);
  for (int c = 1; c <= 25; ++c) Chip(art, 76 * ((c - 1) / 5), 44 * ((c - 1) % 5), c);
  return art;
}

// A cursor frame: a two-pixel ring round a black inside, with corner ticks in the phase's place.
void CursorFrame(IndexedArt& art, int y, uint8_t color, int phase) {
  // The inside is key 0, so the chip under the cursor shows through when the frame is copied over
  // it.
  art.Fill(0, y, 76, 44, kClear);
  art.Frame(0, y, 76, 44, color);
  art.Frame(1, y + 1, 74, 42, color);
  // The tick sits just under the top ring at x 4, 34 or 64 for phases 0 to 2; a higher phase would
  // run past the frame. A negative phase draws no tick.
  if (phase >= 0) art.Fill(4 + 30 * phase, y + 2, 8, 3, color);
}

// The kind icons: a plate in each icon cell, in the colour of the group of the kind the terrain
// window shows there (land, snow and ice, water, buildings, the victory mark; the window reads
// the cell of kind k from its icon table), which the window writes a building's name over.
uint8_t KindPlate(int cell) {
  // Searches the icon table backwards, from cell to kind. The loop does not stop at a match, so if
  // several kinds share a cell the last one decides its colour.
  int m = -1;
  for (int k = 0; k < 26; ++k)
    if (terrain_windows::kLandFormIconTable[k] == cell) m = k;
  // Kinds count from 0 and terrain classes from 1. With no match c is 0, but the next line returns
  // before it is used.
  const int c = m + 1;
  if (m < 0) return Cube(51, 51, 51);  // a cell no kind shows
  if (m == 25) return Cube(153, 0, 0);
  if (c >= 21 && c <= 25) return Cube(102, 51, 0);
  if (c >= 12 && c <= 15) return Cube(0, 51, 102);
  if (c == 4 || c == 5 || (c >= 16 && c <= 19)) return Cube(51, 85, 119);
  // What falls through to the land colour is classes 1 to 3, 6 to 11 and 20.
  return Cube(51, 85, 0);
}

// Four cursor frames stacked in the left 76 columns, then the kind plates to their right in
// columns of eight.
IndexedArt KindIcons() {
  IndexedArt art(428, 224, kKey);
  CursorFrame(art, 0, Cube(255, 255, 0), 0);
  CursorFrame(art, 44, Cube(255, 204, 0), 1);
  CursorFrame(art, 88, Cube(255, 153, 0), 2);
  CursorFrame(art, 132, Cube(255, 0, 0), -1);
  // The fourth frame has no tick but a solid bar in its middle: 20 x 12 centred on (38, 154), the
  // centre of the 76 x 44 cell at y 132.
  art.Fill(28, 132 + 16, 20, 12, Cube(255, 0, 0));
  // Here m is a cell of the sheet, not a kind as in KindPlate. Cell 9 goes to column 1, row 1, at
  // (144, 28); eight plates of 28 rows fill the sheet's height of 224.
  for (int m = 0; m < 30; ++m) {
    const int x = 76 + 68 * (m / 8), y = 28 * (m % 8);
    art.Bevel(x, y, 68, 28, KindPlate(m), Grey(30), Grey(1));
  }
  return art;
}

// The first two wells are two pixels larger on each side than a 76 x 44 chip and a 68 x 28 kind
// plate.
IndexedArt TerrainBackground() {
  IndexedArt art = Panel(100, 140);
  Well(art, 10, 10, 80, 48);
  Well(art, 14, 58, 72, 32);
  Caption(art, 16, 96, 68, 12, "DEFENCE");
  Well(art, 14, 109, 64, 24);
  return art;
}

// A 5 x 5 board of 120 x 80 cells, each with a class's ground and symbol on the left and captioned
// wells for its values on the right.
IndexedArt TerrainDetailsBackground() {
  IndexedArt art = Panel(640, 420);
  for (int cell = 0; cell < 25; ++cell) {
    const int x = 120 * (cell % 5), y = 80 * (cell / 5);
    // Which class the cell shows (the inverse of the details' cell table).
    static const int kClassOfCell[25] = {21, 22, 23, 24, 25, 1, 2,  3,  9,  10, 8,  11, 4,
                                         5,  16, 17, 19, 18, 6, 13, 14, 15, 7,  20, 12};
    // Cell 7, for example, is column 2, row 1, at (240, 80), and shows class 3. The table holds
    // each class from 1 to 25 once, so a change must swap entries and must match the order in
    // which the details are written.
    const int c = kClassOfCell[cell];
    art.Bevel(x + 4, y + 4, 112, 74, Grey(4), Grey(14), Grey(1));
    art.Fill(x + 10, y + 10, 30, 62, TerrainColor(c));
    // The 30 x 30 symbol is centred in the 30 x 62 patch of ground, with 16 rows of plain ground
    // above and below.
    ClassSymbol(art, x + 10, y + 26, 15, c);
    Caption(art, x + 44, y + 32, 44, 16, "MOVE");
    Caption(art, x + 44, y + 56, 44, 16, "DEF");
    Well(art, x + 88, y + 30, 24, 20);
    Well(art, x + 88, y + 54, 24, 20);
  }
  return art;
}

// Column heads over five country rows. The last head and the row wells both end at x 430, so a
// change of the columns has to keep the two in step.
IndexedArt CountryBackground() {
  IndexedArt art = Panel(472, 168);
  Caption(art, 8, 6, 160, 16, "COUNTRIES");
  const struct {
    int x, w;
    const char* text;
  } heads[] = {{24, 144, "NAME"}, {178, 26, "CITY"},  {210, 26, "RDR"},   {242, 26, "AIR"},
               {274, 26, "PORT"}, {306, 64, "FUNDS"}, {374, 56, "ALLIES"}};
  for (const auto& h : heads) Caption(art, h.x, 26, h.w, 14, h.text);
  for (int row = 0; row < 5; ++row) Well(art, 2, 42 + 24 * row, 428, 20);
  return art;
}

IndexedArt OperationBackground() {
  IndexedArt art = Panel(248, 76);
  Well(art, 6, 6, 26, 20);
  Caption(art, 34, 8, 20, 16, "T");
  Caption(art, 4, 28, 66, 16, "FUNDS");
  Well(art, 70, 26, 52, 20);
  Caption(art, 124, 28, 64, 16, "TROOPS");
  Well(art, 188, 26, 56, 20);
  // The slash lies inside the TROOPS well, which spans x 188 to 244, so it has to be drawn after
  // it.
  Caption(art, 210, 28, 12, 16, "/");
  Caption(art, 124, 52, 64, 16, "LEFT");
  Well(art, 188, 50, 24, 20);
  return art;
}

// A tall button that starts at the sheet's top edge, so callers place it by x alone. The label's
// 20-row band is centred on the height (y 142 for 304 rows); pressed, it moves one pixel right and
// down.
void Strip(IndexedArt& art, int x, int w, int h, bool pressed, const char* label) {
  Raised(art, x, 0, w, h, pressed ? Cube(102, 0, 0) : Cube(153, 51, 51), pressed);
  DrawLabel(art, x + (pressed ? 1 : 0), h / 2 - 10 + (pressed ? 1 : 0), w, 20, label, kColorWhite,
            2);
}

// Several windows' pieces packed round each other: tall strips at both sides, the kind buttons in
// two looks between them, and small key 0 labels below. Cells sit close together, so moving or
// enlarging one can overwrite a neighbour.
IndexedArt SharedTableSheet() {
  IndexedArt art(404, 304, kKey);
  Strip(art, 0, 40, 304, false, "X");
  Strip(art, 40, 40, 304, true, "X");
  Strip(art, 324, 40, 160, false, "X");
  Strip(art, 364, 40, 160, true, "X");
  static const char* const kKind[7] = {"TROOPS", "M KILL", "T KILL", "M LOST",
                                       "T LOST", "BLDG",   "EXP"};
  for (int k = 0; k < 7; ++k) {
    art.Bevel(120, 24 * k, 68, 24, Cube(51, 51, 102), Grey(30), Grey(2));
    DrawLabel(art, 120, 24 * k, 68, 24, kKind[k], kColorWhite, 1);
    art.Bevel(188, 24 * k, 68, 24, Cube(204, 102, 0), Grey(2), Grey(30));
    DrawLabel(art, 189, 24 * k + 1, 68, 24, kKind[k], kColorWhite, 1);
  }
  // The kinds are scattered over a grid of 64 x 16 cells, not in order: kind 2, "T KILL", is at
  // (120, 200). The two cells left free in the third row, from x 184, make room for the maxima.
  const struct {
    int x, y, kind;
  } titles[7] = {{248, 168, 0}, {184, 184, 1}, {120, 200, 2}, {184, 168, 3},
                 {120, 184, 4}, {248, 184, 5}, {120, 168, 6}};
  for (const auto& t : titles) {
    art.Fill(t.x, t.y, 64, 16, kClear);
    DrawLabel(art, t.x, t.y, 64, 16, kKind[t.kind], Cube(255, 255, 153), 1);
  }
  const struct {
    int x;
    const char* text;
  } maxima[4] = {{184, "15000"}, {212, "200"}, {240, "2000"}, {296, "50"}};
  for (const auto& m : maxima) {
    art.Fill(m.x, 200, 28, 8, kClear);
    DrawLabel(art, m.x, 200, 28, 8, m.text, kColorWhite, 1);
  }
  // Labels 5 to 50 in steps of five, five to a row: o = 7 gives "40" at (184, 232).
  for (int o = 0; o < 10; ++o) {
    const int x = 120 + 32 * (o % 5), y = 216 + 16 * (o / 5);
    art.Fill(x, y, 32, 16, kClear);
    char label[8];
    std::snprintf(label, sizeof label, "%d", 5 * (o + 1));
    DrawLabel(art, x, y, 32, 16, label, kColorWhite, 1);
  }
  art.Fill(280, 216, 32, 32, kClear);
  art.Frame(280, 216, 32, 32, Cube(255, 255, 0));
  art.Frame(281, 217, 30, 30, Cube(255, 255, 0));
  art.Fill(312, 216, 32, 32, Grey(3));
  DrawLabel(art, 312, 216, 32, 32, "-", Grey(10), 2);
  static const char* const kPage[6] = {"UP", "DN", "UP", "DN", "UP", "DN"};
  // Three UP and DN pairs side by side: released, pressed, disabled. The disabled pair keeps the
  // released edges and differs in its grey face and dim label.
  for (int i = 0; i < 6; ++i) {
    const int x = 120 + 24 * i;
    const bool pressed = i == 2 || i == 3, disabled = i >= 4;
    art.Bevel(x, 248, 24, 48,
              disabled  ? Grey(8)
              : pressed ? Cube(0, 51, 102)
                        : Cube(51, 102, 153),
              pressed ? Grey(2) : Grey(30), pressed ? Grey(30) : Grey(2));
    DrawLabel(art, x, 248, 24, 48, kPage[i], disabled ? Grey(14) : kColorWhite, 1);
  }
  // Countries count from 1, so country 1 is at x 264. The 12 x 10 colour patch is centred in its
  // 16 x 16 tag.
  for (int country = 1; country <= 5; ++country) {
    const int x = 264 + 16 * (country - 1);
    art.Fill(x, 248, 16, 16, Grey(1));
    art.Fill(x + 2, 251, 12, 10, Nation(country));
  }
  return art;
}

IndexedArt LoadListBackground() {
  IndexedArt art = Panel(584, 432);
  Well(art, 14, 15, 256, 76);
  Caption(art, 292, 20, 200, 16, "MAY BOARD");
  Well(art, 290, 38, 244, 24);
  Caption(art, 292, 68, 100, 16, "CAPACITY");
  Well(art, 396, 66, 24, 20);
  Caption(art, 432, 68, 76, 16, "ABOARD");
  Well(art, 508, 66, 24, 20);
  art.Fill(12, 104, 524, 1, Grey(16));
  return art;
}

IndexedArt ArmDetailsBackground() {
  IndexedArt art = Panel(584, 440);
  Caption(art, 20, 18, 140, 24, "ARMAMENT");
  // This sunken area holds the frames and captions of all four arms, so it must be filled before
  // the loop.
  art.Bevel(22, 66, 504, 349, Grey(3), Grey(1), Grey(14));
  // Each arm panel's captions: the five target categories over the attacks, and the range,
  // kind and ammunition row.
  static const char* const kCategory[5] = {"AIR", "HEL", "GND", "SEA", "SUB"};
  // Slots run left to right, then down, 272 pixels across and 180 down: slot 3 starts at (272,
  // 180).
  for (int slot = 0; slot < 4; ++slot) {
    const int x = (slot % 2) * 272, y = (slot / 2) * 180;
    art.Frame(x + 36, y + 68, 200, 56, Grey(8));
    for (int c = 0; c < 5; ++c) Caption(art, x + 76 + 36 * c, y + 170, 28, 12, kCategory[c]);
    Caption(art, x + 40, y + 208, 30, 16, "RNG");
    Caption(art, x + 108, y + 208, 40, 16, "KIND");
    Caption(art, x + 188, y + 208, 32, 16, "AMMO");
  }
  return art;
}

IndexedArt FormationBackground() {
  // The size is worked out at compile time for the named picture, while the wells below have fixed
  // places reaching to x 454 and y 222; the panel must stay larger than that.
  constexpr sample_info::Background kSize = sample_info::AroundEdgePiece("Mode.bmp");
  IndexedArt art = Panel(kSize.width, kSize.height);
  Well(art, 22, 22, 84, 64);
  Well(art, 130, 14, 52, 18);
  Well(art, 194, 14, 144, 18);
  Well(art, 22, 94, 424, 34);
  static const char* const kCategory[5] = {"AIR", "HELI", "GND", "SEA", "SUB"};
  for (int t = 0; t < 5; ++t) Caption(art, 120 + 68 * t, 138, 62, 14, kCategory[t]);
  Caption(art, 20, 156, 90, 16, "ATTACK");
  Caption(art, 20, 180, 90, 16, "DEFENCE");
  Caption(art, 20, 204, 90, 16, "MOVE");
  for (int t = 0; t < 5; ++t) {
    Well(art, 118 + 68 * t, 154, 64, 20);
    Well(art, 118 + 68 * t, 178, 64, 20);
  }
  Well(art, 110, 202, 280, 20);
  Well(art, 394, 202, 54, 20);
  return art;
}

// Four set tabs in three looks stacked 128 rows apart: SET3 lies at y 64, 192 and 320. The tabs
// end at row 384; the two strips beside them need the full 432.
IndexedArt SetTabs() {
  IndexedArt art(160, 432, kKey);
  for (int i = 0; i < 4; ++i) {
    char label[16];
    std::snprintf(label, sizeof label, "SET%d", i + 1);
    art.Bevel(0, 32 * i, 80, 32, Cube(0, 102, 153), Grey(30), Grey(2));
    DrawLabel(art, 0, 32 * i, 80, 32, label, kColorWhite, 2);
    art.Bevel(0, 128 + 32 * i, 80, 32, Cube(255, 153, 0), Grey(34), Grey(2));
    DrawLabel(art, 0, 128 + 32 * i, 80, 32, label, Grey(0), 2);
    art.Bevel(0, 256 + 32 * i, 80, 32, Grey(8), Grey(12), Grey(4));
    DrawLabel(art, 0, 256 + 32 * i, 80, 32, label, Grey(14), 2);
  }
  Strip(art, 80, 40, 432, false, "X");
  Strip(art, 120, 40, 432, true, "X");
  return art;
}

IndexedArt PageCover() {
  // The ground is grey, not the key, because this is one solid picture and not a sheet of cells.
  IndexedArt art(500, 345, Grey(4));
  for (int y = 0; y < 345; y += 8) art.Fill(0, y, 500, 2, Grey(8));
  DrawLabel(art, 0, 140, 500, 60, "LOADING", Grey(16), 4);
  return art;
}

IndexedArt SlotTiles() {
  IndexedArt art(504, 388, kKey);
  for (int i = 0; i < 8; ++i) {
    // The integer division comes before the multiplication: tile 5 gives 5 / 2 = 2 and y 144, at x
    // 252, and is labelled "6". The eight tiles end at row 288, where the country tags begin.
    const int x = i % 2 * 252, y = i / 2 * 72;
    art.Bevel(x, y, 252, 72, Grey(3), Grey(1), Grey(14));
    art.Bevel(x + 7, y + 3, 82, 62, Grey(2), Grey(1), Grey(12));
    char label[16];
    std::snprintf(label, sizeof label, "%d", i + 1);
    DrawLabel(art, x + 236, y + 56, 14, 14, label, Grey(20), 1);
  }
  CountryTags(art, 288);
  return art;
}

// The upper row is the pressed look, with dark edges first and the label shifted by one pixel; the
// lower row is the raised one.
IndexedArt ModeButtons() {
  IndexedArt art(204, 96, kKey);
  static const char* const kMode[3] = {"MANVR", "BATTLE", "MOVE"};
  for (int i = 0; i < 3; ++i) {
    art.Bevel(68 * i, 0, 68, 48, Cube(255, 153, 0), Grey(2), Grey(34));
    DrawLabel(art, 68 * i + 1, 1, 68, 48, kMode[i], Grey(0), 2);
    art.Bevel(68 * i, 48, 68, 48, Cube(51, 102, 153), Grey(34), Grey(2));
    DrawLabel(art, 68 * i, 48, 68, 48, kMode[i], kColorWhite, 2);
  }
  return art;
}

IndexedArt SituationBackground() {
  IndexedArt art = Panel(340, 304);
  Caption(art, 8, 8, 80, 16, "COUNTRY");
  Well(art, 90, 6, 146, 20);
  Well(art, 14, 34, 204, 240);
  for (int i = 0; i <= 4; ++i) art.Fill(16, 269 - 50 * i, 200, 1, Grey(8));
  Caption(art, 16, 278, 60, 16, "TURN");
  Caption(art, 200, 272, 30, 14, "T");
  return art;
}

IndexedArt TechListBackground() {
  IndexedArt art = Panel(528, 304);
  Well(art, 18, 18, 36, 36);
  Well(art, 72, 20, 160, 22);
  Well(art, 82, 68, 150, 22);
  Well(art, 244, 30, 234, 96);
  // Sixty tiles at a pitch of 36; the last is at (412, 252). They come after the large well, which
  // reaches down to y 126 while the first row starts at y 108.
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 12; ++c)
      art.Bevel(16 + 36 * c, 108 + 36 * r, 32, 32, Grey(3), Grey(1), Grey(12));
  Caption(art, 448, 90, 40, 14, "PAGE");
  return art;
}

IndexedArt TechDetailsBackground() {
  IndexedArt art = Panel(248, 228);
  Well(art, 18, 10, 36, 36);
  art.Fill(72, 12, 160, 24, Cube(0, 51, 102));
  Well(art, 18, 64, 224, 100);
  // This caption lies within the well above it, which ends at y 164, so it has to follow it.
  Caption(art, 20, 144, 88, 16, "FOR");
  Caption(art, 20, 170, 120, 20, "LEVEL");
  Caption(art, 20, 204, 40, 20, "$");
  return art;
}

// An arm seen from the side by its kind, on colour 0.
IndexedArt ArmPicture(int n) {
  IndexedArt art(kArmPictureWidth, kArmPictureHeight, kClear);
  DrawArm(art, n);
  return art;
}

}  // namespace
}  // namespace sample_tables

// Once a write fails, the && keeps later pictures from being drawn or written, and the result is
// false. Files already written stay in the folder.
bool GenerateTablePictures(const std::string& folder) {
  using namespace sample_tables;
  bool ok = Write(folder, "Chikei1.bmp", Chips());
  ok = ok && Write(folder, "Basi2_bt.bmp", KindIcons());
  ok = ok && Write(folder, "Tabl_bt3.bmp", SharedTableSheet());
  ok = ok && Write(folder, "basic2.bmp", TerrainBackground());
  ok = ok && Write(folder, "Table6.bmp", TerrainDetailsBackground());
  ok = ok && Write(folder, "Table3.bmp", CountryBackground());
  ok = ok && Write(folder, "Basic5.bmp", OperationBackground());
  ok = ok && Write(folder, "Table8.bmp", LoadListBackground());
  ok = ok && Write(folder, "Table7.bmp", ArmDetailsBackground());
  ok = ok && Write(folder, "Mode.bmp", FormationBackground());
  ok = ok && Write(folder, "Tabl_bt4.bmp", SetTabs());
  ok = ok && Write(folder, "Tabl_bt5.bmp", PageCover());
  ok = ok && Write(folder, "Tabl_bt6.bmp", SlotTiles());
  ok = ok && Write(folder, "Mode_bt.bmp", ModeButtons());
  ok = ok && Write(folder, "Table4.bmp", SituationBackground());
  ok = ok && Write(folder, "Table5.bmp", TechListBackground());
  ok = ok && Write(folder, "Detail4.bmp", TechDetailsBackground());
  for (int n = 0; ok && n < kArmPictureCount; ++n) {
    char name[32];
    // The number is padded to three digits, so n = 7 gives "Data5/Weap_007.bmp". The name carries
    // its own subfolder and goes straight to WriteSampleFile instead of through Write.
    std::snprintf(name, sizeof name, "Data5/Weap_%03d.bmp", n);
    ok = WriteSampleFile(folder, name, ArmPicture(n).BmpFile(DesignedGameColors()));
  }
  return ok;
}
