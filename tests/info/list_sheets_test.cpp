// The sample pictures of the lists, their scroll bars and the explanation dialog: every region
// of their tables inside its picture and apart from the others, every piece the windows copy
// inside one region, the files of the exact sizes (the scroll parts with the old core header),
// each loaded by the lists' own reader.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/field.h"
#include "core/game_blocks.h"
#include "info/table_bitmap.h"
#include "platform/headless/headless.h"
#include "tools/sampledata/pictures_lists.h"

namespace list_sheets_test_cases {

using sample_lists::ListSheet;
using sample_lists::SheetCell;

std::string SetPath(const char* file) { return std::string(TZ2_BINARY_DIR) + "/bin/DATA1/" + file; }

bool Within(const SheetCell& inner, const SheetCell& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

TEST(ListSheets, RegionsFitTheirPicturesAndOverlapNoOther) {
  for (const ListSheet& sheet : sample_lists::kSheets) {
    for (size_t i = 0; i < sheet.regions.size(); ++i) {
      const SheetCell& c = sheet.regions[i];
      EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.w > 0 && c.h > 0 && c.x + c.w <= sheet.width &&
                  c.y + c.h <= sheet.height)
          << sheet.file << " " << c.what;
      for (size_t j = i + 1; j < sheet.regions.size(); ++j) {
        const SheetCell& d = sheet.regions[j];
        EXPECT_FALSE(c.x < d.x + d.w && d.x < c.x + c.w && c.y < d.y + d.h && d.y < c.y + c.h)
            << sheet.file << ": " << c.what << " and " << d.what;
      }
    }
  }
}

TEST(ListSheets, EveryPieceLiesInsideARegion) {
  for (const ListSheet& sheet : sample_lists::kSheets) {
    for (const SheetCell& piece : sheet.pieces) {
      bool inside = false;
      for (const SheetCell& region : sheet.regions) inside = inside || Within(piece, region);
      EXPECT_TRUE(inside) << sheet.file << ": " << piece.what;
    }
  }
}

TEST(ListSheets, ThePicturesHaveTheirSizesAndLoad) {
  win::headless::Init();
  GameBlocks blocks;
  for (const ListSheet& sheet : sample_lists::kSheets) {
    SCOPED_TRACE(sheet.file);
    TableBitmap picture(SetPath(sheet.file).c_str());
    ASSERT_TRUE(picture.IsOk());
    int width = 0, height = 0;
    ASSERT_EQ(picture.GetSize(&width, &height), 1);
    EXPECT_EQ(width, sheet.width);
    EXPECT_EQ(height, sheet.height);
  }
  std::ifstream in(SetPath("butai/sbparts.bmp"), std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>()};
  ASSERT_GT(bytes.size(), 26u);
  EXPECT_EQ(model::GetU32(bytes.data(), 14), 12u);  // the old core header
  EXPECT_EQ(bytes.size(), 14u + 12 + 256 * 3 + 60 * 60);
}

}  // namespace list_sheets_test_cases
