// The information windows' pictures, drawn procedurally on the game colours from the tables of
// pictures_info.h. Backgrounds avoid colour 0 and the sprite key 250 (the windows copy them with
// key 0 and restore areas from them with key 250); sheets are key 250 outside their cells, and
// the pieces copied with key 0 are black where they let the picture through.
#include "tools/sampledata/pictures_info.h"

#include <cstdio>
#include <string>

#include "resources/game_colors.h"
#include "resources/indexed_art.h"
#include "tools/sampledata/face_art.h"
#include "tools/sampledata/media_files.h"
#include "tools/sampledata/pictures_orders.h"
#include "tools/sampledata/pixel_font.h"
#include "tools/sampledata/window_art.h"

namespace sample_info {
namespace {

using namespace window_art;

// A slash between two values, centred in its box (the pixel font has none).
void Slash(IndexedArt& art, int x, int y, int w, int h) {
  // The stroke takes one row per step and moves one pixel left every second row, leaving two rows
  // free above and below. For the fuel slash (146, 96, 10, 14), tall is 10, so it runs from x 153
  // at y 98 down to x 149 at y 107.
  const int tall = h - 4;
  for (int i = 0; i < tall; ++i) art.Fill(x + w / 2 + tall / 4 - i / 2, y + 2 + i, 1, 1, Grey(30));
}

IndexedArt TroopWindowBackground() {
  // The size is written out here and again in kBackgrounds for "Basic1.bmp", so a change must be
  // made in both places.
  IndexedArt art = Panel(252, 312);
  art.Fill(4, 4, 244, 24, Grey(3));
  Well(art, 8, 30, 236, 22);
  Well(art, 7, 59, 82, 62);
  Well(art, 191, 59, 50, 70);
  Caption(art, 92, 80, 40, 14, "MOVE");
  Caption(art, 92, 96, 28, 14, "FUEL");
  Slash(art, 146, 96, 10, 14);
  // This strip crosses the lower right corner of the well at (7, 59), which reaches down to y 120.
  // Being drawn later, it stays whole and the other well loses that corner.
  Well(art, 38, 114, 148, 16);
  Caption(art, 8, 136, 30, 20, "SET");
  Caption(art, 120, 136, 54, 20, "MULTI");
  Caption(art, 8, 164, 70, 20, "ABILITY");
  Well(art, 78, 162, 166, 24);
  art.Fill(8, 206, 236, 1, Grey(16));
  Caption(art, 12, 212, 100, 12, "ARMS");
  const char* kCategory[5] = {"A", "H", "G", "S", "U"};
  // Boxes 13 wide at a pitch of 14 leave one pixel between the letters. The fifth ends at x 199,
  // just before the "R" column at 200.
  for (int c = 0; c < 5; ++c) Caption(art, 130 + 14 * c, 212, 13, 12, kCategory[c]);
  Caption(art, 200, 212, 20, 12, "R");
  Caption(art, 220, 212, 20, 12, "N");
  for (int slot = 0; slot < 4; ++slot) Well(art, 10, 226 + 20 * slot, 232, 17);
  return art;
}

IndexedArt ThinkingBackground() {
  IndexedArt art = Panel(256, 300);
  Well(art, 10, 18, 228, 28);
  Well(art, 14, 54, 224, 20);
  Well(art, 14, 98, 88, 100);
  Caption(art, 128, 80, 100, 10, "SKILLS");
  Well(art, 10, 230, 132, 36);
  Caption(art, 150, 236, 96, 24, "THINKING");
  Well(art, 6, 252, 246, 46);
  return art;
}

// One routine draws both detail dialogs. The troop form has extra rows for corps, kills and
// experience, so the blocks below them are placed further down. The height comes from the caller
// and has to suit the chosen form, because the positions here don't follow from it.
IndexedArt DetailBackground(int height, bool troop) {
  IndexedArt art = Panel(524, height);
  // The upper block sits 28 pixels lower for a troop, clear of the name well at y 18. In the other
  // form the well at top lies inside that name well.
  const int top = troop ? 48 : 20;
  Well(art, 74, 18, 184, 22);
  Well(art, 402, top - 2, 84, 64);
  Well(art, 74, top, 170, 18);
  Well(art, 74, top + 24, 54, 18);
  Caption(art, 130, top + 24, 80, 18, "LEVEL");
  Caption(art, 180, top + 50, 34, 16, "SIGHT");
  if (troop) {
    Caption(art, 272, 20, 60, 16, "CORPS");
    Caption(art, 250, 100, 56, 16, "KILLS");
    Caption(art, 20, 144, 60, 16, "FUEL");
    Caption(art, 20, 164, 60, 16, "EXP");
    for (int y : {124, 144, 164}) Well(art, 86, y, 164, 18);
  } else {
    Caption(art, 20, 104, 60, 16, "FUEL");
    Well(art, 86, 104, 164, 18);
  }
  // From here most of the troop form is the other form moved down by 48, as in 204 against 156 or
  // 320 against 272. The specification well is the exception: it moves by 60 and is 120 high
  // instead of 84, ending at y 420 where the "SKILL" caption starts.
  const int row = troop ? 204 : 156;
  Well(art, 82, row - 2, 184, 24);
  Well(art, 228, row - 2, 292, 52);
  Caption(art, 340, troop ? 320 : 272, 90, 16, "PRICE");
  Caption(art, 340, troop ? 344 : 296, 90, 16, "DEPLOY");
  Well(art, 410, troop ? 270 : 222, 110, 38);
  Well(art, 20, troop ? 300 : 240, 300, troop ? 120 : 84);
  Caption(art, 24, troop ? 302 : 242, 120, 10, "SPEC");
  if (troop) Caption(art, 20, 420, 70, 20, "SKILL");
  return art;
}

IndexedArt TechNoticeBackground() {
  // The size follows from the OK strip at (132, 252): 132 + 116 + 8 = 256 wide and 252 + 16 + 8 =
  // 276 high. The lookup compares names exactly, including case, and an unlisted name gives a
  // picture of 0 x 0.
  constexpr Background kSize = BackgroundOf("Partget.bmp");
  IndexedArt art = Panel(kSize.width, kSize.height);
  Caption(art, 10, 8, 228, 20, "NEW TECHNOLOGY");
  Well(art, 18, 50, 36, 36);
  Well(art, 72, 52, 160, 30);
  Well(art, 16, 104, 226, 100);
  Caption(art, 20, 184, 88, 16, "FOR");
  Caption(art, 20, 210, 120, 20, "LEVEL");
  Caption(art, 20, 244, 40, 20, "COST");
  return art;
}

IndexedArt FaceMessageBackground() {
  // This comes to 404 x 136, from the OK strip at (280, 112). Both wells end by y 110, so the
  // strip stays clear of them.
  constexpr Background kSize = BackgroundOf("diarog4.bmp");
  IndexedArt art = Panel(kSize.width, kSize.height);
  Well(art, 6, 10, 88, 100);
  Well(art, 100, 8, 300, 100);
  return art;
}

IndexedArt ThreeFaceBackground() {
  // The edge piece here is the cancel button at (264, 200), which gives 336 x 252. The face wells
  // end at x 322 and y 190, above the button.
  constexpr Background kSize = BackgroundOf("Diarog3.bmp");
  IndexedArt art = Panel(kSize.width, kSize.height);
  Well(art, 16, 12, kSize.width - 32, 28);
  Caption(art, 20, 60, kSize.width - 40, 20, "SORTIE COMMANDERS");
  for (int x : {50, 142, 234}) Well(art, x, 90, 88, 100);
  return art;
}

IndexedArt SmallEventBackground() {
  // The strip at (236, 92) makes this 360 x 116, and the wells stop at y 80, above it.
  constexpr Background kSize = BackgroundOf("Evt_win2.bmp");
  IndexedArt art = Panel(kSize.width, kSize.height);
  Well(art, 22, 10, 84, 64);
  Well(art, 124, 12, 222, 20);
  Well(art, 126, 40, 220, 40);
  return art;
}

IndexedArt LevelUpBackground() {
  // The strip at (388, 232) makes this 512 x 256. Five columns at a pitch of 68 fit that width,
  // the last well ending at x 502.
  constexpr Background kSize = BackgroundOf("levelup.bmp");
  IndexedArt art = Panel(kSize.width, kSize.height);
  Well(art, 18, 10, 132, 132);
  Well(art, 174, 14, 84, 64);
  const char* kCategory[5] = {"AIR", "HELI", "GND", "SEA", "SUB"};
  for (int c = 0; c < 5; ++c) Caption(art, 168 + 68 * c, 140, 60, 12, kCategory[c]);
  for (int c = 0; c < 5; ++c) Well(art, 164 + 68 * c, 154, 66, 44);
  Caption(art, 176, 220, 90, 14, "MOVE");
  return art;
}

IndexedArt TurnStartBackground() {
  IndexedArt art = Panel(252, 272);
  Well(art, 6, 14, 240, 44);
  Caption(art, 26, 120, 200, 24, "TURN START");
  Well(art, 68, 160, 48, 46);
  Caption(art, 120, 176, 60, 20, "TURN");
  Caption(art, 16, 240, 60, 20, "FUNDS");
  Well(art, 132, 234, 92, 34);
  return art;
}

// A button face in a cell, raised for the normal looks, with its label.
void Button(IndexedArt& art, const SheetCell& c, uint8_t face, const char* label,
            bool pressed = false) {
  // Only the label moves when pressed, one pixel right and down. The face keeps to its cell, so
  // neighbouring cells on the sheet are not touched.
  Raised(art, c.x, c.y, c.w, c.h, face, pressed);
  DrawLabel(art, c.x + (pressed ? 1 : 0), c.y + (pressed ? 1 : 0), c.w, c.h, label, kColorWhite, 2);
}

// A frame of two rings of colour round a key-0 inside (the hover and press looks).
void Ring(IndexedArt& art, int x, int y, int w, int h, uint8_t color) {
  // The fill has to come first, since it wipes the whole rectangle, including anything drawn there
  // earlier. A 48 x 68 ring keeps an inside of 44 x 64.
  art.Fill(x, y, w, h, kClear);
  art.Frame(x, y, w, h, color);
  art.Frame(x + 1, y + 1, w - 2, h - 2, color);
}

IndexedArt TitleSheet() {
  IndexedArt art(400, 260, kKey);
  CountryTags(art, 0);
  static const char* const kClassByOrder[17] = {"IH",  "TANK", "SP",  "AH", "IV", "AT",
                                                "SUP", "F",    "A",   "C",  "DD", "SS",
                                                "CV",  "CVH",  "LSD", "RV", "LST"};
  for (int order = 0; order < 17; ++order) {
    // Classes run down a column of five before moving right, starting in the second column because
    // the country bands hold the first. Order 7, "F", lands at (160, 40). The order of
    // kClassByOrder is therefore part of the sheet's layout.
    const int x = 80 * (1 + order / 5), y = 20 * (order % 5);
    art.Fill(x, y, 80, 20, kClear);
    // The plate fills just the lower right 36 x 9 of the cell. The rest stays key 0, so the unit
    // picture underneath shows through.
    art.Fill(x + 44, y + 11, 36, 9, Grey(4));
    DrawLabel(art, x + 44, y + 11, 36, 9, kClassByOrder[order], kColorWhite, 1);
  }
  // The figures run downwards from the left: strength s is at x 20 * (10 - s), so 10 is at x 0 and
  // 0 at x 200.
  for (int k = 0; k <= 10; ++k) {
    const int x = 20 * k;
    art.Fill(x, 120, 20, 20, kClear);
    art.Bevel(x + 1, 121, 18, 18, Grey(4), Grey(20), Grey(1));
    char digits[4];
    std::snprintf(digits, sizeof digits, "%d", 10 - k);
    DrawLabel(art, x + 1, 121, 18, 18, digits, kColorWhite, 1);
  }
  // Each stamp is two pixels wide: red for low fuel, blue for experience and green for fuel, in
  // the order of their cells in kBasicbt1Cells.
  art.Fill(258, 104, 2, 4, Cube(255, 0, 0));
  art.Fill(258, 108, 2, 4, Cube(0, 170, 255));
  art.Fill(258, 112, 2, 4, Cube(0, 204, 0));
  for (int country = 1; country <= 5; ++country) {
    // Country 1 starts at y 140 and country 5 at y 236, ending exactly at the sheet's height of
    // 260.
    const int y = 116 + 24 * country;
    art.Fill(0, y, 244, 24, kClear);
    art.Bevel(0, y, 244, 24, Nation(country), Grey(30), Grey(1));
  }
  sample_orders::DrawUnitPictureHoverMark(art);
  return art;
}

IndexedArt DisabledSheet() {
  IndexedArt art(sample_boxes::kOp1SheetWidth, sample_boxes::kOp1SheetHeight, kKey);
  // The table drives the drawing, so a new entry gets its disabled look without further code. Its
  // first text is passed on as the button's label here, not just as a description of the cell.
  for (const SheetCell& c : kOp1Bt3Cells) {
    art.Bevel(c.x, c.y, c.w, c.h, Grey(10), Grey(16), Grey(6));
    sample_boxes::DrawButtonLabel(art, c, c.x, c.y, c.what, Grey(18));
  }
  return art;
}

// The information windows' pieces of "Op1_bt4.bmp" (the helpers draw the rest of it).
void InfoWindowPieces(IndexedArt& art) {
  static const char* const kAbility[19] = {"SB", "ST", "DS", "DB", "CP", "SP", "TR",
                                           "AB", "CL", "V",  "NS", "FS", "UF", "RS",
                                           "ER", "RF", "RA", "NC", "SA"};
  for (int a = 0; a < 19; ++a) {
    art.Bevel(20 * a, 0, 20, 20, Cube(0, 102, 153), Grey(30), Grey(2));
    DrawLabel(art, 20 * a, 0, 20, 20, kAbility[a], kColorWhite, 1);
  }
  for (int country = 1; country <= 5; ++country) {
    // Countries 1 to 5 stand at x 84 to 148, ending where the stamps begin at x 164. Each chip is
    // inset by two pixels, which leaves a key-0 border.
    const int x = 68 + 16 * country;
    art.Fill(x, 92, 16, 12, kClear);
    art.Fill(x + 2, 94, 12, 8, Nation(country));
  }
  art.Fill(164, 92, 2, 12, Cube(0, 204, 0));
  art.Fill(170, 92, 2, 12, Cube(0, 170, 255));
  // The two skill lamps share a label and differ in colour: lit in orange with dark ink at the
  // left, dim grey at the right.
  art.Bevel(0, 116, 80, 20, Cube(255, 153, 0), Grey(34), Grey(2));
  DrawLabel(art, 0, 116, 80, 20, "SKILL", Grey(0), 2);
  art.Bevel(80, 116, 80, 20, Grey(6), Grey(12), Grey(2));
  DrawLabel(art, 80, 116, 80, 20, "SKILL", Grey(12), 2);
}

void CommanderHovers(IndexedArt& art) {
  // The rings are the size of one small face in "Basi_cha.bmp", 48 x 68, so the face shows through
  // the key-0 inside.
  Ring(art, 164, 0, 48, 68, Cube(255, 255, 102));
  Ring(art, 212, 0, 48, 68, Cube(255, 102, 0));
}

IndexedArt TroopButtons() {
  IndexedArt art(264, 112, kKey);
  const uint8_t on = Cube(0, 153, 51), off = Cube(51, 51, 102);
  // The indices below depend on the order of kBasicBtCells, which goes row by row across the
  // sheet. That is why sets 1 and 3 are cells 2 and 3, while sets 2 and 4 are cells 6 and 7.
  // Reordering the table without changing these calls would put looks in the wrong cells.
  Button(art, kBasicBtCells[0], off, "MULTI");
  Button(art, kBasicBtCells[1], Cube(0, 51, 102), "MULTI", true);
  Button(art, kBasicBtCells[2], on, "SET1");
  Button(art, kBasicBtCells[3], on, "SET3");
  Button(art, kBasicBtCells[4], Cube(204, 102, 0), "MULTI");
  Button(art, kBasicBtCells[5], Grey(8), "MULTI");
  Button(art, kBasicBtCells[6], on, "SET2");
  Button(art, kBasicBtCells[7], on, "SET4");
  const SheetCell& skill = kBasicBtCells[8];
  art.Fill(skill.x, skill.y, skill.w, skill.h, kClear);
  art.Bevel(skill.x + 2, skill.y + 2, 20, 20, Cube(255, 153, 0), Grey(34), Grey(2));
  DrawLabel(art, skill.x + 2, skill.y + 2, 20, 20, "S", Grey(0), 2);
  for (int i = 9; i <= 10; ++i) {
    const SheetCell& c = kBasicBtCells[i];
    Ring(art, c.x, c.y, c.w, c.h, Cube(255, 255, 102));
  }
  // The pressed look has no set number, unlike the four set buttons above.
  Button(art, kBasicBtCells[11], Cube(0, 51, 102), "SET", true);
  return art;
}

IndexedArt ThinkingSheet() {
  IndexedArt art(286, 160, kKey);
  static const char* const kName[5] = {"BLUE", "RED", "YELLOW", "GREEN", "BLACK"};
  for (int country = 1; country <= 5; ++country) {
    // One pass draws a country's three pieces. For country 3 these are the banner at y 64, the
    // start cap at x 144 and the stamp at y 32. Banner, cap and stamp each keep key-0 rows above
    // and below their colour.
    const int y = 32 * (country - 1);
    art.Fill(0, y, 128, 32, kClear);
    art.Bevel(0, y + 2, 128, 28, Nation(country), Grey(30), Grey(1));
    // Yellow, country 3, takes dark ink because white would hardly show on it.
    DrawLabel(art, 0, y + 2, 128, 28, kName[country - 1], country == 3 ? Grey(0) : kColorWhite, 2);
    art.Fill(120 + 8 * country, 140, 8, 16, kClear);
    art.Fill(121 + 8 * country, 141, 6, 14, Nation(country));
    art.Fill(284, 16 * (country - 1), 2, 16, kClear);
    art.Fill(284, 16 * (country - 1) + 1, 2, 14, Nation(country));
  }
  return art;
}

IndexedArt LevelUpSheet() {
  IndexedArt art(128, 96, kKey);
  art.Bevel(0, 48, 104, 24, Cube(204, 102, 0), Grey(34), Grey(2));
  DrawLabel(art, 0, 48, 104, 24, "MOVE UP", kColorWhite, 2);
  art.Bevel(0, 72, 104, 24, Grey(8), Grey(16), Grey(2));
  DrawLabel(art, 0, 72, 104, 24, "MOVE", Grey(20), 2);
  for (int country = 1; country <= 5; ++country) {
    const int y = 16 * (country - 1);
    // The bar's ordinary segment has the country's colour as its face. The last segment beside it
    // is white with that colour only on its dark edge, so the end of the bar stands out.
    art.Bevel(104, y, 12, 16, Nation(country), Grey(30), Grey(1));
    art.Bevel(116, y, 12, 16, kColorWhite, Grey(34), Nation(country));
  }
  return art;
}

IndexedArt TurnBanners() {
  IndexedArt art(236, 200, kKey);
  // Rows don't follow country numbers: row 0 is country 2 and row 2 is country 4. Colour and name
  // are both looked up by country, so this array alone sets the order of the banners.
  const int country_of_row[5] = {2, 1, 4, 3, 5};
  static const char* const kName[6] = {
      "", "BLUE FORCES", "RED FORCES", "YELLOW FORCES", "GREEN FORCES", "BLACK FORCES"};
  for (int row = 0; row < 5; ++row) {
    const int c = country_of_row[row];
    art.Bevel(0, 40 * row, 236, 40, Nation(c), Grey(34), Grey(1));
    // The country's name is written over the middle; its colour's name sits low on the right.
    DrawLabel(art, 150, 40 * row + 33, 84, 6, kName[c], c == 3 ? Grey(0) : kColorWhite, 1);
  }
  return art;
}

// The OK strip, normal and pressed: the label fills the strip between its bevel's rows, and the
// pressed one moves a pixel to the right only, so that it keeps off the bevel's lower row.
IndexedArt OkStrip() {
  // The two strips take 32 of the 48 rows, and the rest stays in the key colour.
  IndexedArt art(116, 48, kKey);
  art.Bevel(0, 0, kOkStripWidth, kOkStripHeight, Cube(51, 102, 153), Grey(34), Grey(2));
  DrawLabel(art, 0, 0, kOkStripWidth, kOkStripHeight, "OK", kColorWhite, 2);
  // Light and dark edges change places against the strip above, which makes this one look pushed
  // in.
  art.Bevel(0, kOkStripHeight, kOkStripWidth, kOkStripHeight, Cube(0, 51, 102), Grey(2), Grey(34));
  DrawLabel(art, 1, kOkStripHeight, kOkStripWidth, kOkStripHeight, "OK", Grey(30), 2);
  return art;
}

// The small faces: a head and shoulders in the face's own colours, the uniform's marks on them.
IndexedArt SmallFaces() {
  IndexedArt art(576, 340, kClear);
  for (int i = 0; i < kSmallFaceCount; ++i) {
    // Faces are numbered from 1 but placed from 0, twelve to a row. Index 13 is face 14, at (48,
    // 68).
    const int x = i % 12 * 48, y = i / 12 * 68, n = i + 1;
    // The three parts depend on n mod 5, n / 5 mod 4 and n mod 3, a combination that repeats only
    // after 60 faces, so each face asks for its own colour. Face 14 asks for (204, 153, 255).
    const uint8_t uniform = Cube(51 * (n % 5), 51 * ((n / 5) % 4 + 1), 85 * (n % 3 + 1));
    art.Fill(x + 6, y + 44, 36, 24, uniform);
    art.Fill(x + 14, y + 10, 20, 30, Cube(255, 204, 153 - 51 * (n % 2)));
    // The hair is drawn after the head and covers its top four rows, so these two fills must stay
    // in this order.
    art.Fill(x + 14, y + 8, 20, 6, n % 3 == 0 ? Grey(2) : Cube(102, 51, 0));
    art.Fill(x + 18, y + 20, 3, 2, Grey(1));
    art.Fill(x + 27, y + 20, 3, 2, Grey(1));
    DrawCollar(art, x + 24, y + 44, 6, 6);
    DrawUniformMarks(art, x + 24, y + 56, 2, n);
  }
  return art;
}

// The level emblem of levels 1 to 10: a shield with the level, black round it.
IndexedArt LevelEmblem(int level) {
  IndexedArt art(128, 128, kClear);
  // Levels 1 to 10 go from (71, 102, 235) to (251, 102, 55). A level of 11 would push the red part
  // past 255.
  const uint8_t face = Cube(51 + 20 * level, 102, 255 - 20 * level);
  for (int y = 8; y < 120; ++y) {
    // The sides are straight down to y 83 and then close in to a blunt tip: at y 119 the inset is
    // 8 + 35 * 48 / 36 = 54, leaving 20 pixels. Multiplying before dividing matters, since 48 / 36
    // alone is 1 in whole numbers.
    const int inset = y < 84 ? 8 : 8 + (y - 84) * 48 / 36;
    art.Fill(inset, y, 128 - 2 * inset, 1, face);
  }
  art.Frame(8, 8, 112, 4, Cube(255, 204, 0));
  char digits[12];
  std::snprintf(digits, sizeof digits, "%d", level);
  DrawLabel(art, 16, 24, 96, 60, digits, kColorWhite, 8);
  DrawLabel(art, 16, 88, 96, 16, "LEVEL", kColorWhite, 2);
  return art;
}

}  // namespace

// These two give other sources access to drawing code kept in the unnamed namespace. They add
// pieces to a sheet the caller owns and write no file themselves.
void AddInfoWindowPieces(IndexedArt& op1_bt4) { InfoWindowPieces(op1_bt4); }
void AddCommanderHovers(IndexedArt& shosai_m) { CommanderHovers(shosai_m); }

}  // namespace sample_info

