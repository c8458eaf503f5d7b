// The program's own cursors: the pictures drawn in code and kept in the resource store as
// Windows keeps cursors, read back by the window system; the shape a handle stands for.
#include <gtest/gtest.h>

#include "platform/win/resources.h"
#include "platform/win/win.h"
#include "resources/cursors.h"

namespace win_cursor_test_cases {

using win::CursorImage;

bool Opaque(const CursorImage& c, int x, int y) {
  return (c.argb[static_cast<size_t>(y) * c.width + x] >> 24) != 0;
}

// The widest row and the tallest column of the ink inside the frame: an arrow is widest across
// its head, on the side it points to.
void WidestRowAndColumn(const CursorImage& c, int* column, int* row) {
  int best_row = 0, best_column = 0;
  *row = *column = 0;
  for (int k = 5; k < 27; ++k) {
    int across = 0, down = 0;
    for (int i = 5; i < 27; ++i) {
      across += Opaque(c, i, k);
      down += Opaque(c, k, i);
    }
    if (across > best_row) best_row = across, *row = k;
    if (down > best_column) best_column = down, *column = k;
  }
}

TEST(CursorTest, TheFiveCursorsReadBackWithTheirHotSpotsAndShapes) {
  struct Case {
    int id, hot_x, hot_y;
    int dx, dy;  // which way the arrow points
  };
  const Case cases[] = {{kCursorScrollDown, 15, 15, 0, 1},
                        {kCursorScrollLeft, 15, 15, -1, 0},
                        {kCursorScrollRight, 15, 15, 1, 0},
                        {kCursorScrollUp, 15, 15, 0, -1},
                        {kCursorGrab, 7, 6, 0, 0}};
  for (const Case& c : cases) {
    CursorImage image;
    ASSERT_TRUE(win::DecodeCursorResource(MakeCursorResource(c.id), &image)) << c.id;
    EXPECT_EQ(image.width, 32);
    EXPECT_EQ(image.height, 32);
    EXPECT_EQ(image.hot_x, c.hot_x) << c.id;
    EXPECT_EQ(image.hot_y, c.hot_y) << c.id;
    EXPECT_TRUE(Opaque(image, c.hot_x, c.hot_y)) << c.id;
    EXPECT_FALSE(Opaque(image, 31, 31)) << c.id;
    if (c.id == kCursorGrab) continue;
    int column = 0, row = 0;
    WidestRowAndColumn(image, &column, &row);
    const double lean = c.dy != 0 ? (row - 15.5) * c.dy : (column - 15.5) * c.dx;
    EXPECT_GT(lean, 0) << c.id;
  }
  EXPECT_TRUE(MakeCursorResource(147).empty());
}

TEST(CursorTest, BytesThatAreNoCursorAreRefused) {
  std::vector<uint8_t> good = MakeCursorResource(kCursorGrab);
  CursorImage image;
  EXPECT_FALSE(win::DecodeCursorResource({}, &image));
  EXPECT_FALSE(
      win::DecodeCursorResource(std::vector<uint8_t>(good.begin(), good.end() - 1), &image));
  std::vector<uint8_t> four_bits = good;
  four_bits[4 + 14] = 4;
  EXPECT_FALSE(win::DecodeCursorResource(four_bits, &image));
  std::vector<uint8_t> far_hot = good;
  far_hot[0] = 40;
  EXPECT_FALSE(win::DecodeCursorResource(far_hot, &image));
  std::vector<uint8_t> huge = good;
  huge[4 + 4] = 0;
  huge[4 + 5] = 4;  // 1024 wide
  EXPECT_FALSE(win::DecodeCursorResource(huge, &image));
}

TEST(CursorTest, AResourceCursorsHandleTellsItsShape) {
  RegisterCursorResources();
  const auto instance = reinterpret_cast<win::Hinstance>(uintptr_t{0x400000});
  for (int id = kCursorScrollDown; id <= kCursorScrollUp; ++id) {
    win::Hcursor c = win::LoadCursor(instance, id);
    ASSERT_NE(c, nullptr) << id;
    win::SetCursor(c);
    EXPECT_EQ(win::CursorResourceId(win::GetCursor()), id);
  }
  EXPECT_EQ(win::LoadCursor(instance, 147), nullptr);
  win::SetCursor(win::LoadCursor(nullptr, win::IDC_ARROW));
  EXPECT_EQ(win::CursorResourceId(win::GetCursor()), 0);
}

}  // namespace win_cursor_test_cases
