/*
 * Turns an 8-bit packed DIB into a top-down ARGB picture, checking the header's fields and the
 * total length before any pixel is read. The picture is built aside and moved to the caller only
 * at the end, so a refused icon leaves `out` as it was.
 */
#include "platform/sdl/window_icon.h"

namespace win::sdl_window {
namespace {

uint32_t Get32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

}  // namespace

bool DecodeIcon(const std::vector<uint8_t>& dib, IconPicture* out) {
  if (dib.size() < 40 || Get32(dib, 0) != 40) return false;
  const int32_t width = static_cast<int32_t>(Get32(dib, 4));
  const int32_t height = static_cast<int32_t>(Get32(dib, 8));
  const int bits = dib[14] | (dib[15] << 8);
  uint32_t colors = Get32(dib, 32);
  // In a DIB header a count of 0 stands for the full table, 256 colours at 8 bits.
  if (colors == 0) colors = 256;
  if (bits != 8 || width <= 0 || height <= 0 || width > 256 || height > 256 || colors > 256)
    return false;
  // Rows are padded to a multiple of 4 bytes: a width of 30 gives (30 + 3) & ~3 = 32.
  const size_t stride = (static_cast<size_t>(width) + 3) & ~size_t{3};
  const size_t pixels_at = 40 + 4 * static_cast<size_t>(colors);
  if (dib.size() < pixels_at + stride * static_cast<size_t>(height)) return false;
  IconPicture picture;
  picture.width = width;
  picture.height = height;
  picture.argb.assign(static_cast<size_t>(width) * height, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The first row out is the last one stored: with a height of 32, y = 0 reads stored row 31.
      const uint8_t index = dib[pixels_at + static_cast<size_t>(height - 1 - y) * stride + x];
      if (index >= colors) return false;
      const size_t c = 40 + 4 * static_cast<size_t>(index);
      const uint32_t rgb = dib[c + 2] << 16 | dib[c + 1] << 8 | dib[c];
      picture.argb[static_cast<size_t>(y) * width + x] = rgb == 0 ? 0 : (0xFF000000u | rgb);
    }
  }
  *out = std::move(picture);
  return true;
}

}  // namespace win::sdl_window
