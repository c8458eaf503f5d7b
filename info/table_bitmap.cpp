/*
 * Turns BMP files, or just a width and height, into device-dependent bitmaps that can be copied to
 * a device context. ReadDib works through a TableFile from the headers over the colour table to
 * the pixel rows, and makes the bitmap only once all of them have been checked. The first failure
 * clears TableFile's flag, after which Read, Seek and Size give 0 until the next Open. TableBitmap
 * has a flag of its own, without which Blit and GetSize do nothing.
 */
#include "info/table_bitmap.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/data_paths.h"
#include "core/disk_file.h"
#include "core/field.h"
#include "media/game_palette.h"
#include "model/data_file.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/win.h"

namespace {

constexpr uint32_t kFileHeaderBytes = 14;
constexpr uint32_t kBitsOffset = 10;  // in the file header
constexpr uint32_t kCoreHeaderBytes = 12;
constexpr uint32_t kInfoHeaderBytes = 40;
constexpr int32_t kLargestSide = 8192;

bool DepthAccepted(uint16_t bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 24; }

}  // namespace

TableFile::~TableFile() { Close(); }

// Close comes first so that a second Open does not leak the earlier handle. The flag is then set
// from the new handle alone, so an earlier failure is forgotten.
int TableFile::Open(const char* path) {
  Close();
  handle_ = os::CreateFile(path != nullptr ? path : "", os::FileOpen::kReadExisting);
  ok_ = handle_ != os::kInvalidFile ? 1 : 0;
  return ok_;
}

uint32_t TableFile::Read(void* buffer, uint32_t n) {
  if (!ok_ || handle_ == os::kInvalidFile) return 0;
  uint32_t done = 0;
  // A short read has to be tested for separately, since at the end of a file ReadFile succeeds
  // with fewer bytes than asked.
  if (!os::ReadFile(handle_, buffer, n, &done) || done != n) {
    ok_ = 0;
    return 0;
  }
  return done;
}

uint32_t TableFile::Seek(int32_t distance, int method) {
  if (!ok_ || handle_ == os::kInvalidFile) return 0;
  const uint32_t at =
      os::SetFilePointer(handle_, distance, method == 1 ? os::FILE_CURRENT : os::FILE_BEGIN);
  if (at == os::kInvalidSetFilePointer) {
    ok_ = 0;
    return 0;
  }
  return at;
}

uint32_t TableFile::Size() {
  if (!ok_ || handle_ == os::kInvalidFile) return 0;
  const uint32_t size = os::GetFileSize(handle_);
  return size == os::kInvalidFileSize ? 0 : size;
}

int TableFile::Close() {
  if (handle_ == os::kInvalidFile) return ok_;
  if (!os::CloseHandle(handle_)) ok_ = 0;
  handle_ = os::kInvalidFile;
  return ok_;
}

TableBitmap::TableBitmap(const char* path) {
  char name[kPathBytes] = {};
  std::snprintf(name, sizeof name, "%s", path != nullptr ? path : "");
  if (!FileExists(name)) SwapMediaExtension(0, name);
  ok_ = ReadDib(name);
}

TableBitmap::TableBitmap(win::Hwnd window, int width, int height) {
  const gdi::Hdc dc = win::GetDC(window);
  CreateBlankDdb(dc, width, height);
  win::ReleaseDC(window, dc);
}

TableBitmap::~TableBitmap() { Free(); }

void TableBitmap::Free() {
  if (bitmap_ != nullptr) gdi::DeleteObject(bitmap_);
  bitmap_ = nullptr;
  ok_ = 0;
}

int TableBitmap::Blit(gdi::Hdc dc, int x, int y, int width, int height, int source_x,
                      int source_y) const {
  if (!ok_ || bitmap_ == nullptr || dc == nullptr) return 0;
  gdi::MemoryDc memory(dc);
  gdi::Selection picked(memory.get(), bitmap_);
  return gdi::BitBlt(dc, x, y, width, height, memory.get(), source_x, source_y, gdi::SRCCOPY) != 0
             ? 1
             : 0;
}

int TableBitmap::GetSize(int* width, int* height) const {
  if (!ok_ || bitmap_ == nullptr) return 0;
  gdi::Bitmap info;
  if (gdi::GetObject(bitmap_, &info) == 0) return 0;
  if (width != nullptr) *width = info.bmWidth;
  if (height != nullptr) *height = info.bmHeight;
  return 1;
}

