#include "resources/bitmaps.h"

#include <vector>

#include "platform/win/resources.h"
#include "resources/game_colors.h"
#include "resources/indexed_art.h"

namespace {

// 188: the combat result box, a framed dark panel with two boxes for the sides.
std::vector<uint8_t> MakeResultBackground() {
  IndexedArt art(640, 108, kColorGreyFirst + 2);
  art.Frame(0, 0, 640, 108, kColorGreyLast);
  art.Frame(2, 2, 636, 104, kColorGreyFirst + 20);
  art.Bevel(8, 8, 308, 92, kColorGreyFirst + 6, kColorGreyFirst + 24, kColorGreyFirst);
  art.Bevel(324, 8, 308, 92, kColorGreyFirst + 6, kColorGreyFirst + 24, kColorGreyFirst);
  return art.PackedDib(DesignedGameColors());
}

// 189: the machine icons, 20 columns (the map icon) by 20 rows of 32 x 32 cells on black, the
// colour the masked copy leaves out. Rows in fives: countries 2, 1, 4, 3, 5 facing right; the same
// facing left for the attacker's side (row offset 160); then all of that again as wrecks for lost
// machines (row offset 320).
std::vector<uint8_t> MakeMachineIcons() {
  IndexedArt art(640, 640, kColorBlack);
  struct Rgb3 {
    int r, g, b;
  };
  // Sheet order of the countries: red, blue, green, yellow, black.
  const Rgb3 country[5] = {
      {204, 51, 51}, {51, 102, 204}, {51, 153, 51}, {204, 204, 51}, {102, 102, 102}};
  for (int row = 0; row < 20; ++row) {
    const Rgb3 c = country[row % 5];
    const bool facing_left = (row / 5) % 2 == 1;
    const bool lost = row >= 10;
    for (int col = 0; col < 20; ++col) {
      int x = col * 32, y = row * 32;
      // Mirrors a span inside the cell for the machines that face left.
      auto fill = [&](int dx, int dy, int w, int h, uint8_t index) {
        art.Fill(facing_left ? x + 32 - dx - w : x + dx, y + dy, w, h, index);
      };
      if (lost) {
        // A burnt-out hull, sunk on its tracks, with the fire still in it.
        uint8_t hull = static_cast<uint8_t>(kColorGreyFirst + 8);
        fill(6, 16, 20, 6, hull);
        fill(10, 13, 8, 3, hull);
        fill(5, 22, 22, 3, static_cast<uint8_t>(kColorGreyFirst + 3));
        fill(13, 9, 4, 4, static_cast<uint8_t>(CubeColor(255, 102, 0)));
        fill(14, 6, 2, 3, static_cast<uint8_t>(CubeColor(255, 204, 0)));
        fill(4, 24, 3, 2, static_cast<uint8_t>(CubeColor(c.r, c.g, c.b)));
        continue;
      }
      uint8_t body = static_cast<uint8_t>(CubeColor(c.r, c.g, c.b));
      uint8_t shade = static_cast<uint8_t>(CubeColor(c.r * 2 / 3, c.g * 2 / 3, c.b * 2 / 3));
      fill(6, 12, 20, 10, body);                                                 // hull
      fill(6, 19, 20, 3, shade);                                                 // its lower side
      fill(12, 8, 8, 5, body);                                                   // turret
      fill(20, 10, 8 + col % 4, 2, static_cast<uint8_t>(kColorGreyFirst + 30));  // gun
      fill(5, 22, 22, 3, static_cast<uint8_t>(kColorGreyFirst + 12));            // tracks
    }
  }
  return art.PackedDib(DesignedGameColors());
}

// 3901: an 8 x 8 stipple of black and white, tiled with AND over the half of the battle report
// whose side is not acting: white keeps the picture, black darkens every other pixel.
std::vector<uint8_t> MakeStipple() {
  IndexedArt art(8, 8, kColorWhite);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if ((x + y) % 2 == 0) art.Set(x, y, kColorBlack);
  return art.PackedDib(DesignedGameColors());
}

}  // namespace

const uint8_t* FindBitmapResource(int id, size_t* size) {
  static const std::vector<uint8_t> r188 = MakeResultBackground();
  static const std::vector<uint8_t> r189 = MakeMachineIcons();
  static const std::vector<uint8_t> r3901 = MakeStipple();
  const std::vector<uint8_t>* r = nullptr;
  switch (id) {
    case 188:
      r = &r188;
      break;
    case 189:
      r = &r189;
      break;
    case 3901:
      r = &r3901;
      break;
    default:
      return nullptr;
  }
  if (size != nullptr) *size = r->size();
  return r->data();
}

void RegisterBitmapResources() {
  for (int id : {188, 189, 3901}) {
    size_t size = 0;
    const uint8_t* dib = FindBitmapResource(id, &size);
    win::RegisterResourceData(win::ResourceType::kBitmap, id,
                              std::vector<uint8_t>(dib, dib + size));
  }
}
