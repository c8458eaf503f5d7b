// The capture announcement's pictures: the box "Senryo1.bmp", the strips and country pieces
// "Senry_bt.bmp" and the building pictures "occup1.bmp" (headquarters) to "occup5.bmp" (port).
#include "tools/sampledata/pictures_hq.h"

#include <string>

#include "media/dib_picture.h"
#include "resources/game_colors.h"
#include "resources/indexed_art.h"
#include "tools/sampledata/media_files.h"
#include "tools/sampledata/pixel_font.h"

namespace {

constexpr uint8_t kKey = SPRITE_KEY_INDEX;
constexpr uint8_t Grey(int level) { return static_cast<uint8_t>(kColorGreyFirst + level); }
uint8_t Cube(int r, int g, int b) { return static_cast<uint8_t>(CubeColor(r, g, b)); }

bool Write(const std::string& folder, const std::string& name, const IndexedArt& art) {
  return WriteSampleFile(folder, name, art.BmpFile(DesignedGameColors()));
}

// "Senryo1.bmp", 364 x 252: a dark frame around the picture's well at (36, 16), the strips'
// grooves, and the headline's band at the bottom between the country pieces.
IndexedArt Box() {
  IndexedArt art(364, 252, Grey(4));
  art.Bevel(0, 0, 364, 252, Grey(6), Grey(24), Grey(0));
  art.Fill(34, 14, 304, 184, Grey(1));
  art.Fill(14, 10, 20, 192, Grey(2));
  art.Fill(338, 10, 20, 192, Grey(2));
  art.Fill(32, 210, 300, 40, Cube(0, 0, 51));
  art.Frame(32, 210, 300, 40, Grey(20));
  return art;
}

// "Senry_bt.bmp", 104 x 200: four frames of the side strip (16 x 188 at x 16 f), a light band
// moving down them, on key 250; the pieces of the five countries' rows (blue, red, yellow,
// green, grey in rows 1, 0, 2, 3, 4) at x 64 and 84, 20 x 40 each, on key 0.
IndexedArt Strips() {
  IndexedArt art(104, 200, kKey);
  for (int f = 0; f < 4; ++f) {
    art.Fill(16 * f, 0, 16, 188, Cube(0, 51, 153));
    for (int y = 47 * f; y < 188; y += 188) art.Fill(16 * f + 2, y, 12, 46, Cube(102, 204, 255));
    DrawLabel(art, 16 * f, 170, 16, 16, std::to_string(f + 1).c_str(), kColorWhite, 1);
  }
  const uint8_t rows[5] = {Cube(230, 30, 30), Cube(40, 90, 255), Cube(240, 220, 0),
                           Cube(20, 180, 40), Grey(36)};
  art.Fill(64, 0, 40, 200, kColorBlack);
  for (int r = 0; r < 5; ++r) {
    art.Bevel(64, 40 * r, 20, 40, rows[r], kColorWhite, Grey(2));
    art.Bevel(84, 40 * r, 20, 40, rows[r], kColorWhite, Grey(2));
  }
  return art;
}

// "occupN.bmp", 300 x 180: a labelled picture of the building type.
IndexedArt Building(int n) {
  static const char* const kLabels[] = {"HQ", "CITY", "RADAR", "AIRPORT", "PORT"};
  IndexedArt art(300, 180, Cube(51, 102, 153));
  art.Fill(0, 120, 300, 60, n == 5 ? Cube(0, 51, 153) : Cube(51, 102, 51));
  art.Fill(100, 60, 100, 70, Grey(20));
  art.Fill(140, 90, 20, 40, Grey(6));
  art.Frame(0, 0, 300, 180, Grey(30));
  DrawLabel(art, 0, 10, 300, 40, kLabels[n - 1], kColorWhite, 4);
  return art;
}

}  // namespace

bool GenerateOccupationPictures(const std::string& folder) {
  bool ok = Write(folder, "DATA1/Senryo1.bmp", Box());
  ok = ok && Write(folder, "DATA1/Senry_bt.bmp", Strips());
  for (int n = 1; n <= 5; ++n)
    ok = ok && Write(folder, "DATA1/occup" + std::to_string(n) + ".bmp", Building(n));
  return ok;
}
