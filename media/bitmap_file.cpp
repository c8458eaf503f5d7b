/*
 * Turns BMP files, bitmap resources and packed DIBs in memory into GDI bitmaps. Each route ends in
 * the same two steps: CheckPackedDib proves that the header, colour table and pixels lie inside
 * the given bytes, and MakeBitmap then reads them without further checks. The file route reports
 * failures in a message box, while the other two only return null. The caller owns the bitmap it
 * gets.
 */
#include "media/bitmap_file.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/disk_file.h"
#include "media/game_palette.h"
#include "model/data_file.h"
#include "platform/os/file.h"
#include "platform/os/path.h"
#include "platform/win/message_box.h"
#include "platform/win/resources.h"
#include "platform/win/win.h"

namespace {

constexpr const char* kCaption = "画像読み込みできません";
// With this limit the largest picture takes 32768 x 8192 bytes, so the size arithmetic cannot
// overflow.
constexpr int32_t kMaxSide = 8192;

uint32_t Le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// A count stated in the header wins over the one implied by the depth. More than 256 gives -1,
// which the check refuses; 24 and 32 bits without a stated count have no table.
int ColorCount(const gdi::BitmapInfoHeader& h) {
  if (h.biClrUsed != 0) return h.biClrUsed > 256 ? -1 : static_cast<int>(h.biClrUsed);
  switch (h.biBitCount * h.biPlanes) {
    case 1:
      return 2;
    case 4:
      return 16;
    case 8:
      return 256;
    default:
      return 0;
  }
}

// Checks a packed DIB: a 40-byte header of a sensible, uncompressed picture whose colour table
// and pixels (from `bits_offset`) lie inside the `size` bytes. Answers the pixel offset or 0.
size_t CheckPackedDib(const uint8_t* dib, size_t size, size_t bits_offset) {
  if (size < 40) return 0;
  gdi::BitmapInfoHeader h;
  std::memcpy(&h, dib, 40);
  if (h.biSize != 40 || h.biPlanes != 1 || h.biCompression != gdi::BI_RGB) return 0;
  if (h.biWidth <= 0 || h.biWidth > kMaxSide || h.biHeight <= 0 || h.biHeight > kMaxSide) return 0;
  if (h.biBitCount != 1 && h.biBitCount != 4 && h.biBitCount != 8 && h.biBitCount != 24 &&
      h.biBitCount != 32)
    return 0;
  int colors = ColorCount(h);
  if (colors < 0) return 0;
  size_t table_end = 40 + static_cast<size_t>(colors) * 4;
  // An offset of 0 means that the pixels follow the colour table directly.
  if (bits_offset == 0) bits_offset = table_end;
  if (bits_offset < table_end) return 0;
  // Rows are padded to 4 bytes: 10 pixels of 24 bits are 240 bits and take 32 bytes.
  size_t row = ((static_cast<size_t>(h.biWidth) * h.biBitCount + 31) / 32) * 4;
  // The offset is compared first, so the subtraction cannot wrap round.
  if (bits_offset > size || row * static_cast<size_t>(h.biHeight) > size - bits_offset) return 0;
  return bits_offset;
}

// Monochrome pictures become monochrome bitmaps: rows turned top-down and padded to 2 bytes.
gdi::Hbitmap MakeMonoBitmap(const gdi::BitmapInfoHeader& h, const uint8_t* bits) {
  // The target row is never longer than the source row, so each copy stays inside its row: a width
  // of 40 gives 8 source bytes and 6 target bytes. The colour table is not used.
  size_t src_row = ((static_cast<size_t>(h.biWidth) + 31) / 32) * 4;
  size_t dst_row = ((static_cast<size_t>(h.biWidth) + 15) / 16) * 2;
  std::vector<uint8_t> rows(dst_row * static_cast<size_t>(h.biHeight));
  for (int32_t y = 0; y < h.biHeight; ++y)
    std::memcpy(rows.data() + static_cast<size_t>(y) * dst_row,
                bits + static_cast<size_t>(h.biHeight - 1 - y) * src_row, dst_row);
  return gdi::CreateBitmap(h.biWidth, h.biHeight, h.biPlanes, 1, rows.data());
}

// The data must have passed CheckPackedDib. The game palette is realised before the conversion,
// which maps colours through the device context, and the old one is selected again before the
// context is released.
gdi::Hbitmap MakeBitmap(win::Hwnd window, const uint8_t* dib, size_t bits_offset, bool palette) {
  const auto* info = reinterpret_cast<const gdi::BitmapInfo*>(dib);
  gdi::BitmapInfoHeader h;
  std::memcpy(&h, dib, 40);
  if (h.biBitCount == 1) return MakeMonoBitmap(h, dib + bits_offset);
  gdi::Hdc dc = win::GetDC(window);
  gdi::Hpalette old = nullptr;
  if (palette && GetGamePalette() != nullptr) {
    old = gdi::SelectPalette(dc, GetGamePalette(), 0);
    gdi::RealizePalette(dc);
  }
  // The header block is copied so that a short colour table never makes the layer read past it.
  gdi::BitmapInfo whole{};
  int colors = ColorCount(h);
  std::memcpy(&whole, info, 40 + static_cast<size_t>(colors) * 4);
  gdi::Hbitmap bitmap = gdi::CreateDIBitmap(dc, &whole.bmiHeader, gdi::CBM_INIT, dib + bits_offset,
                                            &whole, gdi::DIB_RGB_COLORS);
  if (old != nullptr) gdi::SelectPalette(dc, old, 0);
  win::ReleaseDC(window, dc);
  return bitmap;
}

}  // namespace