bool GenerateInfoPictures(const std::string& folder) {
  using namespace sample_info;
  // Each step runs only if the previous ones succeeded, so after a failure no further picture is
  // drawn or written, while files already written stay in place.
  bool ok = Write(folder, "Basic1.bmp", TroopWindowBackground());
  ok = ok && Write(folder, "Shikou.bmp", ThinkingBackground());
  // The heights must match the kBackgrounds entries, 444 for "Detail3.bmp" and 368 for
  // "Detail2.bmp", as the drawing takes them from here.
  ok = ok && Write(folder, "Detail3.bmp", DetailBackground(444, true));
  ok = ok && Write(folder, "Detail2.bmp", DetailBackground(368, false));
  ok = ok && Write(folder, "Partget.bmp", TechNoticeBackground());
  ok = ok && Write(folder, "diarog4.bmp", FaceMessageBackground());
  ok = ok && Write(folder, "Diarog3.bmp", ThreeFaceBackground());
  ok = ok && Write(folder, "Evt_win2.bmp", SmallEventBackground());
  ok = ok && Write(folder, "levelup.bmp", LevelUpBackground());
  ok = ok && Write(folder, "Start.bmp", TurnStartBackground());
  ok = ok && Write(folder, "Basicbt1.mbm", TitleSheet());
  // GenerateCorpsPictures later reads this file back to make its ".mbm" copy, so it has to run
  // after this function.
  ok = ok && Write(folder, "op1_bt3.bmp", DisabledSheet());
  ok = ok && Write(folder, "Basic_bt.bmp", TroopButtons());
  ok = ok && Write(folder, "Shiko_bt.bmp", ThinkingSheet());
  ok = ok && Write(folder, "Lvup_bt.bmp", LevelUpSheet());
  ok = ok && Write(folder, "Sta_bt1.bmp", TurnBanners());
  ok = ok && Write(folder, "Evt2_bt.bmp", OkStrip());
  ok = ok && Write(folder, "Basi_cha.bmp", SmallFaces());
  // File numbers are one below the level: level 1 goes to "Level_00.bmp" and level 10 to
  // "Level_09.bmp". Testing ok in the condition ends the loop at the first failure and skips it
  // altogether if an earlier picture failed, so the plain assignment below can't hide an error.
  for (int level = 1; ok && level <= 10; ++level) {
    char name[24];
    std::snprintf(name, sizeof name, "Level_%02d.bmp", level - 1);
    ok = Write(folder, name, LevelEmblem(level));
  }
  return ok;
}
