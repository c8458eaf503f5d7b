// The sample pictures of the information windows and the picture notices: every cell of their
// sheets inside its picture and apart from the others, the files of their exact sizes, each OK
// strip and button by a picture's edge inside it with room round it that the dialog's border
// does not take, and the strip's label whole between the strip's edges in both its looks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "media/dib_picture.h"
#include "platform/headless/headless.h"
#include "resources/game_colors.h"
#include "tests/support/sheet_cells.h"
#include "tools/sampledata/pictures_info.h"
#include "tools/sampledata/pictures_tables.h"

namespace info_sheets_test_cases {

using sample_boxes::PictureSheet;
using sample_info::Background;

std::string SetPath(const char* file) { return std::string(TZ2_BINARY_DIR) + "/bin/DATA1/" + file; }

// The background of the notices' and the tables' windows named `file`, or none.
const Background* FindBackground(const std::string& file) {
  for (const Background& b : sample_info::kBackgrounds)
    if (file == b.file) return &b;
  for (const Background& b : sample_tables::kBackgrounds)
    if (file == b.file) return &b;
  return nullptr;
}

TEST(InfoSheets, EveryCellFitsItsSheetAndOverlapsNoOther) {
  for (const PictureSheet& sheet : sample_info::kSheets)
    sheet_cells::ExpectCellsInsideAndApart(sheet);
}

TEST(InfoSheets, TheFilesHaveTheirSizes) {
  win::headless::Init();
  for (const PictureSheet& sheet : sample_info::kSheets) {
    DibPicture picture(SetPath(sheet.file).c_str());
    ASSERT_TRUE(picture.HasPixels()) << sheet.file;
    EXPECT_EQ(picture.GetWidth(), sheet.width) << sheet.file;
    EXPECT_EQ(picture.GetHeight(), sheet.height) << sheet.file;
  }
  for (const Background& b : sample_info::kBackgrounds) {
    DibPicture picture(SetPath(b.file).c_str());
    ASSERT_TRUE(picture.HasPixels()) << b.file;
    EXPECT_EQ(picture.GetWidth(), b.width) << b.file;
    EXPECT_EQ(picture.GetHeight(), b.height) << b.file;
  }
}

// A strip or button flush with the picture's right or lower edge lies under the dialog's border:
// its label is cut and it sits in the panel's corner.
TEST(InfoSheets, EveryPieceByAnEdgeStandsInsideItsPictureWithRoomRoundIt) {
  win::headless::Init();
  using sample_info::kEdgeMargin;
  for (const sample_info::EdgePiece& piece : sample_info::kEdgePieces) {
    SCOPED_TRACE(piece.file);
    const Background* b = FindBackground(piece.file);
    ASSERT_NE(b, nullptr);
    EXPECT_GE(piece.x, kEdgeMargin);
    EXPECT_GE(piece.y, kEdgeMargin);
    EXPECT_LE(piece.x + piece.w + kEdgeMargin, b->width);
    EXPECT_LE(piece.y + piece.h + kEdgeMargin, b->height);
    // The margin below and right of the piece is the panel's own, not the key.
    DibPicture picture(SetPath(piece.file).c_str());
    ASSERT_TRUE(picture.HasPixels());
    ASSERT_EQ(picture.GetWidth(), b->width);
    ASSERT_EQ(picture.GetHeight(), b->height);
    int keyed = 0;
    for (int y = piece.y; y < piece.y + piece.h + kEdgeMargin; ++y)
      for (int x = piece.x; x < piece.x + piece.w + kEdgeMargin; ++x) {
        const bool on_piece = x < piece.x + piece.w && y < piece.y + piece.h;
        const uint8_t index = *picture.GetPixelAddress(x, y);
        keyed += !on_piece && (index == 0 || index == SPRITE_KEY_INDEX);
      }
    EXPECT_EQ(keyed, 0);
  }
}

// The label "OK" is seven rows of its letters at twice their size: whole, between the bevel's
// upper and lower rows, in the normal look (white) and the pressed one (light grey).
TEST(InfoSheets, TheOkStripsLabelIsWholeInsideTheStripInBothLooks) {
  win::headless::Init();
  DibPicture sheet(SetPath("Evt2_bt.bmp").c_str());
  ASSERT_TRUE(sheet.HasPixels());
  const uint8_t inks[2] = {kColorWhite, static_cast<uint8_t>(kColorGreyFirst + 30)};
  for (int look = 0; look < 2; ++look) {
    SCOPED_TRACE(look == 0 ? "normal" : "pressed");
    const int top = look * sample_info::kOkStripHeight;
    int first = sample_info::kOkStripHeight, last = -1, left = sample_info::kOkStripWidth,
        right = -1;
    for (int y = 0; y < sample_info::kOkStripHeight; ++y)
      for (int x = 0; x < sample_info::kOkStripWidth; ++x)
        if (*sheet.GetPixelAddress(x, top + y) == inks[look]) {
          first = std::min(first, y);
          last = std::max(last, y);
          left = std::min(left, x);
          right = std::max(right, x);
        }
    ASSERT_GE(last, 0) << "no label";
    EXPECT_GE(first, 1) << "on the bevel's upper row";
    EXPECT_LE(last, sample_info::kOkStripHeight - 2) << "on the bevel's lower row";
    EXPECT_EQ(last - first + 1, 14) << "the letters are cut";
    EXPECT_GE(left, 1);
    EXPECT_LE(right, sample_info::kOkStripWidth - 2);
  }
}

}  // namespace info_sheets_test_cases
