// An attack of the rules with the battle display on, end to end on the virtual clock: the battle
// scene plays both halves and ends by itself before the combat result shows; a click ends it at
// once; and an attack whose battle cannot open ends without anybody clicking.
#include <gtest/gtest.h>

#include <optional>

#include <string>

#include "core/app_instance.h"
#include "core/data_paths.h"
#include "core/settings.h"
#include "core/window_registry.h"
#include "platform/gdi/gdi.h"
#include "platform/headless/headless.h"
#include "platform/os/clock.h"
#include "platform/os/path.h"
#include "platform/win/desktop.h"
#include "platform/win/message_box.h"
#include "platform/win/message_box_log_probe.h"
#include "platform/win/win.h"
#include "realfight/battle_scene.h"
#include "realfight/frame_step.h"
#include "realfight/realfight_classes.h"
#include "realfight/viewer.h"
#include "realfight/viewer_context.h"
#include "resources/game_resources.h"
#include "rules/attack.h"
#include "tests/support/dialog_log.h"
#include "tests/rules/combat_world.h"
#include "tests/support/os_test_folder.h"
#include "tests/support/presentation_spy.h"

namespace battle_flow_test_cases {

using namespace combat_test;

win::LResult FrameProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  return win::DefWindowProc(h, m, wp, lp);
}

class BattleFlowTest : public CombatWorld {
 protected:
  void SetUp() override {
    CombatWorld::SetUp();
    RegisterGameResources();
    UseProgramFolder(std::string(TZ2_BINARY_DIR) + "/bin/");
    win::SetMessageBoxPolicy(win::AnswerAlways(win::IDOK));
    ASSERT_NE(RegisterRealFightClasses(GetAppInstance()), 0);
    win::WndClass wc;
    wc.lpfnWndProc = FrameProc;
    wc.hbrBackground = gdi::GetStockObject(gdi::BLACK_BRUSH);
    wc.lpszClassName = "FlowFrame";
    win::RegisterClass(wc);
    frame_ = win::CreateWindow("FlowFrame", "frame", win::WS_POPUP | win::WS_VISIBLE, 0, 0,
                               win::GetDesktopSize().cx, win::GetDesktopSize().cy, nullptr, nullptr,
                               nullptr, nullptr);
    SetFrameWindow(frame_);
    a_hex_ = Pos(10, 10);
    d_hex_ = Next(a_hex_, 0);
    a_ = PlaceAt(0, 1, kTank, a_hex_, 0);
    d_ = PlaceAt(1, 2, kTank, d_hex_, 1);
    for (int c = 0; c < 5; ++c) SetWeaponByte(kTank, WeaponRecord::kDefence + c, 100);
    Options().SetEnemy(0);      // the battle display on
    Options().SetSelWeapon(0);  // the best weapon fires without its dialog (tested with the map)
    spy_.emplace();             // the result box written down as the attack shows it
  }
  void TearDown() override {
    win::headless::SetIdleScript(nullptr);
    win::headless::Init();
  }
  static void UseProgramFolder(const std::string& folder) {
    os::SetProgramFolderOverride(folder);
    InitProgramFolder(nullptr);
    LoadSettings();
  }
  int Attack() {
    uint16_t hexes[6] = {d_hex_, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    uint16_t troops[6] = {d_, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    return ExecuteAttack(a_hex_, a_, hexes, troops, ORDER_ATTACK);
  }
  static bool Called(const char* name) { return presentation_spy::Called(name); }

  win::Hwnd frame_ = nullptr;
  uint16_t a_hex_ = 0, d_hex_ = 0, a_ = 0, d_ = 0;
  std::optional<presentation_spy::SpyScope> spy_;
};

TEST_F(BattleFlowTest, AnAttackPlaysBothHalvesAndTheResultFollows) {
  bool first = false, second = false, result_during_battle = false;
  win::headless::SetIdleScript([&]() {
    if (GetViewerState() == kViewerBattle) {
      first = first || !IsSecondHalf();
      second = second || IsSecondHalf();
      result_during_battle = result_during_battle || Called("ShowCombatResult");
    }
    // The level-ups after the battle are clicked away, as a player would.
    return dialog_log::ClickAwayANotice();
  });
  win::ClearDialogLog();
  const uint64_t start = os::NowMilliseconds();
  ASSERT_EQ(Attack(), 1);
  EXPECT_EQ(dialog_log::Count(LevelUpDialogProc), 2) << "each side rose a level";
  EXPECT_TRUE(first);
  EXPECT_TRUE(second);
  EXPECT_FALSE(result_during_battle);
  EXPECT_TRUE(Called("ShowCombatResult"));
  EXPECT_EQ(GetViewerState(), kViewerClosed);
  EXPECT_GT(os::NowMilliseconds() - start, 10000u)
      << "two halves of 100 ms frames on the virtual clock";
  EXPECT_TRUE(win::MessageBoxLog().empty());
  // Then the battle is applied: 3 machines each side (as without the display).
  EXPECT_EQ(Strength(a_), 7);
  EXPECT_EQ(Strength(d_), 7);
}

TEST_F(BattleFlowTest, AClickEndsTheBattleAtOnce) {
  bool clicked = false, second = false;
  win::headless::SetIdleScript([&]() {
    if (GetViewerState() != kViewerBattle) return dialog_log::ClickAwayANotice();
    second = second || IsSecondHalf();
    if (!clicked && GetFrameCounter() >= 5) {
      win::Rect r;
      win::GetWindowRect(GetViewerContext().viewer_window, &r);
      win::headless::Click(r.left + 300, r.top + 200);
      clicked = true;
      return true;
    }
    return false;
  });
  const uint64_t start = os::NowMilliseconds();
  ASSERT_EQ(Attack(), 1);
  EXPECT_TRUE(clicked);
  EXPECT_FALSE(second);
  EXPECT_LT(os::NowMilliseconds() - start, 4000u);
  EXPECT_TRUE(Called("ShowCombatResult"));
  EXPECT_EQ(GetViewerState(), kViewerClosed);
}

TEST_F(BattleFlowTest, ABattleThatCannotOpenEndsWithoutAnyClick) {
  // A program folder without the battle data: no model, not even the fallback, can load.
  os_test::TempFolder empty;
  UseProgramFolder(empty.Path());
  SetCountryByte(1, CountryRecord::kControl, 3);  // the computer attacks: nobody clicks
  ASSERT_EQ(Attack(), 1);
  int open_errors = 0;
  for (const auto& b : win::MessageBoxLog()) open_errors += b.text == "ZRealFightOpen Error";
  EXPECT_EQ(open_errors, 1);
  EXPECT_EQ(GetViewerState(), kViewerClosed);
  EXPECT_TRUE(Called("ShowCombatResult"));
  EXPECT_EQ(Strength(d_), 7);
}

}  // namespace battle_flow_test_cases
