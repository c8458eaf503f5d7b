/*
 * Draws with 8-bit colour indexes in memory and writes the picture out as a packed DIB or a BMP
 * file. The shapes all end in Set, which drops pixels outside the picture, so they may overhang
 * its edges. Colours matter only on output, where the caller's table must hold 256 entries.
 */
#include "resources/indexed_art.h"

#include <cstring>

namespace {
void Put32(std::vector<uint8_t>& v, size_t at, uint32_t x) {
  for (int i = 0; i < 4; ++i) v[at + i] = static_cast<uint8_t>(x >> (8 * i));
}
void Put16(std::vector<uint8_t>& v, size_t at, uint16_t x) {
  v[at] = static_cast<uint8_t>(x);
  v[at + 1] = static_cast<uint8_t>(x >> 8);
}
}  // namespace

// A size of zero or less becomes 1. The pixel count uses width_ and height_, so both must stay
// declared before pixels_.
IndexedArt::IndexedArt(int width, int height, uint8_t fill)
    : width_(width > 0 ? width : 1),
      height_(height > 0 ? height : 1),
      pixels_(static_cast<size_t>(width_) * height_, fill) {}

uint8_t IndexedArt::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

void IndexedArt::Set(int x, int y, uint8_t index) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * width_ + x] = index;
}

void IndexedArt::Fill(int x, int y, int w, int h, uint8_t index) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) Set(i, j, index);
}

void IndexedArt::Frame(int x, int y, int w, int h, uint8_t index) {
  Fill(x, y, w, 1, index);
  Fill(x, y + h - 1, w, 1, index);
  Fill(x, y, 1, h, index);
  Fill(x + w - 1, y, 1, h, index);
}

void IndexedArt::Bevel(int x, int y, int w, int h, uint8_t face, uint8_t light, uint8_t dark) {
  Fill(x, y, w, h, face);
  Fill(x, y, w, 1, light);
  Fill(x, y, 1, h, light);
  // Drawn after the light edges, so dark takes the top right and bottom left corners.
  Fill(x, y + h - 1, w, 1, dark);
  Fill(x + w - 1, y, 1, h, dark);
}

void IndexedArt::Stripes(int x, int y, int w, int h, const std::vector<uint8_t>& colors, int band) {
  if (colors.empty() || band <= 0) return;
  // With band 2 and three colours, rows 0 and 1 take the first, 4 and 5 the third, and row 6
  // starts over.
  for (int j = 0; j < h; ++j) Fill(x, y + j, w, 1, colors[(j / band) % colors.size()]);
}

std::vector<uint8_t> IndexedArt::PackedDib(const gdi::RgbQuad* colors) const {
  // Rounds the row up to four bytes: a width of 30 gives 32, and the two extra bytes stay 0.
  size_t stride = (static_cast<size_t>(width_) + 3) & ~size_t{3};
  std::vector<uint8_t> out(40 + 1024 + stride * height_, 0);
  Put32(out, 0, 40);
  Put32(out, 4, static_cast<uint32_t>(width_));
  Put32(out, 8, static_cast<uint32_t>(height_));
  Put16(out, 12, 1);
  Put16(out, 14, 8);
  Put32(out, 20, static_cast<uint32_t>(stride * height_));
  Put32(out, 32, 256);
  Put32(out, 36, 256);
  for (int i = 0; i < 256; ++i) {
    out[40 + i * 4] = colors[i].blue;
    out[40 + i * 4 + 1] = colors[i].green;
    out[40 + i * 4 + 2] = colors[i].red;
    out[40 + i * 4 + 3] = 0;
  }
  // Pixels start at 1064, after header and colours; the top row is written last in the buffer.
  for (int y = 0; y < height_; ++y)
    std::memcpy(out.data() + 1064 + static_cast<size_t>(height_ - 1 - y) * stride,
                pixels_.data() + static_cast<size_t>(y) * width_, static_cast<size_t>(width_));
  return out;
}

std::vector<uint8_t> IndexedArt::BmpFile(const gdi::RgbQuad* colors) const {
  std::vector<uint8_t> dib = PackedDib(colors);
  std::vector<uint8_t> out(14 + dib.size(), 0);
  out[0] = 'B';
  out[1] = 'M';
  Put32(out, 2, static_cast<uint32_t>(out.size()));
  // The offset of the pixels from the start of the file.
  Put32(out, 10, 14 + 40 + 1024);
  std::memcpy(out.data() + 14, dib.data(), dib.size());
  return out;
}
