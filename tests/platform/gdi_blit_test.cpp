// Copies between pictures: colour conversion, raster operations, stretching, monochrome rules
// and the clip of a DC.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/gdi/gdi.h"
#include "tests/platform/gdi_test_support.h"

namespace gdi_blit_test_cases {

using gdi::Rgb;
using gdi_test::Picture;
using gdi_test::Quad;

// The tests below name these colours by position: 1 is red, 2 green, 3 blue, 4 white, 5 the odd
// (200, 100, 50). Moving an entry changes the indices they expect. Some tests store indices past
// these six on purpose, where the number matters and not the colour.
const std::vector<gdi::RgbQuad> kTableA = {Quad(0, 0, 0),       Quad(255, 0, 0),
                                           Quad(0, 255, 0),     Quad(0, 0, 255),
                                           Quad(255, 255, 255), Quad(200, 100, 50)};
// The same colours in another order, and one colour (200, 100, 50) missing.
const std::vector<gdi::RgbQuad> kTableB = {Quad(255, 255, 255), Quad(0, 0, 255), Quad(0, 255, 0),
                                           Quad(255, 0, 0),     Quad(0, 0, 0),   Quad(190, 110, 40),
                                           Quad(10, 10, 10)};

// Both pictures store the same indices 0 to 5, so a difference on the screen can come only from
// the two tables. Index 1 must show as red from the first and as blue from the second.
TEST(GdiBlit, IndexedToTrueColourShowsEachPicturesOwnColours) {
  Picture a = Picture::Indexed(6, 2, kTableA);
  Picture b = Picture::Indexed(6, 2, kTableB);
  // One picture uses row 0 and the other row 1, to match the source and destination rows of the
  // two copies below.
  for (int x = 0; x < 6; ++x) {
    a.SetIndex(x, 0, static_cast<uint8_t>(x));
    b.SetIndex(x, 1, static_cast<uint8_t>(x));
  }
  Picture screen = Picture::TrueColour(6, 2);
  ASSERT_EQ(gdi::BitBlt(screen.dc(), 0, 0, 6, 1, a.dc(), 0, 0, gdi::SRCCOPY), 1);
  ASSERT_EQ(gdi::BitBlt(screen.dc(), 0, 1, 6, 1, b.dc(), 0, 1, gdi::SRCCOPY), 1);
  EXPECT_EQ(screen.Colour(1, 0), Rgb(255, 0, 0));
  EXPECT_EQ(screen.Colour(5, 0), Rgb(200, 100, 50));
  EXPECT_EQ(screen.Colour(1, 1), Rgb(0, 0, 255));
  EXPECT_EQ(screen.Colour(5, 1), Rgb(190, 110, 40));
  // The 32-bit memory layout is B, G, R, X.
  const uint8_t* p = screen.surface().Row(0) + 4 * 5;
  // Pixel 5 holds (200, 100, 50), three different values, so swapped channels would show here.
  EXPECT_EQ(p[0], 50);
  EXPECT_EQ(p[1], 100);
  EXPECT_EQ(p[2], 200);
}

// Two tables that differ force a match by colour; two equal tables let the index through
// unchanged. The second half needs entries that a match by colour could not tell apart.
TEST(GdiBlit, IndexedToIndexedTakesNearestColourOrCopiesIndices) {
  Picture a = Picture::Indexed(6, 1, kTableA);
  for (int x = 0; x < 6; ++x) a.SetIndex(x, 0, static_cast<uint8_t>(x));
  Picture other = Picture::Indexed(6, 1, kTableB);
  ASSERT_EQ(gdi::BitBlt(other.dc(), 0, 0, 6, 1, a.dc(), 0, 0, gdi::SRCCOPY), 1);
  // Position is the index in the source table, value the index in the other: red is 1 in the first
  // and 3 in the second. The last, (200, 100, 50), is 10 off per channel from entry 5, while the
  // other entries are 100 or more off in at least one channel.
  const uint8_t expected[6] = {4, 3, 2, 1, 0, 5};  // black, red, green, blue, white, nearest
  for (int x = 0; x < 6; ++x) EXPECT_EQ(other.Index(x, 0), expected[x]) << "x=" << x;

  // The same table: indices are copied as they are, even where two entries hold one colour.
  std::vector<gdi::RgbQuad> doubled = kTableA;
  doubled.push_back(Quad(255, 0, 0));  // index 6 repeats red
  Picture c = Picture::Indexed(3, 1, doubled);
  Picture d = Picture::Indexed(3, 1, doubled);
  // Entries 6 and 1 are both red, so a copy that matched colours could turn this 6 into 1.
  // Likewise the 200 below could come back as 0, which is black too.
  c.SetIndex(0, 0, 6);
  c.SetIndex(1, 0, 1);
  c.SetIndex(2, 0, 200);  // an unused (black) entry
  ASSERT_EQ(gdi::BitBlt(d.dc(), 0, 0, 3, 1, c.dc(), 0, 0, gdi::SRCCOPY), 1);
  EXPECT_EQ(d.Index(0, 0), 6);
  EXPECT_EQ(d.Index(1, 0), 1);
  EXPECT_EQ(d.Index(2, 0), 200);
}

TEST(GdiBlit, DibSectionRowsAreBottomUpAndPadded) {
  Picture p = Picture::Indexed(5, 3, kTableA);
  gdi::Bitmap info;
  ASSERT_GT(gdi::GetObject(p.bitmap(), &info), 0);
  EXPECT_EQ(info.bmWidth, 5);
  EXPECT_EQ(info.bmHeight, 3);
  // Five pixels of one byte each are rounded up to a multiple of four: 5 becomes 8.
  EXPECT_EQ(info.bmWidthBytes, 8);
  EXPECT_EQ(info.bmBitsPixel, 8);
  auto* bits = static_cast<uint8_t*>(info.bmBits);
  ASSERT_NE(bits, nullptr);
  // Offset 17 is the third row in memory, second pixel. With three rows stored bottom-up that is x
  // = 1, y = 0, and index 3 is blue.
  bits[2 * 8 + 1] = 3;  // the last row in memory is the top row of the picture
  EXPECT_EQ(gdi::GetPixel(p.dc(), 1, 0), Rgb(0, 0, 255));
}

// The mask routine of the game: a monochrome mask from the source's black pixels, then
// SRCINVERT, SRCAND, SRCINVERT leaves the destination where the source is black.
TEST(GdiBlit, MaskedCopyFromSrcAndAndSrcInvert) {
  // Pixels 0 and 3 are left black; they are the see-through part of the sprite.
  Picture sprite = Picture::TrueColour(4, 1);
  gdi::SetPixel(sprite.dc(), 1, 0, Rgb(255, 0, 0));
  gdi::SetPixel(sprite.dc(), 2, 0, Rgb(10, 20, 30));
  Picture screen = Picture::TrueColour(4, 1);
  for (int x = 0; x < 4; ++x) gdi::SetPixel(screen.dc(), x, 0, Rgb(0, 128, 64));

  Picture mask = Picture::Mono(4, 1);
  // The background colour of the source DC decides which pixels become 1 in the mask, so it has to
  // be set to black on the sprite before the copy.
  gdi::SetBkColor(sprite.dc(), Rgb(0, 0, 0));
  ASSERT_EQ(gdi::BitBlt(mask.dc(), 0, 0, 4, 1, sprite.dc(), 0, 0, gdi::SRCCOPY), 1);
  EXPECT_EQ(mask.Colour(0, 0), Rgb(255, 255, 255));  // black source -> 1
  EXPECT_EQ(mask.Colour(1, 0), Rgb(0, 0, 0));
  // The order of the three steps matters. Where the sprite is black, XOR with 0 changes nothing
  // and AND with the mask's white keeps the screen. Where it is red, the mask's black clears the
  // pixel after the first XOR, and the second XOR puts plain red there. This needs mask bits 1 and
  // 0 to arrive as white and black, which the screen DC's untouched background and text colours
  // provide.
  gdi::BitBlt(screen.dc(), 0, 0, 4, 1, sprite.dc(), 0, 0, gdi::SRCINVERT);
  gdi::BitBlt(screen.dc(), 0, 0, 4, 1, mask.dc(), 0, 0, gdi::SRCAND);
  gdi::BitBlt(screen.dc(), 0, 0, 4, 1, sprite.dc(), 0, 0, gdi::SRCINVERT);
  EXPECT_EQ(screen.Colour(0, 0), Rgb(0, 128, 64));
  EXPECT_EQ(screen.Colour(1, 0), Rgb(255, 0, 0));
  EXPECT_EQ(screen.Colour(2, 0), Rgb(10, 20, 30));
  EXPECT_EQ(screen.Colour(3, 0), Rgb(0, 128, 64));
}

// The same routine onto an 8-bit picture whose table has black at 0 and white at 255, as the
// game palette does: the operations work on indices.
TEST(GdiBlit, MaskedCopyOntoAnIndexedPicture) {
  // Entries not named below stay black, so black occurs many times. The black sprite pixels still
  // have to map to index 0, the value that leaves an index unchanged under XOR.
  std::vector<gdi::RgbQuad> table(256, Quad(0, 0, 0));
  table[7] = Quad(0, 128, 64);
  table[9] = Quad(255, 0, 0);
  table[255] = Quad(255, 255, 255);
  Picture sprite = Picture::TrueColour(3, 1);
  // This red is not in the table; the nearest entry is 9, (255, 0, 0).
  gdi::SetPixel(sprite.dc(), 1, 0, Rgb(250, 0, 0));
  Picture canvas = Picture::Indexed(3, 1, table);
  canvas.FillIndex(7);
  Picture mask = Picture::Mono(3, 1);
  gdi::SetBkColor(sprite.dc(), Rgb(0, 0, 0));
  gdi::BitBlt(mask.dc(), 0, 0, 3, 1, sprite.dc(), 0, 0, gdi::SRCCOPY);
  // Traced on indices for the middle pixel: 7 XOR 9 is 14, 14 AND 0 is 0, 0 XOR 9 is 9. For the
  // outer ones: 7 XOR 0 is 7, 7 AND 255 is 7, 7 XOR 0 is 7. White at 255 matters because its bits
  // are all set.
  gdi::BitBlt(canvas.dc(), 0, 0, 3, 1, sprite.dc(), 0, 0, gdi::SRCINVERT);
  gdi::BitBlt(canvas.dc(), 0, 0, 3, 1, mask.dc(), 0, 0, gdi::SRCAND);
  gdi::BitBlt(canvas.dc(), 0, 0, 3, 1, sprite.dc(), 0, 0, gdi::SRCINVERT);
  EXPECT_EQ(canvas.Index(0, 0), 7);
  EXPECT_EQ(canvas.Index(1, 0), 9);
  EXPECT_EQ(canvas.Index(2, 0), 7);
}

TEST(GdiBlit, RasterOperationsOnIndicesOfAnIndexedPicture) {
  struct Case {
    uint32_t rop;
    uint8_t expected;
  };
  // With source 1100 and destination 1010 in binary, the low four bits cover the four pairings of
  // a source and a destination bit: AND gives 1000, XOR 0110, OR 1110. DSTINVERT ignores the
  // source and flips all eight bits, 0x0A to 0xF5.
  const Case cases[] = {{gdi::SRCCOPY, 0x0C},  {gdi::SRCAND, 0x08},    {gdi::SRCINVERT, 0x06},
                        {gdi::SRCPAINT, 0x0E}, {gdi::BLACKNESS, 0x00}, {gdi::WHITENESS, 0xFF},
                        {gdi::DSTINVERT, 0xF5}};
  for (const Case& c : cases) {
    // Fresh pictures for each operation, since the copy overwrites the destination. Both values
    // lie past the six colours given, so the result has to come from the index bits and not from
    // colours.
    Picture src = Picture::Indexed(1, 1, kTableA);
    Picture dst = Picture::Indexed(1, 1, kTableA);
    src.SetIndex(0, 0, 0x0C);
    dst.SetIndex(0, 0, 0x0A);
    ASSERT_EQ(gdi::BitBlt(dst.dc(), 0, 0, 1, 1, src.dc(), 0, 0, c.rop), 1);
    EXPECT_EQ(dst.Index(0, 0), c.expected) << std::hex << c.rop;
  }
}

TEST(GdiBlit, PatCopyUsesTheSelectedBrush) {
  Picture dst = Picture::Indexed(4, 4, kTableA);
  // The table has no (0, 250, 0); on this indexed picture the brush paints with the nearest entry,
  // 2.
  gdi::Hbrush green = gdi::CreateSolidBrush(Rgb(0, 250, 0));
  gdi::Hgdiobj old = gdi::SelectObject(dst.dc(), green);
  // The last two numbers before the operation are width and height, so this fills x and y from 1
  // to 2 and leaves both outer corners at 0.
  ASSERT_EQ(gdi::PatBlt(dst.dc(), 1, 1, 2, 2, gdi::PATCOPY), 1);
  EXPECT_EQ(dst.Index(0, 0), 0);
  EXPECT_EQ(dst.Index(1, 1), 2);
  EXPECT_EQ(dst.Index(2, 2), 2);
  EXPECT_EQ(dst.Index(3, 3), 0);
  // Still selected: the brush is not deleted.
  EXPECT_EQ(gdi::DeleteObject(green), 0);
  // Putting the old brush back is what allows the deletion on the next line to succeed.
  gdi::SelectObject(dst.dc(), old);
  EXPECT_EQ(gdi::DeleteObject(green), 1);
}

TEST(GdiBlit, StretchByNearestPixel) {
  Picture src = Picture::Indexed(2, 2, kTableA);
  // Four different indices, so that each quarter of the enlarged picture tells which source pixel
  // it came from.
  src.SetIndex(0, 0, 1);
  src.SetIndex(1, 0, 2);
  src.SetIndex(0, 1, 3);
  src.SetIndex(1, 1, 4);
  Picture big = Picture::Indexed(4, 4, kTableA);
  // This mode drops or repeats pixels instead of blending them, which keeps the results exact
  // indices.
  gdi::SetStretchBltMode(big.dc(), gdi::COLORONCOLOR);
  ASSERT_EQ(gdi::StretchBlt(big.dc(), 0, 0, 4, 4, src.dc(), 0, 0, 2, 2, gdi::SRCCOPY), 1);
  const uint8_t expected[4][4] = {{1, 1, 2, 2}, {1, 1, 2, 2}, {3, 3, 4, 4}, {3, 3, 4, 4}};
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(big.Index(x, y), expected[y][x]) << x << "," << y;
  }
  // Shrinking 4 x 4 to 2 x 2 takes every second pixel, into true colour.
  Picture small = Picture::TrueColour(2, 2);
  ASSERT_EQ(gdi::StretchBlt(small.dc(), 0, 0, 2, 2, big.dc(), 0, 0, 4, 4, gdi::SRCCOPY), 1);
  // Each small pixel stands for a 2 x 2 block of one index in the big picture, so the colour is
  // the same whichever pixel of the block is taken: index 1 is red, index 4 white.
  EXPECT_EQ(small.Colour(0, 0), Rgb(255, 0, 0));
  EXPECT_EQ(small.Colour(1, 1), Rgb(255, 255, 255));
}

