// The HQ overview window's frame "Basic4.mbm", its piece sheet "hqtip.mbm", its settings
// button "basi2_bt.mbm", the headquarters thumbnail "op_hq.mbm", the display settings'
// background "kanky_hq.mbm" and the comment window's "basic3.mbm".
#include "tools/sampledata/pictures_hq.h"

#include "resources/game_colors.h"
#include "resources/indexed_art.h"
#include "tools/sampledata/media_files.h"
#include "tools/sampledata/pictures_orders.h"
#include "tools/sampledata/pixel_font.h"

namespace {

constexpr uint8_t Grey(int level) { return static_cast<uint8_t>(kColorGreyFirst + level); }
uint8_t Cube(int r, int g, int b) { return static_cast<uint8_t>(CubeColor(r, g, b)); }

bool Write(const std::string& folder, const std::string& name, const IndexedArt& art) {
  return WriteSampleFile(folder, name, art.BmpFile(DesignedGameColors()));
}

// The country colours 1 to 5 (blue, red, yellow, green, grey), as the colour tiles show them.
uint8_t CountryColour(int country) {
  switch (country) {
    case 1:
      return Cube(40, 90, 255);
    case 2:
      return Cube(230, 30, 30);
    case 3:
      return Cube(240, 220, 0);
    case 4:
      return Cube(20, 180, 40);
    default:
      return Grey(36);
  }
}

// "hqtip.mbm", 40 x 16: terrain piece n at (4 (n mod 10), 4 (n div 10)) for the 21 terrain
// classes, each a shade of the land and sea colours (13 to 15, the waters, in blues); on row
// 12 the countries 1 to 5 at x 4 (c - 1), land (36) at x 24, sea (37) at 28, hidden (39) at 36.
IndexedArt PieceSheet() {
  IndexedArt art(40, 16, kColorBlack);
  for (int n = 0; n < 21; ++n) {
    const uint8_t colour = n >= 13 && n <= 15 ? Cube(0, 60 + 40 * (n - 13), 200)
                                              : static_cast<uint8_t>(kColorTerrainFirst + n % 12);
    art.Fill(4 * (n % 10), 4 * (n / 10), 4, 4, colour);
  }
  for (int c = 1; c <= 5; ++c) {
    art.Fill(4 * (c - 1), 12, 4, 4, CountryColour(c));
    art.Frame(4 * (c - 1), 12, 4, 4, kColorWhite);
  }
  art.Fill(24, 12, 4, 4, Cube(140, 120, 60));
  art.Fill(28, 12, 4, 4, Cube(0, 80, 200));
  art.Fill(36, 12, 4, 4, Grey(10));
  return art;
}

// "Basic4.mbm", 156 x 144: the window's frame, the map well at (13, 11) and the settings
// button's column at x 136.
IndexedArt HqFrame() {
  IndexedArt art(156, 144, Grey(8));
  art.Bevel(0, 0, 136, 144, Grey(10), Grey(24), Grey(2));
  art.Frame(12, 10, 122, 122, Grey(28));
  art.Fill(13, 11, 120, 120, kColorBlack);
  DrawLabel(art, 12, 132, 122, 10, "HQ", kColorWhite, 1);
  art.Fill(136, 0, 20, 144, Grey(4));
  return art;
}

// "basi2_bt.mbm", 428 x 142: the settings button, 20 x 142, released at x 348, pressed at 368
// and under the mouse at 408, labelled down its length.
IndexedArt SettingsButton() {
  IndexedArt art(428, 142, kColorBlack);
  struct Face {
    int x;
    uint8_t face, light, dark, ink;
  };
  const Face faces[] = {{348, Grey(14), Grey(30), Grey(2), kColorWhite},
                        {368, Grey(6), Grey(2), Grey(24), Grey(30)},
                        {408, Cube(0, 102, 204), Grey(36), Grey(2), kColorWhite}};
  for (const Face& f : faces) {
    art.Bevel(f.x, 0, 20, 142, f.face, f.light, f.dark);
    const char* letters[] = {"S", "E", "T"};
    for (int i = 0; i < 3; ++i) DrawLabel(art, f.x, 40 + 22 * i, 20, 20, letters[i], f.ink, 2);
  }
  return art;
}

// "op_hq.mbm", 120 x 120: the headquarters' own picture for its saved games.
IndexedArt HeadquartersThumbnail() {
  IndexedArt art(120, 120, Cube(0, 51, 102));
  art.Frame(0, 0, 120, 120, Grey(30));
  art.Fill(30, 40, 60, 44, Grey(20));
  art.Fill(50, 60, 20, 24, Grey(6));
  art.Fill(58, 16, 4, 24, Grey(30));
  art.Fill(62, 16, 18, 10, CountryColour(1));
  DrawLabel(art, 0, 90, 120, 24, "HQ", kColorWhite, 2);
  return art;
}

// "kanky_hq.mbm", 268 x 164: the display settings' background, the four rows' names at the
// left, a well for each choice text at (102, 32 + 24 r), the buttons' row at y 140.
IndexedArt SettingsBackground() {
  IndexedArt art(268, 164, Grey(6));
  art.Bevel(0, 0, 268, 164, Grey(8), Grey(26), Grey(1));
  DrawLabel(art, 8, 6, 252, 16, "HQ MAP", kColorWhite, 2);
  const char* rows[] = {"LAND", "SITE", "TROOP", "FILTER"};
  for (int r = 0; r < 4; ++r) {
    DrawLabel(art, 8, 34 + 24 * r, 90, 16, rows[r], Grey(34), 2);
    art.Fill(102, 32 + 24 * r, 122, 20, Grey(1));
    art.Frame(102, 32 + 24 * r, 122, 20, Grey(20));
  }
  return art;
}

// "basic3.mbm", 268 x 124: the comment window, the legend's two rows at the top and the text
// well of four rows below.
IndexedArt CommentBackground() {
  IndexedArt art(268, 124, Grey(4));
  art.Bevel(0, 0, 268, 124, Grey(6), Grey(22), Grey(0));
  art.Fill(4, 4, 260, 46, Grey(8));
  art.Fill(4, 52, 260, 68, Cube(0, 0, 51));
  art.Frame(4, 52, 260, 68, Grey(20));
  return art;
}

}  // namespace

