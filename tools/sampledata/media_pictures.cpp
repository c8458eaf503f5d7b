// The palette and the pictures the shell's screens read, drawn procedurally on the game colours.
#include <cstdio>
#include <string>

#include "resources/game_colors.h"
#include "resources/indexed_art.h"
#include "tools/sampledata/media_files.h"
#include "tools/sampledata/pictures_menus.h"
#include "tools/sampledata/pixel_font.h"

namespace {

const gdi::RgbQuad* Colors() { return DesignedGameColors(); }
constexpr uint8_t kKey = 250;
uint8_t Grey(int level) { return static_cast<uint8_t>(kColorGreyFirst + level); }

bool Write(const std::string& folder, const std::string& name, const IndexedArt& art) {
  return WriteSampleFile(folder, name, art.BmpFile(Colors()));
}

// The palette file: a small picture whose colour table is the game colour table, with a swatch
// of every entry.
IndexedArt PaletteSwatches() {
  IndexedArt art(256, 16);
  for (int i = 0; i < 256; ++i) art.Fill(i, 0, 1, 16, static_cast<uint8_t>(i));
  return art;
}

// The menu bar: six titles of 92 x 24 in four looks (normal, pressed, disabled, hover), each
// with its label, and at x 552 a filler tile (rows 0..23) and an end tile (rows 24..47).
IndexedArt MenuBar() {
  IndexedArt art(576, 96, Grey(10));
  const uint8_t faces[4] = {Grey(14), Grey(8), Grey(12), Grey(20)};
  const uint8_t inks[4] = {kColorWhite, Grey(34), Grey(16),
                           static_cast<uint8_t>(CubeColor(255, 255, 102))};
  const char* const labels[6] = {"RECORD", "LISTS", "WINDOWS", "TURN", "VIEW", "HELP"};
  for (int look = 0; look < 4; ++look)
    for (int i = 0; i < 6; ++i) {
      art.Bevel(92 * i, 24 * look, 92, 24, faces[look], look == 1 ? Grey(2) : Grey(30),
                look == 1 ? Grey(30) : Grey(2));
      const int shift = look == 1 ? 1 : 0;  // a pressed title's label sinks with it
      DrawLabel(art, 92 * i + 4 + shift, 24 * look + 4 + shift, 84, 16, labels[i], inks[look], 2);
    }
  art.Fill(552, 0, 24, 24, Grey(10));
  art.Bevel(552, 24, 24, 24, Grey(10), Grey(30), Grey(2));
  return art;
}

IndexedArt Wallpaper(int width, int height, int number) {
  IndexedArt art(width, height);
  uint8_t base = static_cast<uint8_t>(kColorTerrainFirst + (number % 3) * 10);
  for (int y = 0; y < height; y += 32)
    for (int x = 0; x < width; x += 32)
      art.Fill(x, y, 32, 32, static_cast<uint8_t>(base + ((x / 32 + y / 32 + number) % 4)));
  return art;
}

}  // namespace

bool GenerateMediaPictures(const std::string& folder) {
  bool ok = Write(folder, "palette.mbm", PaletteSwatches());
  ok = ok && WriteFolderMarker(folder, "Data1");
  ok = ok && Write(folder, "DATA1/menubar.mbm", MenuBar());
  ok = ok && GenerateMenuPictures(folder);
  {
    IndexedArt product(400, 300, Grey(2));  // the About box's product picture
    product.Stripes(0, 0, 400, 300, {Grey(2), Grey(4)}, 20);
    product.Bevel(20, 20, 360, 80, static_cast<uint8_t>(CubeColor(0, 51, 153)), Grey(30), Grey(0));
    DrawLabel(product, 20, 28, 360, 40, "TERZANE 2", kColorWhite, 4);
    DrawLabel(product, 20, 70, 360, 24, "COMBINED ARMS", Grey(30), 2);
    ok = ok && Write(folder, "DATA1/seihin.mbm", product);
  }
  {
    IndexedArt registration(640, 480, Grey(3));
    registration.Bevel(40, 40, 560, 400, Grey(6), Grey(24), Grey(0));
    ok = ok && Write(folder, "DATA1/op0_1.mbm", registration);
  }
  ok = ok && WriteFolderMarker(folder, "Wall");
  for (int n = 0; ok && n < 8; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "Wall/Wall_s%02d.bmp", n);
    ok = Write(folder, name, Wallpaper(640, 480, n));
    std::snprintf(name, sizeof name, "Wall/Wall_m%02d.bmp", n);
    ok = ok && Write(folder, name, Wallpaper(800, 600, n));
    std::snprintf(name, sizeof name, "Wall/Wall_l%02d.bmp", n);
    ok = ok && Write(folder, name, Wallpaper(1024, 768, n));
  }
  return ok;
}
