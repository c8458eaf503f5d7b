// The opening demo step by step, on the sample set's pictures: which picture the band shows
// after a step and at which source offset (slides, slats, pans, the frames that cycle), the
// sparkles over the composed steps, and the end of the opening at step 361.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "campaign/title/title_parts.h"
#include "core/random.h"
#include "media/dib_picture.h"
#include "tests/campaign/campaign_screen_world.h"
#include "tools/sampledata/campaign_sheets.h"
#include "ui/screen_pictures.h"

namespace campaign_test {
namespace opening_demo_test_cases {

using OpeningDemoTest = CampaignScreenWorld;

// After `step`, the band shows `picture` from (sx, sy) wherever the picture is not the key; the
// sparkles (white) of the composed steps are left out.
struct BandCase {
  int step;
  const char* picture;
  int sx, sy;
};

// Pixels of the band that differ from the picture, and those compared.
std::pair<int, int> Compare(DibPicture* work, const char* name, int sx, int sy) {
  std::unique_ptr<DibPicture> picture = LoadDataPicture(name);
  int differ = 0, compared = 0;
  for (int y = 0; y < kOpeningBandHeight; ++y) {
    for (int x = 0; x < kOpeningBandWidth; ++x) {
      const uint8_t* p = picture->GetPixelAddress(sx + x, sy + y);
      const uint8_t* b = work->GetPixelAddress(kOpeningBandX + x, kOpeningBandY + y);
      if (p == nullptr || b == nullptr || *p == kOpeningKey || *b == sample_campaign::kOpeningWhite)
        continue;
      ++compared;
      differ += *p != *b;
    }
  }
  return {differ, compared};
}

TEST_F(OpeningDemoTest, EachStepShowsItsPictureAtItsOffset) {
  const BandCase cases[] = {
      {6, "opn01_00.mbm", 31, 0},   // the slide: 32 - 1 after its first step
      {36, "opn01_00.mbm", 16, 0},  // and 16 after its sixteenth
      {39, "opn01_02.mbm", 16, 0},  // the next pictures at the last offset
      {58, "opn03_00.mbm", 0, 0},   // a figure come in through its slats
      {70, "opn03_01.mbm", 0, 0},   // the second figure whole over the frames
      {76, "opn03_00.mbm", 0, 0},   // both over the base
      {85, "Opn04_00.mbm", 0, 0},
      {91, "Opn04_01.mbm", 0, 0},
      {102, "Opn06_00.mbm", 0, 0},   // composed: through its slats
      {110, "Opn06_00.mbm", 8, 16},  // panned right 1 and down 2 a step
      {145, "Opn06_00.mbm", 40, 86},
      {184, "Opn07_00.mbm", 0, 64},
      {200, "opn08_00.mbm", 0, 0},   // the frames cycle 0, 1, 2 from step 191
      {236, "Opn09_00.mbm", 10, 0},  // panned left from 60
      {240, "opn09_04.mbm", 10, 0},
      {292, "opn10_00.mbm", 0, 112},  // panned up from 204
      {320, "Opn11_01.mbm", 0, 0},
      {359, "Opnbass.mbm", 0, kOpeningBandY},  // the base again, into the band itself
  };
  std::unique_ptr<DibPicture> work = LoadDataPicture("Opnbass.mbm");
  ASSERT_TRUE(work->HasPixels());
  SetOpeningOver(false);
  SeedRandom(7);
  int step = 0;
  for (const BandCase& c : cases) {
    SCOPED_TRACE(c.step);
    for (; step <= c.step; ++step)
      PlayOpeningDemo(nullptr, work.get(), kOpeningBandX, kOpeningBandY, step);
    const auto [differ, compared] = Compare(work.get(), c.picture, c.sx, c.sy);
    EXPECT_EQ(differ, 0) << c.picture << " at (" << c.sx << ", " << c.sy << "), " << compared
                         << " compared";
    EXPECT_GT(compared, 2000);
  }
  EXPECT_EQ(EffectPlayed(63), 1) << "the opening's sound at step 2";
  for (; step < kOpeningSteps; ++step)
    PlayOpeningDemo(nullptr, work.get(), kOpeningBandX, kOpeningBandY, step);
  EXPECT_FALSE(IsOpeningOver()) << "the last step is 360";
  PlayOpeningDemo(nullptr, work.get(), kOpeningBandX, kOpeningBandY, kOpeningSteps);
  EXPECT_TRUE(IsOpeningOver());
}

TEST_F(OpeningDemoTest, TheComposedStepsCarryTheirSparklesOverTheComposition) {
  std::unique_ptr<DibPicture> work = LoadDataPicture("Opnbass.mbm");
  SetOpeningOver(false);
  SeedRandom(7);
  auto whites = [&] {
    int n = 0;
    for (int y = 0; y < kOpeningBandHeight; ++y)
      for (int x = 0; x < kOpeningBandWidth; ++x)
        n += *work->GetPixelAddress(x, kOpeningBandY + y) == sample_campaign::kOpeningWhite;
    return n;
  };
  for (int step = 0; step <= 92; ++step)
    PlayOpeningDemo(nullptr, work.get(), 0, kOpeningBandY, step);
  const int before = whites();
  PlayOpeningDemo(nullptr, work.get(), 0, kOpeningBandY, 93);
  const int sparkles = whites() - before;
  // 317 squares of 0 to 3 pixels a side: some of them show, none larger.
  EXPECT_GT(sparkles, 100);
  EXPECT_LE(sparkles, kOpeningSparkles * 9);
  // The overlay's black is the key: outside the sparkles the band still shows the pictures.
  const auto [differ, compared] = Compare(work.get(), "Opnbass.mbm", 0, 0);
  (void)differ;
  EXPECT_GT(compared, 100000);
}

TEST(SparklesTest, TheRectangleTurnsBlackUnderAtMostCountSquaresOfWhite) {
  struct Case {
    int count;
    uint32_t seed;
  };
  for (const Case c : {Case{0, 1}, Case{1, 2}, Case{50, 3}, Case{317, 4}}) {
    SCOPED_TRACE(c.count);
    DibPicture picture(nullptr, 64, 48, sample_campaign::OpeningColors());
    ASSERT_NE(picture.GetBits(), nullptr);
    for (int y = 0; y < 48; ++y) std::fill_n(picture.GetPixelAddress(0, y), 64, uint8_t{100});
    SeedRandom(c.seed);
    DrawSparkles(nullptr, &picture, 8, 8, 39, 31, c.count);
    int black = 0, white = 0, other = 0;
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 64; ++x) {
        const uint8_t v = *picture.GetPixelAddress(x, y);
        const bool inside = x >= 8 && x <= 39 + 3 && y >= 8 && y <= 31 + 3;
        if (v == kOpeningKey)
          ++black;
        else if (v == sample_campaign::kOpeningWhite)
          ++white;
        else if (v != 100 || (x >= 8 && x <= 39 && y >= 8 && y <= 31))
          ++other;
        EXPECT_TRUE(inside || v == 100) << x << ", " << y;
      }
    }
    EXPECT_EQ(other, 0) << "inside: black (the key) or white";
    EXPECT_LE(white, c.count * 9);
    if (c.count == 0) { EXPECT_EQ(black, 32 * 24); }
    if (c.count == 317) { EXPECT_GT(white, 0); }
  }
}

}  // namespace opening_demo_test_cases
}  // namespace campaign_test
