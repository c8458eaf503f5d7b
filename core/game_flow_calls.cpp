#include "core/game_flow_calls.h"

#include "core/state_resets.h"

namespace {
// Once the game has ended the frame's entry points are gone with it.
const StateReset kCoreGameFlowCallsReset(ResetStage::kCore, "core/game_flow_calls", [] { InstallSeam(ShellCalls{}); });
}  // namespace
