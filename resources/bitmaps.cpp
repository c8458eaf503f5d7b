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

// 189: the machine icons, 20 columns (the map icon) by 20 rows of 32 x 32 cells; the key colour
// 250 around each little machine.
std::vector<uint8_t> MakeMachineIcons() {
  IndexedArt art(640, 640, 250);
  for (int row = 0; row < 20; ++row) {
    for (int col = 0; col < 20; ++col) {
      int x = col * 32, y = row * 32;
      uint8_t body = static_cast<uint8_t>(CubeColor(80 + row * 8, 120 + (col % 5) * 25, 60 + col * 9));
      art.Fill(x + 6, y + 12, 20, 10, body);   // hull
      art.Fill(x + 12, y + 8, 8, 5, body);     // turret
      art.Fill(x + 20, y + 10, 10, 2, kColorGreyFirst + 5);  // gun
      art.Fill(x + 5, y + 22, 22, 3, kColorGreyFirst + 2);   // tracks
    }
  }
  return art.PackedDib(DesignedGameColors());
}

// 3901: a 32 x 32 mark.
std::vector<uint8_t> MakeMark() {
  IndexedArt art(32, 32, 250);
  art.Fill(4, 4, 24, 24, static_cast<uint8_t>(CubeColor(255, 204, 0)));
  art.Frame(4, 4, 24, 24, kColorBlack + 12);
  art.Fill(14, 8, 4, 16, kColorBlack + 12);
  return art.PackedDib(DesignedGameColors());
}

}  // namespace

const uint8_t* FindBitmapResource(int id, size_t* size) {
  static const std::vector<uint8_t> r188 = MakeResultBackground();
  static const std::vector<uint8_t> r189 = MakeMachineIcons();
  static const std::vector<uint8_t> r3901 = MakeMark();
  const std::vector<uint8_t>* r = nullptr;
  switch (id) {
    case 188: r = &r188; break;
    case 189: r = &r189; break;
    case 3901: r = &r3901; break;
    default: return nullptr;
  }
  if (size != nullptr) *size = r->size();
  return r->data();
}

void RegisterBitmapResources() {
  for (int id : {188, 189, 3901}) {
    size_t size = 0;
    const uint8_t* dib = FindBitmapResource(id, &size);
    win::RegisterResourceData(win::ResourceType::kBitmap, id, std::vector<uint8_t>(dib, dib + size));
  }
}
