// The sample pictures of the boxes and buttons: every cell of their tables inside its picture
// and apart from the others, and the generated files of the exact sizes with the key colours
// where the boxes expect them.
#include <gtest/gtest.h>

#include <cstdio>
#include <span>
#include <string>

#include "media/dib_picture.h"
#include "platform/headless/headless.h"
#include "resources/game_colors.h"
#include "tests/support/sheet_cells.h"
#include "tools/sampledata/pictures_boxes.h"
#include "tools/sampledata/pictures_info.h"
#include "ui/bitmap_buttons.h"

namespace box_sheets_test_cases {

using sample_boxes::PictureSheet;
using sample_boxes::SheetCell;

using sheet_cells::Inside;

std::string SetPath(const char* file) { return std::string(TZ2_BINARY_DIR) + "/bin/DATA1/" + file; }

TEST(BoxSheets, EveryCellFitsItsPictureAndOverlapsNoOther) {
  for (const PictureSheet& sheet : sample_boxes::kSheets)
    sheet_cells::ExpectCellsInsideAndApart(sheet);
}

TEST(BoxSheets, TheButtonTableAndTheSheetsAgree) {
  for (int id = 0; id < BITMAP_BUTTON_ID_COUNT - 1; ++id) {
    const BitmapButtonSpec* spec = GetBitmapButtonSpec(id);
    const SheetCell& cell = id < 7 ? sample_boxes::kOp1Cells[id] : sample_boxes::kOp2Cells[id - 7];
    EXPECT_EQ(spec->x, cell.x) << id;
    EXPECT_EQ(spec->y, cell.y) << id;
    EXPECT_EQ(spec->width, cell.w) << id;
    EXPECT_EQ(spec->height, cell.h) << id;
    EXPECT_EQ(spec->sheets, id < 7 ? 1 : 2) << id;
  }
}

// Which key the generated picture must hold: 250 outside the cells of the sheets, and for the
// overlays colour 0 inside them; the backgrounds hold no 0, which their boxes leave out.
struct KeyRule {
  const char* file;
  bool keyed_outside;
  bool zero_inside_overlays;
  bool no_zero;
};

TEST(BoxSheets, TheGeneratedPicturesHaveTheirSizesAndKeys) {
  win::headless::Init();
  const KeyRule rules[] = {
      {"Err.mbm", false, false, false},    {"Err_bt.mbm", true, false, false},
      {"Diarog1.bmp", false, false, true}, {"Diarog2.bmp", false, false, true},
      {"op1_bt1.bmp", true, false, true},  {"op1_bt2.bmp", true, false, true},
      {"op2_bt1.bmp", true, false, true},  {"op2_bt2.bmp", true, false, true},
      {"Op1_bt1.mbm", true, false, true},  {"Op1_bt2.mbm", true, false, true},
      {"Op2_bt1.mbm", true, false, true},  {"Op2_bt2.mbm", true, false, true},
      {"op2_bt4.bmp", true, true, false},  {"op2_bt5.bmp", true, false, false},
      {"Face01.bmp", false, false, false}, {"Name_bt1.mbm", true, false, true},
      {"unit40.mbm", false, false, false},
  };
  for (const PictureSheet& sheet : sample_boxes::kSheets) {
    SCOPED_TRACE(sheet.file);
    const KeyRule* rule = nullptr;
    for (const KeyRule& r : rules)
      if (std::string(r.file) == sheet.file) rule = &r;
    ASSERT_NE(rule, nullptr);
    DibPicture picture(SetPath(sheet.file).c_str());
    ASSERT_TRUE(picture.HasPixels());
    EXPECT_EQ(picture.GetWidth(), sheet.width);
    EXPECT_EQ(picture.GetHeight(), sheet.height);
    int outside_not_key = 0, zero = 0, overlay_not_zero = 0;
    for (int y = 0; y < sheet.height; ++y) {
      for (int x = 0; x < sheet.width; ++x) {
        const uint8_t index = *picture.GetPixelAddress(x, y);
        const SheetCell* in = nullptr;
        for (const SheetCell& c : sheet.cells)
          if (Inside(c, x, y)) in = &c;
        if (in == nullptr && index != SPRITE_KEY_INDEX) ++outside_not_key;
        zero += index == 0;
        const bool focus = in != nullptr && std::string(in->what).rfind("focus", 0) == 0;
        // Inside a focus overlay, past its three-pixel frame, only the key 0.
        if (focus && x >= in->x + 3 && x < in->x + in->w - 3 && y >= in->y + 3 &&
            y < in->y + in->h - 3 && index != 0)
          ++overlay_not_zero;
      }
    }
    EXPECT_TRUE(!rule->keyed_outside || outside_not_key == 0)
        << outside_not_key << " pixels outside the cells";
    EXPECT_TRUE(!rule->no_zero || zero == 0) << zero << " pixels of colour 0";
    EXPECT_TRUE(!rule->zero_inside_overlays || overlay_not_zero == 0)
        << overlay_not_zero << " pixels inside overlays";
  }
}

// The buttons the dialogs and screens show, by id, as the sheets they read: a word of the game
// (never the bare id), written in the label's ink inside the cell of the normal and the pressed
// sheet; where a screen's ".mbm" copy gives the button another action, its cell reads otherwise.
TEST(BoxSheets, EveryButtonSaysWhatItDoesInEveryLook) {
  win::headless::Init();
  struct SheetPair {
    const char* normal;
    const char* pressed;
    std::span<const SheetCell> cells;
    int first, last;  // the button cells of the table
  };
  const SheetPair pairs[] = {{"op1_bt1.bmp", "op1_bt2.bmp", sample_boxes::kOp1Cells, 0, 6},
                             {"Op1_bt1.mbm", "Op1_bt2.mbm", sample_boxes::kOp1Cells, 0, 6},
                             {"op2_bt1.bmp", "op2_bt2.bmp", sample_boxes::kOp2Cells, 0, 1},
                             {"Op2_bt1.mbm", "Op2_bt2.mbm", sample_boxes::kOp2Cells, 0, 1}};
  const uint8_t inks[2] = {kColorWhite, static_cast<uint8_t>(kColorGreyFirst + 30)};
  for (const SheetPair& pair : pairs) {
    DibPicture looks[2] = {DibPicture(SetPath(pair.normal).c_str()),
                           DibPicture(SetPath(pair.pressed).c_str())};
    for (int i = pair.first; i <= pair.last; ++i) {
      const SheetCell& c = pair.cells[static_cast<size_t>(i)];
      SCOPED_TRACE(std::string(pair.normal) + " cell at " + std::to_string(c.x) + "," +
                   std::to_string(c.y));
      EXPECT_FALSE(c.what[0] >= '0' && c.what[0] <= '9') << "a bare number";
      for (int look = 0; look < 2; ++look) {
        ASSERT_TRUE(looks[look].HasPixels());
        int ink = 0;
        for (int y = c.y + 3; y < c.y + c.h - 3; ++y)
          for (int x = c.x + 3; x < c.x + c.w - 3; ++x)
            ink += *looks[look].GetPixelAddress(x, y) == inks[look];
        EXPECT_GT(ink, 40) << "look " << look << ": no word in the cell";
      }
    }
  }
  // The screens' copies: the same sheets but for the cells whose action differs there.
  struct Copy {
    const char* bmp;
    const char* mbm;
    std::span<const SheetCell> cells;
  };
  for (const Copy& copy : {Copy{"op1_bt1.bmp", "Op1_bt1.mbm", sample_boxes::kOp1Cells},
                           Copy{"op2_bt2.bmp", "Op2_bt2.mbm", sample_boxes::kOp2Cells}}) {
    const std::span<const SheetCell> cells = copy.cells;
    const char* mbm = copy.mbm;
    DibPicture a(SetPath(copy.bmp).c_str()), b(SetPath(mbm).c_str());
    ASSERT_TRUE(a.HasPixels() && b.HasPixels());
    for (const SheetCell& c : cells) {
      int differ = 0;
      for (int y = c.y; y < c.y + c.h; ++y)
        for (int x = c.x; x < c.x + c.w; ++x)
          differ += *a.GetPixelAddress(x, y) != *b.GetPixelAddress(x, y);
      EXPECT_EQ(differ > 0, c.screen_label != nullptr && std::string(c.screen_label) != c.what)
          << mbm << " " << c.x << "," << c.y << ": " << differ << " pixels differ";
    }
  }
}

// Every label of the button sheets, in all their looks and in the screens' copies, stands inside
// its cell's bevel and frame, the two pixels round its edge: a letter on them reads as cut.
TEST(BoxSheets, EveryLabelKeepsOffItsButtonsEdge) {
  win::headless::Init();
  struct Sheet {
    const char* file;
    std::span<const SheetCell> cells;
    uint8_t ink;
  };
  const uint8_t white = kColorWhite, pressed = static_cast<uint8_t>(kColorGreyFirst + 30);
  const uint8_t disabled = static_cast<uint8_t>(kColorGreyFirst + 18),
                third = static_cast<uint8_t>(kColorGreyFirst + 24);
  const Sheet sheets[] = {{"op1_bt1.bmp", sample_boxes::kOp1Cells, white},
                          {"op1_bt2.bmp", sample_boxes::kOp1Cells, pressed},
                          {"Op1_bt1.mbm", sample_boxes::kOp1Cells, white},
                          {"Op1_bt2.mbm", sample_boxes::kOp1Cells, pressed},
                          {"op2_bt1.bmp", sample_boxes::kOp2Cells, white},
                          {"op2_bt2.bmp", sample_boxes::kOp2Cells, pressed},
                          {"Op2_bt1.mbm", sample_boxes::kOp2Cells, white},
                          {"Op2_bt2.mbm", sample_boxes::kOp2Cells, pressed},
                          {"op1_bt3.bmp", sample_info::kOp1Bt3Cells, disabled},
                          {"Op1_bt3.mbm", sample_info::kOp1Bt3Cells, disabled},
                          {"Op2_bt3.mbm", sample_boxes::kOp2Cells, third}};
  for (const Sheet& sheet : sheets) {
    DibPicture picture(SetPath(sheet.file).c_str());
    ASSERT_TRUE(picture.HasPixels()) << sheet.file;
    for (const SheetCell& c : sheet.cells) {
      int on_edge = 0, inside = 0;
      for (int y = c.y; y < c.y + c.h; ++y)
        for (int x = c.x; x < c.x + c.w; ++x) {
          if (*picture.GetPixelAddress(x, y) != sheet.ink) continue;
          const bool edge = x < c.x + 2 || x >= c.x + c.w - 2 || y < c.y + 2 || y >= c.y + c.h - 2;
          ++(edge ? on_edge : inside);
        }
      EXPECT_EQ(on_edge, 0) << sheet.file << " " << c.what << ": label pixels on the cell's edge";
      EXPECT_TRUE(c.what[0] == '\0' || inside > 0) << sheet.file << " " << c.what << ": no label";
    }
  }
}

TEST(BoxSheets, EveryFaceIsThereWithKeyZeroRoundTheBust) {
  for (int n = 1; n <= sample_boxes::kFaceCount; ++n) {
    char name[24];
    std::snprintf(name, sizeof name, "Face%02d.bmp", n);
    DibPicture face(SetPath(name).c_str());
    ASSERT_TRUE(face.HasPixels()) << name;
    EXPECT_EQ(face.GetWidth(), 84) << name;
    EXPECT_EQ(face.GetHeight(), 96) << name;
    EXPECT_EQ(*face.GetPixelAddress(0, 0), 0) << name;
    EXPECT_EQ(*face.GetPixelAddress(83, 0), 0) << name;
    EXPECT_NE(*face.GetPixelAddress(42, 40), 0) << name;
  }
}

}  // namespace box_sheets_test_cases
