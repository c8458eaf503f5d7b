#include "media/dib_picture.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/disk_file.h"
#include "core/state_resets.h"
#include "media/game_palette.h"
#include "model/data_file.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/os/file.h"
#include "platform/os/path.h"
#include "platform/win/message_box.h"
#include "platform/win/win.h"

namespace {

// Pictures of the game are at most this wide or high (the map pictures are 1680 pixels).
constexpr int32_t kMaxPictureSide = 8192;

uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t Le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

bool ReadExactly(int file, void* buffer, uint32_t n) {
  uint32_t done = 0;
  return os::ReadFile(file, buffer, n, &done) && done == n;
}

int32_t RowStride(int32_t width) { return (width + 3) & ~3; }

// Opens the file a picture named `name` is read from: the name, or, when no file has the name,
// the name with the other picture extension (".bmp" <-> ".mbm"), which `path` then holds.
// kInvalidFile when neither can be opened.
int OpenPictureFile(const char* name, char (&path)[260]) {
  std::memset(path, 0, sizeof path);
  std::memcpy(path, name, strnlen(name, sizeof path - 1));
  int file = os::CreateFile(path, os::FileOpen::kReadExisting);
  if (file != os::kInvalidFile) return file;
  if (FileExists(path)) return os::kInvalidFile;
  if (SwapMediaExtension(0, path) == nullptr || !FileExists(path)) return os::kInvalidFile;
  return os::CreateFile(path, os::FileOpen::kReadExisting);
}

}  // namespace

namespace dib_picture_count {
// Picture files whose pixels were read, since the start (media/dib_picture_probe.h).
int pixel_reads = 0;
}  // namespace dib_picture_count

namespace {
const StateReset kMediaDibPictureReset(ResetStage::kMedia,
                                       [] { dib_picture_count::pixel_reads = 0; });
}  // namespace

