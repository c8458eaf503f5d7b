// The golden-picture helper itself: a small made-up pattern against its stored picture, the
// count and the pictures a mismatch leaves, skipped rectangles, areas of a larger shot, and the
// ink probes for text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/golden.h"

namespace golden_helper_test_cases {

// Most cases draw the same banded pattern in memory, alter a few pixels or pick another area of
// it, and compare it with the one stored picture "helper_pattern". They then check the returned
// assertion result, the wording of its message and the PNG files it leaves in the output folder.
// While stored pictures are being rewritten the fixture lets a single case run, so an altered
// pattern can't replace the good one. The last two cases need no stored picture: one counts pixels
// of a colour, the other reads a broken file.
constexpr int kWidth = 24, kHeight = 16;
// Where the pattern has a "text" that the comparison leaves out.
constexpr gdi::Rect kTextArea{14, 2, 22, 8};

// Fits 32-bit surfaces only: four bytes per pixel, blue first, with the fourth byte left as it
// was. There is no bounds check, so (x, y) must lie inside the surface.
void Put(gdi::Surface& s, int x, int y, gdi::ColorRef c) {
  uint8_t* p = s.Row(y) + 4 * x;
  p[0] = gdi::BlueOf(c);
  p[1] = gdi::GreenOf(c);
  p[2] = gdi::RedOf(c);
}

// Four colour bands with a white diagonal, at (x0, y0) of a black picture of the given size.
gdi::Surface Pattern(int width = kWidth, int height = kHeight, int x0 = 0, int y0 = 0) {
  gdi::Surface s(gdi::PixelFormat::kXrgb32, width, height);
  constexpr gdi::ColorRef kBands[4] = {gdi::Rgb(200, 40, 40), gdi::Rgb(40, 160, 60),
                                       gdi::Rgb(30, 60, 200), gdi::Rgb(120, 120, 120)};
  // The loops run over kWidth and kHeight, not over the picture's own size, so the picture must
  // have room for 24 x 16 pixels from (x0, y0). Row 15 gives band 15 / 4 = 3, the last one; a
  // kHeight above 16 would read past kBands.
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      Put(s, x0 + x, y0 + y, x == y ? gdi::Rgb(255, 255, 255) : kBands[y / 4]);
  return s;
}

class GoldenHelperTest : public ::testing::Test {
 protected:
  // A skip raised in SetUp also keeps the test body from running, so the cases need no check of
  // their own.
  void SetUp() override {
    if (golden::UpdatingGoldens() && !IsStoringCase())
      GTEST_SKIP() << "only the stored pattern is rewritten while TZ2_UPDATE_GOLDEN=1";
  }
  // The name is compared as text: if the case is renamed, this string must follow, or an update
  // run skips that case too and rewrites nothing.
  static bool IsStoringCase() {
    return std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) ==
           "MatchesItsStoredPicture";
  }
};

TEST_F(GoldenHelperTest, MatchesItsStoredPicture) {
  EXPECT_TRUE(golden::MatchesGolden(Pattern(), "helper_pattern", {kTextArea}));
  // The stored picture holds no text: its skipped rectangle is filled with magenta.
  gdi::Surface stored;
  std::string error;
  ASSERT_TRUE(golden::ReadPng(golden::GoldenPath("helper_pattern"), &stored, &error)) << error;
  // Opposite corners are probed. Right and bottom are exclusive, so the second probe reads (21,
  // 7), the last pixel inside the rectangle.
  EXPECT_EQ(gdi::ReadPixel(stored, kTextArea.left, kTextArea.top), gdi::Rgb(255, 0, 255));
  EXPECT_EQ(gdi::ReadPixel(stored, kTextArea.right - 1, kTextArea.bottom - 1),
            gdi::Rgb(255, 0, 255));
  // (3, 3) lies on the diagonal, and row 15 belongs to the fourth band.
  EXPECT_EQ(gdi::ReadPixel(stored, 3, 3), gdi::Rgb(255, 255, 255));
  EXPECT_EQ(gdi::ReadPixel(stored, 0, 15), gdi::Rgb(120, 120, 120));
}

TEST_F(GoldenHelperTest, AMismatchCountsThePixelsAndLeavesTheActualAndTheDifference) {
  // Pictures left by an earlier run are removed first, so those read back below must come from
  // this comparison.
  std::filesystem::remove(golden::OutputPath("helper_pattern.actual.png"));
  std::filesystem::remove(golden::OutputPath("helper_pattern.diff.png"));
  gdi::Surface changed = Pattern();
  Put(changed, 1, 9, gdi::Rgb(0, 0, 0));
  Put(changed, 2, 9, gdi::Rgb(0, 0, 0));
  Put(changed, 10, 10, gdi::Rgb(30, 60, 201));  // off by one step of blue
  const ::testing::AssertionResult r =
      golden::MatchesGolden(changed, "helper_pattern", {kTextArea});
  ASSERT_FALSE(r);
  EXPECT_NE(std::string(r.message()).find("3 pixels differ"), std::string::npos) << r.message();
  // The box around the changes has exclusive right and bottom edges: columns 1 to 10 and rows 9 to
  // 10 give (1, 9)-(11, 11).
  EXPECT_NE(std::string(r.message()).find("within (1, 9)-(11, 11)"), std::string::npos)
      << r.message();
  gdi::Surface actual, diff;
  std::string error;
  ASSERT_TRUE(golden::ReadPng(golden::OutputPath("helper_pattern.actual.png"), &actual, &error))
      << error;
  ASSERT_TRUE(golden::ReadPng(golden::OutputPath("helper_pattern.diff.png"), &diff, &error))
      << error;
  EXPECT_EQ(gdi::ReadPixel(actual, 10, 10), gdi::Rgb(30, 60, 201));
  EXPECT_EQ(gdi::ReadPixel(diff, 1, 9), gdi::Rgb(255, 0, 0));
  EXPECT_EQ(gdi::ReadPixel(diff, 10, 10), gdi::Rgb(255, 0, 0));
  // (5, 9) was not changed, so it must not carry the pure red that marks a difference.
  EXPECT_NE(gdi::ReadPixel(diff, 5, 9), gdi::Rgb(255, 0, 0));
}

