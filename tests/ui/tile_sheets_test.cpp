// The sample pictures of the tiles and charts: every cell of their tables inside its picture
// and apart from the others, the files of the exact sizes, key 250 outside the cells and key 0
// inside the overlays and frames, each bar piece of its own colour, and the sample
// technologies' icons numbered from 1 within the sheet.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/game_blocks.h"
#include "media/dib_picture.h"
#include "model/data_file.h"
#include "model/technology.h"
#include "platform/headless/headless.h"
#include "tools/sampledata/pictures_tiles.h"

namespace tile_sheets_test_cases {

using sample_tiles::PictureSheet;
using sample_tiles::SheetCell;

std::string SetPath(const char* file) { return std::string(TZ2_BINARY_DIR) + "/bin/DATA1/" + file; }

bool Inside(const SheetCell& c, int x, int y) {
  return x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h;
}

TEST(TileSheets, EveryCellFitsItsPictureAndOverlapsNoOther) {
  for (const PictureSheet& sheet : sample_tiles::kSheets) {
    for (size_t i = 0; i < sheet.cells.size(); ++i) {
      const SheetCell& c = sheet.cells[i];
      EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x + c.w <= sheet.width && c.y + c.h <= sheet.height)
          << sheet.file << " " << c.what;
      for (size_t j = i + 1; j < sheet.cells.size(); ++j) {
        const SheetCell& d = sheet.cells[j];
        EXPECT_FALSE(c.x < d.x + d.w && d.x < c.x + c.w && c.y < d.y + d.h && d.y < c.y + c.h)
            << sheet.file << ": " << c.what << " and " << d.what;
      }
    }
  }
}

TEST(TileSheets, ThePicturesHaveTheirSizesKeysAndPieces) {
  win::headless::Init();
  for (const PictureSheet& sheet : sample_tiles::kSheets) {
    SCOPED_TRACE(sheet.file);
    DibPicture picture(SetPath(sheet.file).c_str());
    ASSERT_TRUE(picture.HasPixels());
    EXPECT_EQ(picture.GetWidth(), sheet.width);
    EXPECT_EQ(picture.GetHeight(), sheet.height);
    int outside_not_key = 0, frame_inside_not_zero = 0;
    for (int y = 0; y < sheet.height; ++y) {
      for (int x = 0; x < sheet.width; ++x) {
        const uint8_t index = *picture.GetPixelAddress(x, y);
        const SheetCell* in = nullptr;
        for (const SheetCell& c : sheet.cells)
          if (Inside(c, x, y)) in = &c;
        if (in == nullptr) {
          outside_not_key += index != SPRITE_KEY_INDEX;
          continue;
        }
        // The overlays and frames: key 0 inside, past their 3-pixel frame and the corner marks.
        const std::string what = in->what;
        const bool frame = what == "face frame" || what == "unit frame";
        if (frame && x >= in->x + 8 && x < in->x + in->w - 8 && y >= in->y + 8 &&
            y < in->y + in->h - 8)
          frame_inside_not_zero += index != 0;
      }
    }
    EXPECT_EQ(outside_not_key, 0);
    EXPECT_EQ(frame_inside_not_zero, 0);
  }
  DibPicture op1(SetPath("Op1_bt4.bmp").c_str());
  std::set<uint8_t> piece_colors;
  for (int i = 1; i <= 6; ++i) {
    const SheetCell& c = sample_tiles::kOp1OverlayCells[i];
    const uint8_t color = *op1.GetPixelAddress(c.x, c.y);
    EXPECT_NE(color, SPRITE_KEY_INDEX) << c.what;
    for (int y = c.y; y < c.y + c.h; ++y)
      for (int x = c.x; x < c.x + c.w; ++x) EXPECT_EQ(*op1.GetPixelAddress(x, y), color) << c.what;
    piece_colors.insert(color);
  }
  EXPECT_EQ(piece_colors.size(), 6u);
  // The press overlay shows the face through key 0 and dims it with a chequer.
  EXPECT_EQ(*op1.GetPixelAddress(10, 40), 0);
  EXPECT_NE(*op1.GetPixelAddress(11, 40), 0);
}

TEST(TileSheets, TheSampleTechnologiesUseIconsFromOneWithinTheSheet) {
  win::headless::Init();
  GameBlocks blocks;
  ASSERT_EQ(ReadDataFile(DATA_KIND_TECHNOLOGIES,
                         (std::string(TZ2_BINARY_DIR) + "/bin/getpart.prt").c_str()),
            1);
  std::set<int> icons;
  Technology t;
  for (int id = 0; id < 1024; ++id) {
    t.Attach(id);
    if (t.GetListKind() == 255) continue;
    EXPECT_GE(t.GetIcon(), 1) << id;
    EXPECT_LE(t.GetIcon(), sample_tiles::kPartIconCount) << id;
    icons.insert(t.GetIcon());
  }
  EXPECT_EQ(icons.size(), static_cast<size_t>(sample_tiles::kPartIconCount))
      << "every icon has its technology";
  EXPECT_EQ(*icons.begin(), 1);
}

}  // namespace tile_sheets_test_cases