// Reads the file header, the info header (an old 12-byte core header widened to 40 bytes), the
// colour table (core entries widened to four bytes) and the pixel rows, each checked against the
// file, then makes the device bitmap with the game palette selected.
int TableBitmap::ReadDib(const char* path) {
  TableFile file;
  if (!file.Open(path)) return 0;
  const uint64_t file_size = file.Size();
  uint8_t head[kFileHeaderBytes + kInfoHeaderBytes];
  // The 14-byte file header and the size field of the header after it, 18 bytes, are enough to
  // tell the two kinds apart. The reads below go on at h + 4.
  if (file.Read(head, kFileHeaderBytes + 4) == 0) return 0;
  const uint32_t header_size = model::GetU32(head, kFileHeaderBytes);
  uint8_t* h = head + kFileHeaderBytes;
  gdi::BitmapInfo info;
  gdi::BitmapInfoHeader& header = info.bmiHeader;
  if (header_size == kCoreHeaderBytes) {
    if (file.Read(h + 4, kCoreHeaderBytes - 4) == 0) return 0;
    header.biWidth = model::GetU16(h, 4);
    header.biHeight = model::GetU16(h, 6);
    header.biPlanes = model::GetU16(h, 8);
    header.biBitCount = model::GetU16(h, 10);
  } else if (header_size == kInfoHeaderBytes) {
    if (file.Read(h + 4, kInfoHeaderBytes - 4) == 0) return 0;
    // Core sizes are unsigned 16-bit values, but these are signed: a top-down picture, whose
    // height is negative, is refused by the check below.
    header.biWidth = model::GetS32(h, 4);
    header.biHeight = model::GetS32(h, 8);
    header.biPlanes = model::GetU16(h, 12);
    header.biBitCount = model::GetU16(h, 14);
    header.biCompression = model::GetU32(h, 16);
    header.biClrUsed = model::GetU32(h, 32);
  } else {
    return 0;
  }
  // The colour limit also keeps the table within its buffer: at 8 bits at most 256 entries of 4
  // bytes, 1024 in all.
  if (header.biWidth < 1 || header.biWidth > kLargestSide || header.biHeight < 1 ||
      header.biHeight > kLargestSide || !DepthAccepted(header.biBitCount) ||
      header.biCompression != gdi::BI_RGB ||
      (header.biBitCount < 24 && header.biClrUsed > (1u << header.biBitCount)))
    return 0;
  const uint32_t by_depth = header.biBitCount < 24 ? 1u << header.biBitCount : 0;
  const uint32_t used = header.biClrUsed;
  // The entries to read: an 8-bit picture has 256 when biClrUsed is 0 and 16 when it is 16; a
  // 24-bit one has none.
  const uint32_t colors = header.biClrUsed != 0 && by_depth != 0 ? header.biClrUsed : by_depth;
  const uint32_t entry = header_size == kCoreHeaderBytes ? 3 : 4;
  // Kept in 64 bits so that sums with sizes taken from the file cannot wrap. With a 40-byte header
  // and 256 colours the pixels come at 54 + 1024 = 1078.
  uint64_t at = kFileHeaderBytes + header_size;
  if (at + uint64_t{colors} * entry > file_size) return 0;
  uint8_t table[256 * 4];
  // Read gives 0 for a request of no bytes too, so without the colors test every 24-bit picture
  // would count as failed.
  if (colors > 0 && file.Read(table, colors * entry) == 0) return 0;
  for (uint32_t i = 0; i < colors; ++i)
    info.bmiColors[i] = {table[i * entry], table[i * entry + 1], table[i * entry + 2], 0};
  at += uint64_t{colors} * entry;
  header.biClrUsed = colors;
  // A 24-bit picture may carry a table of its own size; the pixels follow it when the header
  // gives no place for them.
  if (by_depth == 0) at += uint64_t{used} * entry;
  // Rows are padded to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
  // words, 16 bytes.
  const uint64_t stride =
      (uint64_t{static_cast<uint32_t>(header.biWidth)} * header.biBitCount + 31) / 32 * 4;
  const uint64_t bits_size = stride * static_cast<uint32_t>(header.biHeight);
  const uint32_t bits_at = model::GetU32(head, kBitsOffset);
  if (bits_at != 0) at = bits_at;
  // The position is never 0 here, so the 0 of a failed Seek cannot pass for success.
  if (at + bits_size > file_size || file.Seek(static_cast<int32_t>(at), 0) != at) return 0;
  std::vector<uint8_t> bits(static_cast<size_t>(bits_size));
  if (file.Read(bits.data(), static_cast<uint32_t>(bits_size)) == 0) return 0;
  // 40 for a core header too, because info now holds the wider fields and four-byte colour
  // entries.
  header.biSize = kInfoHeaderBytes;
  header.biSizeImage = static_cast<uint32_t>(bits_size);
  if (by_depth == 0) header.biClrUsed = 0;

  const gdi::Hdc screen = win::GetDC(nullptr);
  gdi::Hpalette previous = nullptr;
  // On a palette device CreateDIBitmap matches the pixels to the palette of the device context, so
  // the game palette must be selected and realized before the call.
  if (GetGamePalette() != nullptr) {
    previous = gdi::SelectPalette(screen, GetGamePalette(), 0);
    gdi::RealizePalette(screen);
  }
  bitmap_ =
      gdi::CreateDIBitmap(screen, &header, gdi::CBM_INIT, bits.data(), &info, gdi::DIB_RGB_COLORS);
  if (previous != nullptr) gdi::SelectPalette(screen, previous, 0);
  win::ReleaseDC(nullptr, screen);
  return bitmap_ != nullptr ? 1 : 0;
}

// A zeroed 8-bit picture: on a device with a palette its colour table holds the system
// palette's entries; the bitmap is drawn over before anything of it is shown.
void TableBitmap::CreateBlankDdb(gdi::Hdc dc, int width, int height) {
  // Returning here leaves ok_ at 0: the object exists but is not ready.
  if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) return;
  gdi::BitmapInfo info;
  gdi::BitmapInfoHeader& header = info.bmiHeader;
  header.biWidth = width;
  header.biHeight = height;
  if ((gdi::GetDeviceCaps(dc, gdi::RASTERCAPS) & gdi::RC_PALETTE) != 0) {
    gdi::PaletteEntry entries[256];
    gdi::GetSystemPaletteEntries(dc, 0, 256, entries);
    for (int i = 0; i < 256; ++i)
      info.bmiColors[i] = {entries[i].blue, entries[i].green, entries[i].red, 0};
  }
  // One byte a pixel, each row rounded up to four bytes: a width of 5 takes 8.
  const std::vector<uint8_t> bits(
      static_cast<size_t>((width + 3) / 4 * 4) * static_cast<size_t>(height), 0);
  bitmap_ =
      gdi::CreateDIBitmap(dc, &header, gdi::CBM_INIT, bits.data(), &info, gdi::DIB_RGB_COLORS);
  ok_ = bitmap_ != nullptr ? 1 : 0;
}
