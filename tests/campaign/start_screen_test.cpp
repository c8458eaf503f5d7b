// The start screen: the operation's mark on the campaign map with the thumbnail framed on the
// other half and a line between them, the mark's first look on the still screen and frames 0
// and 1 and its second look from frame 2, and the start plate on the animation frames only.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "campaign/operations/start_screen.h"
#include "core/field.h"
#include "map/hq_thumbnail.h"
#include "map/hq_thumbnail_probe.h"
#include "media/dib_picture.h"
#include "model/scenario.h"
#include "tests/campaign/campaign_world.h"
#include "tests/support/golden.h"
#include "ui/screen_pictures.h"

namespace campaign_test {
namespace start_screen_test_cases {

constexpr win::Point kAt{192, 144};  // the screen's place on the 1024 x 768 desktop

class StartScreenTest : public CampaignWorld {
 protected:
  void SetUp() override {
    CampaignWorld::SetUp();
    MakeHqThumbnail(frame_, kHeadquartersThumbnailFlag);
    picture_ = MakeScreenPicture(frame_, 640, 480);
    ASSERT_NE(picture_, nullptr);
  }
  static void SetMark(int x, int y) {
    model::SetU32(GetScenarioBlock(), ScenarioHeader::kMarkX, static_cast<uint32_t>(x));
    model::SetU32(GetScenarioBlock(), ScenarioHeader::kMarkY, static_cast<uint32_t>(y));
  }
  // The picture's bytes of a rectangle, row by row.
  std::string Area(int x, int y, int w, int h) const {
    std::string out;
    for (int row = y; row < y + h; ++row)
      out.append(reinterpret_cast<const char*>(picture_->GetPixelAddress(x, row)),
                 static_cast<size_t>(w));
    return out;
  }
  std::string Draw(int frame) {
    DrawStartScreen(frame_, picture_.get(), kAt.x, kAt.y, frame);
    return Area(0, 0, 640, 480);
  }
  std::unique_ptr<DibPicture> picture_;
};

TEST_F(StartScreenTest, TheMarksLooksByFrameAndThePlateOnlyOnAnimationFrames) {
  struct Case {
    const char* half;
    int mx, my;
  } cases[] = {{"left", 120, 60}, {"right", 420, 90}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.half);
    SetMark(c.mx, c.my);
    auto mark = [&](int frame) {
      Draw(frame);
      return Area(c.mx + 6, c.my + 70, 40, 40);
    };
    auto plate = [&](int frame) {
      Draw(frame);
      return Area(345, 393, 280, 71);
    };
    EXPECT_EQ(mark(-1), mark(0));
    EXPECT_EQ(mark(0), mark(1));
    EXPECT_NE(mark(1), mark(2)) << "the second look from frame 2";
    for (int f = 3; f <= 5; ++f) EXPECT_EQ(mark(2), mark(f)) << f;
    EXPECT_NE(plate(-1), plate(0)) << "no plate on the still screen";
    for (int f = 1; f <= 5; ++f) EXPECT_EQ(plate(0), plate(f)) << f;
  }
}

TEST_F(StartScreenTest, TheThumbnailSitsOnTheHalfAwayFromTheMark) {
  // The frame's area on each half, without and with the mark on the other.
  SetMark(120, 60);
  const std::string left_mark_right_half = (Draw(-1), Area(400, 212, 128, 128));
  const std::string left_mark_left_half = Area(132, 212, 128, 128);
  SetMark(420, 90);
  const std::string right_mark_left_half = (Draw(-1), Area(132, 212, 128, 128));
  const std::string right_mark_right_half = Area(400, 212, 128, 128);
  EXPECT_NE(left_mark_right_half, right_mark_right_half)
      << "the frame on the right for a mark on the left";
  EXPECT_NE(right_mark_left_half, left_mark_left_half)
      << "the frame on the left for a mark on the right";
  // The screen reaches the window at its place.
  EXPECT_TRUE(golden::MatchesGolden(win::CaptureDesktop(), {kAt.x, kAt.y, kAt.x + 640, kAt.y + 480},
                                    "start_screen_mark_right"));
  SetMark(120, 60);
  Draw(2);
  EXPECT_TRUE(golden::MatchesGolden(win::CaptureDesktop(), {kAt.x, kAt.y, kAt.x + 640, kAt.y + 480},
                                    "start_screen_mark_left_frame2"));
}

// The thumbnail is copied into the picture itself, 4 pixels inside its frame, with its index 0
// left out so that the frame's face shows through there.
TEST_F(StartScreenTest, TheThumbnailGoesIntoThePictureWithoutItsIndexZero) {
  SetMark(120, 60);  // on the left half: the frame at (400, 212), the thumbnail at (404, 216)
  DibPicture* thumbnail = GetHqThumbnail();
  ASSERT_NE(thumbnail, nullptr);
  for (int y = 0; y < kHqThumbnailSize; y += 3) *thumbnail->GetPixelAddress(y, y) = 0;
  std::string expected;
  for (int y = 0; y < kHqThumbnailSize; ++y)
    expected.append(reinterpret_cast<const char*>(thumbnail->GetPixelAddress(0, y)),
                    kHqThumbnailSize);
  Draw(-1);
  const std::string shown = Area(404, 216, kHqThumbnailSize, kHqThumbnailSize);
  FreeHqThumbnail();
  Draw(-1);
  const std::string frame_only = Area(404, 216, kHqThumbnailSize, kHqThumbnailSize);
  int kept = 0;
  for (size_t i = 0; i < expected.size(); ++i) {
    if (expected[i] == 0) {
      expected[i] = frame_only[i];
      ++kept;
    }
  }
  EXPECT_GE(kept, kHqThumbnailSize / 3);
  EXPECT_LT(kept, static_cast<int>(expected.size()));
  EXPECT_EQ(shown, expected);
}

}  // namespace start_screen_test_cases
}  // namespace campaign_test
