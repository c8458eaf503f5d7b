/*
 * Checks the conversions between hex cells, picture pixels and view cells, with packed places
 * holding x in the low byte and y in the high byte. Tables of fixed cases pin down the results,
 * then a slow scan of the grid serves as the reference that the pixel search must match. The hex
 * size is shared state: a test that switches to 16 has to put 32 back, because others rely on 32
 * without setting it.
 */
#include "map/hex_geometry.h"

#include <gtest/gtest.h>

#include "core/game_blocks.h"
#include "map/hex_size_setting.h"

namespace hex_geometry_test_cases {

struct PixelCase {
  int x, y, px, py;
};

class HexGeometryTest : public ::testing::Test {};

// Along row 0 three columns span 128 pixels, so (39, 0) lies at 13 * 128 = 1664. HexToPixel also
// accepts cells off the top and left: (-1, 0) mirrors (1, 0).
TEST_F(HexGeometryTest, HexToPixelAtSize32MatchesTheStoredMapPositions) {
  const PixelCase cases[] = {
      {0, 0, 0, 0},         {1, 0, 48, 16},     {2, 0, 96, 32},    {3, 0, 128, 0},
      {0, 1, 16, 48},       {0, 2, 32, 96},     {0, 3, 0, 128},    {4, 1, 192, 64},
      {5, 4, 240, 208},     {10, 20, 512, 896}, {39, 0, 1664, 0},  {0, 39, 0, 1664},
      {39, 39, 1904, 1744}, {-1, 0, -48, -16},  {0, -1, -16, -48}, {5, -1, 208, -16},
      {-1, 5, -16, 208},
  };
  for (const auto& c : cases) {
    int px = 0;
    int py = 0;
    EXPECT_EQ(HexToPixel(c.x, c.y, &px, &py), 1);
    EXPECT_EQ(px, c.px) << c.x << "," << c.y;
    EXPECT_EQ(py, c.py) << c.x << "," << c.y;
    // Small hexes are exactly half.
    int sx = 0;
    int sy = 0;
    if (c.x >= 0 && c.y >= 0) {
      EXPECT_EQ(HexToPixelAtSize(c.x, c.y, &sx, &sy, 16), 1);
      EXPECT_EQ(sx * 2, c.px);
      EXPECT_EQ(sy * 2, c.py);
    }
  }
}

TEST_F(HexGeometryTest, SmallHexesAndTheSettingFlag) {
  GameBlocks blocks;  // the setting lives in the settings block
  SetHexSize(16);
  EXPECT_EQ(GetHexSize(), 16);
  EXPECT_EQ(GetHexSizeSetting(), 1);
  int px = 0;
  int py = 0;
  HexToPixel(3, 0, &px, &py);
  EXPECT_EQ(px, 64);
  HexToPixel(39, 39, &px, &py);
  EXPECT_EQ(px, 952);
  EXPECT_EQ(py, 872);
  SetHexSize(32);
  EXPECT_EQ(GetHexSizeSetting(), 0);
}

// The last valid index is 47. A refusal returns 0 and leaves the outputs alone, which the starting
// values 7 and 9 show.
TEST_F(HexGeometryTest, HexToPixelAtSizeRefusesCellsOffTheGrid) {
  int px = 7;
  int py = 9;
  EXPECT_EQ(HexToPixelAtSize(48, 0, &px, &py, 32), 0);
  EXPECT_EQ(HexToPixelAtSize(0, 48, &px, &py, 32), 0);
  EXPECT_EQ(px, 7);
  EXPECT_EQ(py, 9);
  EXPECT_EQ(HexToPixelAtSize(47, 47, &px, &py, 32), 1);
}

// A pixel belongs when its horizontal and vertical distances from the centre (s, s) add up to at
// most s. With s = 32, (16, 16) gives 16 + 16 = 32 and counts; (15, 15) gives 34 and does not.
TEST_F(HexGeometryTest, PointInHexCountsCornersAndEdgesOfTheDiamond) {
  const int s = 32;
  EXPECT_TRUE(PointInHex(s, 0, 0, 0));
  EXPECT_TRUE(PointInHex(2 * s, s, 0, 0));
  EXPECT_TRUE(PointInHex(s, 2 * s, 0, 0));
  EXPECT_TRUE(PointInHex(0, s, 0, 0));
  EXPECT_TRUE(PointInHex(s / 2, s / 2, 0, 0));  // on an edge
  EXPECT_TRUE(PointInHex(s, s, 0, 0));
  EXPECT_FALSE(PointInHex(0, 0, 0, 0));
  EXPECT_FALSE(PointInHex(2 * s, 2 * s, 0, 0));
  EXPECT_FALSE(PointInHex(s / 2 - 1, s / 2 - 1, 0, 0));
  EXPECT_FALSE(PointInHex(2 * s + 1, s, 0, 0));
}

// A miss comes back as (48, 48), one past the last cell each way: (31, 0) is 1 + 32 = 33 from the
// centre of hex (0, 0), just too far.
TEST_F(HexGeometryTest, FindHexAtPixel) {
  struct Case {
    int X, Y, hx, hy;
  } cases[] = {
      {0, 0, 48, 48}, {31, 0, 48, 48},  {32, 0, 0, 0},    {32, 32, 0, 0},
      {64, 32, 0, 0}, {100, 100, 1, 1}, {500, 300, 9, 5},
  };
  for (const auto& c : cases) {
    const uint16_t hex = FindHexAtPixel(c.X, c.Y);
    EXPECT_EQ(hex & 0xFF, c.hx) << c.X << "," << c.Y;
    EXPECT_EQ(hex >> 8, c.hy) << c.X << "," << c.Y;
  }
}

TEST_F(HexGeometryTest, ViewCells) {
  struct Case {
    int X, Y, c, cx, cy;
  } cases[] = {
      {0, 0, 32, 0, 0},          {5, 3, 32, 0, 0},       {5, 10, 32, 0, 1}, {600, 400, 32, 19, 25},
      {1680, 1680, 32, 53, 105}, {840, 840, 32, 26, 52}, {20, 5, 16, 1, 1}, {840, 840, 16, 53, 105},
  };
  // Halving both the pixel and the cell size keeps the cell: (1680, 1680) at 32 and (840, 840) at
  // 16 are both (53, 105).
  for (const auto& c : cases) {
    uint16_t cell = 0xFFFF;
    EXPECT_EQ(PixelToViewCell(c.X, c.Y, &cell, 0, c.c), 1);
    EXPECT_EQ(cell & 0xFF, c.cx) << c.X << "," << c.Y << " c=" << c.c;
    EXPECT_EQ(cell >> 8, c.cy) << c.X << "," << c.Y << " c=" << c.c;
  }
  int p[2] = {-1, -1};
  ViewCellToPixel(p, 3 | (4 << 8), 32);
  EXPECT_EQ(p[0], 96);
  EXPECT_EQ(p[1], 64);
  // An odd row starts half a cell to the left, 3 * 32 - 16 = 80. In column 0 that would be -16,
  // and the result is 0 instead.
  ViewCellToPixel(p, 3 | (5 << 8), 32);
  EXPECT_EQ(p[0], 80);
  EXPECT_EQ(p[1], 64);
  ViewCellToPixel(p, 0 | (1 << 8), 32);
  EXPECT_EQ(p[0], 0);
  EXPECT_EQ(p[1], 0);
}

TEST_F(HexGeometryTest, HexAtViewCellLimitsTheCellToTheMapPicture) {
  uint16_t hex = 0xFFFF;
  EXPECT_EQ(HexAtViewCell(0, &hex), 1);
  EXPECT_EQ(hex, 0);
  // A cell far beyond the picture is limited to the last cell of the picture.
  uint16_t far_hex = 0;
  uint16_t last_hex = 0;
  HexAtViewCell(200 | (250 << 8), &far_hex);
  HexAtViewCell(53 | (105 << 8), &last_hex);
  EXPECT_EQ(far_hex, last_hex);
  // An inner cell finds the hex under its reference pixel.
  int p[2];
  ViewCellToPixel(p, 10 | (10 << 8), 32);
  HexAtViewCell(10 | (10 << 8), &hex);
  EXPECT_EQ(hex, FindHexAtPixel(p[0], p[1]));
}

TEST_F(HexGeometryTest, ConvertToHexAxes) {
  struct Case {
    int x, y, a, b, result;
  } cases[] = {
      {9, 1, 6, 0, 3},  // q = 3 >= y: (3 (q - y), 0), x mod 3 + 3 y
      {10, 20, 0, 17, 10},
      {0, 0, 0, 0, 0},
      {5, 1, 0, 0, 5},
  };
  // When q = x / 3 is below y, a becomes 0 and b becomes y - q: (10, 20) has q = 3, so b = 17 and
  // the result is 10 mod 3 + 3 * 3 = 10.
  for (const auto& c : cases) {
    int a = c.x;
    int b = c.y;
    EXPECT_EQ(ConvertToHexAxes(&a, &b), c.result);
    EXPECT_EQ(a, c.a);
    EXPECT_EQ(b, c.b);
  }
}

}  // namespace hex_geometry_test_cases

