/*
 * Holds two independent flags that other code sets and reads; nothing here links them.
 */
#include "rules/computer_turn.h"

#include "core/state_resets.h"

namespace {
bool g_computer_turn = false;
bool g_auto_deploying = false;
}  // namespace

bool IsComputerTurn() { return g_computer_turn; }
void SetComputerTurnFlag(bool on) { g_computer_turn = on; }

bool IsAutoDeploying() { return g_auto_deploying; }
void SetAutoDeployingFlag(bool on) { g_auto_deploying = on; }

namespace {
// Clears both flags, so neither carries over a state reset.
const StateReset kRulesComputerTurnReset(ResetStage::kAreas, [] {
  g_computer_turn = false;
  g_auto_deploying = false;
});
}  // namespace