TEST(GdiBlit, MonochromeConversionRules) {
  // Colour -> mono: pixels equal to the source DC's background colour become 1.
  Picture colour = Picture::Indexed(3, 1, kTableA);
  colour.SetIndex(0, 0, 1);  // red
  colour.SetIndex(1, 0, 4);  // white
  colour.SetIndex(2, 0, 2);  // green
  // Red is chosen so that white becomes 0: the conversion compares with the background colour and
  // does not go by brightness.
  gdi::SetBkColor(colour.dc(), Rgb(255, 0, 0));
  Picture mono = Picture::Mono(3, 1);
  ASSERT_EQ(gdi::BitBlt(mono.dc(), 0, 0, 3, 1, colour.dc(), 0, 0, gdi::SRCCOPY), 1);
  EXPECT_EQ(mono.Colour(0, 0), Rgb(255, 255, 255));
  EXPECT_EQ(mono.Colour(1, 0), Rgb(0, 0, 0));
  EXPECT_EQ(mono.Colour(2, 0), Rgb(0, 0, 0));

  // Mono -> colour: 0 takes the destination's text colour, 1 its background colour.
  Picture out = Picture::TrueColour(3, 1);
  // Going this way the colours are read from the destination DC, the opposite side from the
  // conversion above. Red had become 1, so it now shows as (200, 201, 202).
  gdi::SetTextColor(out.dc(), Rgb(1, 2, 3));
  gdi::SetBkColor(out.dc(), Rgb(200, 201, 202));
  ASSERT_EQ(gdi::BitBlt(out.dc(), 0, 0, 3, 1, mono.dc(), 0, 0, gdi::SRCCOPY), 1);
  EXPECT_EQ(out.Colour(0, 0), Rgb(200, 201, 202));
  EXPECT_EQ(out.Colour(1, 0), Rgb(1, 2, 3));

  // CreateBitmap takes top-down rows padded to 2 bytes.
  const uint8_t rows[4] = {0xA0, 0x00, 0x40, 0x00};  // 1 0 1 / 0 1 0
  // The highest bit is the leftmost pixel: 0xA0 is 1010 0000, giving 1 0 1, and 0x40 is 0100 0000,
  // giving 0 1 0. The second row starts at byte 2 because of the padding.
  Picture given(gdi::CreateBitmap(3, 2, 1, 1, rows));
  EXPECT_EQ(given.Colour(0, 0), Rgb(255, 255, 255));
  EXPECT_EQ(given.Colour(1, 0), Rgb(0, 0, 0));
  EXPECT_EQ(given.Colour(1, 1), Rgb(255, 255, 255));
}

