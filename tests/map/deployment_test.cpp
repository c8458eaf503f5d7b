// The corps choice of a deployment: shown with its picture and answered by a click on a
// portrait; without its picture it ends at once; with one candidate it is never shown.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/game_blocks.h"
#include "core/settings.h"
#include "map/troop_deployment.h"
#include "model/troop.h"
#include "platform/win/desktop.h"
#include "tests/map/map_world.h"

namespace deployment_test_cases {

constexpr uint16_t kPlace = 14 | (9 << 8);
constexpr uint8_t kCorps = 20;

class DeploymentTest : public map_test::MapWorld {
 protected:
  void SetUp() override {
    MapWorld::SetUp();
    OpenMap();
    FillClient();
    // Two waiting tanks of corps 20 and 21 of country 1 (corps the exercise does not use).
    for (int i = 0; i < 2; ++i) {
      Troop t;
      ASSERT_EQ(t.Create(1150 + i, 1, kCorps + i, W_TANK), 1);
      t.AddStatus(TROOP_UNDEPLOYED);
    }
    win::headless::SetIdleScript([this] { return OnIdle(); });
  }
  void TearDown() override {
    win::headless::SetIdleScript(nullptr);
    MapWorld::TearDown();
  }
  // The choice on show is counted, saved as a picture the first time, and answered with a click
  // on the second portrait.
  bool OnIdle() {
    win::Hwnd choice = win::FindWindow("#32770", "");
    if (choice == nullptr || !win::IsWindowVisible(choice) || shown_ >= 3) return false;
    ++shown_;
    if (shown_ == 1) win::WriteDesktopPng(std::string(TZ2_BINARY_DIR) + "/corps_choice.png");
    win::Point p{50 + 92 + 40, 90 + 48};
    win::ClientToScreen(choice, &p);
    win::headless::Click(p.x, p.y);
    return true;
  }
  int shown_ = 0;
};

TEST_F(DeploymentTest, TheChoiceShowsThePortraitsAndAClickOnOneChoosesItsCorps) {
  const uint8_t corps[3] = {kCorps, kCorps + 1, 0xFF};
  EXPECT_EQ(SelectCommanderForDeployment(view_, 100, 100, 1, corps, kPlace), kCorps + 1);
  EXPECT_EQ(shown_, 1);
}

TEST_F(DeploymentTest, OneCandidateIsChosenWithoutTheChoice) {
  const uint8_t corps[3] = {kCorps + 1, 0xFF, 0xFF};
  EXPECT_EQ(SelectCommanderForDeployment(view_, 100, 100, 1, corps, kPlace), kCorps + 1);
  EXPECT_EQ(shown_, 0);
  // A country outside 1 to 5, as a damaged save may give, chooses nothing.
  EXPECT_EQ(SelectCommanderForDeployment(view_, 100, 100, 7, corps, kPlace), 255);
}

TEST_F(DeploymentTest, WithoutItsPictureTheChoiceEndsAtOnceWithNoCorps) {
  char* folder = reinterpret_cast<char*>(GetSettingsBlock() + SettingsFolderOffset(FOLDER_BDATA));
  const std::string kept = folder;
  std::snprintf(folder, kSettingsTextBytes, "%s", "/nonexistent/tz2/");
  const uint8_t corps[3] = {kCorps, kCorps + 1, 0xFF};
  EXPECT_EQ(SelectCommanderForDeployment(view_, 100, 100, 1, corps, kPlace), 255);
  EXPECT_EQ(shown_, 0);
  std::snprintf(folder, kSettingsTextBytes, "%s", kept.c_str());
}

}  // namespace deployment_test_cases
