#include "core/game_flow_calls.h"

namespace {

int NoStage(int) { return 0; }
int NoGame() { return 0; }
void NoBar() {}

ShellCalls g_calls = {NoStage, NoGame, NoGame, NoBar};

}  // namespace

const ShellCalls& GetShellCalls() { return g_calls; }

void SetShellCalls(const ShellCalls& calls) {
  g_calls.StartOperationFromStage = calls.StartOperationFromStage ? calls.StartOperationFromStage : NoStage;
  g_calls.LoadSavedGame = calls.LoadSavedGame ? calls.LoadSavedGame : NoGame;
  g_calls.OverwriteSave = calls.OverwriteSave ? calls.OverwriteSave : NoGame;
  g_calls.RefreshFrameMenuBar = calls.RefreshFrameMenuBar ? calls.RefreshFrameMenuBar : NoBar;
}
