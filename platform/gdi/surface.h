// Pixel stores and the device contexts that draw into them.
// A surface is what a picture, an off-screen bitmap or the desktop holds its pixels in; the
// window system makes its window DCs with CreateSurfaceDc on the desktop surface.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi/gdi_types.h"

namespace gdi {

enum class PixelFormat : uint8_t {
  kIndexed8,  // one byte per pixel, an index into the surface's own colour table
  kXrgb32,    // four bytes per pixel, in memory B, G, R, X (0x00RRGGBB as a little-endian word)
  kMono1,     // one bit per pixel, most significant bit first; 0 = colour 0, 1 = colour 1
  kRgb565,  // two bytes per pixel, red in bits 11-15, green 5-10, blue 0-4 (a high-colour display)
  kRgb24,   // three bytes per pixel, in memory B, G, R (a 24-bit display)
};

// A 5-6-5 pixel from 0x00RRGGBB (each channel cut to its top bits), and back (the top bits of
// each channel repeated into the low ones, so that full intensity stays full).
constexpr uint32_t Rgb565(uint32_t xrgb) {
  return ((xrgb >> 8) & 0xF800) | ((xrgb >> 5) & 0x07E0) | ((xrgb >> 3) & 0x001F);
}
constexpr uint32_t Xrgb565(uint32_t v) {
  uint32_t r = (v >> 11) & 31, g = (v >> 5) & 63, b = v & 31;
  return (((r << 3) | (r >> 2)) << 16) | (((g << 2) | (g >> 4)) << 8) | ((b << 3) | (b >> 2));
}

// Bits per pixel of a format: 8, 32, 1, 16 or 24.
int BitsPerPixel(PixelFormat format);
// Bytes per row, rows padded to four bytes as DIB rows are.
int32_t StrideFor(PixelFormat format, int32_t width);

// Pixel memory that starts zero without being written: it comes from calloc, which for a large
// block hands out fresh pages that the system zeroes. A window's backing surface and a picture
// are drawn over before they are shown, so the zeroing pass that a vector would make (at
// start-up a tenth of the time to the first picture, and again at every resize of a window) is
// saved. The fresh pages of a large block are made in one call when the block is made, not one
// fault at a time as they are first drawn (see surface.cpp).
class PixelMemory {
 public:
  PixelMemory() = default;
  explicit PixelMemory(size_t bytes);
  // Memory the caller writes whole before anything reads it (a picture read from its file, a
  // copy of another): it is not zeroed. A block the heap hands out again after a free would
  // otherwise be cleared byte by byte only to be written over.
  struct WrittenWhole {};
  PixelMemory(size_t bytes, WrittenWhole);
  ~PixelMemory();
  PixelMemory(PixelMemory&& other) noexcept : data_(other.data_), size_(other.size_) {
    other.data_ = nullptr;
    other.size_ = 0;
  }
  PixelMemory& operator=(PixelMemory&& other) noexcept;
  PixelMemory(const PixelMemory&) = delete;
  PixelMemory& operator=(const PixelMemory&) = delete;
  uint8_t* data() { return data_; }
  const uint8_t* data() const { return data_; }
  size_t size() const { return size_; }

 private:
  uint8_t* data_ = nullptr;
  size_t size_ = 0;
};

// A rectangle of pixels with its colour table. Surfaces own their memory; they move but do not
// copy (the pixel pointer handed out by CreateDIBSection must stay put).
class Surface {
 public:
  Surface() = default;
  // A surface of the given size, all pixels zero. `bottom_up` stores the last row first, as a
  // bottom-up DIB does. 8-bit surfaces start with an all-black table; monochrome ones with
  // black (0) and white (1).
  Surface(PixelFormat format, int32_t width, int32_t height, bool bottom_up = false);
  // The same, its pixels not zeroed: the caller writes every byte of them before anything
  // reads them (see PixelMemory::WrittenWhole).
  Surface(PixelFormat format, int32_t width, int32_t height, bool bottom_up,
          PixelMemory::WrittenWhole);
  Surface(Surface&&) noexcept = default;
  Surface& operator=(Surface&&) noexcept = default;
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  PixelFormat format() const { return format_; }
  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  int32_t stride() const { return stride_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  Rect bounds() const { return Rect{0, 0, width_, height_}; }

  // The pixel memory in memory order (for a bottom-up surface the bottom row comes first).
  uint8_t* bits() { return pixels_.data(); }
  const uint8_t* bits() const { return pixels_.data(); }
  size_t size_bytes() const { return pixels_.size(); }

  // Row `y` counted from the top of the picture, whatever the memory order.
  uint8_t* Row(int32_t y) { return bits() + RowOffset(y); }
  const uint8_t* Row(int32_t y) const { return bits() + RowOffset(y); }

  // The colour table: 256 entries for 8-bit, 2 for monochrome, none for the direct-colour formats.
  std::array<RgbQuad, 256>& colors() { return colors_; }
  const std::array<RgbQuad, 256>& colors() const { return colors_; }
  int color_count() const;

 private:
  size_t RowOffset(int32_t y) const {
    int32_t row = bottom_up_ ? height_ - 1 - y : y;
    return static_cast<size_t>(row) * static_cast<size_t>(stride_);
  }

  PixelFormat format_ = PixelFormat::kXrgb32;
  int32_t width_ = 0;
  int32_t height_ = 0;
  int32_t stride_ = 0;
  bool bottom_up_ = false;
  PixelMemory pixels_;
  std::array<RgbQuad, 256> colors_{};
};

// The colour of pixel (x, y), counted from the top left, as 0x00BBGGRR; 0 outside the surface.
ColorRef ReadPixel(const Surface& surface, int32_t x, int32_t y);

// Writes the surface as an 8-bit RGB PNG (top row first). False with a message on stderr when
// the file cannot be written.
bool WritePng(const Surface& surface, const std::string& path);

// A device context drawing into `target`: logical (0, 0) lies at `origin` in target
// coordinates and everything drawn is clipped to the union of `clip` (target coordinates, and
// always also to the target's bounds). An empty clip list draws nothing. The target must
// outlive the DC.
Hdc CreateSurfaceDc(Surface* target, Point origin, std::vector<Rect> clip);
// Moves a surface DC to a new origin and clip (a window that moved, a new paint area).
void SetSurfaceDcGeometry(Hdc dc, Point origin, std::vector<Rect> clip);
// Ends a surface DC; objects selected into it stay alive and are the caller's to delete.
void DeleteSurfaceDc(Hdc dc);
// A function the surface DC calls before any operation that reads or draws its pixels, but not
// for selections, colours, text measures or geometry; null for none. The screen DC composes the
// desktop there, so that a DC taken from the screen only to make compatible pictures costs no
// composition.
void SetSurfaceDcPixelsHook(Hdc dc, void (*hook)());

}  // namespace gdi
