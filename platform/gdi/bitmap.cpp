// Bitmaps: DIB sections with their colour tables, device bitmaps, monochrome bitmaps.
#include <cstring>

#include "platform/gdi/color_match.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/objects.h"

namespace gdi {

using detail::FindObject;
using detail::GdiObject;
using detail::ObjectKind;

namespace {

// Larger pictures than this are refused: the biggest picture of the game is a few thousand
// pixels on a side, and a header asking for more is damaged.
constexpr int64_t kMaxPixels = int64_t{16384} * 16384;

// The sides are checked before the product, and in 64 bits, so a damaged header cannot overflow
// it. 32768 x 8192 just passes; 32768 x 8193 is refused although each side is within its limit.
bool SizeAcceptable(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= 32768 && height <= 32768 &&
         width * height <= kMaxPixels;
}

// Moves the surface into a new object, which owns the pixels from then on. `dib_section` decides
// whether the colour table calls will accept the bitmap.
Hbitmap RegisterBitmap(Surface surface, bool dib_section) {
  auto object = std::make_unique<GdiObject>();
  object->kind = ObjectKind::kBitmap;
  object->surface = std::move(surface);
  object->dib_section = dib_section;
  return detail::RegisterObject(std::move(object));
}

// The colour of pixel x of a DIB row of the given depth, as 0x00RRGGBB.
uint32_t DibRowPixel(const uint8_t* row, int32_t x, int bit_count, const RgbQuad* colors,
                     int color_count) {
  // An index past the given colours reads as black instead of reading beyond the table, as when a
  // picture has 16 colours but a pixel holds 20.
  auto from_table = [&](int index) -> uint32_t {
    if (index >= color_count) return 0;
    const RgbQuad& q = colors[index];
    return (uint32_t{q.red} << 16) | (uint32_t{q.green} << 8) | q.blue;
  };
  switch (bit_count) {
    case 1:
      // The leftmost pixel is the highest bit: x = 10 is bit 5 of byte 1.
      return from_table((row[x >> 3] >> (7 - (x & 7))) & 1);
    case 4:
      // Two pixels a byte, the even one in the high half: x = 3 is the low half of byte 1.
      return from_table((x & 1) != 0 ? (row[x >> 1] & 0x0F) : (row[x >> 1] >> 4));
    case 8:
      return from_table(row[x]);
    case 24: {
      const uint8_t* p = row + static_cast<size_t>(x) * 3;
      // The bytes lie blue, green, red; in the 32-bit case below the fourth byte is ignored.
      return (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
    }
    case 32: {
      const uint8_t* p = row + static_cast<size_t>(x) * 4;
      return (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
    }
    default:
      return 0;
  }
}

// The DIB section selected into memory DC `dc`, with how many of `count` colours from `start`
// its table holds in `*copied`; null without one, or when `start` is past its table.
GdiObject* DibColorRange(Hdc dc, uint32_t start, uint32_t count, uint32_t* copied) {
  detail::DcState* s = detail::FindDcState(dc);
  if (s == nullptr || !s->memory_dc) return nullptr;
  GdiObject* o = FindObject(s->bitmap, ObjectKind::kBitmap);
  if (o == nullptr || !o->dib_section) return nullptr;
  // With 256 colours, start 250 and count 10 give 6 copied. A surface without a table has n = 0,
  // so every start fails.
  uint32_t n = static_cast<uint32_t>(o->surface.color_count());
  if (start >= n) return nullptr;
  *copied = std::min(count, n - start);
  return o;
}

}  // namespace

// The number of colours that follow the header: biClrUsed when set, but no more than the depth can
// index, and 0 for depths without a table. An 8-bit header gives 256 for biClrUsed 0, 16 for 16
// and 256 for 300.
int DibColorEntries(const BitmapInfoHeader& header) {
  int by_depth = 0;
  switch (header.biBitCount) {
    case 1:
      by_depth = 2;
      break;
    case 4:
      by_depth = 16;
      break;
    case 8:
      by_depth = 256;
      break;
    default:
      by_depth = 0;
      break;
  }
  if (header.biClrUsed != 0 && by_depth != 0) {
    // Compared unsigned before the cast, so a huge biClrUsed is cut to the depth's count and does
    // not turn negative.
    return static_cast<int>(header.biClrUsed < static_cast<uint32_t>(by_depth) ? header.biClrUsed
                                                                               : by_depth);
  }
  return by_depth;
}

namespace {

// The common part of both DIB section calls, which differ only in `zeroed`: whether the surface is
// built the ordinary way or with the WrittenWhole tag.
Hbitmap MakeDIBSection(const BitmapInfo* info, uint32_t usage, uint8_t** bits, bool zeroed) {
  // Cleared first, so a caller sees null bits after any null return.
  if (bits != nullptr) *bits = nullptr;
  if (info == nullptr) return nullptr;
  const BitmapInfoHeader& h = info->bmiHeader;
  if (usage != DIB_RGB_COLORS)
    detail::Unsupported("CreateDIBSection usage %u (DIB_RGB_COLORS only)", usage);
  if (h.biSize != 40 || h.biCompression != BI_RGB || h.biPlanes != 1) {
    detail::Unsupported("CreateDIBSection header (size %u, compression %u, %u planes)", h.biSize,
                        h.biCompression, h.biPlanes);
  }
  PixelFormat format;
  switch (h.biBitCount) {
    case 1:
      format = PixelFormat::kMono1;
      break;
    case 8:
      format = PixelFormat::kIndexed8;
      break;
    case 32:
      format = PixelFormat::kXrgb32;
      break;
    default:
      // `format` has no value on this path, so the code below counts on Unsupported not returning.
      detail::Unsupported("CreateDIBSection with %u bits per pixel (1, 8 or 32 only)",
                          h.biBitCount);
  }
  // A negative biHeight marks a top-down picture. It is negated in 64 bits because the lowest
  // 32-bit value has no positive counterpart; SizeAcceptable then refuses that one.
  int64_t height = h.biHeight < 0 ? -int64_t{h.biHeight} : int64_t{h.biHeight};
  if (!SizeAcceptable(h.biWidth, height)) return nullptr;
  // The fourth argument is true for a positive biHeight, meaning the last row comes first in
  // memory, as callers writing through `bits` expect.
  Surface surface = zeroed
                        ? Surface(format, h.biWidth, static_cast<int32_t>(height), h.biHeight > 0)
                        : Surface(format, h.biWidth, static_cast<int32_t>(height), h.biHeight > 0,
                                  PixelMemory::WrittenWhole{});
  int n = DibColorEntries(h);
  // `info` must really carry n colours after its header. With biClrUsed 16 at 8 bits, entries 0 to
  // 15 are copied and the loop after this one resets the rest.
  for (int i = 0; i < n; ++i) surface.colors()[static_cast<size_t>(i)] = info->bmiColors[i];
  for (int i = n; i < surface.color_count(); ++i)
    surface.colors()[static_cast<size_t>(i)] = RgbQuad{};
  Hbitmap handle = RegisterBitmap(std::move(surface), true);
  // Taken from the registered surface, as the local one has been moved from. The pointer leads
  // into memory the bitmap owns.
  if (bits != nullptr) *bits = SurfaceOfBitmap(handle)->bits();
  return handle;
}

}  // namespace

Hbitmap CreateDIBSection(Hdc /*dc*/, const BitmapInfo* info, uint32_t usage, uint8_t** bits) {
  return MakeDIBSection(info, usage, bits, true);
}

Hbitmap CreateDIBSectionWrittenWhole(Hdc /*dc*/, const BitmapInfo* info, uint32_t usage,
                                     uint8_t** bits) {
  return MakeDIBSection(info, usage, bits, false);
}

// Makes a 32-bit bitmap of the size in `header`, whatever the DC. With CBM_INIT and bits it is
// filled from the picture `info` describes, whose size and depth may differ: nothing is scaled,
// and only the shared upper left part is copied.
Hbitmap CreateDIBitmap(Hdc /*dc*/, const BitmapInfoHeader* header, uint32_t init, const void* bits,
                       const BitmapInfo* info, uint32_t usage) {
  if (header == nullptr) return nullptr;
  int64_t height = header->biHeight < 0 ? -int64_t{header->biHeight} : int64_t{header->biHeight};
  if (!SizeAcceptable(header->biWidth, height)) return nullptr;
  Surface surface(PixelFormat::kXrgb32, header->biWidth, static_cast<int32_t>(height));
  if ((init & CBM_INIT) != 0 && bits != nullptr) {
    if (info == nullptr || usage != DIB_RGB_COLORS)
      detail::Unsupported("CreateDIBitmap with CBM_INIT without a header with DIB_RGB_COLORS");
    const BitmapInfoHeader& h = info->bmiHeader;
    int bc = h.biBitCount;
    if (h.biCompression != BI_RGB || (bc != 1 && bc != 4 && bc != 8 && bc != 24 && bc != 32))
      detail::Unsupported("CreateDIBitmap of a picture of %d bits, compression %u", bc,
                          h.biCompression);
    int64_t src_height = h.biHeight < 0 ? -int64_t{h.biHeight} : int64_t{h.biHeight};
    if (!SizeAcceptable(h.biWidth, src_height)) return nullptr;
    // DIB rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, which take 16 bytes.
    size_t src_stride = static_cast<size_t>(((int64_t{h.biWidth} * bc + 31) / 32) * 4);
    int n = DibColorEntries(h);
    const auto* src = static_cast<const uint8_t*>(bits);
    // The smaller of both sizes, so neither the source rows nor the surface are overrun.
    int32_t rows = static_cast<int32_t>(std::min<int64_t>(src_height, surface.height()));
    int32_t cols = std::min<int32_t>(h.biWidth, surface.width());
    for (int32_t y = 0; y < rows; ++y) {
      // A positive height stores the bottom row first: of 3 rows, y = 0 is read from memory row 2.
      int64_t memory_row = h.biHeight > 0 ? src_height - 1 - y : y;
      const uint8_t* row = src + static_cast<size_t>(memory_row) * src_stride;
      auto* out = reinterpret_cast<uint32_t*>(surface.Row(y));
      for (int32_t x = 0; x < cols; ++x) out[x] = DibRowPixel(row, x, bc, info->bmiColors, n);
    }
  }
  return RegisterBitmap(std::move(surface), false);
}

// Gives a 32-bit bitmap, also for an unknown DC, except in the monochrome case below. A caller
// that wants colour for a new memory DC must pass another DC or select a colour bitmap into it
// first.
Hbitmap CreateCompatibleBitmap(Hdc dc, int32_t width, int32_t height) {
  if (!SizeAcceptable(width, height)) return nullptr;
  // As on Windows, a memory DC that still holds its initial 1 x 1 bitmap is monochrome.
  detail::DcState* s = detail::FindDcState(dc);
  bool mono = s != nullptr && s->memory_dc && s->bitmap == detail::Stock(detail::kStockBitmap);
  return RegisterBitmap(Surface(mono ? PixelFormat::kMono1 : PixelFormat::kXrgb32, width, height),
                        false);
}

Hbitmap CreateBitmap(int32_t width, int32_t height, uint32_t planes, uint32_t bits_per_pixel,
                     const void* bits) {
  if (planes != 1 || bits_per_pixel != 1)
    detail::Unsupported("CreateBitmap of %u planes, %u bits (monochrome only)", planes,
                        bits_per_pixel);
  if (!SizeAcceptable(width, height)) return nullptr;
  Surface surface(PixelFormat::kMono1, width, height);
  if (bits != nullptr) {
    // Source rows are padded to 2 bytes, not 4 as in a DIB, so they are copied one by one: 17
    // pixels give a stride of 4, of which 3 bytes hold pixels.
    size_t src_stride = static_cast<size_t>((width + 15) / 16) * 2;
    size_t row_bytes = static_cast<size_t>((width + 7) / 8);
    const auto* src = static_cast<const uint8_t*>(bits);
    for (int32_t y = 0; y < height; ++y)
      std::memcpy(surface.Row(y), src + y * src_stride, row_bytes);
  }
  return RegisterBitmap(std::move(surface), false);
}

// Changes the table of the DIB section now selected into `dc`, not the DC itself. Returns how many
// entries were set, which is less than `count` at the table's end, and 0 when there is no such
// bitmap or no `colors`.
int SetDIBColorTable(Hdc dc, uint32_t start, uint32_t count, const RgbQuad* colors) {
  uint32_t copied = 0;
  GdiObject* o = colors ? DibColorRange(dc, start, count, &copied) : nullptr;
  if (o == nullptr) return 0;
  for (uint32_t i = 0; i < copied; ++i) o->surface.colors()[start + i] = colors[i];
  return static_cast<int>(copied);
}

int GetDIBColorTable(Hdc dc, uint32_t start, uint32_t count, RgbQuad* colors) {
  uint32_t copied = 0;
  GdiObject* o = colors ? DibColorRange(dc, start, count, &copied) : nullptr;
  if (o == nullptr) return 0;
  for (uint32_t i = 0; i < copied; ++i) colors[i] = o->surface.colors()[start + i];
  return static_cast<int>(copied);
}

// The surface stays inside the bitmap's object, so the pointer must not be used after that object
// is gone. Null when the handle names no bitmap.
Surface* SurfaceOfBitmap(Hbitmap bitmap) {
  GdiObject* o = FindObject(bitmap, ObjectKind::kBitmap);
  return o == nullptr ? nullptr : &o->surface;
}

}  // namespace gdi
