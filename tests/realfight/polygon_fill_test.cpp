// The polygon filler and the pixel formats, on memory buffers with guard bytes around them and
// odd pitches, in all four formats: pixel tables, texture conversion, clipping, one-row
// polygons, wrapping texture coordinates, exact flat colours and three-byte pixels.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "realfight/polygon_fill.h"
#include "realfight/polygon_fill_probe.h"

namespace polygon_fill_test_cases {

constexpr int kFormats[] = {8, 16, 24, 32};
constexpr uint8_t kGuard = 0xA5;
constexpr int kGuardBytes = 64;

// The colours of the tests: entry i is (i, 67 i, 151 i), each modulo 256, so that neighbouring
// entries differ even in the top bits that 5-6-5 keeps.
std::array<gdi::RgbQuad, 256> Colors() {
  std::array<gdi::RgbQuad, 256> c{};
  for (int i = 0; i < 256; ++i)
    c[i] = gdi::RgbQuad{static_cast<uint8_t>(i * 151), static_cast<uint8_t>(i * 67),
                        static_cast<uint8_t>(i), 0};
  return c;
}

void UseFormat(int bpp) {
  const auto colors = Colors();
  if (bpp == 16)
    SetTargetPixelFormat(16, 0xF800, 0x07E0, 0x001F, colors.data());
  else if (bpp == 8)
    SetTargetPixelFormat(8, 0, 0, 0, colors.data());
  else
    SetTargetPixelFormat(bpp, 0xFF0000, 0x00FF00, 0x0000FF, colors.data());
}

int PixelBytes(int bpp) { return bpp / 8; }

// A locked surface in memory: `width` x `height` pixels at a pitch three bytes longer than the
// row (an odd pitch), with guard bytes before, after and in every row's padding.
class Buffer {
 public:
  Buffer(int bpp, int width, int height)
      : bpp_(bpp),
        width_(width),
        height_(height),
        pitch_(width * PixelBytes(bpp) + 3),
        memory_(static_cast<size_t>(kGuardBytes * 2 + pitch_ * height), kGuard) {
    for (int y = 0; y < height; ++y)
      std::memset(Row(y), 0, static_cast<size_t>(width * PixelBytes(bpp)));
    SetFillSurface(Row(0), pitch_);
    SetFillLimitRect(0, 0, width, height);
    SetFillClipRect(0, 0, width, height);
  }
  uint8_t* Row(int y) { return memory_.data() + kGuardBytes + static_cast<size_t>(y) * pitch_; }
  uint32_t Pixel(int x, int y) {
    uint32_t v = 0;
    std::memcpy(&v, Row(y) + static_cast<size_t>(x) * PixelBytes(bpp_),
                static_cast<size_t>(PixelBytes(bpp_)));
    return v;
  }
  int Count(uint32_t value) {
    int n = 0;
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) n += Pixel(x, y) == value;
    return n;
  }
  // Every byte outside the pixels still holds the guard.
  bool GuardsIntact() {
    for (int i = 0; i < kGuardBytes; ++i)
      if (memory_[static_cast<size_t>(i)] != kGuard ||
          memory_[memory_.size() - 1 - static_cast<size_t>(i)] != kGuard)
        return false;
    for (int y = 0; y < height_; ++y)
      for (int i = width_ * PixelBytes(bpp_); i < pitch_; ++i)
        if (Row(y)[i] != kGuard) return false;
    return true;
  }

 private:
  int bpp_, width_, height_, pitch_;
  std::vector<uint8_t> memory_;
};

// A texture converted to the format: texel (u, v) holds palette index (u + 3 v) & 255.
struct Texture {
  std::vector<uint8_t> indices = std::vector<uint8_t>(kTextureSize * kTextureSize);
  std::vector<uint8_t> converted = std::vector<uint8_t>(kTextureBytes);
  Texture() {
    for (int v = 0; v < kTextureSize; ++v)
      for (int u = 0; u < kTextureSize; ++u)
        indices[static_cast<size_t>(v * kTextureSize + u)] = static_cast<uint8_t>(u + 3 * v);
    ConvertTexture(indices.data(), converted.data());
  }
};

void Quad(int x0, int y0, int x1, int y1, uint32_t uv0, uint32_t uv1, uint32_t uv2, uint32_t uv3) {
  const uint32_t points[4] = {PackScreenPoint(x0, y0), PackScreenPoint(x1, y0),
                              PackScreenPoint(x1, y1), PackScreenPoint(x0, y1)};
  const uint32_t uvs[4] = {uv0, uv1, uv2, uv3};
  FillPolygon(4, points, uvs);
}

void FlatQuad(int x0, int y0, int x1, int y1, int color) {
  const uint32_t c = static_cast<uint32_t>(color);
  Quad(x0, y0, x1, y1, c, c, c, c);
}

