// The battle frame step on the sample set: what ends a half, objects at the hidden point, ground
// marks, burning ships, the sounds of cells, the debris clock, a frame started inside another,
// lost surfaces, and whole battles in each pixel format.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/options.h"
#include "media/wave_player.h"
#include "platform/av/sound.h"
#include "platform/win/message_box_log_probe.h"
#include "realfight/display_layer.h"
#include "realfight/display_layer_probe.h"
#include "realfight/frame_step.h"
#include "realfight/frame_step_probe.h"
#include "realfight/scene_building.h"
#include "realfight/scene_building_probe.h"
#include "tests/realfight/viewer_world.h"

namespace frame_step_test_cases {

using namespace realfight_test;

class FrameStepTest : public ViewerWorld {
 protected:
  static bool Logged(const char* text) {
    for (const char* line : GetDebugLogLines())
      if (std::strstr(line, text) != nullptr) return true;
    return false;
  }
  // The pixels of a surface as colours, for comparing two moments.
  static std::vector<gdi::ColorRef> Pixels(const gdi::DisplaySurface& s) {
    std::vector<gdi::ColorRef> out;
    for (int y = 0; y < s.height(); y += 2)
      for (int x = 0; x < s.width(); x += 2) out.push_back(gdi::ReadPixel(s.pixels(), x, y));
    return out;
  }
  BattleSide a_ = Side(kTank, 4, 2, kTankGun, 2);
  BattleSide b_ = Side(kEnemyTank, 4, 2, kTankGun, 2);
};

TEST_F(FrameStepTest, AShortCameraListOrTheEndOfObjectZeroEndsTheHalf) {
  ASSERT_TRUE(Open(&a_, &b_));
  GetCameraKeys()[6].code = RF_END;
  ASSERT_TRUE(RunToFrame(0, 1));  // the second half came after six frames
  // The other objects still have keys; object 0 ends the half all the same.
  KeyFrame* keys = GetObjectKeys(0);
  for (int k = 4; k < kKeyTableSize; ++k) keys[k].code = RF_END;
  EXPECT_GT(GetObjectKeys(1)[40].code, -1);
  ASSERT_TRUE(RunToEnd(3000));
  EXPECT_EQ(ClosedNotices().size(), 1u);
}

TEST_F(FrameStepTest, AnObjectAtTheHiddenPointIsTransformedButNeverDrawn) {
  BattleSide a = Side(kTank, 1, 0, -1, 2), b = Side(kEnemyTank, 1, 0, -1, 2);
  ASSERT_TRUE(Open(&a, &b));
  ASSERT_TRUE(RunToFrame(3));
  EXPECT_EQ(GetDrawnModelCount(), 1);
  KeyFrame* keys = GetObjectKeys(0);
  for (int k = 0; k < kKeyTableSize && keys[k].code != RF_END; ++k) keys[k].y = kHiddenCoordinate;
  ASSERT_TRUE(RunToFrame(6));
  EXPECT_EQ(GetDrawnModelCount(), 0);
  CloseRealFight();
}

TEST_F(FrameStepTest, GroundMarksLastUntilTheSecondHalfsBackground) {
  ASSERT_TRUE(Open(&a_, &b_));
  ViewerContext& c = GetViewerContext();
  ASSERT_NE(c.background, nullptr);
  const std::vector<gdi::ColorRef> clean = Pixels(*c.background);
  ASSERT_TRUE(RunToFrame(75));
  const std::vector<gdi::ColorRef> marked = Pixels(*c.background);
  int changed = 0;
  for (size_t i = 0; i < clean.size(); ++i) changed += clean[i] != marked[i];
  EXPECT_GT(changed, 20) << "the scorch marks of the two explosions";
  ASSERT_TRUE(RunToFrame(1, 1));
  // The second half's own background: mirrored, and without marks.
  std::vector<gdi::ColorRef> second = Pixels(*c.background);
  int differ_from_first = 0;
  for (size_t i = 0; i < clean.size(); ++i) differ_from_first += second[i] != marked[i];
  EXPECT_GT(differ_from_first, 1000);
  CloseRealFight();
}

TEST_F(FrameStepTest, AShipOfAGroupKeepsBurningInCellsFourToEight) {
  BattleSide a = Side(kWarship, 3, 3, 18, 3, 14), b = Side(kEnemyShip, 2, 0, 18, 3, 14);
  a.group_flag = 1;
  ASSERT_TRUE(Open(&a, &b));
  int highest = -1;
  bool came_back = false;
  int previous = 0;
  while (GetViewerState() == kViewerBattle && !IsSecondHalf()) {
    win::headless::RunFor(100);
    const int cell = GetSceneObjects()[1].explosion_cell;
    if (cell > highest) highest = cell;
    if (previous > 8 && cell == 5) came_back = true;  // 9 went back to 4, then drawn as 5
    previous = cell;
  }
  EXPECT_TRUE(came_back);
  EXPECT_LE(highest, 9);
  CloseRealFight();
}

TEST_F(FrameStepTest, CellZeroPlaysItsSoundSlot) {
  InitDirectSound(frame_);
  Options().SetSw(1);
  ASSERT_EQ(IsDirectSoundActive(), 1);
  av::ClearSoundPlayLog();
  ASSERT_TRUE(Open(&a_, &b_));
  ASSERT_TRUE(RunToFrame(60));
  int shots = 0, explosions = 0;
  for (const av::SoundPlayRecord& r : av::SoundPlayLog()) {
    shots += r.label.find("RFS04.WAV") != std::string::npos ||
             r.label.find("RFS05.WAV") != std::string::npos;
    explosions += r.label.find("RFS08.WAV") != std::string::npos;
  }
  EXPECT_GE(shots, 4);  // each machine's first shot
  EXPECT_GE(explosions, 2);
  EXPECT_EQ(ViewerFrameSoundSlot(), 0);  // the acting side's machine sound
  ASSERT_TRUE(RunToFrame(1, 1));
  EXPECT_EQ(ViewerFrameSoundSlot(), 14);
  CloseRealFight();
  ShutdownDirectSound();
}

TEST_F(FrameStepTest, TheDebrisClockAdvancesWithEveryTransformedPart) {
  BattleSide a = Side(kTank, 1, 1, kTankGun, 2), b = Side(kEnemyTank, 1, 0, kTankGun, 2);
  ASSERT_TRUE(Open(&a, &b));
  SceneObject& tank = GetSceneObjects()[0];
  while (GetViewerState() == kViewerBattle && tank.debris_flag != 1) win::headless::RunFor(100);
  ASSERT_EQ(tank.debris_flag, 1);
  const int32_t before = tank.debris[0].time;
  ASSERT_TRUE(RunToFrame(GetFrameCounter() + 2));
  // The tank has a body, a turret and a barrel: three parts a frame.
  EXPECT_EQ(tank.debris[0].time - before, 6);
  EXPECT_EQ(tank.debris[0].part, 2);
  EXPECT_EQ(tank.debris[0].vy, -22);
  CloseRealFight();
}

TEST_F(FrameStepTest, AFrameStartedInsideAnotherIsReportedOnceAndLeftOut) {
  ASSERT_TRUE(Open(&a_, &b_));
  ASSERT_TRUE(RunToFrame(5));
  // Every box a frame shows runs a frame of its own, as a box's loop would on its timer.
  int nested = 0;
  win::SetMessageBoxPolicy([&nested](const win::MessageBoxCall&) {
    if (nested < 3) {
      ++nested;
      StepBattleFrame(GetViewerContext(), GetSceneCounts().n);
    }
    return win::IDOK;
  });
  ForceErrorBoxes();
  const int frame = GetFrameCounter();
  win::headless::LoseDisplaySurfaces();  // the frame's copy of the background reports the loss
  win::headless::RunFor(100);
  RestoreErrorMode(0);
  win::SetMessageBoxPolicy(win::AnswerAlways(win::IDOK));
  EXPECT_EQ(BoxCount("DrawScreenError再帰"), 1);
  EXPECT_EQ(GetFrameCounter(), frame + 1) << "the nested frames were left out";
  CloseRealFight();
}

TEST_F(FrameStepTest, LostSurfacesAreRestoredWithTheirBackground) {
  ASSERT_TRUE(Open(&a_, &b_));
  ASSERT_TRUE(RunToFrame(5));
  win::headless::LoseDisplaySurfaces();
  ASSERT_TRUE(RunToFrame(6));
  EXPECT_TRUE(Logged("RetryBlt srclpSur Losted"));
  EXPECT_TRUE(Logged("restor BackBuffer copmplete"));
  EXPECT_TRUE(Logged("restor Haikei Conmplete"));
  ViewerContext& c = GetViewerContext();
  EXPECT_FALSE(c.back_buffer->IsLost());
  EXPECT_FALSE(c.background->IsLost());
  // The background came back from its file: its sky is there again.
  EXPECT_NE(gdi::ReadPixel(c.background->pixels(), 10, 10), gdi::Rgb(0, 0, 0));
  ASSERT_TRUE(RunToFrame(8));
  EXPECT_GT(GetDrawnModelCount(), 0);
  EXPECT_TRUE(win::MessageBoxLog().empty());
  CloseRealFight();
}

TEST_F(FrameStepTest, AGroundMarkIsScaledToTheBackgroundEvenFarBesideTheViewer) {
  ViewerContext& c = GetViewerContext();
  SetViewerRect(ViewerRect{0, 0, 600, 400});
  // A white cell of 6 x 4 viewer pixels stamped on a background of 1000 x 750: 10 x 7 there
  // (the cell's picture is of that size, so that it is copied without a stretch).
  gdi::Hbitmap cell = gdi::CreateCompatibleBitmap(nullptr, 10, 7);
  gdi::Hdc dc = gdi::CreateCompatibleDC(nullptr);
  gdi::Hgdiobj old = gdi::SelectObject(dc, cell);
  const gdi::Rect whole{0, 0, 10, 7};
  gdi::FillRect(dc, &whole, gdi::GetStockObject(gdi::WHITE_BRUSH));
  gdi::SelectObject(dc, old);
  gdi::DeleteDC(dc);
  struct Case {
    int x, y;
    bool lands;
    int left, top, right, bottom;  // the mark on the background, its last pixels included
  } cases[] = {
      {300, 200, true, 500, 375, 509, 381},
      {0, 0, true, 0, 0, 9, 6},
      {594, 396, true, 990, 742, 999, 748},
      {-3, -2, true, 0, 0, 4, 3},  // partly off the top left: at (-5, -3) there
      // Places far beside the viewer (points near the camera's side) land nowhere, and the
      // scaled place does not overflow.
      {300, 22000000, false, 0, 0, 0, 0},
      {-22000000, 200, false, 0, 0, 0, 0},
      {2000000000, 2000000000, false, 0, 0, 0, 0},
      {-2147483647, -2147483647, false, 0, 0, 0, 0},
  };
  const gdi::ColorRef white = gdi::Rgb(255, 255, 255);
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.x) + ", " + std::to_string(k.y));
    c.background = gdi::DisplaySurface::Create(32, 1000, 750);  // black
    ASSERT_NE(c.background, nullptr);
    c.background_width = 1000;
    c.background_height = 750;
    EXPECT_EQ(StampBackground(k.x, k.y, 6, 4, cell, 0, 0, 10, 7), gdi::kSurfaceOk);
    const gdi::Surface& s = c.background->pixels();
    int marked = 0;
    for (int y = 0; y < s.height(); ++y) {
      const uint32_t* row = reinterpret_cast<const uint32_t*>(s.Row(y));
      for (int x = 0; x < s.width(); ++x) marked += (row[x] & 0xFFFFFF) != 0;
    }
    EXPECT_EQ(marked, k.lands ? (k.right - k.left + 1) * (k.bottom - k.top + 1) : 0);
    if (k.lands) {
      EXPECT_EQ(gdi::ReadPixel(s, k.left, k.top), white);
      EXPECT_EQ(gdi::ReadPixel(s, k.right, k.bottom), white);
    }
  }
  gdi::DeleteObject(cell);
  c.background.reset();
}