namespace hex_geometry_test_cases {

// The search as the map has always done it: every hex in scan order, the first that holds the
// pixel.
uint16_t ScanForHex(int X, int Y) {
  // Rows are the outer loop, so of two hexes sharing an edge the one with the lower y wins, then
  // the lower x.
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x) {
      int bx = 0, by = 0;
      HexToPixel(x, y, &bx, &by);
      if (PointInHex(X, Y, bx, by)) return static_cast<uint16_t>(x | (y << 8));
    }
  return kNoHexAtPixel;
}

class HexSearchTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    // Only 16 needs setting, as TearDown undoes it after each case. The member blocks_ exists
    // before SetUp and outlives TearDown, so the setting has a home throughout.
    if (GetParam() == 16) SetHexSize(16);
  }
  void TearDown() override { ResetHexSize(); }
  GameBlocks blocks_;
};

// Box corner plus s is the centre of the diamond, away from shared edges, so only one hex can
// answer.
TEST_P(HexSearchTest, EveryHexsBoxCornerPlusTheSizeFindsItsOwnHex) {
  const int s = GetParam();
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x) {
      int px = 0, py = 0;
      HexToPixel(x, y, &px, &py);
      EXPECT_EQ(FindHexAtPixel(px + s, py + s), x | (y << 8)) << x << "," << y;
    }
}

