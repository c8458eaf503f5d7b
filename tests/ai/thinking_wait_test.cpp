// A computer country with no troop on the map at the start of its turn: its progress step is 160,
// and its turn does not end before the thinking window's strip has run out. Played through the
// main loop's idle steps, with the real thinking window on the built sample set's pictures.
#include <gtest/gtest.h>

#include <string>

#include "ai/computer_player.h"
#include "ai/computer_reset.h"
#include "ai/deployment_plan.h"
#include "ai_world.h"
#include "core/data_paths.h"
#include "core/settings.h"
#include "info/info_classes.h"
#include "info/info_windows.h"
#include "info/thinking_window.h"
#include "platform/os/clock.h"
#include "platform/os/path.h"
#include "resources/game_resources.h"
#include "rules/turn_sequence.h"
#include "shell/app_main.h"

namespace ai_test {
namespace {

class ThinkingWaitTest : public AiWorld {
 protected:
  void SetUp() override {
    AiWorld::SetUp();
    os::SetProgramFolderOverride(std::string(TZ2_BINARY_DIR) + "/bin/");
    ASSERT_EQ(InitProgramFolder(nullptr), 1);
    LoadSettings();
    SetControl(1, CONTROL_HUMAN);
    SetControl(2, CONTROL_COMPUTER);
    GiveCorps(1, 0, 0);
    GiveCorps(2, 0, 1);
    AddBuilding(0, BUILDING_HEADQUARTERS, 1, 3, 3, 0);
    AddBuilding(1, BUILDING_HEADQUARTERS, 2, 36, 36, 1);
    SetKind(1, VICTORY_HOLD_OUT);
    SetKind(2, VICTORY_CAPTURE_BASES);
    Unit(900, 1, kTank, 4, 3, 0);
    // Country 2 stands in play with a reserve at its manned HQ and nothing on the map.
    Reserve(20, 2, kTank, 1);
    SeeAll(0x1F);
    ResetDeploymentPlan();
    RegisterGameResources();
    ASSERT_EQ(RegisterInfoWindowClasses(), 1);
    thinking_ = CreateThinkingTimeWindow(nullptr);
    ASSERT_NE(thinking_, nullptr) << "the thinking window's pictures are in the built sample set";
    SetThinkingTimeWindow(thinking_);
  }
  void TearDown() override {
    SetThinkingTimeWindow(nullptr);
    AiWorld::TearDown();
  }
  win::Hwnd thinking_ = nullptr;
};

TEST_F(ThinkingWaitTest, NoTroopsOnTheMapGiveStep160AndTheTurnWaitsForTheThinkingWindow) {
  ResetThinkingStep(2);
  EXPECT_EQ(GetThinkingStep(), 160);
  ASSERT_EQ(EndTurn(), 1);  // the set-up turn
  ASSERT_EQ(EndTurn(), 1);  // country 1's first turn
  ASSERT_EQ(Current(), 2);
  ASSERT_TRUE(IsComputerTurn());
  EXPECT_EQ(GetThinkingStep(), 160) << "its turn begins with no troop on the map";
  int code = 0;
  uint64_t waiting_since = 0;
  int strip_at_wait = 0;
  bool ran_while_waiting = false;
  for (int pass = 0; pass < 200000 && Current() == 2; ++pass) {
    ASSERT_TRUE(RunMainLoopPass(nullptr, &code));
    if (!GetComputerProgress().waiting_for_turn_end) continue;
    if (waiting_since == 0) {
      waiting_since = os::NowMilliseconds();
      strip_at_wait = thinking_window::GetStripPosition().x;
    }
    if (IsThinkingWindowRunning()) ran_while_waiting = true;
    EXPECT_EQ(Current(), 2) << "the turn waits while the strip runs";
  }
  ASSERT_EQ(Current(), 1) << "the computer never ended its turn";
  ASSERT_NE(waiting_since, 0u);
  EXPECT_TRUE(ran_while_waiting) << "the strip ran while the turn waited";
  EXPECT_EQ(IsThinkingWindowRunning(), 0);
  // The strip had most of its way to go when the turn began to wait, and the turn waited for
  // its stamps of 2 pixels on the 17-ms timer.
  ASSERT_LT(strip_at_wait, thinking_window::kStripEndX - 40);
  const uint64_t stamps_left = static_cast<uint64_t>(thinking_window::kStripEndX - strip_at_wait) / 2;
  EXPECT_GE(os::NowMilliseconds() - waiting_since, (stamps_left - 1) * thinking_window::kTickMs);
  EXPECT_FALSE(win::IsWindowVisible(thinking_)) << "the strip's end closed the window";
}

}  // namespace
}  // namespace ai_test
