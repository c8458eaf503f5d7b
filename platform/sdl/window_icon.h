// The real window's icon: the program's own icon resource (a packed DIB of 8 bits a pixel with its
// colour table, rows bottom-up), the black round its picture left transparent, as the desktop's
// icon theme shows the same picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace win::sdl_window {

struct IconPicture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> argb;  // rows top-down, 0xAARRGGBB
};

// False for bytes that are no such picture (too short, not 8 bits a pixel, a side above 256, a
// colour outside its table).
bool DecodeIcon(const std::vector<uint8_t>& dib, IconPicture* out);

}  // namespace win::sdl_window
