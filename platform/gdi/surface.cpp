// Pixel stores, reading a pixel back, and writing a surface as PNG.
#include "platform/gdi/surface.h"

#include <png.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

namespace gdi {
namespace {

#ifndef MADV_POPULATE_WRITE
// Lets the code build with older system headers; the running kernel still decides whether the call
// works.
#define MADV_POPULATE_WRITE 23  // Linux 5.14
#endif

// Blocks from this size on have their pages made in one call.
constexpr size_t kPrefaultBytes = 64 * 1024;

// Makes the whole pages of a fresh block at once. Each page touched for the first time costs
// the system a fault of its own; on a virtual machine a fault can cost 20 µs, so that a 640 x 480
// window's first drawing took 6 ms and the 3 MB desktop's 15 ms, where one call makes the same
// pages in a fifteenth of the time. The pages hold zeros as before. A system without the call
// (before Linux 5.14) refuses it, and the pages are made on first touch as before.
void MakePagesAtOnce(uint8_t* data, size_t bytes) {
  // Asked once and kept, since the page size does not change while the program runs.
  static const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  // The start is rounded up and the end down, so only pages wholly inside the block are touched.
  // With 4096-byte pages, 0x10000 bytes at 0x1010 give 0x2000 to 0x11000, which is 15 pages.
  const uintptr_t begin = (reinterpret_cast<uintptr_t>(data) + page - 1) & ~(page - 1);
  const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + bytes) & ~(page - 1);
  // The result is ignored because a refusal costs only time: the pages are still made on first
  // touch.
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
}

}  // namespace

PixelMemory::PixelMemory(size_t bytes) {
  if (bytes == 0) return;
  // calloc gives zeroed pixels, so a new surface starts with value 0 everywhere.
  data_ = static_cast<uint8_t*>(std::calloc(bytes, 1));
  if (data_ == nullptr) throw std::bad_alloc();
  size_ = bytes;
  if (bytes >= kPrefaultBytes) MakePagesAtOnce(data_, bytes);
}

// The block is not cleared, so the caller must write every byte, row padding included, before
// anything reads it.
PixelMemory::PixelMemory(size_t bytes, WrittenWhole) {
  if (bytes == 0) return;
  data_ = static_cast<uint8_t*>(std::malloc(bytes));
  if (data_ == nullptr) throw std::bad_alloc();
  size_ = bytes;
  if (bytes >= kPrefaultBytes) MakePagesAtOnce(data_, bytes);
}

PixelMemory::~PixelMemory() { std::free(data_); }

// Frees the block held, then takes the other's and empties it, so that the two destructors do not
// free the same memory. Without the self check, assigning an object to itself would lose its
// pixels.
PixelMemory& PixelMemory::operator=(PixelMemory&& other) noexcept {
  if (this != &other) {
    std::free(data_);
    data_ = other.data_;
    size_ = other.size_;
    other.data_ = nullptr;
    other.size_ = 0;
  }
  return *this;
}

int BitsPerPixel(PixelFormat format) {
  switch (format) {
    case PixelFormat::kIndexed8:
      return 8;
    case PixelFormat::kXrgb32:
      return 32;
    case PixelFormat::kMono1:
      return 1;
    case PixelFormat::kRgb565:
      return 16;
    case PixelFormat::kRgb24:
      return 24;
  }
  return 32;
}

// Rows are padded to whole 32-bit words: 3 pixels at 24 bits are 72 bits, which round up to 3
// words or 12 bytes. The 64-bit product keeps a wide row from overflowing before the division.
int32_t StrideFor(PixelFormat format, int32_t width) {
  if (width <= 0) return 0;
  int64_t bits = static_cast<int64_t>(width) * BitsPerPixel(format);
  return static_cast<int32_t>(((bits + 31) / 32) * 4);
}

// If either dimension is zero or negative, both become zero and no memory is taken. Members are
// initialised in the order the class declares them, so stride_ and height_ must be declared before
// pixels_, which is sized from them.
Surface::Surface(PixelFormat format, int32_t width, int32_t height, bool bottom_up)
    : format_(format),
      width_(width > 0 && height > 0 ? width : 0),
      height_(width > 0 && height > 0 ? height : 0),
      stride_(StrideFor(format, width_)),
      bottom_up_(bottom_up),
      pixels_(static_cast<size_t>(stride_) * static_cast<size_t>(height_)) {
  // Set bits read as white until the colour table is changed.
  if (format == PixelFormat::kMono1) colors_[1] = RgbQuad{255, 255, 255, 0};
}

