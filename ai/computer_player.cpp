#include "ai/computer_player.h"

#include "rules/turn_sequence.h"

namespace {
bool g_computer_turn = false;
bool g_auto_deploying = false;
}  // namespace

bool IsComputerTurn() { return g_computer_turn; }
void SetComputerTurn(int on) { g_computer_turn = on != 0; }
bool IsAutoDeploying() { return g_auto_deploying; }
void SetAutoDeploying(int flag) { g_auto_deploying = flag != 0; }

void ResetComputerPlayerFlags() {
  g_computer_turn = false;
  g_auto_deploying = false;
}

// Stand-in until the computer player lands: it has no orders to give, so it ends its country's
// turn at once.
int ComputerIdleStep() {
  g_computer_turn = false;
  EndTurn();
  return 0;
}

// Stand-in until the deployment planner lands: nothing is left to deploy.
int AutoDeployIdleStep() {
  g_auto_deploying = false;
  return 0;
}
