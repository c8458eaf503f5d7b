// Colour conversion between surfaces: nearest colour-table entries, cached per table.
// Only the layer's sources include this header.
#pragma once

#include <array>
#include <cstdint>

#include "platform/gdi/surface.h"

namespace gdi::detail {

// 0x00RRGGBB, the layout of a 32-bit pixel.
constexpr uint32_t XrgbOf(ColorRef c) {
  return (uint32_t{RedOf(c)} << 16) | (uint32_t{GreenOf(c)} << 8) | BlueOf(c);
}
constexpr ColorRef ColorOfXrgb(uint32_t v) {
  return Rgb(static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v));
}
constexpr uint32_t XrgbOf(const RgbQuad& q) {
  return (uint32_t{q.red} << 16) | (uint32_t{q.green} << 8) | q.blue;
}

// The first entry of the table nearest to the colour (squared distance in RGB).
uint8_t NearestIndex(const RgbQuad* table, int count, uint32_t xrgb);

// The nearest entry of an 8-bit or monochrome surface's table, remembered per table.
uint8_t MatchIndex(const Surface& surface, uint32_t xrgb);

// The pixel value (index, bit or 0x00RRGGBB) a surface stores for a colour.
uint32_t ColorToValue(const Surface& surface, ColorRef color);
// The colour of a stored pixel value, as 0x00RRGGBB.
uint32_t ValueToXrgb(const Surface& surface, uint32_t value);

// The index each source index becomes in the destination table (nearest colour), or null when
// both tables are the same, so that indices copy unchanged.
const std::array<uint8_t, 256>* IndexMap(const Surface& source, const Surface& destination);

}  // namespace gdi::detail
