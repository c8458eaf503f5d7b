// The special orders' and the deployment's pictures in the sample set: each at its table's
// size with the game's colours, its cells inside it and apart; the backgrounds without colour 0,
// the map icons on key 0, and the deployment's pieces of the shared sheets where it reads them.
#include <gtest/gtest.h>

#include <string>

#include "media/dib_picture.h"
#include "resources/game_colors.h"
#include "tools/sampledata/pictures_orders.h"

namespace orders_pictures_test_cases {

using sample_orders::PictureSheet;
using sample_orders::SheetCell;

std::string SetPath(const char* file) { return std::string(TZ2_BINARY_DIR) + "/bin/DATA1/" + file; }

bool Overlap(const SheetCell& a, const SheetCell& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

int At(DibPicture& p, int x, int y) { return *p.GetPixelAddress(x, y); }

TEST(OrdersPictures, EachHasItsSizeTheGameColoursAndCellsInsideAndApart) {
  for (const PictureSheet& sheet : sample_orders::kSheets) {
    SCOPED_TRACE(sheet.file);
    DibPicture p(SetPath(sheet.file).c_str());
    ASSERT_TRUE(p.HasPixels());
    EXPECT_EQ(p.GetWidth(), sheet.width);
    EXPECT_EQ(p.GetHeight(), sheet.height);
    gdi::RgbQuad table[256];
    ASSERT_EQ(p.GetColors(0, 256, table), 256);
    const gdi::RgbQuad* game = DesignedGameColors();
    for (int i = 0; i < 256; ++i)
      EXPECT_TRUE(table[i].red == game[i].red && table[i].green == game[i].green &&
                  table[i].blue == game[i].blue)
          << i;
    for (size_t i = 0; i < sheet.cells.size(); ++i) {
      const SheetCell& c = sheet.cells[i];
      EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x + c.w <= sheet.width && c.y + c.h <= sheet.height)
          << c.what;
      for (size_t j = i + 1; j < sheet.cells.size(); ++j)
        EXPECT_FALSE(Overlap(c, sheet.cells[j])) << c.what << " and " << sheet.cells[j].what;
    }
  }
}

// The special orders' close button and description stand clear of the board's lower edge, which
// the dialog's border covers.
TEST(OrdersPictures, TheBoardLeavesRoomBelowItsCloseButtonAndDescription) {
  const PictureSheet& board = sample_orders::kSheets[0];
  ASSERT_EQ(std::string(board.file), "sp_com.mbm");
  for (const SheetCell& c : board.cells)
    EXPECT_LE(c.y + c.h + sample_orders::kSpComBottomMargin, board.height) << c.what;
}

TEST(OrdersPictures, BackgroundsHoldNoKeyAndTheIconsStandOnIt) {
  for (const char* file : {"sp_com.mbm", "haichi1.mbm"}) {
    DibPicture p(SetPath(file).c_str());
    ASSERT_TRUE(p.HasPixels()) << file;
    int zero = 0;
    for (int y = 0; y < p.GetHeight(); ++y)
      for (int x = 0; x < p.GetWidth(); ++x) zero += At(p, x, y) == 0;
    EXPECT_EQ(zero, 0) << file;
  }
  DibPicture icons(SetPath("unit40.mbm").c_str());
  ASSERT_TRUE(icons.HasPixels());
  // Key 0 in the cell's corner, the icon in its middle: a body, or the squad of the infantry,
  // whose three men stand round the middle.
  for (int n = 0; n < 20; ++n) {
    const int x = 40 * (n % 5), y = 40 * (n / 5);
    EXPECT_EQ(At(icons, x, y), 0) << n;
    int drawn = 0;
    for (int dy = 14; dy < 26; ++dy)
      for (int dx = 14; dx < 26; ++dx) drawn += At(icons, x + dx, y + dy) != 0;
    EXPECT_GT(drawn, 12) << n;
  }
}

TEST(OrdersPictures, TheSharedSheetsHoldTheDeploymentsPieces) {
  DibPicture op1(SetPath("Op1_bt4.bmp").c_str());
  ASSERT_TRUE(op1.HasPixels());
  EXPECT_EQ(At(op1, 84 + 20, 20 + 20), 0) << "the cell highlight is open inside";
  EXPECT_NE(At(op1, 84, 20), 0) << "and framed";
  EXPECT_NE(At(op1, 40, 136 + 22), SPRITE_KEY_INDEX) << "the automatic deployment button";
  EXPECT_NE(At(op1, 84 + 40, 136 + 22), SPRITE_KEY_INDEX) << "pressed";
  DibPicture op2(SetPath("op2_bt4.bmp").c_str());
  ASSERT_TRUE(op2.HasPixels());
  EXPECT_EQ(op2.GetHeight(), 296);
  EXPECT_EQ(At(op2, 40, 236), 0) << "the shared rows stay open for the focus look";
  EXPECT_TRUE(At(op2, 40, 270) != 0 || At(op2, 41, 270) != 0) << "the press look's dither";
  DibPicture basic(SetPath("Basicbt1.mbm").c_str());
  ASSERT_TRUE(basic.HasPixels());
  EXPECT_EQ(At(basic, 244 + 30, 188 + 20), 0) << "the hover mark is open inside";
  EXPECT_NE(At(basic, 244 + 30, 188), SPRITE_KEY_INDEX) << "and framed";
}

}  // namespace orders_pictures_test_cases