TEST_F(GoldenHelperTest, SkippedRectanglesAreLeftOut) {
  gdi::Surface with_text = Pattern();
  // Every second column from 14 to 20 is coloured on rows 2 to 7, which changes 24 pixels, all
  // inside the rectangle.
  for (int y = kTextArea.top; y < kTextArea.bottom; ++y)
    for (int x = kTextArea.left; x < kTextArea.right; x += 2)
      Put(with_text, x, y, gdi::Rgb(250, 250, 0));
  EXPECT_TRUE(golden::MatchesGolden(with_text, "helper_pattern", {kTextArea}));
  // Without the rectangle the same picture differs there.
  EXPECT_FALSE(golden::MatchesGolden(with_text, "helper_pattern"));
}

TEST_F(GoldenHelperTest, AnAreaOfALargerShotIsCompared) {
  // The pattern fills (40, 30)-(64, 46) of the shot. kTextArea is still passed unshifted, because
  // skipped rectangles count from the area's corner and not from the shot's.
  const gdi::Surface shot = Pattern(100, 60, 40, 30);
  EXPECT_TRUE(golden::MatchesGolden(shot, gdi::Rect{40, 30, 40 + kWidth, 30 + kHeight},
                                    "helper_pattern", {kTextArea}));
  // The bands look the same one pixel further right, so the mismatch comes from the shifted
  // diagonal and from black column 64 just past the pattern.
  EXPECT_FALSE(golden::MatchesGolden(shot, gdi::Rect{41, 30, 41 + kWidth, 30 + kHeight},
                                     "helper_pattern", {kTextArea}));
}

TEST_F(GoldenHelperTest, AnotherSizeOrNoStoredPictureFails) {
  const ::testing::AssertionResult narrow = golden::MatchesGolden(
      Pattern(), gdi::Rect{0, 0, kWidth - 1, kHeight}, "helper_pattern", {kTextArea});
  ASSERT_FALSE(narrow);
  EXPECT_NE(std::string(narrow.message()).find("23 x 16"), std::string::npos) << narrow.message();
  const ::testing::AssertionResult missing =
      golden::MatchesGolden(Pattern(), "helper_never_stored");
  ASSERT_FALSE(missing);
  EXPECT_NE(std::string(missing.message()).find("TZ2_UPDATE_GOLDEN=1"), std::string::npos)
      << missing.message();
  EXPECT_TRUE(std::filesystem::exists(golden::OutputPath("helper_never_stored.actual.png")));
  EXPECT_FALSE(std::filesystem::exists(golden::GoldenPath("helper_never_stored")));
}

TEST_F(GoldenHelperTest, InkProbesCountTheColourWithinTheTolerance) {
  gdi::Surface s = Pattern();
  Put(s, 16, 4, gdi::Rgb(192, 220, 192));
  // This pixel is off by 2 in red and in green. It counts at tolerance 2 but not at 1, so the
  // tolerance applies to each channel and not to the sum, which would be 4.
  Put(s, 17, 4, gdi::Rgb(190, 222, 192));
  struct Case {
    gdi::Rect area;
    int tolerance, count;
  } cases[] = {{kTextArea, 0, 1}, {kTextArea, 2, 2}, {kTextArea, 1, 1}, {{0, 0, 14, 16}, 2, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(golden::CountInk(s, c.area, gdi::Rgb(192, 220, 192), c.tolerance), c.count)
        << c.tolerance;
  EXPECT_TRUE(golden::HasInk(s, kTextArea, gdi::Rgb(192, 220, 192), 2, 2));
  const ::testing::AssertionResult none = golden::HasInk(s, {0, 0, 4, 4}, gdi::Rgb(192, 220, 192));
  ASSERT_FALSE(none);
  // The nearest colour in the top left corner is the white of the diagonal.
  EXPECT_NE(std::string(none.message()).find("#ffffff"), std::string::npos) << none.message();
}

TEST_F(GoldenHelperTest, AFileThatIsNoPngIsRefusedWithItsReason) {
  const std::string path = golden::OutputPath("helper_not_a.png");
  // The output folder may not exist yet when this case runs alone.
  std::filesystem::create_directories(golden::OutputPath(""));
  // The text starts with the genuine eight-byte PNG signature, so the refusal has to come from
  // what follows it. The unnamed stream closes at the end of the statement, which puts the bytes
  // on disk before ReadPng opens the file.
  std::ofstream(path, std::ios::binary) << "\x89PNG\r\n\x1a\n not really";
  gdi::Surface s;
  std::string error;
  EXPECT_FALSE(golden::ReadPng(path, &s, &error));
  EXPECT_NE(error.find(path), std::string::npos) << error;
  EXPECT_TRUE(s.empty());
}

}  // namespace golden_helper_test_cases
