#include "rules/computer_turn.h"

namespace {
bool g_computer_turn = false;
}  // namespace

bool IsComputerTurn() { return g_computer_turn; }
void SetComputerTurnFlag(bool on) { g_computer_turn = on; }
