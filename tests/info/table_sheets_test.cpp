// The sample pictures of the terrain, country and operation windows: every cell of their tables
// inside its sheet and apart from the others, the files of their exact sizes, key 250 outside
// the cells and no colour 0 in the backgrounds, which the windows copy with key 0.
#include <gtest/gtest.h>

#include <string>

#include "media/dib_picture.h"
#include "platform/headless/headless.h"
#include "tests/support/sheet_cells.h"
#include "tools/sampledata/map_sheets.h"
#include "tools/sampledata/pictures_tables.h"

namespace table_sheets_test_cases {

using sample_boxes::PictureSheet;
using sample_boxes::SheetCell;

using sheet_cells::Inside;
std::string SetPath(const char* file) { return std::string(TZ2_BINARY_DIR) + "/bin/DATA1/" + file; }

TEST(TableSheets, EveryCellFitsItsSheetAndOverlapsNoOther) {
  for (const PictureSheet& sheet : sample_tables::kSheets)
    sheet_cells::ExpectCellsInsideAndApart(sheet);
}

TEST(TableSheets, TheFilesHaveTheirSizesAndKeys) {
  win::headless::Init();
  for (const PictureSheet& sheet : sample_tables::kSheets) {
    SCOPED_TRACE(sheet.file);
    DibPicture picture(SetPath(sheet.file).c_str());
    ASSERT_TRUE(picture.HasPixels());
    EXPECT_EQ(picture.GetWidth(), sheet.width);
    EXPECT_EQ(picture.GetHeight(), sheet.height);
    int outside_not_key = 0;
    for (int y = 0; y < sheet.height; ++y)
      for (int x = 0; x < sheet.width; ++x) {
        bool in = false;
        for (const SheetCell& c : sheet.cells) in = in || Inside(c, x, y);
        outside_not_key += !in && *picture.GetPixelAddress(x, y) != SPRITE_KEY_INDEX;
      }
    EXPECT_EQ(outside_not_key, 0);
  }
  for (const sample_info::Background& b : sample_tables::kBackgrounds) {
    SCOPED_TRACE(b.file);
    DibPicture picture(SetPath(b.file).c_str());
    ASSERT_TRUE(picture.HasPixels());
    EXPECT_EQ(picture.GetWidth(), b.width);
    EXPECT_EQ(picture.GetHeight(), b.height);
    int zero_or_key = 0;
    for (int y = 0; y < b.height; ++y)
      for (int x = 0; x < b.width; ++x) {
        const uint8_t i = *picture.GetPixelAddress(x, y);
        zero_or_key += i == 0 || i == SPRITE_KEY_INDEX;
      }
    EXPECT_EQ(zero_or_key, 0);
  }
  // The map's panel sheet grown for the operation window's button looks.
  const sample_map::MapSheet* panels = sample_map::FindSheet("basicbt3.mbm");
  ASSERT_NE(panels, nullptr);
  DibPicture picture(SetPath("basicbt3.mbm").c_str());
  EXPECT_EQ(picture.GetWidth(), 156);
  EXPECT_EQ(picture.GetHeight(), 180);
  EXPECT_EQ(panels->height, 180);
}

}  // namespace table_sheets_test_cases