// The path must be a writable buffer of 260 bytes, since a missing file makes SwapMediaExtension
// work on it in place.
gdi::Hbitmap LoadBitmapFile(win::Hwnd window, char* path) {
  char text[400];
  gdi::Hdc probe = win::GetDC(window);
  bool use_palette = (gdi::GetDeviceCaps(probe, gdi::RASTERCAPS) & gdi::RC_PALETTE) != 0;
  win::ReleaseDC(window, probe);
  if (!FileExists(path)) SwapMediaExtension(0, path, 260);
  int file = os::CreateFile(path, os::FileOpen::kReadExisting);
  if (file == os::kInvalidFile) {
    std::snprintf(text, sizeof text, "%s ファイルがない", os::PathForDisplay(path).c_str());
    win::MessageBox(window, text, kCaption, win::MB_OK);
    return nullptr;
  }
  uint8_t file_header[14];
  uint32_t done = 0;
  uint32_t file_size = os::GetFileSize(file);
  bool ok = os::ReadFile(file, file_header, 14, &done) && done == 14;
  // The sizes come from the file: the block is what the file really holds after its header,
  // and the pixels must begin inside it.
  uint32_t bf_size = ok ? Le32(file_header + 2) : 0;
  uint32_t off_bits = ok ? Le32(file_header + 10) : 0;
  // The stated size may be smaller than the file, in which case the bytes after it are ignored,
  // but never larger.
  ok = ok && file_header[0] == 'B' && file_header[1] == 'M' && file_size != os::kInvalidFileSize &&
       bf_size > 14 + 40 && bf_size <= file_size && off_bits >= 14 + 40 && off_bits < bf_size;
  std::vector<uint8_t> block;
  if (ok) {
    block.resize(bf_size - 14);
    ok = os::ReadFile(file, block.data(), bf_size - 14, &done) && done == bf_size - 14;
  }
  os::CloseHandle(file);
  // The block starts after the 14-byte file header, so the offset shrinks by 14: 1078 for a full
  // 256-colour table becomes 1064.
  size_t bits_offset = ok ? CheckPackedDib(block.data(), block.size(), off_bits - 14) : 0;
  if (bits_offset == 0) {
    std::snprintf(text, sizeof text, "%sファイル読み込みエラー", os::PathForDisplay(path).c_str());
    win::MessageBox(window, text, kCaption, win::MB_OK);
    return nullptr;
  }
  gdi::Hbitmap bitmap = MakeBitmap(window, block.data(), bits_offset, use_palette);
  if (bitmap == nullptr)
    win::MessageBox(window, "ビットマップが登録できません", kCaption, win::MB_OK);
  return bitmap;
}

gdi::Hbitmap LoadBitmapPath(win::Hwnd window, char* path) { return LoadBitmapFile(window, path); }

// No pixel offset is supplied, so the pixels must follow the colour table. The game palette is
// used only for 256-colour pictures on a palette display.
gdi::Hbitmap DibToBitmap(win::Hwnd window, const void* packed_dib, size_t size) {
  if (packed_dib == nullptr) return nullptr;
  const auto* dib = static_cast<const uint8_t*>(packed_dib);
  size_t bits_offset = CheckPackedDib(dib, size, 0);
  if (bits_offset == 0) return nullptr;
  gdi::BitmapInfoHeader h;
  std::memcpy(&h, dib, 40);
  gdi::Hdc probe = win::GetDC(window);
  bool use_palette =
      (gdi::GetDeviceCaps(probe, gdi::RASTERCAPS) & gdi::RC_PALETTE) != 0 && ColorCount(h) == 256;
  win::ReleaseDC(window, probe);
  return MakeBitmap(window, dib, bits_offset, use_palette);
}

// A bitmap resource holds a packed DIB without the file header, so it goes straight to DibToBitmap
// with its size as the bound.
gdi::Hbitmap LoadBitmapResource(win::Hwnd window, int resource_id) {
  win::Hrsrc resource = win::FindResource(nullptr, resource_id, win::ResourceType::kBitmap);
  if (resource == nullptr) return nullptr;
  win::Hglobal data = win::LoadResource(nullptr, resource);
  const void* dib = data != nullptr ? win::LockResource(data) : nullptr;
  if (dib == nullptr) return nullptr;
  return DibToBitmap(window, dib, win::SizeofResource(nullptr, resource));
}
