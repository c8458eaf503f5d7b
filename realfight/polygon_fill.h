// The lowest layer of the battle viewer's 3-D engine: textures converted from palette indices
// to the display's pixels, and textured polygons filled scanline by scanline straight into a
// locked surface of 8, 16, 24 or 32 bits per pixel (affine texture coordinates, 16.16 steps).
// All its state is module state: one target surface, one current texture.
#pragma once

#include <cstdint>

#include "platform/gdi/gdi_types.h"

// Textures are 256 x 256 texels; texture coordinates wrap at 256 both ways.
constexpr int kTextureSize = 256;
// The largest texel (24- and 32-bit targets keep four bytes a texel).
constexpr int kMaxTexelBytes = 4;
constexpr int kTextureBytes = kTextureSize * kTextureSize * kMaxTexelBytes;

// The target format: the depth and the 256 display pixels of the palette indices, built from
// the channel masks of the surface and the colour table (blue, green, red, reserved).
void SetTargetPixelFormat(int bits_per_pixel, uint32_t red_mask, uint32_t green_mask,
                          uint32_t blue_mask, const gdi::RgbQuad* colors);
void BuildPixelTable(uint32_t red_mask, uint32_t green_mask, uint32_t blue_mask,
                     const gdi::RgbQuad* colors);
// The display pixel of palette index i (the index itself at 8 bits per pixel).
uint32_t GetPixelTableValue(int index);

// An 8-bit 256 x 256 texture converted to the target format into `out` (kTextureBytes room).
void ConvertTexture(const uint8_t* texture8, uint8_t* out);
void ConvertPixelRows(const uint8_t* in, uint8_t* out, int rows, int width);

// The surface the fill draws into: the first byte, the bytes from row to row; the limit
// rectangle and the clip rectangle (the intersection of the limit with the one asked for). The
// fill draws x in clip left..right-1 and y in clip top..bottom-1.
void SetFillSurface(uint8_t* base, int32_t pitch);
void SetFillLimitRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
void SetFillClipRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
// The texture polygons are filled from, in the target format (null: flat polygons only).
void SetFillTexture(const uint8_t* texture);

// Fills one polygon of `count` vertices (1 to 7; others draw nothing). Points: screen y in the
// high 16 bits, screen x in the low 16 bits, both signed. Texture coordinates: u in the low 16
// bits, v in the high 16 bits. A polygon whose first three entries are one value below 256 is
// flat: the pixel of palette index u throughout.
void FillPolygon(int count, const uint32_t* points, const uint32_t* texture_coords);

// A point or texture-coordinate word from its halves.
constexpr uint32_t PackScreenPoint(int x, int y) {
  return (static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16) | static_cast<uint16_t>(x);
}
constexpr uint32_t PackTexel(int u, int v) {
  return (static_cast<uint32_t>(static_cast<uint16_t>(v)) << 16) | static_cast<uint16_t>(u);
}