TEST_P(HexSearchTest, TheSearchFindsWhatAFullScanFindsEdgesAndMissesIncluded) {
  const int s = GetParam();
  // Every pixel of the top-left corner of the map (shared edges, corners, the miss along the
  // top), then every eleventh pixel over the whole grid and past its far edges.
  for (int Y = -2 * s; Y < 8 * s; ++Y)
    for (int X = -2 * s; X < 8 * s; ++X)
      ASSERT_EQ(FindHexAtPixel(X, Y), ScanForHex(X, Y)) << X << "," << Y;
  // Eleven shares no factor with 32 or 16, so the samples fall at varying offsets within the
  // hexes.
  for (int Y = -s; Y < 62 * s; Y += 11)
    for (int X = -s; X < 62 * s; X += 11)
      ASSERT_EQ(FindHexAtPixel(X, Y), ScanForHex(X, Y)) << X << "," << Y;
  // The edge shared by hexes (0, 0) and (1, 0) belongs to the one scanned first.
  int bx = 0, by = 0;
  HexToPixel(1, 0, &bx, &by);
  // At size 32 this is (48 + 16, 16 + 16) = (64, 32), the right corner of (0, 0).
  EXPECT_TRUE(PointInHex(bx + s / 2, by + s / 2, 0, 0));
  EXPECT_EQ(FindHexAtPixel(bx + s / 2, by + s / 2), 0);
}

INSTANTIATE_TEST_SUITE_P(BothSizes, HexSearchTest, ::testing::Values(32, 16));

}  // namespace hex_geometry_test_cases