TEST(GdiBlit, SurfaceDcDrawsOnlyInsideItsClipAtItsOrigin) {
  gdi::Surface desktop(gdi::PixelFormat::kXrgb32, 20, 10);
  // Logical (0, 0) at (5, 2); two clip rectangles that overlap.
  gdi::Hdc dc = gdi::CreateSurfaceDc(&desktop, {5, 2}, {{5, 2, 9, 6}, {7, 4, 12, 8}});
  ASSERT_NE(dc, nullptr);
  Picture src = Picture::TrueColour(20, 10);
  gdi::Rect all{0, 0, 20, 10};
  gdi::Hbrush white = static_cast<gdi::Hbrush>(gdi::GetStockObject(gdi::WHITE_BRUSH));
  gdi::FillRect(src.dc(), &all, white);
  // The XOR shows a pixel touched twice (overlapping clip parts) as black again.
  ASSERT_EQ(gdi::BitBlt(dc, -5, -2, 20, 10, src.dc(), 0, 0, gdi::SRCINVERT), 1);
  // The copy starts at logical (-5, -2), which is (0, 0) on the surface, so it covers the whole
  // surface and the clip alone decides what changes. The rectangles leave out their right and
  // bottom edges and share x 7 to 8, y 4 to 5; white XORed there twice would be black.
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x) {
      bool inside = (x >= 5 && x < 9 && y >= 2 && y < 6) || (x >= 7 && x < 12 && y >= 4 && y < 8);
      EXPECT_EQ(gdi::ReadPixel(desktop, x, y), inside ? Rgb(255, 255, 255) : Rgb(0, 0, 0))
          << x << "," << y;
    }
  }
  // Logical (0, 0) is surface pixel (5, 2), the first one inside the clip. One step left is (4,
  // 2), outside it, where reading gives the invalid colour although the surface has a pixel there.
  EXPECT_EQ(gdi::GetPixel(dc, 0, 0), Rgb(255, 255, 255));
  EXPECT_EQ(gdi::GetPixel(dc, -1, 0), gdi::CLR_INVALID);

  // Moved: logical (0, 0) now at (0, 0), clip the top-left 2 x 2.
  gdi::SetSurfaceDcGeometry(dc, {0, 0}, {{0, 0, 2, 2}});
  gdi::Rect big{0, 0, 10, 10};
  gdi::Hbrush red = gdi::CreateSolidBrush(Rgb(255, 0, 0));
  gdi::FillRect(dc, &big, red);
  EXPECT_EQ(gdi::ReadPixel(desktop, 1, 1), Rgb(255, 0, 0));
  EXPECT_EQ(gdi::ReadPixel(desktop, 2, 1), Rgb(0, 0, 0));
  // The brush was handed to FillRect and not selected into the DC, so it can be deleted without
  // putting another back.
  gdi::DeleteObject(red);
  gdi::DeleteSurfaceDc(dc);
}