TEST(PixelFormatTest, PixelTablesPlaceEachChannelUnderItsMask) {
  const auto colors = Colors();
  BuildPixelTable(0xF800, 0x07E0, 0x001F, colors.data());
  SetTargetPixelFormat(16, 0xF800, 0x07E0, 0x001F, colors.data());
  // Entry 255 is (255, 189, 105): the top 5, 6 and 5 bits of each channel.
  EXPECT_EQ(GetPixelTableValue(255), 0xF800u | (47u << 5) | 13u);
  // Entry 8 is (8, 24, 184).
  EXPECT_EQ(GetPixelTableValue(8), (1u << 11) | (6u << 5) | 23u);
  SetTargetPixelFormat(32, 0xFF0000, 0x00FF00, 0x0000FF, colors.data());
  EXPECT_EQ(GetPixelTableValue(200), 0xC858F8u);
  SetTargetPixelFormat(24, 0xFF0000, 0x00FF00, 0x0000FF, colors.data());
  EXPECT_EQ(GetPixelTableValue(1), 0x014397u);
  // A channel with no mask gives nothing; at 8 bits the pixel is the index itself.
  SetTargetPixelFormat(32, 0, 0x00FF00, 0, colors.data());
  EXPECT_EQ(GetPixelTableValue(200), 0x005800u);
  SetTargetPixelFormat(8, 0, 0, 0, colors.data());
  EXPECT_EQ(GetPixelTableValue(200), 200u);
}

// The table is kept from frame to frame; what it was built from decides when it is built again:
// a palette changed in place (the battle's fades write the same colour array), other masks at the
// same depth, and a return to a format met before after an 8-bit frame.
TEST(PixelFormatTest, AKeptTableFollowsThePaletteAndTheMasks) {
  auto colors = Colors();
  SetTargetPixelFormat(32, 0xFF0000, 0x00FF00, 0x0000FF, colors.data());
  EXPECT_EQ(GetPixelTableValue(200), 0xC858F8u);
  colors[200] = gdi::RgbQuad{0x10, 0x20, 0x30, 0};  // blue, green, red
  SetTargetPixelFormat(32, 0xFF0000, 0x00FF00, 0x0000FF, colors.data());
  EXPECT_EQ(GetPixelTableValue(200), 0x302010u);
  SetTargetPixelFormat(32, 0x0000FF, 0x00FF00, 0xFF0000, colors.data());
  EXPECT_EQ(GetPixelTableValue(200), 0x102030u);
  SetTargetPixelFormat(8, 0, 0, 0, colors.data());
  EXPECT_EQ(GetPixelTableValue(200), 200u);
  SetTargetPixelFormat(32, 0xFF0000, 0x00FF00, 0x0000FF, colors.data());
  EXPECT_EQ(GetPixelTableValue(200), 0x302010u);
  // A table built directly (not through a format) is not taken for the format's.
  BuildPixelTable(0xF800, 0x07E0, 0x001F, colors.data());
  SetTargetPixelFormat(32, 0xFF0000, 0x00FF00, 0x0000FF, colors.data());
  EXPECT_EQ(GetPixelTableValue(200), 0x302010u);
}

TEST(PixelFormatTest, TexturesConvertToTexelsOfOneTwoAndFourBytes) {
  for (int bpp : kFormats) {
    SCOPED_TRACE(bpp);
    UseFormat(bpp);
    Texture t;
    const int texel = TargetTexelBytes();
    EXPECT_EQ(texel, bpp == 8 ? 1 : bpp == 16 ? 2 : 4);
    for (int i : {0, 1, 77, 255, 256 * 255 + 255}) {
      uint32_t v = 0;
      std::memcpy(&v, t.converted.data() + static_cast<size_t>(i) * texel,
                  static_cast<size_t>(texel));
      EXPECT_EQ(v, GetPixelTableValue(t.indices[static_cast<size_t>(i)]));
    }
    if (bpp == 24) {
      EXPECT_EQ(t.converted[3], 0);  // the fourth byte of a 24-bit texel is left empty
    }
  }
}

TEST(PolygonFillTest, AFilledSquareIncludesBothEdgesAndStaysInsideTheClip) {
  for (int bpp : kFormats) {
    SCOPED_TRACE(bpp);
    UseFormat(bpp);
    Buffer b(bpp, 40, 30);
    FlatQuad(5, 4, 14, 9, 9);
    const uint32_t c = GetPixelTableValue(9);
    EXPECT_EQ(b.Count(c), 10 * 6);
    EXPECT_EQ(b.Pixel(5, 4), c);
    EXPECT_EQ(b.Pixel(14, 9), c);
    EXPECT_EQ(b.Pixel(15, 9), 0u);
    // Entirely outside the clip: nothing.
    SetFillClipRect(20, 10, 40, 30);
    FlatQuad(0, 0, 19, 9, 3);
    FlatQuad(25, 31, 30, 40, 3);
    FlatQuad(41, 12, 60, 20, 3);
    EXPECT_EQ(b.Count(GetPixelTableValue(3)), 0);
    // Across the left and right edges and the bottom: cut per span and per row.
    FlatQuad(10, 20, 60, 40, 3);
    EXPECT_EQ(b.Count(GetPixelTableValue(3)), 20 * 10);
    EXPECT_EQ(b.Pixel(19, 25), 0u);
    EXPECT_EQ(b.Pixel(20, 25), GetPixelTableValue(3));
    EXPECT_EQ(b.Pixel(39, 29), GetPixelTableValue(3));
    // The clip never goes past the limit rectangle.
    SetFillLimitRect(0, 0, 40, 30);
    SetFillClipRect(-100, -100, 400, 400);
    FlatQuad(-50, -50, 100, 100, 11);
    EXPECT_EQ(b.Count(GetPixelTableValue(11)), 40 * 30);
    EXPECT_TRUE(b.GuardsIntact());
  }
}

