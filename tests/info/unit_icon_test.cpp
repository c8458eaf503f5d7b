// The small unit icons: the cell chosen for a unit class and a country, black left out, nothing
// for countries without icons.
#include <gtest/gtest.h>

#include <cstring>

#include "info/unit_icon.h"
#include "media/dib_picture.h"
#include "tests/rules/screen_world.h"

namespace unit_icon_test_cases {

constexpr int kMarker = 40;  // a grey the sheet does not use around its icons

class UnitIconTest : public screen_test::ScreenWorld {
 protected:
  void SetUp() override {
    ScreenWorld::SetUp();
    char path[kPathBytes];
    sheet_ = new DibPicture(MakeDataPath("M_unit.mbm", path));
    ASSERT_TRUE(sheet_->HasPixels());
    canvas_ = new DibPicture(frame_, 64, 48, GetGameColorTable());
    Clear();
  }
  void TearDown() override {
    sheet_->Destroy(1);
    canvas_->Destroy(1);
    ScreenWorld::TearDown();
  }
  void Clear() {
    for (int y = 0; y < canvas_->GetHeight(); ++y)
      std::memset(canvas_->GetPixelAddress(0, y), kMarker,
                  static_cast<size_t>(canvas_->GetWidth()));
  }
  // True when (x, y) of the canvas shows the sheet's cell (sx, sy) with black left out.
  bool ShowsCell(int x, int y, int sx, int sy) {
    for (int dy = 0; dy < kUnitIconSize; ++dy) {
      for (int dx = 0; dx < kUnitIconSize; ++dx) {
        const uint8_t s = *sheet_->GetPixelAddress(sx + dx, sy + dy);
        const uint8_t d = *canvas_->GetPixelAddress(x + dx, y + dy);
        if (d != (s == 0 ? kMarker : s)) return false;
      }
    }
    return true;
  }
  bool Untouched() {
    for (int y = 0; y < canvas_->GetHeight(); ++y)
      for (int x = 0; x < canvas_->GetWidth(); ++x)
        if (*canvas_->GetPixelAddress(x, y) != kMarker) return false;
    return true;
  }

  DibPicture* sheet_ = nullptr;
  DibPicture* canvas_ = nullptr;
};

TEST_F(UnitIconTest, CellByUnitClassAndCountryRow) {
  struct Case {
    int unit_class, country, sx, sy;
  } cases[] = {
      {0, 1, 0, 0},     {5, 1, 100, 0}, {5, 7, 100, 0},   {9, 2, 180, 20},
      {11, 4, 220, 40}, {3, 3, 60, 60}, {16, 5, 320, 80}, {12, 3, 240, 60},
  };
  for (const auto& c : cases) {
    Clear();
    EXPECT_EQ(DrawUnitIcon(canvas_, 7, 9, c.unit_class, c.country), 1)
        << c.unit_class << "/" << c.country;
    EXPECT_TRUE(ShowsCell(7, 9, c.sx, c.sy))
        << "class " << c.unit_class << " country " << c.country;
  }
  // The cells differ from one another, so the checks above tell the rows apart.
  Clear();
  DrawUnitIcon(canvas_, 7, 9, 5, 2);
  EXPECT_FALSE(ShowsCell(7, 9, 100, 0));
}

TEST_F(UnitIconTest, CountriesWithoutIconsDrawNothing) {
  for (int country : {0, 6, 8, 255, -1}) {
    EXPECT_EQ(DrawUnitIcon(canvas_, 0, 0, 5, country), 0) << country;
    EXPECT_EQ(UnitIconRow(country), -1);
  }
  EXPECT_TRUE(Untouched());
  EXPECT_EQ(DrawUnitIcon(nullptr, 0, 0, 5, 1), 0);
}

TEST_F(UnitIconTest, ClippedAtTheEdgesAndOutsideTheSheet) {
  // Half the icon hangs over the right and bottom edges: the rest is drawn.
  EXPECT_EQ(DrawUnitIcon(canvas_, 54, 38, 5, 1), 1);
  EXPECT_NE(*canvas_->GetPixelAddress(61, 44), kMarker);  // the turret
  // A unit class past the sheet's 17 columns reads nothing.
  Clear();
  EXPECT_EQ(DrawUnitIcon(canvas_, 0, 0, 17, 1), 0);
  EXPECT_EQ(DrawUnitIcon(canvas_, 0, 0, 255, 1), 0);
  EXPECT_TRUE(Untouched());
}

}  // namespace unit_icon_test_cases