void DrawHqSettingFaces(IndexedArt& art) {
  // The arrow: a downward triangle on the button face.
  for (int pressed = 0; pressed < 2; ++pressed) {
    const int y = 48 + 20 * pressed;
    art.Bevel(28, y, 28, 20, pressed ? Grey(6) : Grey(14), pressed ? Grey(2) : Grey(30),
              pressed ? Grey(28) : Grey(2));
    for (int i = 0; i < 5; ++i)
      art.Fill(33 + i + pressed, y + 6 + i + pressed, 18 - 2 * i - 8, 1, kColorWhite);
  }
  struct Button {
    int x;
    const char* label;
  };
  for (const Button& b : {Button{56, "OK"}, Button{120, "CANCEL"}})
    for (int pressed = 0; pressed < 2; ++pressed) {
      const int y = 40 + 24 * pressed;
      art.Bevel(b.x, y, 64, 24, pressed ? Grey(6) : Grey(14), pressed ? Grey(2) : Grey(30),
                pressed ? Grey(28) : Grey(2));
      DrawLabel(art, b.x + pressed, y + pressed, 64, 24, b.label, kColorWhite, 2);
    }
}

bool GenerateHqPictures(const std::string& folder) {
  bool ok = Write(folder, "DATA1/hqtip.mbm", PieceSheet());
  ok = ok && Write(folder, "DATA1/Basic4.mbm", HqFrame());
  ok = ok && Write(folder, "DATA1/basi2_bt.mbm", SettingsButton());
  ok = ok && Write(folder, "DATA1/op_hq.mbm", HeadquartersThumbnail());
  ok = ok && Write(folder, "DATA1/kanky_hq.mbm", SettingsBackground());
  ok = ok && Write(folder, "DATA1/basic3.mbm", CommentBackground());
  ok = ok && GenerateOccupationPictures(folder);
  ok = ok && GenerateOrderPictures(folder);
  return ok;
}
