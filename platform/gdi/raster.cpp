// Row access and fills on surfaces of every format.
#include "platform/gdi/raster.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/color_match.h"

namespace gdi::detail {

// Does no clipping: r must lie inside the surface. A negative width would become a huge memset
// length, so callers pass only non-empty rectangles.
void FillValue(Surface& s, const Rect& r, uint32_t v) {
  for (int32_t y = r.top; y < r.bottom; ++y) {
    uint8_t* row = s.Row(y);
    switch (s.format()) {
      case PixelFormat::kIndexed8:
        std::memset(row + r.left, static_cast<int>(v & 0xFF), static_cast<size_t>(r.Width()));
        break;
      case PixelFormat::kXrgb32:
        // The mask keeps the unused top byte zero.
        std::fill_n(reinterpret_cast<uint32_t*>(row) + r.left, r.Width(), v & 0xFFFFFF);
        break;
      case PixelFormat::kMono1:
      case PixelFormat::kRgb565:
      case PixelFormat::kRgb24:
        // These pixels are not whole aligned words; monochrome ones share a byte, so each is
        // written singly.
        for (int32_t x = r.left; x < r.right; ++x) WriteValue(s, x, y, v);
        break;
    }
  }
}

// Gives raw pixel values, not colours: an 8-bit surface yields colour-table indices. The span x0
// to x0 + n must lie inside the row, as nothing is checked.
void FetchRow(const Surface& s, int32_t y, int32_t x0, int32_t n, uint32_t* out) {
  const uint8_t* row = s.Row(y);
  switch (s.format()) {
    case PixelFormat::kIndexed8:
      for (int32_t i = 0; i < n; ++i) out[i] = row[x0 + i];
      break;
    case PixelFormat::kXrgb32: {
      const auto* p = reinterpret_cast<const uint32_t*>(row) + x0;
      for (int32_t i = 0; i < n; ++i) out[i] = p[i] & 0xFFFFFF;
      break;
    }
    case PixelFormat::kMono1:
    case PixelFormat::kRgb565:
    case PixelFormat::kRgb24:
      for (int32_t i = 0; i < n; ++i) out[i] = ReadValue(s, x0 + i, y);
      break;
  }
}

// Columns may repeat or come in any order, since each is read on its own.
void FetchRowAt(const Surface& s, int32_t y, const int32_t* xs, int32_t n, uint32_t* out) {
  for (int32_t i = 0; i < n; ++i) out[i] = ReadValue(s, xs[i], y);
}

// Values are cut to the format's width, so the high bits that an inverting ApplyRop3 sets do no
// harm: 0xFFFFFF0F is stored as 0x0F in 8 bits.
void StoreRow(Surface& s, int32_t y, int32_t x0, int32_t n, const uint32_t* values) {
  uint8_t* row = s.Row(y);
  switch (s.format()) {
    case PixelFormat::kIndexed8:
      for (int32_t i = 0; i < n; ++i) row[x0 + i] = static_cast<uint8_t>(values[i]);
      break;
    case PixelFormat::kXrgb32: {
      auto* p = reinterpret_cast<uint32_t*>(row) + x0;
      for (int32_t i = 0; i < n; ++i) p[i] = values[i] & 0xFFFFFF;
      break;
    }
    case PixelFormat::kMono1:
    case PixelFormat::kRgb565:
    case PixelFormat::kRgb24:
      for (int32_t i = 0; i < n; ++i) WriteValue(s, x0 + i, y, values[i]);
      break;
  }
}

void FillLogicalRect(DcState& dc, const Rect& logical, uint32_t value) {
  if (dc.target == nullptr) return;
  // Logical to target coordinates: with origin (10,20), {0,0,5,5} becomes {10,20,15,25}. Clip
  // rectangles lie inside the target, so each part meets FillValue's precondition.
  Rect r = logical.Offset(dc.origin.x, dc.origin.y);
  for (const Rect& c : dc.clip) {
    Rect part = Intersect(r, c);
    if (!part.IsEmpty()) FillValue(*dc.target, part, value);
  }
}

// Uses the brush passed in, not dc.brush. On false, *value is left untouched. The target is needed
// because the same colour has different values in different surfaces.
bool BrushValue(const DcState& dc, Hbrush brush, uint32_t* value) {
  GdiObject* b = FindObject(brush, ObjectKind::kBrush);
  if (b == nullptr || b->null_brush || dc.target == nullptr) return false;
  *value = ColorToValue(*dc.target, b->color);
  return true;
}

}  // namespace gdi::detail
