// What the information windows' sample pictures share: the game colours by name, the
// countries' colours and tags, the window face with its raised edge, the sunken wells where
// values are drawn, raised and pressed faces, small captions, and writing a picture into the data
// folder.
#pragma once

#include <cstdint>
#include <string>

#include "resources/game_colors.h"
#include "resources/indexed_art.h"
#include "tools/sampledata/media_files.h"
#include "tools/sampledata/pixel_font.h"

namespace window_art {

inline constexpr uint8_t kKey = 250;
inline constexpr uint8_t kClear = 0;
inline uint8_t Grey(int level) { return static_cast<uint8_t>(kColorGreyFirst + level); }
inline uint8_t Cube(int r, int g, int b) { return static_cast<uint8_t>(CubeColor(r, g, b)); }

// The colours of countries 1 to 5 (blue, red, yellow, green, black as a dark grey).
inline uint8_t Nation(int country) {
  static const int rgb[6][3] = {{128, 128, 128}, {40, 90, 255}, {230, 30, 30},
                                {240, 220, 0},   {20, 180, 40}, {60, 60, 60}};
  const int c = country >= 1 && country <= 5 ? country : 0;
  return Cube(rgb[c][0], rgb[c][1], rgb[c][2]);
}

inline bool Write(const std::string& folder, const std::string& name, const IndexedArt& art) {
  return WriteSampleFile(folder, "DATA1/" + name, art.BmpFile(DesignedGameColors()));
}

// A window face: a dark green-grey panel with a raised edge.
inline IndexedArt Panel(int w, int h) {
  IndexedArt art(w, h, Grey(6));
  art.Bevel(0, 0, w, h, Grey(6), Grey(24), Grey(1));
  art.Frame(2, 2, w - 4, h - 4, Cube(51, 102, 51));
  return art;
}

// A sunken well where values are drawn.
inline void Well(IndexedArt& art, int x, int y, int w, int h) {
  art.Bevel(x, y, w, h, Grey(2), Grey(1), Grey(14));
}

// A face raised from the ground, or pressed into it (its light and shadow swapped).
inline void Raised(IndexedArt& art, int x, int y, int w, int h, uint8_t face, bool pressed) {
  art.Bevel(x, y, w, h, face, pressed ? Grey(2) : Grey(34), pressed ? Grey(34) : Grey(2));
}

// The tags of countries 1 to 5, 80 x 20 each down from (0, top), clear but for a bar along the
// top and a flag at the left in the country's colour.
inline void CountryTags(IndexedArt& art, int top) {
  for (int country = 1; country <= 5; ++country) {
    const int y = top + 20 * (country - 1);
    art.Fill(0, y, 80, 20, kClear);
    art.Fill(0, y, 80, 3, Nation(country));
    art.Fill(0, y + 3, 14, 9, Nation(country));
    art.Frame(0, y + 3, 14, 9, kColorWhite);
  }
}

// A caption in the pixel font, small and light.
inline void Caption(IndexedArt& art, int x, int y, int w, int h, const char* text) {
  DrawLabel(art, x, y, w, h, text, Grey(30), 1);
}

}  // namespace window_art