class FormatTest : public ViewerWorld, public ::testing::WithParamInterface<int> {};

TEST_P(FormatTest, AWholeBattleRunsInTheFormat) {
  SetViewerSurfaceDepth(GetParam());
  BattleSide a = Side(kTank, 5, 2, kTankGun, 2), b = Side(kEnemyTank, 4, 1, kTankGun, 2);
  ASSERT_TRUE(Open(&a, &b));
  EXPECT_EQ(GetViewerContext().back_buffer->bits_per_pixel(), GetParam());
  int most_drawn = 0;
  int lit = 0;
  while (GetViewerState() == kViewerBattle) {
    win::headless::RunFor(100);
    most_drawn = std::max(most_drawn, GetDrawnModelCount());
    if (GetFrameCounter() == 30 && lit == 0 && GetViewerState() == kViewerBattle) {
      const gdi::Surface shot = ViewerShot();
      for (int y = viewer_rect_.top; y < viewer_rect_.bottom; y += 7)
        for (int x = viewer_rect_.left; x < viewer_rect_.right; x += 7)
          lit += gdi::ReadPixel(shot, x, y) != 0;
    }
  }
  EXPECT_GE(most_drawn, 4);
  EXPECT_GT(lit, 3000);
  EXPECT_TRUE(win::MessageBoxLog().empty());
  EXPECT_EQ(ClosedNotices().size(), 1u);
}

