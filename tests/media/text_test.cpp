// Styled text drawn into an 8-bit picture on the game colours, probed by colour index.
#include <cstdlib>
#include <cstring>

#include "media/dib_picture.h"
#include "media/fonts.h"
#include "media/styled_text.h"
#include "media_fixture.h"
#include "resources/game_colors.h"

namespace text_test_cases {

// Fixture for probing text by palette index. Draw paints one string and hands over the picture,
// then Count and RightmostOf scan its bytes for a colour index. An index stands for exactly one
// colour entry, so the tests can tell the text from its shadow and from the ground.
class TextTest : public media_test::MediaTest {
 protected:
  // Draws "田" in a style on a grey 8-bit picture; answers the picture (caller destroys it).
  DibPicture* Draw(int style, const char* text = "田", int piece = 0) {
    DibPicture* p = new DibPicture(nullptr, 80, 60, DesignedGameColors());
    // The size is stride times height, because a row of a bitmap may be padded beyond its 80
    // pixels. The line-counting test compares against this same index, so the two must change
    // together.
    std::memset(p->GetBits(), kColorGreyFirst + 10, static_cast<size_t>(p->GetStride()) * 60);
    gdi::Hdc dc = gdi::CreateCompatibleDC(nullptr);
    gdi::Hgdiobj old = gdi::SelectObject(dc, p->GetBitmap());
    // Known colour and mode are set before the call, so the two checks after it show that
    // DrawStyledText restored the device context.
    gdi::SetTextColor(dc, gdi::Rgb(1, 2, 3));
    gdi::SetBkMode(dc, gdi::OPAQUE);
    DrawStyledText(dc, 10, 10, text, 16, piece, 1, style);
    EXPECT_EQ(gdi::GetTextColor(dc), gdi::Rgb(1, 2, 3));  // state given back
    EXPECT_EQ(gdi::GetBkMode(dc), gdi::OPAQUE);
    // The bitmap is deselected before the context goes, since the picture still owns it and the
    // caller reads its pixels afterwards.
    gdi::SelectObject(dc, old);
    gdi::DeleteDC(dc);
    return p;
  }
  // x0 is included and x1 is not. The default range fits the 80-pixel pictures from Draw; a wider
  // picture needs its own bounds.
  static int Count(DibPicture* p, int index, int x0 = 0, int x1 = 80) {
    int n = 0;
    for (int y = 0; y < p->GetHeight(); ++y)
      for (int x = x0; x < x1; ++x) n += *p->GetPixelAddress(x, y) == index;
    return n;
  }
  // Gives -1 when the index appears nowhere, so a missing colour cannot pass for column 0.
  static int RightmostOf(DibPicture* p, int index) {
    int r = -1;
    for (int y = 0; y < p->GetHeight(); ++y)
      for (int x = 0; x < p->GetWidth(); ++x)
        if (*p->GetPixelAddress(x, y) == index && x > r) r = x;
    return r;
  }
};

// Exact entries of the designed colours: 10 (0,255,128), 11 white, 12 (1,1,1), 14 red,
// 16 (192,220,192), 19 yellow, 20 (10,10,10), 21 (192,204,245).
TEST_F(TextTest, StylesDrawTheirColourShadowAndDoubling) {
  // A shadow of -1 means that no shadow is checked. The doubled flag is compared only where main
  // is 10, because the reference width is measured in that colour.
  struct Case {
    int style, main, shadow;
    bool doubled;
  };
  const Case cases[] = {{0, 10, -1, false}, {1, 10, -1, true},   {2, 11, 12, true},
                        {8, 8, -1, true},   {11, 14, -1, false}, {12, 8, -1, false},
                        {14, 19, 12, true}, {15, 21, 20, false}, {16, 10, -1, true},
                        {-1, 10, -1, true}};
  int single_width = -1;
  {
    DibPicture* p = Draw(0);
    single_width = RightmostOf(p, 10);
    p->Destroy(1);
  }
  for (const Case& c : cases) {
    DibPicture* p = Draw(c.style);
    EXPECT_GT(Count(p, c.main), 20) << "style " << c.style;
    if (c.shadow >= 0) { EXPECT_GT(Count(p, c.shadow), 0) << "style " << c.style; }
    // Doubling draws again one pixel to the right.
    if (c.main == 10) {
      EXPECT_EQ(RightmostOf(p, 10), single_width + (c.doubled ? 1 : 0)) << c.style;
    }
    p->Destroy(1);
  }
}

TEST_F(TextTest, MultiLineCutNeverSplitsADoubleByteCharacter) {
  // Pieces of at most 3 bytes: "ab", "あ", "い" (three lines); cutting by bytes alone would
  // give "ab" with half of "あ", then the rest: two lines.
  DibPicture* p = Draw(0, "abあい", 3);
  // A line is counted where an inked row follows a blank one, so lines need at least one blank row
  // between them.
  int lines = 0;
  bool in_line = false;
  for (int y = 0; y < 60; ++y) {
    bool ink = false;
    for (int x = 0; x < 80; ++x) ink |= *p->GetPixelAddress(x, y) != kColorGreyFirst + 10;
    if (ink && !in_line) ++lines;
    in_line = ink;
  }
  EXPECT_EQ(lines, 3);
  p->Destroy(1);
}

TEST_F(TextTest, FacesRenderAtTheirSizesAndFixedHalfWidthIsHalf) {
  for (int size : {12, 14, 16, 20}) {
    for (int gothic : {0, 1}) {
      gdi::Hfont f = CreateGameFont(size, gothic, 0);
      ASSERT_NE(f, nullptr) << size;
      gdi::Hdc dc = gdi::CreateCompatibleDC(nullptr);
      gdi::Hgdiobj old = gdi::SelectObject(dc, f);
      gdi::Size full, half;
      // Lengths are in bytes: 2 for the one full-width character, 1 for the half-width one. The
      // full width must be even and within 1 of the size, so size 16 allows only 16 and 8.
      gdi::GetTextExtentPoint32(dc, "田", 2, &full);
      gdi::GetTextExtentPoint32(dc, "a", 1, &half);
      EXPECT_EQ(full.cx, 2 * half.cx) << size << " gothic " << gothic;
      EXPECT_NEAR(full.cx, size, 1) << size;
      // The font is deselected first, because GDI objects must not be deleted while a context
      // holds them.
      gdi::SelectObject(dc, old);
      gdi::DeleteDC(dc);
      gdi::DeleteObject(f);
    }
  }
  for (int face : {0, 1, 2, 3}) {
    gdi::Hfont f = CreateUiFont(0, 14, face, 0, 0);
    EXPECT_NE(f, nullptr) << face;
    gdi::DeleteObject(f);
  }
}

TEST_F(TextTest, WritesAPictureWithJapaneseText) {
  DibPicture p(nullptr, 320, 80, DesignedGameColors());
  std::memset(p.GetBits(), kColorTerrainFirst + 24, static_cast<size_t>(p.GetStride()) * 80);
  gdi::Hdc dc = gdi::CreateCompatibleDC(nullptr);
  gdi::Hgdiobj old = gdi::SelectObject(dc, p.GetBitmap());
  DrawStyledText(dc, 8, 8, "作戦行動を開始します。", 16, 0, 1, 2);
  DrawStyledText(dc, 8, 40, "第３機甲師団、前進せよ", 16, 0, 1, 8);
  gdi::SelectObject(dc, old);
  gdi::DeleteDC(dc);
  const char* out = std::getenv("TZ2_MEDIA_PNG");
  if (out != nullptr) { EXPECT_TRUE(gdi::WritePng(*gdi::SurfaceOfBitmap(p.GetBitmap()), out)); }
  // Index 11 is the main colour of style 2, so this counts the first string only; the second is
  // drawn in style 8, whose main index is 8.
  EXPECT_GT(Count(&p, 11, 0, 320), 50);
}

}  // namespace text_test_cases
