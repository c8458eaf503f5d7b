// Pixel access shared by the copies, the shapes and the text: pixel values are colour indices
// (8-bit), bits (monochrome), 5-6-5 words (16-bit) or 0x00RRGGBB (24- and 32-bit). Only the layer's
// sources include this.
#pragma once

#include <cstdint>

#include "platform/gdi/objects.h"

namespace gdi::detail {

inline uint32_t ReadValue(const Surface& s, int32_t x, int32_t y) {
  const uint8_t* row = s.Row(y);
  switch (s.format()) {
    case PixelFormat::kIndexed8:
      return row[x];
    case PixelFormat::kXrgb32:
      return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
    case PixelFormat::kMono1:
      return (row[x >> 3] >> (7 - (x & 7))) & 1;
    case PixelFormat::kRgb565: {
      const uint8_t* p = row + static_cast<size_t>(x) * 2;
      return p[0] | (uint32_t{p[1]} << 8);
    }
    case PixelFormat::kRgb24: {
      const uint8_t* p = row + static_cast<size_t>(x) * 3;
      return p[0] | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16);
    }
  }
  return 0;
}

inline void WriteValue(Surface& s, int32_t x, int32_t y, uint32_t v) {
  uint8_t* row = s.Row(y);
  switch (s.format()) {
    case PixelFormat::kIndexed8:
      row[x] = static_cast<uint8_t>(v);
      break;
    case PixelFormat::kXrgb32:
      reinterpret_cast<uint32_t*>(row)[x] = v & 0xFFFFFF;
      break;
    case PixelFormat::kMono1: {
      uint8_t mask = static_cast<uint8_t>(0x80 >> (x & 7));
      if ((v & 1) != 0) {
        row[x >> 3] |= mask;
      } else {
        row[x >> 3] &= static_cast<uint8_t>(~mask);
      }
      break;
    }
    case PixelFormat::kRgb565: {
      uint8_t* p = row + static_cast<size_t>(x) * 2;
      p[0] = static_cast<uint8_t>(v);
      p[1] = static_cast<uint8_t>(v >> 8);
      break;
    }
    case PixelFormat::kRgb24: {
      uint8_t* p = row + static_cast<size_t>(x) * 3;
      p[0] = static_cast<uint8_t>(v);
      p[1] = static_cast<uint8_t>(v >> 8);
      p[2] = static_cast<uint8_t>(v >> 16);
      break;
    }
  }
}

// The bits a pixel value has in a surface's format.
inline uint32_t ValueMask(const Surface& s) {
  switch (s.format()) {
    case PixelFormat::kIndexed8:
      return 0xFF;
    case PixelFormat::kXrgb32:
      return 0xFFFFFF;
    case PixelFormat::kMono1:
      return 1;
    case PixelFormat::kRgb565:
      return 0xFFFF;
    case PixelFormat::kRgb24:
      return 0xFFFFFF;
  }
  return 0;
}

// True for the formats whose pixel values are colours themselves (no colour table).
inline bool IsDirectColor(PixelFormat f) {
  return f == PixelFormat::kXrgb32 || f == PixelFormat::kRgb565 || f == PixelFormat::kRgb24;
}
// The colour of a direct-colour pixel value as 0x00RRGGBB, and the value of a colour.
inline uint32_t DirectToXrgb(PixelFormat f, uint32_t v) {
  return f == PixelFormat::kRgb565 ? Xrgb565(v) : v & 0xFFFFFF;
}
inline uint32_t XrgbToDirect(PixelFormat f, uint32_t xrgb) {
  return f == PixelFormat::kRgb565 ? Rgb565(xrgb) : xrgb & 0xFFFFFF;
}

// Fills a rectangle (inside the surface) with one value.
void FillValue(Surface& s, const Rect& r, uint32_t v);
// Reads `n` values of row y from x0 on, or at the columns `xs`.
void FetchRow(const Surface& s, int32_t y, int32_t x0, int32_t n, uint32_t* out);
void FetchRowAt(const Surface& s, int32_t y, const int32_t* xs, int32_t n, uint32_t* out);
void StoreRow(Surface& s, int32_t y, int32_t x0, int32_t n, const uint32_t* values);

// A ternary raster operation (the middle byte of a raster code) on pattern, source and
// destination bits.
inline uint32_t ApplyRop3(uint8_t rop, uint32_t p, uint32_t s, uint32_t d) {
  switch (rop) {
    case 0xCC:
      return s;
    case 0x88:
      return s & d;
    case 0x66:
      return s ^ d;
    case 0xEE:
      return s | d;
    case 0xF0:
      return p;
    case 0x00:
      return 0;
    case 0xFF:
      return ~0u;
    case 0x55:
      return ~d;
    default:
      break;
  }
  uint32_t r = 0;
  for (int i = 0; i < 8; ++i) {
    if (((rop >> i) & 1) == 0) continue;
    uint32_t term = ((i & 4) != 0 ? p : ~p) & ((i & 2) != 0 ? s : ~s) & ((i & 1) != 0 ? d : ~d);
    r |= term;
  }
  return r;
}
constexpr bool RopUsesSource(uint8_t rop) { return ((rop >> 2) ^ rop) & 0x33; }
constexpr bool RopUsesPattern(uint8_t rop) { return ((rop >> 4) ^ rop) & 0x0F; }
constexpr bool RopUsesDestination(uint8_t rop) { return ((rop >> 1) ^ rop) & 0x55; }

// True when the target-coordinate point lies in the DC's clip.
inline bool InClip(const DcState& dc, int32_t x, int32_t y) {
  for (const Rect& r : dc.clip) {
    if (r.Contains({x, y})) return true;
  }
  return false;
}

// Fills a logical rectangle of a DC with a pixel value, through the clip.
void FillLogicalRect(DcState& dc, const Rect& logical, uint32_t value);

// The pixel value of the DC's selected solid brush in its surface; false for the null brush.
bool BrushValue(const DcState& dc, Hbrush brush, uint32_t* value);

}  // namespace gdi::detail