TEST(GdiBlit, CopiesAreClippedToTheSourcePicture) {
  Picture src = Picture::Indexed(2, 2, kTableA);
  src.FillIndex(1);
  Picture dst = Picture::Indexed(4, 4, kTableA);
  // A source start of (-1, -1) moves the picture in by one: destination (1, 1) reads source (0,
  // 0), and (2, 2) reads (1, 1). Destination (0, 0) and (3, 3) would read outside the 2 x 2
  // source, so they keep their 0, and the call still answers 1.
  ASSERT_EQ(gdi::BitBlt(dst.dc(), 0, 0, 4, 4, src.dc(), -1, -1, gdi::SRCCOPY), 1);
  EXPECT_EQ(dst.Index(0, 0), 0);
  EXPECT_EQ(dst.Index(1, 1), 1);
  EXPECT_EQ(dst.Index(2, 2), 1);
  EXPECT_EQ(dst.Index(3, 3), 0);
}

TEST(GdiBlit, OverlappingCopyWithinOnePictureMovesItWhole) {
  Picture p = Picture::Indexed(4, 4, kTableA);
  // Sixteen different values, so that a pixel read after it was overwritten is noticed. A plain
  // forward copy would put 0 at (1, 1) and then read that 0 for (2, 2) instead of 5.
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) p.SetIndex(x, y, static_cast<uint8_t>(y * 4 + x));
  }
  // One down and one right, as a scrolled view does.
  ASSERT_EQ(gdi::BitBlt(p.dc(), 1, 1, 3, 3, p.dc(), 0, 0, gdi::SRCCOPY), 1);
  for (int y = 1; y < 4; ++y) {
    for (int x = 1; x < 4; ++x) EXPECT_EQ(p.Index(x, y), (y - 1) * 4 + (x - 1)) << x << "," << y;
  }
  // Column 0 lies outside the destination rectangle and keeps its old value, 3 * 4 + 0.
  EXPECT_EQ(p.Index(0, 3), 12);
}

