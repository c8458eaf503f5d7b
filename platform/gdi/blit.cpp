// Copies between device contexts: BitBlt, StretchBlt and PatBlt with colour conversion and
// raster operations, clipped to the destination's clip and the source's bounds.
#include <cstring>
#include <optional>
#include <vector>

#include "platform/gdi/color_match.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/raster.h"

namespace gdi {

using detail::DcState;
using detail::FindDc;

namespace {

// How source pixel values become destination pixel values.
class Conversion {
 public:
  Conversion(const Surface& src, const DcState& src_dc, const Surface& dst, const DcState& dst_dc)
      : dst_(dst), src_format_(src.format()) {
    PixelFormat sf = src.format();
    PixelFormat df = dst.format();
    if (sf == PixelFormat::kMono1) {
      if (df == PixelFormat::kMono1) return;  // bits copy as they are
      // 0 takes the destination's text colour, 1 its background colour.
      kind_ = Kind::kTable;
      table_[0] = MonoColorValue(dst, dst_dc.text_color);
      table_[1] = MonoColorValue(dst, dst_dc.bk_color);
      return;
    }
    uint32_t src_bk = detail::XrgbOf(src_dc.bk_color);
    if (sf == PixelFormat::kIndexed8) {
      kind_ = Kind::kTable;
      if (df == PixelFormat::kIndexed8) {
        const auto* map = detail::IndexMap(src, dst);
        if (map == nullptr) {
          kind_ = Kind::kIdentity;
          return;
        }
        for (size_t i = 0; i < 256; ++i) table_[i] = (*map)[i];
      } else if (detail::IsDirectColor(df)) {
        for (size_t i = 0; i < 256; ++i)
          table_[i] = detail::XrgbToDirect(df, detail::XrgbOf(src.colors()[i]));
      } else {
        // Colour to monochrome: the source DC's background colour becomes 1, all else 0.
        for (size_t i = 0; i < 256; ++i)
          table_[i] = detail::XrgbOf(src.colors()[i]) == src_bk ? 1 : 0;
      }
      return;
    }
    // Direct-colour source (32, 24 or 16 bits).
    if (df == PixelFormat::kIndexed8) {
      kind_ = Kind::kMatch;
      match_keys_.fill(kNoColour);
    } else if (df == PixelFormat::kMono1) {
      kind_ = Kind::kToMono;
      bk_ = src_bk;
    } else if (detail::DirectToXrgb(sf, 0xFFFF) != detail::DirectToXrgb(df, 0xFFFF) ||
               detail::ValueMask(src) != detail::ValueMask(dst)) {
      kind_ = Kind::kDirect;
    }
  }

  bool identity() const { return kind_ == Kind::kIdentity; }
  bool table() const { return kind_ == Kind::kTable; }
  const uint32_t* lut() const { return table_.data(); }

  void Apply(uint32_t* values, int32_t n) const {
    switch (kind_) {
      case Kind::kIdentity:
        return;
      case Kind::kTable:
        for (int32_t i = 0; i < n; ++i) values[i] = table_[values[i] & 0xFF];
        return;
      case Kind::kMatch:
        // The colours of a copy are few (a screen shows the game's palette), and each is matched
        // against the destination's table once: the table's own cache, asked for every change
        // of colour along a row, compared the whole table each time, which made a copy of the
        // screen under a talk (the map, its colours changing every few pixels) take 15 ms.
        for (int32_t i = 0; i < n; ++i) {
          const uint32_t v = values[i];
          const size_t slot = ((v * 2654435761u) >> 22) & (kMatchSlots - 1);
          if (match_keys_[slot] != v) {
            match_keys_[slot] = v;
            match_values_[slot] = detail::MatchIndex(dst_, detail::DirectToXrgb(src_format_, v));
          }
          values[i] = match_values_[slot];
        }
        return;
      case Kind::kToMono:
        for (int32_t i = 0; i < n; ++i)
          values[i] = detail::DirectToXrgb(src_format_, values[i]) == bk_ ? 1 : 0;
        return;
      case Kind::kDirect:
        for (int32_t i = 0; i < n; ++i)
          values[i] =
              detail::XrgbToDirect(dst_.format(), detail::DirectToXrgb(src_format_, values[i]));
        return;
    }
  }