int DibColorCount(const gdi::BitmapInfoHeader* header) {
  if (header == nullptr) return 0;
  int bits = header->biBitCount;
  if (header->biSize != 12 && header->biClrUsed != 0)
    return header->biClrUsed > 256 ? 256 : static_cast<int>(header->biClrUsed);
  switch (bits) {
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

std::unique_ptr<gdi::BitmapInfo> ReadDibHeader(int file) {
  if (file == os::kInvalidFile) return nullptr;
  uint32_t start = os::SetFilePointer(file, 0, os::FILE_CURRENT);
  if (start == os::kInvalidSetFilePointer) return nullptr;
  uint8_t file_header[14];
  if (!ReadExactly(file, file_header, sizeof file_header)) return nullptr;
  // A BMP file begins with "BM"; anything else is not a picture.
  if (file_header[0] != 'B' || file_header[1] != 'M') return nullptr;
  uint32_t off_bits = Le32(file_header + 10);
  uint8_t raw[40];
  if (!ReadExactly(file, raw, sizeof raw)) return nullptr;

  auto info = std::make_unique<gdi::BitmapInfo>();
  gdi::BitmapInfoHeader& h = info->bmiHeader;
  uint32_t size = Le32(raw);
  bool core = false;
  if (size == 12) {
    core = true;
    h.biSize = 12;  // for the colour count below
    h.biWidth = Le16(raw + 4);
    h.biHeight = Le16(raw + 6);
    h.biPlanes = Le16(raw + 8);
    h.biBitCount = Le16(raw + 10);
    int n = DibColorCount(&h);
    h.biSize = 40;
    h.biCompression = 0;
    h.biSizeImage = 0;
    h.biXPelsPerMeter = h.biYPelsPerMeter = 0;
    h.biClrUsed = h.biClrImportant = static_cast<uint32_t>(n);
    if (os::SetFilePointer(file, -28, os::FILE_CURRENT) == os::kInvalidSetFilePointer)
      return nullptr;
  } else if (size == 40) {
    std::memcpy(&h, raw, 40);
  } else {
    return nullptr;
  }
  int n = DibColorCount(&h);
  if (h.biClrUsed > 256) h.biClrUsed = 256;
  if (h.biSizeImage == 0 && h.biWidth > 0 && h.biWidth <= kMaxPictureSide && h.biHeight > 0 &&
      h.biHeight <= kMaxPictureSide && h.biBitCount <= 32) {
    h.biSizeImage = static_cast<uint32_t>(((h.biWidth * h.biBitCount + 31) / 32) * 4 * h.biHeight);
  }
  if (h.biClrUsed == 0) h.biClrUsed = static_cast<uint32_t>(DibColorCount(&h));
  if (n > 0) {
    uint8_t table[256 * 4];
    uint32_t entry = core ? 3 : 4;
    if (!ReadExactly(file, table, static_cast<uint32_t>(n) * entry)) return nullptr;
    for (int i = 0; i < n; ++i) {
      const uint8_t* e = table + i * entry;
      info->bmiColors[i] = gdi::RgbQuad{e[0], e[1], e[2], core ? uint8_t{0} : e[3]};
    }
  }
  if (off_bits != 0 && os::SetFilePointer(file, static_cast<int32_t>(start + off_bits),
                                          os::FILE_BEGIN) == os::kInvalidSetFilePointer)
    return nullptr;
  return info;
}

gdi::Hpalette CreateDibPalette(const gdi::BitmapInfo* header) {
  if (header == nullptr || header->bmiHeader.biSize != 40) return nullptr;
  auto pal = std::make_unique<gdi::LogPalette>();
  pal->palVersion = 0x300;
  int n = DibColorCount(&header->bmiHeader);
  if (n > 0) {
    pal->palNumEntries = static_cast<uint16_t>(n);
    for (int i = 0; i < n; ++i) pal->palPalEntry[i] = gdi::PaletteEntry{};
    pal->palPalEntry[0] = gdi::PaletteEntry{0, 0, 0, gdi::PC_EXPLICIT};
    for (int i = 1; i <= n - 2; ++i) {
      const gdi::RgbQuad& c = header->bmiColors[i];
      pal->palPalEntry[i] = gdi::PaletteEntry{c.red, c.green, c.blue, gdi::PC_NOCOLLAPSE};
    }
    if (n == 256) pal->palPalEntry[255] = gdi::PaletteEntry{255, 0, 0, gdi::PC_EXPLICIT};
  } else if (header->bmiHeader.biBitCount == 24) {
    pal->palNumEntries = 256;
    for (int i = 0; i < 256; ++i)
      pal->palPalEntry[i] = gdi::PaletteEntry{static_cast<uint8_t>(32 * (i % 8)),
                                              static_cast<uint8_t>(32 * ((i / 8) % 8)),
                                              static_cast<uint8_t>(64 * (i / 64)), 0};
  } else {
    return nullptr;
  }
  return gdi::CreatePalette(pal.get());
}

// ---- DibPicture ----------------------------------------------------------------------------

void DibPicture::Clear() {
  loaded_ = 0;
  read_from_file_ = false;
  header_.reset();
  bits_ = nullptr;
  surface_ = nullptr;
}

DibPicture::DibPicture(const char* name) {
  Clear();
  if (name == nullptr) return;
  std::memset(file_name_, 0, sizeof file_name_);
  // At most the buffer less its closing zero, which the clearing above has put there.
  std::memcpy(file_name_, name, strnlen(name, sizeof file_name_ - 1));
  OpenDIB(this, name);
  loaded_ = 1;
}

DibPicture::DibPicture(win::Hwnd window, int width, int height, const gdi::RgbQuad* colors) {
  Clear();
  if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) {
    win::MessageBox(nullptr, "メモリー確保失敗", "malloc", win::MB_OK);
    return;
  }
  header_ = std::make_unique<gdi::BitmapInfo>();
  gdi::BitmapInfoHeader& h = header_->bmiHeader;
  h.biSize = 40;
  h.biWidth = width;
  h.biHeight = height;
  h.biPlanes = 1;
  h.biBitCount = 8;
  h.biCompression = 0;
  h.biSizeImage = static_cast<uint32_t>(((width * 8 + 31) / 32) * 4 * height);
  h.biClrUsed = 256;
  h.biClrImportant = 256;
  gdi::Hdc dc = win::GetDC(window);
  FillPictureColorTable(dc, colors, header_->bmiColors);
  loaded_ = MakeSurface(dc) ? 1 : 0;
  win::ReleaseDC(window, dc);
}

std::unique_ptr<DibPicture> DibPicture::CopyOf(DibPicture* source) {
  if (source == nullptr || !source->HasPixels() || source->header_ == nullptr) return nullptr;
  std::unique_ptr<DibPicture> copy(new DibPicture());
  copy->header_ = std::make_unique<gdi::BitmapInfo>(*source->header_);
  std::memcpy(copy->file_name_, source->file_name_, sizeof file_name_);
  gdi::Hdc dc = win::GetDC(nullptr);
  const bool made = copy->MakeSurface(dc, true) && copy->bits_ != nullptr;
  win::ReleaseDC(nullptr, dc);
  if (!made) return nullptr;
  std::memcpy(copy->bits_, source->bits_,
              static_cast<size_t>(source->GetStride()) * static_cast<size_t>(source->GetHeight()));
  copy->loaded_ = source->loaded_;
  return copy;
}

bool DibPicture::MakeSurface(gdi::Hdc dc, bool written_whole) {
  uint8_t* bits = nullptr;
  // A picture read from its file or copied from another has every pixel written at once; only
  // a new blank one must start black.
  surface_ = written_whole
                 ? gdi::CreateDIBSectionWrittenWhole(dc, header_.get(), gdi::DIB_RGB_COLORS, &bits)
                 : gdi::CreateDIBSection(dc, header_.get(), gdi::DIB_RGB_COLORS, &bits);
  bits_ = surface_ != nullptr ? bits : nullptr;
  return surface_ != nullptr;
}

DibPicture::~DibPicture() {
  if (surface_ != nullptr) gdi::DeleteObject(surface_);
  surface_ = nullptr;
  bits_ = nullptr;
}

DibPicture* DibPicture::Destroy(int flags) {
  if (surface_ != nullptr) gdi::DeleteObject(surface_);
  surface_ = nullptr;
  bits_ = nullptr;
  header_.reset();
  read_from_file_ = false;
  if (flags & 1) {
    delete this;
    return nullptr;
  }
  return this;
}

gdi::BitmapInfo* DibPicture::GetInfo() { return header_.get(); }
uint8_t* DibPicture::GetBits() { return bits_; }
gdi::Hpalette DibPicture::CreatePalette() { return CreateDibPalette(header_.get()); }
gdi::Hbitmap DibPicture::GetBitmap() { return surface_; }

void DibPicture::SetColors(int first, int count, const gdi::PaletteEntry* entries) {
  if (header_ == nullptr || entries == nullptr) return;
  for (int i = 0; i < count; ++i) {
    int at = first + i;
    if (at < 0 || at >= 256) continue;
    gdi::RgbQuad& q = header_->bmiColors[at];
    q.blue = entries[i].blue;
    q.green = entries[i].green;
    q.red = entries[i].red;
  }
}

uint8_t* DibPicture::GetPixelAddress(int x, int y) {
  if (bits_ == nullptr || x < 0 || y < 0 || x >= GetWidth() || y >= GetHeight()) return nullptr;
  return bits_ + static_cast<size_t>(GetHeight() - y - 1) * static_cast<size_t>(GetStride()) + x;
}

uint32_t DibPicture::GetPixelColor(int x, int y) {
  uint8_t* p = GetPixelAddress(x, y);
  if (p == nullptr || header_ == nullptr) return 0;
  const gdi::RgbQuad& q = header_->bmiColors[*p];
  return 0x02000000u | (static_cast<uint32_t>(q.blue) << 16) |
         (static_cast<uint32_t>(q.green) << 8) | q.red;
}

int DibPicture::GetColors(int first, int count, gdi::RgbQuad* destination) {
  if (header_ == nullptr || destination == nullptr || first < 0) return 0;
  int n = DibColorCount(&header_->bmiHeader);
  int copied = 0;
  for (int i = first; copied < count && i < n; ++i) destination[copied++] = header_->bmiColors[i];
  return copied;
}

int DibPicture::GetWidth() { return header_ ? header_->bmiHeader.biWidth : 0; }
int DibPicture::GetHeight() { return header_ ? header_->bmiHeader.biHeight : 0; }
int DibPicture::GetStride() { return (GetWidth() + 3) & ~3; }
const char* DibPicture::GetFileName() { return file_name_; }

int DibPicture::OpenUnchangedFile() {
  if (!read_from_file_ || bits_ == nullptr || header_ == nullptr) return os::kInvalidFile;
  char path[260];
  int file = OpenPictureFile(file_name_, path);
  os::FileStamp now;
  if (file != os::kInvalidFile && !(os::GetFileStamp(file, &now) && now == stamp_)) {
    os::CloseHandle(file);
    file = os::kInvalidFile;
  }
  return file;
}

bool DibPicture::IsFileUnchanged() {
  const int file = OpenUnchangedFile();
  if (file == os::kInvalidFile) return false;
  os::CloseHandle(file);
  return true;
}

bool DibPicture::RestoreIfFileUnchanged() {
  const int file = OpenUnchangedFile();
  if (file == os::kInvalidFile) return false;
  std::unique_ptr<gdi::BitmapInfo> header = ReadDibHeader(file);
  os::CloseHandle(file);
  if (header == nullptr || header->bmiHeader.biWidth != header_->bmiHeader.biWidth ||
      header->bmiHeader.biHeight != header_->bmiHeader.biHeight)
    return false;
  std::memcpy(header_->bmiColors, header->bmiColors, sizeof header_->bmiColors);
  gdi::MemoryDc dc(nullptr);
  gdi::Selection selected(dc.get(), surface_);
  gdi::SetDIBColorTable(dc.get(), 0, 256, header_->bmiColors);
  return true;
}

// ---- Reading a picture file -----------------------------------------------------------------

void OpenDIB(DibPicture* picture, const char* name) {
  char path[260];
  int file = OpenPictureFile(name, path);
  if (file == os::kInvalidFile) return;
  picture->read_from_file_ = os::GetFileStamp(file, &picture->stamp_);
  std::unique_ptr<gdi::BitmapInfo> header = ReadDibHeader(file);
  // Only what the picture can hold is read: 8 bits per pixel, uncompressed, a sensible size;
  // and the pixels must all be in the file.
  bool usable = header != nullptr && header->bmiHeader.biBitCount == 8 &&
                header->bmiHeader.biPlanes == 1 && header->bmiHeader.biCompression == 0 &&
                header->bmiHeader.biWidth > 0 && header->bmiHeader.biWidth <= kMaxPictureSide &&
                header->bmiHeader.biHeight > 0 && header->bmiHeader.biHeight <= kMaxPictureSide;
  if (usable) {
    gdi::Hdc dc = win::GetDC(nullptr);
    picture->header_ = std::move(header);
    picture->header_->bmiHeader.biSizeImage = static_cast<uint32_t>(
        RowStride(picture->header_->bmiHeader.biWidth) * picture->header_->bmiHeader.biHeight);
    picture->MakeSurface(dc, true);
    win::ReleaseDC(nullptr, dc);
    if (picture->bits_ != nullptr) {
      ++dib_picture_count::pixel_reads;
      if (!ReadExactly(file, picture->bits_, picture->header_->bmiHeader.biSizeImage)) {
        usable = false;
        picture->Destroy(0);
      }
    }
  }
  if (!usable) picture->read_from_file_ = false;
  // The box names the file, so that the player knows which one is damaged, as the file manager
  // shows its folders (the file itself is opened with the path's own bytes).
  if (!usable)
    win::MessageBox(nullptr, "リード失敗：\r\n" + os::PathForDisplay(path), "OpenDIB", win::MB_OK);
  os::CloseHandle(file);
}

// ---- Keyed copies ---------------------------------------------------------------------------

namespace {

// The lowest address and the address past the highest byte of h rows of w bytes a step apart.
struct ByteSpan {
  uintptr_t first, end;
};
ByteSpan RowsSpan(const uint8_t* p, int w, int h, int step) {
  const uintptr_t start = reinterpret_cast<uintptr_t>(p);
  const ptrdiff_t last_row = static_cast<ptrdiff_t>(h - 1) * step;
  const uintptr_t low = last_row < 0 ? start - static_cast<uintptr_t>(-last_row) : start;
  const uintptr_t high = last_row < 0 ? start : start + static_cast<uintptr_t>(last_row);
  return {low, high + static_cast<uintptr_t>(w)};
}

// One row where source and destination lie apart: 16 bytes at a time, each source byte equal to
// the key giving way to the destination byte already there. The blocks are plain loops over
// copies, which the compiler turns into one vector compare and blend each.
void CopyRowKeyedApart(uint8_t* d, const uint8_t* s, int w, uint8_t key) {
  constexpr int kBlock = 16;
  int x = 0;
  for (; x + kBlock <= w; x += kBlock) {
    uint8_t in[kBlock];
    uint8_t out[kBlock];
    std::memcpy(in, s + x, kBlock);
    std::memcpy(out, d + x, kBlock);
    for (int i = 0; i < kBlock; ++i) {
      const uint8_t keep = static_cast<uint8_t>(-static_cast<int>(in[i] == key));
      out[i] = static_cast<uint8_t>((out[i] & keep) | (in[i] & ~keep));
    }
    std::memcpy(d + x, out, kBlock);
  }
  for (; x < w; ++x) {
    if (s[x] != key) d[x] = s[x];
  }
}

// One row where source and destination may share bytes: the byte loop, which reads four source
// bytes before it writes them, as keyed copies within one picture have always been made.
void CopyRowKeyedByBytes(uint8_t* d, const uint8_t* s, int w, uint8_t k) {
  int x = 0;
  for (; x + 4 <= w; x += 4) {
    uint32_t four;
    std::memcpy(&four, s + x, 4);
    uint8_t b[4];
    std::memcpy(b, &four, 4);
    if (b[0] != k) d[x] = b[0];
    if (b[1] != k) d[x + 1] = b[1];
    if (b[2] != k) d[x + 2] = b[2];
    if (b[3] != k) d[x + 3] = b[3];
  }
  for (; x < w; ++x)
    if (s[x] != k) d[x] = s[x];
}

}  // namespace

void CopyBytesKeyed(uint8_t* d, const uint8_t* s, int w, int h, int dstep, int sstep, int key) {
  if (d == nullptr || s == nullptr || w <= 0 || h <= 0) return;
  const uint8_t k = static_cast<uint8_t>(key);
  const ByteSpan to = RowsSpan(d, w, h, dstep);
  const ByteSpan from = RowsSpan(s, w, h, sstep);
  const bool apart = to.end <= from.first || from.end <= to.first;
  // Rows that share no bytes are copied in any order: pictures kept bottom-up (negative steps)
  // are walked from their last row, up through memory, as the caches fetch ahead best.
  if (apart && dstep < 0 && sstep < 0) {
    d += static_cast<ptrdiff_t>(h - 1) * dstep;
    s += static_cast<ptrdiff_t>(h - 1) * sstep;
    dstep = -dstep;
    sstep = -sstep;
  }
  for (int row = 0; row < h; ++row) {
    if (apart) {
      CopyRowKeyedApart(d, s, w, k);
    } else {
      CopyRowKeyedByBytes(d, s, w, k);
    }
    d += dstep;
    s += sstep;
  }
}

int BlitKeyed(DibPicture* dst, int dx, int dy, int w, int h, DibPicture* src, int sx, int sy,
              int key) {
  if (src == nullptr || dst == nullptr) return 0;
  const int dw = dst->GetWidth(), dh = dst->GetHeight();
  const int sw = src->GetWidth(), sh = src->GetHeight();
  if (dx >= dw || dy >= dh) return 0;
  if (sx < 0 || sx >= sw || sy < 0 || sy >= sh) return 0;
  // A picture whose file could not be read has a size but no pixels: nothing to copy.
  if (dst->GetBits() == nullptr || src->GetBits() == nullptr) return 0;
  if (dx < 0) {
    w += dx;
    sx -= dx;
    dx = 0;
  }
  if (dy < 0) {
    h += dy;
    sy -= dy;
    dy = 0;
  }
  if (dx + w >= dw) w = dw - dx;
  if (dy + h >= dh) h = dh - dy;
  // The source is clipped too, so nothing outside either picture is read.
  if (sx >= sw || sy >= sh) return 0;
  if (sx + w > sw) w = sw - sx;
  if (sy + h > sh) h = sh - sy;
  if (w <= 0 || h <= 0) return 0;
  CopyBytesKeyed(dst->GetPixelAddress(dx, dy), src->GetPixelAddress(sx, sy), w, h,
                 -dst->GetStride(), -src->GetStride(), key);
  return 1;
}

bool ClipToBothPictures(PictureCopy& c, DibPicture* dst, DibPicture* src) {
  if (dst == nullptr || src == nullptr) return false;
  if (c.sx < 0) {
    c.w += c.sx;
    c.dx -= c.sx;
    c.sx = 0;
  }
  if (c.sy < 0) {
    c.h += c.sy;
    c.dy -= c.sy;
    c.sy = 0;
  }
  if (c.dx < 0) {
    c.w += c.dx;
    c.sx -= c.dx;
    c.dx = 0;
  }
  if (c.dy < 0) {
    c.h += c.dy;
    c.sy -= c.dy;
    c.dy = 0;
  }
  c.w = std::min({c.w, dst->GetWidth() - c.dx, src->GetWidth() - c.sx});
  c.h = std::min({c.h, dst->GetHeight() - c.dy, src->GetHeight() - c.sy});
  return c.w > 0 && c.h > 0;
}

void CopyPictureRect(DibPicture* dst, int dx, int dy, int w, int h, DibPicture* src, int sx,
                     int sy) {
  if (dst == nullptr || src == nullptr || !dst->HasPixels() || !src->HasPixels()) return;
  PictureCopy c{dx, dy, w, h, sx, sy};
  if (!ClipToBothPictures(c, dst, src)) return;
  // Row by row with memmove: a copy within one picture may overlap itself.
  for (int row = 0; row < c.h; ++row)
    std::memmove(dst->GetPixelAddress(c.dx, c.dy + row), src->GetPixelAddress(c.sx, c.sy + row),
                 static_cast<size_t>(c.w));
}