// Same as the constructor above, except that the pixels start undefined and must all be written by
// the caller.
Surface::Surface(PixelFormat format, int32_t width, int32_t height, bool bottom_up,
                 PixelMemory::WrittenWhole whole)
    : format_(format),
      width_(width > 0 && height > 0 ? width : 0),
      height_(width > 0 && height > 0 ? height : 0),
      stride_(StrideFor(format, width_)),
      bottom_up_(bottom_up),
      pixels_(static_cast<size_t>(stride_) * static_cast<size_t>(height_), whole) {
  if (format == PixelFormat::kMono1) colors_[1] = RgbQuad{255, 255, 255, 0};
}

int Surface::color_count() const {
  switch (format_) {
    case PixelFormat::kIndexed8:
      return 256;
    case PixelFormat::kMono1:
      return 2;
    case PixelFormat::kXrgb32:
    case PixelFormat::kRgb565:
    case PixelFormat::kRgb24:
      return 0;
  }
  return 0;
}

// A point outside the surface gives 0, which is also black, so callers that must tell them apart
// check the bounds themselves.
ColorRef ReadPixel(const Surface& surface, int32_t x, int32_t y) {
  if (x < 0 || y < 0 || x >= surface.width() || y >= surface.height()) return 0;
  const uint8_t* row = surface.Row(y);
  switch (surface.format()) {
    case PixelFormat::kXrgb32: {
      const uint8_t* p = row + static_cast<size_t>(x) * 4;
      // Bytes lie in memory as blue, green, red, so they are passed in reverse; the fourth is
      // ignored.
      return Rgb(p[2], p[1], p[0]);
    }
    case PixelFormat::kIndexed8: {
      const RgbQuad& q = surface.colors()[row[x]];
      return Rgb(q.red, q.green, q.blue);
    }
    case PixelFormat::kMono1: {
      // The leftmost pixel is the highest bit: x = 10 is in byte 1, shifted right by 5.
      int bit = (row[x >> 3] >> (7 - (x & 7))) & 1;
      const RgbQuad& q = surface.colors()[bit];
      return Rgb(q.red, q.green, q.blue);
    }
    case PixelFormat::kRgb565: {
      uint32_t v =
          row[static_cast<size_t>(x) * 2] | (uint32_t{row[static_cast<size_t>(x) * 2 + 1]} << 8);
      // The expanded colour has red in the high byte while ColorRef has it in the low one, hence
      // the repacking through Rgb.
      uint32_t xrgb = Xrgb565(v);
      return Rgb(static_cast<uint8_t>(xrgb >> 16), static_cast<uint8_t>(xrgb >> 8),
                 static_cast<uint8_t>(xrgb));
    }
    case PixelFormat::kRgb24: {
      const uint8_t* p = row + static_cast<size_t>(x) * 3;
      return Rgb(p[2], p[1], p[0]);
    }
  }
  return 0;
}

// Every format is written as 8-bit RGB, since each pixel goes through ReadPixel. A failure midway
// leaves a partly written file behind.
bool WritePng(const Surface& surface, const std::string& path) {
  if (surface.empty()) {
    std::fprintf(stderr, "gdi: cannot write an empty picture to %s\n", path.c_str());
    return false;
  }
  // The deleter closes the file on every return below.
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) {
    std::fprintf(stderr, "gdi: cannot open %s for writing\n", path.c_str());
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // Allocated before setjmp so that an error jump does not skip the vector's construction or
  // destructor.
  std::vector<uint8_t> line(static_cast<size_t>(surface.width()) * 3);
  // libpng reports errors by jumping back here with a nonzero result. png and info are set before
  // this point and not changed while writing, so they are still valid for the cleanup.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fprintf(stderr, "gdi: writing %s failed\n", path.c_str());
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(surface.width()),
               static_cast<png_uint_32>(surface.height()), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int32_t y = 0; y < surface.height(); ++y) {
    for (int32_t x = 0; x < surface.width(); ++x) {
      ColorRef c = ReadPixel(surface, x, y);
      line[static_cast<size_t>(x) * 3] = RedOf(c);
      line[static_cast<size_t>(x) * 3 + 1] = GreenOf(c);
      line[static_cast<size_t>(x) * 3 + 2] = BlueOf(c);
    }
    png_write_row(png, line.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // The deleter drops the result of fclose, so buffered data is flushed here to catch a late
  // failure such as a full disk.
  if (std::fflush(file.get()) != 0) {
    std::fprintf(stderr, "gdi: writing %s failed\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace gdi