TEST(GdiBlit, CreateDibitmapConvertsToTrueColour) {
  // The colour table follows the header directly, so that a pointer to the whole can be passed as
  // a BitmapInfo with two colours.
  struct Packed {
    gdi::BitmapInfoHeader header;
    gdi::RgbQuad colors[2];
  } packed{};
  packed.header.biWidth = 3;
  packed.header.biHeight = 2;  // bottom-up
  packed.header.biBitCount = 8;
  // The count has to match the array above: in this header 0 stands for the full 256 entries of an
  // 8-bit picture, more than the struct holds.
  packed.header.biClrUsed = 2;
  packed.colors[0] = Quad(9, 8, 7);
  packed.colors[1] = Quad(100, 150, 200);
  // Bytes 0 to 2 are the bottom row, 1 0 0, and bytes 4 to 6 the top row, 0 1 1. Bytes 3 and 7 are
  // padding.
  const uint8_t bits[8] = {1, 0, 0, 0, 0, 1, 1, 0};  // bottom row first, padded to 4
  gdi::Hbitmap ddb =
      gdi::CreateDIBitmap(nullptr, &packed.header, gdi::CBM_INIT, bits,
                          reinterpret_cast<const gdi::BitmapInfo*>(&packed), gdi::DIB_RGB_COLORS);
  Picture p(ddb);
  EXPECT_EQ(p.surface().format(), gdi::PixelFormat::kXrgb32);
  EXPECT_EQ(p.Colour(0, 0), Rgb(9, 8, 7));
  EXPECT_EQ(p.Colour(1, 0), Rgb(100, 150, 200));
  EXPECT_EQ(p.Colour(0, 1), Rgb(100, 150, 200));
  EXPECT_EQ(p.Colour(2, 1), Rgb(9, 8, 7));
  gdi::Bitmap info;
  gdi::GetObject(ddb, &info);
  EXPECT_EQ(info.bmBitsPixel, 32);
  // Unlike a DIB section, a device bitmap gives out no pointer to its pixels.
  EXPECT_EQ(info.bmBits, nullptr);
}

