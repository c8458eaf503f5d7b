/*
 * Paints the campaign screens' sample pictures as colour indexes and saves them. Panel creates the
 * art and returns it; the other shapes paint into art the caller passes, so wells, buttons and
 * labels go on after the panel. Indexes meet real colours only in WriteData.
 */
#include "tools/sampledata/campaign_art.h"

#include <algorithm>

#include "resources/game_colors.h"
#include "tools/sampledata/media_files.h"
#include "tools/sampledata/pixel_font.h"

namespace sample_campaign {

// Levels outside 0 to 40 take the nearest end of the ramp, so the index never leaves it.
uint8_t Grey(int level) { return static_cast<uint8_t>(kColorGreyFirst + std::clamp(level, 0, 40)); }
uint8_t Cube(int r, int g, int b) { return static_cast<uint8_t>(CubeColor(r, g, b)); }

IndexedArt Panel(int width, int height, uint8_t face) {
  IndexedArt art(width, height, face);
  art.Bevel(0, 0, width, height, face, Grey(26), Grey(2));
  art.Frame(3, 3, width - 6, height - 6, Grey(14));
  return art;
}

void Well(IndexedArt& art, int x, int y, int w, int h, uint8_t face) {
  art.Bevel(x, y, w, h, face, Grey(2), Grey(20));
}

void Button(IndexedArt& art, int x, int y, int w, int h, const char* label, int look) {
  switch (look) {
    case 1:
      art.Bevel(x, y, w, h, Cube(0, 51, 102), Grey(2), Grey(34));
      // The label moves one pixel right and down with the pressed face.
      DrawLabel(art, x + 1, y + 1, w, h, label, Grey(30));
      break;
    case 2:
      art.Bevel(x, y, w, h, Grey(10), Grey(16), Grey(6));
      DrawLabel(art, x, y, w, h, label, Grey(18));
      break;
    case 3:
      art.Bevel(x, y, w, h, Cube(102, 153, 204), Grey(40), Grey(6));
      DrawLabel(art, x, y, w, h, label, Cube(255, 255, 0));
      break;
    default:
      art.Bevel(x, y, w, h, Cube(51, 102, 153), Grey(34), Grey(2));
      DrawLabel(art, x, y, w, h, label, kColorWhite);
      break;
  }
}

// Division rounds down: 4 rows over 8 steps give first + 0, 2, 4 and 6.
void Gradient(IndexedArt& art, int x, int y, int w, int h, int first, int steps) {
  for (int j = 0; j < h; ++j)
    art.Fill(x, y + j, w, 1, static_cast<uint8_t>(first + j * steps / std::max(1, h)));
}

void Disc(IndexedArt& art, int cx, int cy, int radius, uint8_t index) {
  for (int dy = -radius; dy <= radius; ++dy) {
    // Widens to the last pixel inside the circle: radius 5 at dy 3 gives half 4, a row of 9.
    int half = 0;
    while ((half + 1) * (half + 1) + dy * dy <= radius * radius) ++half;
    art.Fill(cx - half, cy + dy, 2 * half + 1, 1, index);
  }
}

void Wedge(IndexedArt& art, int x, int y, int size, bool right, uint8_t index) {
  for (int i = 0; i < size; ++i) {
    // Each side gains a pixel every four columns from the tip, so size 12 ends 5 high.
    const int half = i / 4;
    art.Fill(right ? x + size - i : x + i, y - half, 1, 2 * half + 1, index);
  }
}

bool WriteData(const std::string& folder, const std::string& name, const IndexedArt& art,
               const gdi::RgbQuad* colors) {
  return WriteSampleFile(folder, "DATA1/" + name,
                         art.BmpFile(colors ? colors : DesignedGameColors()));
}

}  // namespace sample_campaign
