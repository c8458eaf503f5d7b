// The registry of resets: every module that keeps state joins it from its own source file, in
// whichever test program links that file, and the reset the tests start from runs the modules'
// resets through it, in a fixed order.
#include "core/state_resets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/app_timer_slot.h"
#include "core/random.h"
#include "core/state_resets_probe.h"
#include "info/info_launchers.h"
#include "map/hq_cells.h"
#include "map/hq_cells_probe.h"
#include "map/troop_deployment.h"
#include "map/troop_deployment_probe.h"
#include "rules/attack_choice.h"
#include "rules/clear_report_flag.h"
#include "rules/computer_turn.h"
#include "rules/presentation.h"
#include "rules/special_skills.h"

namespace state_resets_test_cases {

using Names = std::vector<std::string>;

void SomeTimer(win::Hwnd, win::Msg, uintptr_t, uint32_t) {}
void OtherCriticalHit(uint16_t) {}

bool Registered(ResetStage stage, const std::string& name) {
  const Names names = RegisteredStateResets(stage);
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(StateResetsTest, TheShellMediaAndCoreJoinFromTheirOwnFilesInTheOrderOfTheirNames) {
  EXPECT_EQ(RegisteredStateResets(ResetStage::kShell),
            (Names{"shell/debug_switch_window", "shell/wallpaper"}));
  EXPECT_EQ(
      RegisteredStateResets(ResetStage::kMedia),
      (Names{"media/dib_picture", "media/game_music", "media/game_palette", "media/palette_cycle",
             "media/sound_effects", "media/typewriter", "media/wave_player"}));
  EXPECT_EQ(RegisteredStateResets(ResetStage::kCore),
            (Names{"core/app_instance", "core/app_timer_slot", "core/chosen_file",
                   "core/data_file_kind", "core/data_paths", "core/debug_flags", "core/options",
                   "core/random", "core/seam", "core/window_registry", "model/data_file_io"}));
  const Names areas = RegisteredStateResets(ResetStage::kAreas);
  EXPECT_TRUE(std::is_sorted(areas.begin(), areas.end()));
  EXPECT_EQ(std::adjacent_find(areas.begin(), areas.end()), areas.end()) << "one reset a file";
  // One of each area at least, the shell's frame links them all.
  for (const char* name :
       {"ai/computer_player", "campaign/flow/bk_window", "info/info_windows", "map/hq_cells",
        "realfight/viewer", "rules/special_skills", "ui/tooltip"}) {
    EXPECT_TRUE(Registered(ResetStage::kAreas, name)) << name;
  }
}

// Modules whose state the tests once put back by a hand list, modules that had no reset at all
// before they joined, and modules once reset from another file's registration (the attack choice
// and the computer's flags from the computer player, the launchers' mode from the info windows),
// which a program without that file never reset: each case changes the state, runs the registry
// alone (not the tests' own reset) and finds the state as the program has it at start.
TEST(StateResetsTest, TheRegistryPutsEveryModulesStateBackAsAtStart) {
  struct Case {
    const char* module;
    std::function<void()> change;
    std::function<bool()> as_at_start;
  } cases[] = {
      {"core/app_timer_slot", [] { SetAppTimerProc(SomeTimer); },
       [] { return GetAppTimerProc() == nullptr; }},
      {"map/troop_deployment",
       [] {
         DeployChoice* c = GetDeployChoice();
         c->corps[0] = 2;
         c->country = 1;
         c->place = 0x0304;
       },
       [] {
         const DeployChoice* c = GetDeployChoice();
         return c->corps[0] == 0xFF && c->corps[1] == 0xFF && c->corps[2] == 0xFF &&
                c->country == 6 && c->place == 0xFFFF;
       }},
      {"map/hq_cells", [] { FlipHqBlinkPhases(); },
       [] { return GetHqTroopBlinkPhase() == 0 && GetHqBuildingBlinkPhase() == 1; }},
      {"rules/special_skills", [] { SetWeaponExchangeTroop(3); },
       [] { return GetWeaponExchangeTroop() == 0xFFFF; }},
      {"rules/attack_choice", [] { SetAttackChoice(2, 5, 6); },
       [] {
         uint16_t place = 0;
         return GetComputerAttackChoice(&place) == 0xFF && place == 0xFFFF;
       }},
      {"rules/computer_turn",
       [] {
         SetComputerTurnFlag(true);
         SetAutoDeployingFlag(true);
       },
       [] { return !IsComputerTurn() && !IsAutoDeploying(); }},
      {"rules/clear_report_flag", [] { SetClearReportRunning(1); },
       [] { return !IsClearReportRunning(); }},
      {"info/info_launchers", [] { SetSystemMenuMode(2); },
       [] { return GetSystemMenuMode() == 0; }},
      // The frame's screens go when it does: the rules show nothing and ask nothing again.
      {"core/seam",
       [] {
         RulesPresentation other = Presentation();
         other.ShowCriticalHit = OtherCriticalHit;
         InstallSeam(other);
       },
       [] { return Presentation().ShowCriticalHit != OtherCriticalHit; }},
      {"core/random", [] { SeedRandom(5); },
       [] {
         std::vector<int> drawn;
         for (int i = 0; i < 8; ++i) drawn.push_back(RandomInRange(0, 1000));
         SeedRandom(1);
         std::vector<int> first;
         for (int i = 0; i < 8; ++i) first.push_back(RandomInRange(0, 1000));
         return drawn == first;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.module);
    ASSERT_TRUE(Registered(
        std::string(c.module).starts_with("core/") ? ResetStage::kCore : ResetStage::kAreas,
        c.module));
    ASSERT_TRUE(c.as_at_start()) << "each test starts from the registry's reset";
    c.change();
    ASSERT_FALSE(c.as_at_start());
    RunStateResets(ResetStage::kShell, ResetStage::kCore);
    EXPECT_TRUE(c.as_at_start());
  }
}

}  // namespace state_resets_test_cases