TEST(GdiBlit, DeviceHasNoPaletteAndPalettesKeepTheirEntries) {
  EXPECT_EQ(gdi::GetDeviceCaps(nullptr, gdi::BITSPIXEL), 32);
  EXPECT_EQ(gdi::GetDeviceCaps(nullptr, gdi::RASTERCAPS) & gdi::RC_PALETTE, 0);
  gdi::LogPalette log{};
  log.palNumEntries = 8;
  for (int i = 0; i < 8; ++i)
    log.palPalEntry[i] = {static_cast<uint8_t>(i), 0, 0, gdi::PC_RESERVED};
  gdi::Hpalette pal = gdi::CreatePalette(&log);
  ASSERT_NE(pal, nullptr);
  // The flags here are 0, yet the palette must still report PC_RESERVED afterwards: animating
  // changes the colours of an entry and leaves its mark.
  gdi::PaletteEntry moved[2] = {{50, 60, 70, 0}, {80, 90, 100, 0}};
  EXPECT_EQ(gdi::AnimatePalette(pal, 6, 2, moved), 1);
  gdi::PaletteEntry back[8];
  EXPECT_EQ(gdi::GetPaletteEntries(pal, 0, 8, back), 8u);
  EXPECT_EQ(back[6].red, 50);
  EXPECT_EQ(back[7].blue, 100);
  EXPECT_EQ(back[7].flags, gdi::PC_RESERVED);
  // Entry 8 is one past the last of eight, so nothing is read.
  EXPECT_EQ(gdi::GetPaletteEntries(pal, 8, 1, back), 0u);
  Picture p = Picture::Indexed(1, 1, kTableA);
  gdi::Hpalette old = gdi::SelectPalette(p.dc(), pal, 1);
  // With no palette in the device there is nothing to map: selecting works, but realizing changes
  // 0 entries and the system palette has none to give.
  EXPECT_EQ(gdi::RealizePalette(p.dc()), 0u);
  EXPECT_EQ(gdi::GetSystemPaletteEntries(p.dc(), 0, 8, back), 0u);
  // The palette is taken out of the DC before it is deleted.
  gdi::SelectPalette(p.dc(), old, 1);
  EXPECT_EQ(gdi::DeleteObject(pal), 1);
}