TEST(PolygonFillTest, OneRowGivesOneSpanAndTrianglesFillBetweenTheirEdges) {
  for (int bpp : kFormats) {
    SCOPED_TRACE(bpp);
    UseFormat(bpp);
    Buffer b(bpp, 32, 32);
    const uint32_t row[3] = {PackScreenPoint(20, 7), PackScreenPoint(3, 7), PackScreenPoint(11, 7)};
    const uint32_t flat[3] = {5, 5, 5};
    FillPolygon(3, row, flat);
    EXPECT_EQ(b.Count(GetPixelTableValue(5)), 18);  // x 3 to 20 on row 7
    EXPECT_EQ(b.Pixel(3, 7), GetPixelTableValue(5));
    EXPECT_EQ(b.Pixel(20, 7), GetPixelTableValue(5));
    // A right triangle with its corner at (0, 10): row 10 + k holds k + 1 pixels.
    const uint32_t tri[3] = {PackScreenPoint(0, 10), PackScreenPoint(10, 20),
                             PackScreenPoint(0, 20)};
    const uint32_t six[3] = {6, 6, 6};
    FillPolygon(3, tri, six);
    EXPECT_EQ(b.Count(GetPixelTableValue(6)), 66);
    // Counts outside 1..7 draw nothing.
    FillPolygon(8, tri, six);
    FillPolygon(0, tri, six);
    EXPECT_EQ(b.Count(GetPixelTableValue(6)), 66);
    EXPECT_TRUE(b.GuardsIntact());
  }
}

TEST(PolygonFillTest, TextureCoordinatesWrapAt256) {
  for (int bpp : kFormats) {
    SCOPED_TRACE(bpp);
    UseFormat(bpp);
    Texture t;
    SetFillTexture(t.converted.data());
    Buffer b(bpp, 16, 16);
    // u = 256 reads texel 0 (of row 1 here).
    const uint32_t at = PackTexel(256, 1);
    Quad(0, 0, 3, 3, at, at, at, at);
    EXPECT_EQ(b.Count(GetPixelTableValue(t.indices[256])), 16);
    // u from 250 to 262 across a span: texels 250..255 then 0..6.
    Quad(0, 8, 12, 8, PackTexel(250, 1), PackTexel(262, 1), PackTexel(262, 1), PackTexel(250, 1));
    EXPECT_EQ(b.Pixel(0, 8), GetPixelTableValue(t.indices[256 + 250]));
    EXPECT_EQ(b.Pixel(6, 8), GetPixelTableValue(t.indices[256 + 0]));
    EXPECT_EQ(b.Pixel(12, 8), GetPixelTableValue(t.indices[256 + 6]));
    EXPECT_TRUE(b.GuardsIntact());
  }
}

TEST(PolygonFillTest, FlatPolygonsTakeExactlyTheirColourInEveryFormatAndLeaveTheTextureAlone) {
  for (int bpp : kFormats) {
    SCOPED_TRACE(bpp);
    UseFormat(bpp);
    Texture t;
    const std::vector<uint8_t> before = t.converted;
    SetFillTexture(t.converted.data());
    Buffer b(bpp, 20, 20);
    for (int c : {0, 1, 42, 255}) {
      FlatQuad(0, 0, 19, 19, c);
      EXPECT_EQ(b.Count(GetPixelTableValue(c)), 400) << "colour " << c;
    }
    EXPECT_EQ(t.converted, before);
    // Two entries the same and a third different is not flat: the texture shows.
    Quad(0, 0, 19, 19, 7, 7, 8, 8);
    EXPECT_NE(b.Count(GetPixelTableValue(7)), 400);
    EXPECT_TRUE(b.GuardsIntact());
  }
}

TEST(PolygonFillTest, TwentyFourBitSurfacesTakeThreeBytesAPixel) {
  UseFormat(24);
  Texture t;
  SetFillTexture(t.converted.data());
  Buffer b(24, 8, 2);
  Quad(2, 0, 5, 0, PackTexel(10, 0), PackTexel(13, 0), PackTexel(13, 0), PackTexel(10, 0));
  for (int x = 2; x <= 5; ++x) EXPECT_EQ(b.Pixel(x, 0), GetPixelTableValue(10 + x - 2)) << x;
  EXPECT_EQ(b.Pixel(1, 0), 0u);
  EXPECT_EQ(b.Pixel(6, 0), 0u);
  EXPECT_EQ(b.Row(0)[6 * 3], 0);  // the byte after the last pixel
  EXPECT_TRUE(b.GuardsIntact());
}

}  // namespace polygon_fill_test_cases
