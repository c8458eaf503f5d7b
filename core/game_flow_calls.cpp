#include "core/game_flow_calls.h"

#include "core/state_resets.h"

namespace {

int NoStage(int) { return 0; }
int NoGame() { return 0; }
void NoBar() {}
bool NoDeployment(int, int, uint16_t) { return false; }
win::Hmenu NoMenu() { return nullptr; }
// Before the frame fills the table there is no switch window to show.
int NoDebugWindow(win::Hwnd) { return 0; }

ShellCalls g_calls = {NoStage, NoGame, NoGame, NoBar, NoDeployment, NoMenu, NoDebugWindow};

}  // namespace

const ShellCalls& GetShellCalls() { return g_calls; }

void SetShellCalls(const ShellCalls& calls) {
  g_calls.StartOperationFromStage = calls.StartOperationFromStage ? calls.StartOperationFromStage : NoStage;
  g_calls.LoadSavedGame = calls.LoadSavedGame ? calls.LoadSavedGame : NoGame;
  g_calls.OverwriteSave = calls.OverwriteSave ? calls.OverwriteSave : NoGame;
  g_calls.RefreshFrameMenuBar = calls.RefreshFrameMenuBar ? calls.RefreshFrameMenuBar : NoBar;
  g_calls.CanCorpsDeployAround = calls.CanCorpsDeployAround ? calls.CanCorpsDeployAround : NoDeployment;
  g_calls.GetTestSubMenu = calls.GetTestSubMenu ? calls.GetTestSubMenu : NoMenu;
  g_calls.ShowDebugWindow = calls.ShowDebugWindow ? calls.ShowDebugWindow : NoDebugWindow;
}

namespace {
const StateReset kCoreGameFlowCallsReset(ResetStage::kCore, [] { SetShellCalls(ShellCalls{}); });
}  // namespace
