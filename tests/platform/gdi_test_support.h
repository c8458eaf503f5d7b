// Small helpers for the graphics tests: pictures in memory DCs with chosen colour tables.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/gdi/gdi.h"

namespace gdi_test {

using gdi::ColorRef;
using gdi::Hbitmap;
using gdi::Hdc;
using gdi::RgbQuad;

inline RgbQuad Quad(uint8_t r, uint8_t g, uint8_t b) { return RgbQuad{b, g, r, 0}; }

// A bitmap selected into its own memory DC; both go when the picture goes.
class Picture {
 public:
  // An 8-bit bottom-up DIB section with the given table (missing entries black).
  static Picture Indexed(int width, int height, const std::vector<RgbQuad>& table) {
    gdi::BitmapInfo info{};
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biBitCount = 8;
    info.bmiHeader.biClrUsed = 256;
    for (size_t i = 0; i < table.size() && i < 256; ++i) info.bmiColors[i] = table[i];
    uint8_t* bits = nullptr;
    return Picture(gdi::CreateDIBSection(nullptr, &info, gdi::DIB_RGB_COLORS, &bits));
  }
  static Picture TrueColour(int width, int height) {
    return Picture(gdi::CreateCompatibleBitmap(nullptr, width, height));
  }
  static Picture Mono(int width, int height) {
    return Picture(gdi::CreateBitmap(width, height, 1, 1, nullptr));
  }

  explicit Picture(Hbitmap bitmap) : bitmap_(bitmap), dc_(gdi::CreateCompatibleDC(nullptr)) {
    EXPECT_NE(bitmap_, nullptr);
    previous_ = gdi::SelectObject(dc_, bitmap_);
  }
  Picture(Picture&& other) noexcept
      : bitmap_(other.bitmap_), dc_(other.dc_), previous_(other.previous_) {
    other.bitmap_ = nullptr;
    other.dc_ = nullptr;
  }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  ~Picture() {
    if (dc_ != nullptr) {
      gdi::SelectObject(dc_, previous_);
      gdi::DeleteDC(dc_);
    }
    if (bitmap_ != nullptr) gdi::DeleteObject(bitmap_);
  }

  Hdc dc() const { return dc_; }
  Hbitmap bitmap() const { return bitmap_; }
  gdi::Surface& surface() const { return *gdi::SurfaceOfBitmap(bitmap_); }
  // Index of pixel (x, y) of an 8-bit picture, counted from the top left.
  uint8_t Index(int x, int y) const { return surface().Row(y)[x]; }
  void SetIndex(int x, int y, uint8_t v) { surface().Row(y)[x] = v; }
  void FillIndex(uint8_t v) {
    for (int y = 0; y < surface().height(); ++y) {
      for (int x = 0; x < surface().width(); ++x) SetIndex(x, y, v);
    }
  }
  ColorRef Colour(int x, int y) const { return gdi::ReadPixel(surface(), x, y); }

 private:
  Hbitmap bitmap_ = nullptr;
  Hdc dc_ = nullptr;
  gdi::Hgdiobj previous_ = nullptr;
};

}  // namespace gdi_test
