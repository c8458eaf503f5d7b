// The wipes between pictures: the ticks each effect takes on the virtual clock, the source
// complete in the destination at the end, UM_NEXT_STEP (1) once, what a wipe with bad
// parameters does instead of dividing by zero or never ending, the strides a grid wipe keeps,
// the key colour, the offsets, and the rectangles each tick repaints.
#include <gtest/gtest.h>

#include <string>

#include "helper_world.h"
#include "ui/wipe_transitions.h"
#include "ui/wipe_transitions_probe.h"

namespace box_test {
namespace wipe_transitions_test_cases {

constexpr uint8_t kGround = 40;
constexpr uint32_t kInterval = 100;

class WipeTest : public HelperWorld {
 protected:
  // A source of w x h with a pattern that never uses the key colours, over a destination of
  // the window's size in the ground colour.
  void Make(int w, int h, int dw = 640, int dh = 480) {
    if (window_ != nullptr) win::DestroyWindow(window_);
    source_ = MakeCanvas(w, h, 0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) *source_->GetPixelAddress(x, y) = Pattern(x, y);
    destination_ = MakeCanvas(dw, dh, kGround);
    record_ = PictureWindowRecord{};
    record_.canvas = destination_.get();
    window_ = OpenPictureWindow(0, 0, &record_);
  }
  // 41 to 240: never the ground, black or the sprite key.
  static uint8_t Pattern(int x, int y) { return static_cast<uint8_t>(41 + (x * 7 + y * 3) % 200); }
  // Runs the wipe to its end: the ticks it took, or -1 when it had not ended after `limit`.
  int RunToEnd(int limit = 200) {
    const uint32_t start = os::GetTickCount();
    for (int i = 0; i < limit && record_.next_steps.empty(); ++i) win::headless::RunFor(kInterval);
    if (record_.next_steps.empty()) return -1;
    win::headless::RunFor(5 * kInterval);  // nothing more arrives
    return static_cast<int>((record_.next_step_times[0] - start + kInterval / 2) / kInterval);
  }
  // The destination pixels of the source's rectangle at (ox, oy) that do not show the source.
  int Missing(int ox = 0, int oy = 0) const {
    int n = 0;
    for (int y = 0; y < source_->GetHeight(); ++y)
      for (int x = 0; x < source_->GetWidth(); ++x)
        n += IndexAt(destination_.get(), ox + x, oy + y) != Pattern(x, y);
    return n;
  }
  int Shown(int ox = 0, int oy = 0) const {
    return source_->GetWidth() * source_->GetHeight() - Missing(ox, oy);
  }
  std::unique_ptr<DibPicture> source_, destination_;
  PictureWindowRecord record_;
  win::Hwnd window_ = nullptr;
};

struct TickCase {
  const char* name;
  int effect, w, h, columns, rows, sx, sy;
  int ticks;
  bool whole;  // every pixel of the source is in at the end
};

TEST_F(WipeTest, EachEffectTakesItsTicksAndEndsOnceWithUmNextStep) {
  const TickCase cases[] = {
      {"centre 150 x 120 on 300 x 120", 1, 300, 120, 150, 120, 0, 0, 74, true},
      {"rows of 641 cells", 2, 640, 480, 640, 8, 0, 0, 8, true},
      {"sweep of 64 columns", 3, 640, 480, 64, 1, 0, 0, 65, true},
      {"sweep of 48 rows", 3, 640, 480, 1, 48, 0, 0, 48, true},
      {"lattice 3 x 2 of 1 x 1 cells", 4, 640, 390, 640, 390, 3, 2, 6, true},
      {"horizontal blinds only", 5, 640, 480, 1, 480, 1, 8, 8, true},
      {"blinds both ways", 5, 640, 480, 320, 240, 8, 8, 4, true},
      {"blocks along the edges", 6, 64, 48, 8, 8, 16, 12, 5, false},
  };
  for (const TickCase& c : cases) {
    Make(c.w, c.h);
    StartWipeStrided(window_, destination_.get(), source_.get(), c.effect, kInterval, c.columns,
                     c.rows, c.sx, c.sy);
    EXPECT_EQ(RunToEnd(), c.ticks) << c.name;
    ASSERT_EQ(record_.next_steps.size(), 1u) << c.name;
    EXPECT_EQ(record_.next_steps[0], 1u) << c.name;
    EXPECT_FALSE(win::KillTimer(window_, TIMER_WIPE)) << c.name;
    if (c.whole)
      EXPECT_EQ(Missing(), 0) << c.name;
    else
      EXPECT_GT(Shown(), 0) << c.name;
  }
}

TEST_F(WipeTest, TheCentreGrowsByACellEachWayPerTickUntilEachHalfIsCovered) {
  Make(300, 120);
  StartWipeGrid(window_, destination_.get(), source_.get(), 1, kInterval, 150, 120);
  win::headless::RunFor(kInterval);
  // The first tick: i = j = 2, so 8 x 4 pixels round the centre (150, 60).
  EXPECT_EQ(Shown(), 8 * 4);
  EXPECT_EQ(IndexAt(destination_.get(), 146, 58), Pattern(146, 58));
  EXPECT_EQ(IndexAt(destination_.get(), 145, 58), kGround);
  // After 59 ticks the height is complete; the width goes on growing by 2 pixels each side.
  win::headless::RunFor(kInterval * 58);
  EXPECT_EQ(Shown(), 240 * 120);
  win::headless::RunFor(kInterval);
  EXPECT_EQ(Shown(), 244 * 120);
}

TEST_F(WipeTest, ABadGridCopiesTheWholeSourceAtItsFirstTickAndTheScreenGoesOn) {
  struct Case {
    const char* name;
    int effect, columns, rows, sx, sy;
  };
  const Case cases[] = {
      {"no columns", 1, 0, 8, 0, 0},
      {"no rows", 2, 8, 0, 0, 0},
      {"negative columns", 2, -4, 8, 0, 0},
      {"cells of no width", 1, 1000, 8, 0, 0},
      {"strips of no width", 3, 1000, 1, 0, 0},
      {"rows of no height", 3, 1, 1000, 0, 0},
      {"cells of no height", 2, 8, 1000, 0, 0},
      {"lattice without a column stride", 4, 8, 8, 0, 2},
      {"lattice with a negative row stride", 4, 8, 8, 2, -1},
      {"blinds without a row stride", 5, 8, 8, 4, 0},
      {"blinds a stride longer than the picture", 5, 1, 8, 200, 4},
      {"blinds of no width", 5, 1000, 8, 4, 4},
      {"blocks without a stride", 6, 8, 8, 0, 4},
      {"blocks of no height", 6, 8, 1000, 4, 4},
  };
  for (const Case& c : cases) {
    Make(160, 120);
    StartWipeEx(window_, destination_.get(), source_.get(), c.effect, kInterval, c.columns, c.rows,
                c.sx, c.sy, 20, 30);
    EXPECT_EQ(RunToEnd(), 1) << c.name;
    ASSERT_EQ(record_.next_steps.size(), 1u) << c.name;
    EXPECT_EQ(record_.next_steps[0], 1u) << c.name;
    // Effect 1 keeps the source's own place; the others land it at the offset.
    EXPECT_EQ(c.effect == 1 ? Missing() : Missing(20, 30), 0) << c.name;
    EXPECT_EQ(record_.paints.back(), (win::Rect{0, 0, 640, 480})) << c.name;
  }
  // A source without pixels (a picture that could not be read) ends the same way.
  Make(160, 120);
  DibPicture missing(nullptr);
  StartWipeStrided(window_, destination_.get(), &missing, 4, kInterval, 8, 8, 2, 2);
  EXPECT_EQ(RunToEnd(), 1);
}

TEST_F(WipeTest, TheCarriedOverSxAndSy) {
  Make(160, 120);
  EXPECT_EQ(GetWipeStrideX(), 0);
  // Before any strided wipe the strides are 0: a lattice cannot run and shows all at once.
  StartWipeGrid(window_, destination_.get(), source_.get(), 4, kInterval, 16, 12);
  EXPECT_EQ(RunToEnd(), 1);
  Make(160, 120);
  StartWipeStrided(window_, destination_.get(), source_.get(), 4, kInterval, 16, 12, 3, 2);
  EXPECT_EQ(RunToEnd(), 6);
  // A grid wipe keeps 3 and 2.
  Make(160, 120);
  StartWipeGrid(window_, destination_.get(), source_.get(), 4, kInterval, 16, 12);
  EXPECT_EQ(GetWipeStrideX(), 3);
  EXPECT_EQ(GetWipeStrideY(), 2);
  EXPECT_EQ(RunToEnd(), 6);
  EXPECT_EQ(Missing(), 0);
}

TEST_F(WipeTest, OnlyEffectsOneToSixStart) {
  Make(160, 120);
  EXPECT_EQ(StartWipeGrid(window_, destination_.get(), source_.get(), 7, kInterval, 8, 8), 6);
  EXPECT_EQ(StartWipe(window_, 0, kInterval), -1);
  EXPECT_FALSE(win::KillTimer(window_, TIMER_WIPE));
  win::headless::RunFor(10 * kInterval);
  EXPECT_TRUE(record_.next_steps.empty());
  EXPECT_EQ(Missing(), 160 * 120);
  EXPECT_NE(StartWipe(window_, 3, kInterval), 0);
  EXPECT_TRUE(win::KillTimer(window_, TIMER_WIPE));
}

TEST_F(WipeTest, StopWipeEndsTheWipeAndPostsOnlyWhenAsked) {
  Make(160, 120);
  StartWipeGrid(window_, destination_.get(), source_.get(), 2, kInterval, 8, 8);
  win::headless::RunFor(2 * kInterval);
  StopWipe(window_, 0);
  win::headless::RunFor(20 * kInterval);
  EXPECT_TRUE(record_.next_steps.empty());
  EXPECT_EQ(Shown(), 160 * 30);  // the two rows it copied
  StartWipeGrid(window_, destination_.get(), source_.get(), 2, kInterval, 8, 8);
  StopWipe(window_, 1);
  win::headless::RunFor(20 * kInterval);
  ASSERT_EQ(record_.next_steps.size(), 1u);
  EXPECT_EQ(record_.next_steps[0], 0u);
}

TEST_F(WipeTest, RowsRepaintEachCellTheyCopyAndNothingElse) {
  Make(64, 48, 64, 48);
  StartWipeGrid(window_, destination_.get(), source_.get(), 2, kInterval, 8, 4);
  win::headless::RunFor(kInterval);
  // Eight cells of 8 x 12 in the first row; the ninth lies outside the window and paints nothing.
  ASSERT_EQ(record_.paints.size(), 8u);
  for (int k = 0; k < 8; ++k)
    EXPECT_EQ(record_.paints[k], (win::Rect{8 * k, 0, 8 * k + 8, 12})) << k;
  EXPECT_EQ(Shown(), 64 * 12);
}

TEST_F(WipeTest, BlindsRepaintThePicturesRectangleTheOthersTheWholeWindow) {
  Make(160, 120);
  StartWipeEx(window_, destination_.get(), source_.get(), 5, kInterval, 16, 12, 40, 30, 100, 50);
  win::headless::RunFor(kInterval);
  ASSERT_EQ(record_.paints.size(), 1u);
  EXPECT_EQ(record_.paints[0], (win::Rect{100, 50, 260, 170}));
  RunToEnd();
  EXPECT_EQ(Missing(100, 50), 0);
  record_.paints.clear();
  StartWipeEx(window_, destination_.get(), source_.get(), 4, kInterval, 16, 12, 2, 2, 100, 50);
  win::headless::RunFor(kInterval);
  ASSERT_EQ(record_.paints.size(), 1u);
  EXPECT_EQ(record_.paints[0], (win::Rect{0, 0, 640, 480}));
}

TEST_F(WipeTest, CopiesLeaveOutTheKeyColour) {
  Make(160, 120);
  for (int x = 0; x < 160; ++x) *source_->GetPixelAddress(x, 5) = SPRITE_KEY_INDEX;
  StartWipeGrid(window_, destination_.get(), source_.get(), 2, kInterval, 4, 2);
  RunToEnd();
  EXPECT_EQ(IndexAt(destination_.get(), 10, 5), kGround);
  EXPECT_EQ(Missing(), 160);
  SetWipeKeyColor(Pattern(0, 0));
  Make(160, 120);
  StartWipeGrid(window_, destination_.get(), source_.get(), 2, kInterval, 4, 2);
  RunToEnd();
  EXPECT_EQ(IndexAt(destination_.get(), 0, 0), kGround);
  EXPECT_EQ(IndexAt(destination_.get(), 1, 0), Pattern(1, 0));
}

TEST_F(WipeTest, TheCentreEffectLeavesItsCentreAsTheNextWipesOffset) {
  Make(160, 120);
  StartWipeGrid(window_, destination_.get(), source_.get(), 1, kInterval, 16, 12);
  RunToEnd();
  // A wipe started on its own now lands the source at the centre (80, 60).
  StartWipe(window_, 2, kInterval);
  record_.next_steps.clear();
  RunToEnd();
  EXPECT_EQ(IndexAt(destination_.get(), 79, 59), Pattern(79, 59));
  EXPECT_EQ(IndexAt(destination_.get(), 80, 60), Pattern(0, 0));
  EXPECT_EQ(IndexAt(destination_.get(), 80 + 159, 60 + 119), Pattern(159, 119));
}

}  // namespace wipe_transitions_test_cases
}  // namespace box_test
