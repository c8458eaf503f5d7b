// The viewer's screens against their reviewed pictures at every desktop size: a battle frame at
// a fixed frame and seed (the same picture at 32 bits and at 8 bits through the viewer palette),
// the model view of a tank, and the developer windows.
#include <gtest/gtest.h>

#include "core/random.h"
#include "platform/win/message_box_log_probe.h"
#include "realfight/battle_tables.h"
#include "realfight/debug_windows.h"
#include "realfight/debug_windows_probe.h"
#include "realfight/dev_tools.h"
#include "realfight/dev_tools_probe.h"
#include "realfight/display_layer.h"
#include "realfight/model_view.h"
#include "realfight/ppp_model.h"
#include "tests/realfight/viewer_world.h"
#include "tests/screens/sized_screen_world.h"
#include "tests/support/golden.h"

namespace viewer_golden_test_cases {

using namespace realfight_test;

// Where the control panel's 18 buttons of 24 x 24 lie.
constexpr std::pair<int, int> kPanelButtons[] = {
    {0, 0},    {0, 28},   {56, 28},  {112, 28}, {84, 28},  {56, 56},
    {112, 56}, {84, 84},  {56, 88},  {112, 88}, {168, 28}, {224, 28},
    {196, 28}, {168, 56}, {224, 56}, {196, 84}, {168, 88}, {224, 88}};

class ViewerGoldenTest : public ViewerWorld, public ::testing::WithParamInterface<win::Size> {
 protected:
  void SetUp() override {
    win::SetDesktopSize(GetParam().cx, GetParam().cy);
    ViewerWorld::SetUp();
  }
  // The battle of the pictures: six tanks against five, two lost on each side, at frame 40.
  gdi::Surface BattleFrame(int depth) {
    SetViewerSurfaceDepth(depth);
    SeedRandom(7);
    a_ = Side(kTank, 6, 2, kTankGun, 2);
    b_ = Side(kEnemyTank, 5, 2, kTankGun, 2);
    EXPECT_TRUE(Open(&a_, &b_));
    EXPECT_TRUE(RunToFrame(40));
    gdi::Surface shot = ViewerShot();
    CloseRealFight();
    return shot;
  }
  BattleSide a_, b_;
};

TEST_P(ViewerGoldenTest, ABattleFrameShowsMachinesFiringAndExplodingAlikeAt32And8Bits) {
  for (int depth : {32, 8}) {
    SCOPED_TRACE(depth);
    const gdi::Surface shot = BattleFrame(depth);
    const win::Size d = GetParam();
    EXPECT_EQ(viewer_rect_,
              (win::Rect{(d.cx - 600) / 2, (d.cy - 400) / 2, (d.cx + 600) / 2, (d.cy + 400) / 2}));
    EXPECT_TRUE(golden::MatchesGolden(shot, viewer_rect_, "realfight_battle_frame"));
    EXPECT_TRUE(win::MessageBoxLog().empty());
  }
}

TEST_P(ViewerGoldenTest, TheModelViewTurnsATank) {
  win::Hwnd host = win::CreateWindow("ViewerTestHost", "weapon", win::WS_POPUP | win::WS_VISIBLE, 0,
                                     0, 640, 480, frame_, nullptr, nullptr, nullptr);
  ASSERT_EQ(OpenModelView(host), 1);
  ASSERT_EQ(ShowModelNumber(kTank), 1);
  int32_t pose[6], spin[6], camera[6], unused[6];
  ASSERT_EQ(ReadUnitComRecord(kTank, pose, spin), 1);
  ASSERT_EQ(ReadUnitComRecord(-1, camera, unused), 1);
  SetModelPose(pose[0], pose[1], pose[2], pose[3], pose[4], pose[5]);
  SetModelSpin(spin);
  SetModelCamera(camera[0], camera[1], camera[2], camera[3], camera[4], camera[5]);
  char background[260];
  BuildRealPath("back\\back_r\\BACK01r.bmp", background);
  ASSERT_EQ(SetViewerBackground(background), 1);
  StartModelSpin();
  RunViewerTimers(1);
  win::headless::RunFor(1000);
  RunViewerTimers(0);
  const gdi::Surface shot = win::CaptureDesktop();
  EXPECT_EQ(GetModelPose()[4], (pose[4] + 10 * spin[4]) & 0xFFFF);  // ten frames of spin
  EXPECT_TRUE(golden::MatchesGolden(shot, win::Rect{0, 0, 640, 480}, "realfight_model_view"));
  EXPECT_EQ(CloseViewer(), 1);
  EXPECT_TRUE(win::MessageBoxLog().empty());
}

TEST_P(ViewerGoldenTest, LeftCtrlOpensTheDeveloperWindows) {
  win::headless::KeyDown(win::VK_LCONTROL);
  BattleSide a = Side(kTank, 3, 0, kTankGun, 2), b = Side(kEnemyTank, 3, 0, kTankGun, 2);
  ASSERT_TRUE(Open(&a, &b));
  win::headless::KeyUp(win::VK_LCONTROL);
  ASSERT_TRUE(RunToFrame(12));
  const win::Hwnd windows[3] = {GetStatusWindow(), GetLogWindow(), GetControlPanel()};
  const char* names[3] = {"realfight_status_window", "realfight_log_window",
                          "realfight_control_panel"};
  const gdi::Surface shot = win::CaptureDesktop();
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(windows[i], nullptr) << names[i];
    win::Rect r;
    win::GetWindowRect(windows[i], &r);
    EXPECT_EQ(r.right, GetParam().cx) << names[i];
    // Their client areas (captions change with the active window); the status lines and the
    // log's lines are text: left out, and probed for ink.
    win::Rect client;
    win::GetClientRect(windows[i], &client);
    win::Point origin{0, 0};
    win::ClientToScreen(windows[i], &origin);
    const win::Rect area{origin.x, origin.y, origin.x + client.Width(),
                         origin.y + (i < 2 ? std::min(client.Height(), 100) : client.Height())};
    if (i < 2) {
      EXPECT_TRUE(golden::HasInk(shot, area, gdi::Rgb(0, 0, 0), 40)) << names[i];
      EXPECT_TRUE(golden::MatchesGolden(shot, area, names[i],
                                        {gdi::Rect{0, 0, area.Width(), area.Height()}}));
    } else {
      // The buttons' captions are text too: their faces are left out, their bevels compared.
      std::vector<gdi::Rect> faces;
      for (const auto& [x, y] : kPanelButtons)
        faces.push_back(gdi::Rect{x + 3, y + 3, x + 21, y + 21});
      EXPECT_TRUE(golden::MatchesGolden(shot, area, names[i], faces));
    }
  }
  CloseRealFight();
  EXPECT_EQ(GetStatusWindow(), nullptr);
  // The switch is remembered for later battles, until Left Shift is held as one opens.
  ASSERT_TRUE(Open(&a, &b));
  EXPECT_NE(GetStatusWindow(), nullptr);
  CloseRealFight();
  win::headless::KeyDown(win::VK_LSHIFT);
  ASSERT_TRUE(Open(&a, &b));
  win::headless::KeyUp(win::VK_LSHIFT);
  EXPECT_EQ(GetStatusWindow(), nullptr);
  CloseRealFight();
}

INSTANTIATE_TEST_SUITE_P(Desktops, ViewerGoldenTest,
                         ::testing::ValuesIn(screens_test::kDesktopSizes),
                         screens_test::SizeParamName());

}  // namespace viewer_golden_test_cases