 private:
  // A colour a monochrome source stands for, as a destination value. On an 8-bit surface whose
  // table is laid out as the system palette (black first, white last), black and white are
  // indices 0 and 255, so that masks combine bit by bit as they do on a palette display; other
  // colours take the nearest entry.
  static uint32_t MonoColorValue(const Surface& dst, ColorRef color) {
    if (dst.format() == PixelFormat::kIndexed8) {
      const uint32_t xrgb = detail::XrgbOf(color);
      if (xrgb == 0 && detail::XrgbOf(dst.colors()[0]) == 0) return 0;
      if (xrgb == 0xFFFFFF && detail::XrgbOf(dst.colors()[255]) == 0xFFFFFF) return 255;
    }
    return detail::ColorToValue(dst, color);
  }

  enum class Kind { kIdentity, kTable, kMatch, kToMono, kDirect };
  static constexpr size_t kMatchSlots = 1024;
  static constexpr uint32_t kNoColour = 0xFFFFFFFF;  // no source value has its top byte set
  const Surface& dst_;
  PixelFormat src_format_;
  Kind kind_ = Kind::kIdentity;
  std::array<uint32_t, 256> table_{};
  uint32_t bk_ = 0;
  // kMatch: the indices of the colours met so far, by a hash of the source value.
  mutable std::array<uint32_t, kMatchSlots> match_keys_;
  mutable std::array<uint32_t, kMatchSlots> match_values_;
};

std::vector<uint32_t>& Scratch(int which) {
  static std::vector<uint32_t> buffers[3];
  return buffers[which];
}

// The common copy: the destination rectangle (x, y, w, h) in logical units takes the source
// rectangle (sx, sy, sw, sh) scaled to it by nearest pixel, or only the pattern when `s` is null.
int Transfer(DcState& d, int32_t x, int32_t y, int32_t w, int32_t h, DcState* s, int32_t sx,
             int32_t sy, int32_t sw, int32_t sh, uint32_t rop_code) {
  if (d.target == nullptr || d.target->empty()) return 0;
  uint8_t rop = static_cast<uint8_t>((rop_code >> 16) & 0xFF);
  bool uses_source = detail::RopUsesSource(rop);
  if (uses_source && (s == nullptr || s->target == nullptr)) return 0;
  if (w <= 0 || h <= 0) return 1;
  if (uses_source && (sw <= 0 || sh <= 0)) return 1;
  Surface& dst = *d.target;
  uint32_t mask = detail::ValueMask(dst);
  uint32_t pattern = 0;
  if (detail::RopUsesPattern(rop) && !detail::BrushValue(d, d.brush, &pattern)) pattern = 0;
  bool uses_dest = detail::RopUsesDestination(rop);

  const Surface* src = uses_source ? s->target : nullptr;
  bool stretch = uses_source && (sw != w || sh != h);
  // Source and destination in target coordinates.
  int32_t dx0 = x + d.origin.x;
  int32_t dy0 = y + d.origin.y;
  int32_t sx0 = uses_source ? sx + s->origin.x : 0;
  int32_t sy0 = uses_source ? sy + s->origin.y : 0;
  std::optional<Conversion> conversion;
  if (uses_source) conversion.emplace(*src, *s, dst, d);
  bool same_surface = src == &dst;
  bool rows_upward = same_surface && sy0 < dy0;

  std::vector<uint32_t>& values = Scratch(0);
  std::vector<uint32_t>& dest_values = Scratch(1);
  std::vector<uint32_t>& columns = Scratch(2);
  Rect wanted{dx0, dy0, dx0 + w, dy0 + h};
  for (const Rect& clip : d.clip) {
    Rect part = Intersect(wanted, clip);
    if (part.IsEmpty()) continue;
    // Columns of the part that have a source pixel (the mapping rises, so they are contiguous).
    int32_t a = part.left;
    int32_t b = part.right;
    if (uses_source) {
      columns.resize(static_cast<size_t>(part.Width()));
      int32_t first = -1;
      int32_t last = -1;
      for (int32_t X = part.left; X < part.right; ++X) {
        int64_t src_x = sx0 + (int64_t{X - dx0} * sw) / w;
        columns[static_cast<size_t>(X - part.left)] = static_cast<uint32_t>(src_x);
        if (src_x >= 0 && src_x < src->width()) {
          if (first < 0) first = X;
          last = X;
        }
      }
      if (first < 0) continue;
      a = first;
      b = last + 1;
    }
    int32_t n = b - a;
    values.resize(static_cast<size_t>(n));
    dest_values.resize(static_cast<size_t>(n));
    for (int32_t i = 0; i < part.Height(); ++i) {
      int32_t Y = rows_upward ? part.bottom - 1 - i : part.top + i;
      int32_t src_y = 0;
      if (uses_source) {
        int64_t sy_full = sy0 + (int64_t{Y - dy0} * sh) / h;
        if (sy_full < 0 || sy_full >= src->height()) continue;
        src_y = static_cast<int32_t>(sy_full);
      }
      int32_t src_x =
          uses_source ? static_cast<int32_t>(columns[static_cast<size_t>(a - part.left)]) : 0;
      // Fast paths for plain copies between byte-addressed formats.
      if (rop == 0xCC && !stretch && src->format() != PixelFormat::kMono1 &&
          dst.format() != PixelFormat::kMono1) {
        const uint8_t* in = src->Row(src_y);
        uint8_t* out = dst.Row(Y);
        if (src->format() == dst.format() && conversion->identity()) {
          size_t bytes = static_cast<size_t>(BitsPerPixel(src->format()) / 8);
          std::memmove(out + a * bytes, in + src_x * bytes, static_cast<size_t>(n) * bytes);
          continue;
        }
        if (src->format() == PixelFormat::kIndexed8 && conversion->table() && !same_surface &&
            (dst.format() == PixelFormat::kXrgb32 || dst.format() == PixelFormat::kIndexed8)) {
          const uint32_t* lut = conversion->lut();
          if (dst.format() == PixelFormat::kXrgb32) {
            auto* o = reinterpret_cast<uint32_t*>(out) + a;
            const uint8_t* p = in + src_x;
            for (int32_t k = 0; k < n; ++k) o[k] = lut[p[k]];
          } else {
            uint8_t* o = out + a;
            const uint8_t* p = in + src_x;
            for (int32_t k = 0; k < n; ++k) o[k] = static_cast<uint8_t>(lut[p[k]]);
          }
          continue;
        }
      }
      if (uses_source) {
        if (stretch) {
          detail::FetchRowAt(*src, src_y,
                             reinterpret_cast<const int32_t*>(columns.data()) + (a - part.left), n,
                             values.data());
        } else {
          detail::FetchRow(*src, src_y, src_x, n, values.data());
        }
        conversion->Apply(values.data(), n);
      }
      if (rop != 0xCC) {
        if (uses_dest) detail::FetchRow(dst, Y, a, n, dest_values.data());
        for (int32_t k = 0; k < n; ++k) {
          values[static_cast<size_t>(k)] =
              detail::ApplyRop3(rop, pattern, uses_source ? values[static_cast<size_t>(k)] : 0,
                                uses_dest ? dest_values[static_cast<size_t>(k)] : 0) &
              mask;
        }
      }
      detail::StoreRow(dst, Y, a, n, values.data());
    }
  }
  return 1;
}

}  // namespace

int BitBlt(Hdc dst, int32_t x, int32_t y, int32_t width, int32_t height, Hdc src, int32_t sx,
           int32_t sy, uint32_t rop) {
  DcState* d = FindDc(dst);
  if (d == nullptr) return 0;
  return Transfer(*d, x, y, width, height, FindDc(src), sx, sy, width, height, rop);
}

int StretchBlt(Hdc dst, int32_t x, int32_t y, int32_t width, int32_t height, Hdc src, int32_t sx,
               int32_t sy, int32_t src_width, int32_t src_height, uint32_t rop) {
  DcState* d = FindDc(dst);
  if (d == nullptr) return 0;
  if (width < 0 || height < 0 || src_width < 0 || src_height < 0)
    detail::Unsupported("StretchBlt with a negative size (no mirroring)");
  return Transfer(*d, x, y, width, height, FindDc(src), sx, sy, src_width, src_height, rop);
}

int PatBlt(Hdc dc, int32_t x, int32_t y, int32_t width, int32_t height, uint32_t rop) {
  DcState* d = FindDc(dc);
  if (d == nullptr) return 0;
  if (detail::RopUsesSource(static_cast<uint8_t>((rop >> 16) & 0xFF))) return 0;
  return Transfer(*d, x, y, width, height, nullptr, 0, 0, 0, 0, rop);
}

int SetStretchBltMode(Hdc dc, int mode) {
  DcState* d = FindDc(dc);
  if (d == nullptr || mode < BLACKONWHITE || mode > HALFTONE) return 0;
  int previous = d->stretch_mode;
  d->stretch_mode = mode;
  return previous;
}

}  // namespace gdi