TEST(GdiBlit, ColourTableOfASelectedDibSection) {
  Picture p = Picture::Indexed(2, 1, kTableA);
  p.SetIndex(0, 0, 5);
  gdi::RgbQuad got[3];
  // Reading starts at entry 4, so got[1] is entry 5. Three entries come back although six colours
  // were given, since entry 6 exists in the 8-bit table too.
  EXPECT_EQ(gdi::GetDIBColorTable(p.dc(), 4, 3, got), 3);
  EXPECT_EQ(got[1], Quad(200, 100, 50));
  const gdi::RgbQuad grey = Quad(90, 90, 90);
  // The pixel stores index 5 and is not written again; changing the table entry alone changes the
  // colour it shows.
  EXPECT_EQ(gdi::SetDIBColorTable(p.dc(), 5, 1, &grey), 1);
  EXPECT_EQ(p.Colour(0, 0), Rgb(90, 90, 90));
  // The last entry of an 8-bit table is 255, so a start at 256 sets none.
  EXPECT_EQ(gdi::SetDIBColorTable(p.dc(), 256, 1, &grey), 0);
  // A device bitmap has no colour table.
  Picture ddb = Picture::TrueColour(2, 1);
  EXPECT_EQ(gdi::GetDIBColorTable(ddb.dc(), 0, 1, got), 0);
  EXPECT_EQ(gdi::GetObjectType(ddb.bitmap()), gdi::OBJ_BITMAP);
  EXPECT_EQ(gdi::GetObjectType(gdi::GetStockObject(gdi::BLACK_BRUSH)), gdi::OBJ_BRUSH);
}

TEST(GdiBlit, ObjectsAndDcsRefuseMisuse) {
  Picture a = Picture::Indexed(2, 2, kTableA);
  gdi::Hdc other = gdi::CreateCompatibleDC(nullptr);
  // A bitmap lives in one DC at a time; a fresh memory DC is monochrome, as on Windows.
  EXPECT_EQ(gdi::SelectObject(other, a.bitmap()), nullptr);
  // The bitmap takes its format from the DC it is made for, here a memory DC with no picture
  // selected, hence one bit per pixel.
  gdi::Hbitmap compatible = gdi::CreateCompatibleBitmap(other, 4, 4);
  EXPECT_EQ(gdi::SurfaceOfBitmap(compatible)->format(), gdi::PixelFormat::kMono1);
  EXPECT_EQ(gdi::DeleteObject(compatible), 1);
  // A handle already deleted is recognised and answered with 0, for bitmaps and DCs alike, and a
  // copy onto the deleted DC below fails the same way.
  EXPECT_EQ(gdi::DeleteObject(compatible), 0);
  EXPECT_EQ(gdi::DeleteDC(other), 1);
  EXPECT_EQ(gdi::DeleteDC(other), 0);
  EXPECT_EQ(gdi::BitBlt(other, 0, 0, 1, 1, a.dc(), 0, 0, gdi::SRCCOPY), 0);
  // Stock objects survive DeleteObject; a picture past the size limit is not made.
  EXPECT_EQ(gdi::DeleteObject(gdi::GetStockObject(gdi::WHITE_BRUSH)), 1);
  EXPECT_EQ(gdi::GetObjectType(gdi::GetStockObject(gdi::WHITE_BRUSH)), gdi::OBJ_BRUSH);
  gdi::BitmapInfo info{};
  // The product is 10,000,000,000 pixels, more than 32 bits can count, so a size check done in
  // 32-bit numbers could let it through.
  info.bmiHeader.biWidth = 100000;
  info.bmiHeader.biHeight = 100000;
  EXPECT_EQ(gdi::CreateDIBSection(nullptr, &info, gdi::DIB_RGB_COLORS, nullptr), nullptr);
}

// What the layer does not draw stops the program with the name of the call, so that the
// caller is mended instead of drawing nothing.
TEST(GdiBlit, UnsupportedRequestsStopTheProgramNamingTheCall) {
  Picture a = Picture::TrueColour(4, 4);
  Picture b = Picture::TrueColour(4, 4);
  // This header is shared and changed step by step below: 24 bits, then 8 with a wrong usage, then
  // 8 with compression. Each case relies on the values set before it. The calls that die run in a
  // child process, so the pictures and this header stay usable here.
  gdi::BitmapInfo info{};
  info.bmiHeader.biWidth = 4;
  info.bmiHeader.biHeight = 4;
  const uint8_t bits[64] = {};
  EXPECT_DEATH(gdi::CreatePen(gdi::PS_DASH, 1, Rgb(1, 2, 3)), "not supported: CreatePen style 1");
  EXPECT_DEATH(gdi::StretchBlt(a.dc(), 0, 0, -4, 4, b.dc(), 0, 0, 4, 4, gdi::SRCCOPY),
               "not supported: StretchBlt with a negative size");
  EXPECT_DEATH(gdi::StretchBlt(a.dc(), 0, 0, 4, 4, b.dc(), 0, 0, 4, -4, gdi::SRCCOPY),
               "not supported: StretchBlt with a negative size");
  EXPECT_DEATH(gdi::CreateBitmap(4, 4, 1, 8, nullptr),
               "not supported: CreateBitmap of 1 planes, 8 bits");
  EXPECT_DEATH(gdi::GetDeviceCaps(a.dc(), 90), "not supported: GetDeviceCaps index 90");
  info.bmiHeader.biBitCount = 24;
  EXPECT_DEATH(gdi::CreateDIBSection(nullptr, &info, gdi::DIB_RGB_COLORS, nullptr),
               "not supported: CreateDIBSection with 24 bits per pixel");
  info.bmiHeader.biBitCount = 8;
  EXPECT_DEATH(gdi::CreateDIBSection(nullptr, &info, 1 /* palette indices */, nullptr),
               "not supported: CreateDIBSection usage 1");
  info.bmiHeader.biCompression = 1;  // run-length encoded
  EXPECT_DEATH(gdi::CreateDIBitmap(nullptr, &info.bmiHeader, gdi::CBM_INIT, bits, &info,
                                   gdi::DIB_RGB_COLORS),
               "not supported: CreateDIBitmap of a picture of 8 bits, compression 1");
}

