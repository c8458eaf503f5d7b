// A small 8-bit drawing surface for the art the program and its sample set make in code: rows
// top-down in memory, written out as a bottom-up BMP file or packed DIB.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/gdi_types.h"

class IndexedArt {
 public:
  IndexedArt(int width, int height, uint8_t fill = 0);
  int width() const { return width_; }
  int height() const { return height_; }
  uint8_t At(int x, int y) const;
  void Set(int x, int y, uint8_t index);
  void Fill(int x, int y, int w, int h, uint8_t index);
  // A one-pixel frame inside the rectangle.
  void Frame(int x, int y, int w, int h, uint8_t index);
  // A raised button face: light top and left, dark bottom and right, `face` inside.
  void Bevel(int x, int y, int w, int h, uint8_t face, uint8_t light, uint8_t dark);
  // Horizontal bands of `colors` cycling every `band` rows, from the top.
  void Stripes(int x, int y, int w, int h, const std::vector<uint8_t>& colors, int band);

  // 40-byte header, 256 colours, bottom-up rows padded to 4 bytes.
  std::vector<uint8_t> PackedDib(const gdi::RgbQuad* colors) const;
  // The same behind a 14-byte "BM" file header.
  std::vector<uint8_t> BmpFile(const gdi::RgbQuad* colors) const;

 private:
  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
};