TEST_F(FrameStepTest, TheViewerBitsSettingPicksTheFormatAtStartUp) {
  struct Case {
    const char* value;
    int depth;
    bool message;
  };
  // Each case starts from 24 bits; refused values leave it there.
  const Case cases[] = {{"8", 8, false},  {"16", 16, false}, {"32", 32, false}, {"24", 24, false},
                        {"12", 24, true}, {"16x", 24, true}, {"", 24, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    SetViewerSurfaceDepth(24);
    setenv("TZ2_VIEWER_BITS", c.value, 1);
    ::testing::internal::CaptureStderr();
    RegisterRealFightClasses(
        GetAppInstance());  // the classes are there already: 0, the setting taken
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(GetViewerSurfaceDepth(), c.depth);
    EXPECT_EQ(err.find("TZ2_VIEWER_BITS") != std::string::npos, c.message) << err;
  }
  unsetenv("TZ2_VIEWER_BITS");
  // The chosen depth is the back buffer's at the next battle.
  SetViewerSurfaceDepth(16);
  BattleSide a = Side(kTank, 3, 0, kTankGun, 2), b = Side(kEnemyTank, 3, 0, kTankGun, 2);
  ASSERT_TRUE(Open(&a, &b));
  EXPECT_EQ(GetViewerContext().back_buffer->bits_per_pixel(), 16);
  CloseRealFight();
}

INSTANTIATE_TEST_SUITE_P(Depths, FormatTest, ::testing::Values(8, 16, 24, 32));

}  // namespace frame_step_test_cases