TEST(GdiBlit, ShapesWithPenAndBrush) {
  Picture p = Picture::TrueColour(6, 6);
  gdi::Hpen pen = gdi::CreatePen(gdi::PS_SOLID, 1, Rgb(255, 0, 0));
  gdi::Hbrush brush = gdi::CreateSolidBrush(Rgb(0, 0, 255));
  gdi::Hgdiobj old_pen = gdi::SelectObject(p.dc(), pen);
  gdi::Hgdiobj old_brush = gdi::SelectObject(p.dc(), brush);
  // The right and bottom edges are left out: the outline runs along 1 and 4, the brush fills 2 to
  // 3, and (5, 5) stays black.
  gdi::Rectangle(p.dc(), 1, 1, 5, 5);
  EXPECT_EQ(p.Colour(1, 1), Rgb(255, 0, 0));
  EXPECT_EQ(p.Colour(4, 4), Rgb(255, 0, 0));
  EXPECT_EQ(p.Colour(2, 2), Rgb(0, 0, 255));
  EXPECT_EQ(p.Colour(5, 5), Rgb(0, 0, 0));
  // A line leaves out its end point.
  gdi::MoveToEx(p.dc(), 0, 0, nullptr);
  // Drawn with the red pen still selected, in column 0, which the rectangle did not touch: y 0 to
  // 2 are set and 3 is not.
  gdi::LineTo(p.dc(), 0, 3);
  EXPECT_EQ(p.Colour(0, 2), Rgb(255, 0, 0));
  EXPECT_EQ(p.Colour(0, 3), Rgb(0, 0, 0));
  // Pen and brush have to leave the DC before they are deleted, as a selected object is refused.
  gdi::SelectObject(p.dc(), old_pen);
  gdi::SelectObject(p.dc(), old_brush);
  gdi::DeleteObject(pen);
  gdi::DeleteObject(brush);
}

}  // namespace gdi_blit_test_cases

namespace gdi_surface_memory_test_cases {

// Surfaces start with every pixel zero at every size, the large ones whose pages are made at
// once included, and so does a surface made where one just drawn over and freed lay.
TEST(GdiSurfaceMemory, EverySurfaceStartsZeroAlsoInMemoryUsedBefore) {
  struct Size {
    gdi::PixelFormat format;
    int32_t width, height;
  };
  // The odd widths at 8 bits give rows that need padding, and the sizes run from one pixel to
  // several megabytes, to reach different ways of getting memory.
  const Size sizes[] = {
      {gdi::PixelFormat::kIndexed8, 1, 1},       {gdi::PixelFormat::kIndexed8, 257, 255},
      {gdi::PixelFormat::kXrgb32, 127, 129},     {gdi::PixelFormat::kXrgb32, 640, 480},
      {gdi::PixelFormat::kIndexed8, 1680, 1680}, {gdi::PixelFormat::kXrgb32, 1024, 768}};
  for (const Size& size : sizes) {
    SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
    // The surface is freed at the end of each round, so the second one, of the same size, is
    // likely to get the memory the first has filled.
    for (int round = 0; round < 2; ++round) {
      gdi::Surface s(size.format, size.width, size.height);
      // The whole block is counted, row padding included, and the zero check below covers those
      // bytes too. The factors are widened before they are multiplied.
      ASSERT_EQ(s.size_bytes(), static_cast<size_t>(s.stride()) * static_cast<size_t>(size.height));
      const uint8_t* bits = s.bits();
      EXPECT_TRUE(std::all_of(bits, bits + s.size_bytes(), [](uint8_t b) { return b == 0; }))
          << "round " << round;
      // A non-zero byte is left everywhere, so that memory handed out again without clearing fails
      // the check in a later round.
      std::fill(s.bits(), s.bits() + s.size_bytes(), uint8_t{0xA5});
    }
  }
}

}  // namespace gdi_surface_memory_test_cases
