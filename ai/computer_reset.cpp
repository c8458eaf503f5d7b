#include "ai/computer_reset.h"

#include "ai/ai_orders.h"
#include "ai/planners.h"
#include "ai/troop_needs.h"
#include "core/state_resets.h"
#include "model/country.h"
#include "rules/kept_ranges.h"

// The parts of the computer player's state that live with the order queue.
void ResetAiPlannerState();

namespace {
int g_step = 160;
}  // namespace

void ResetComputerPlayer() {
  ResetAiPlannerState();
  ResetReturnDistanceMap();
  // A new turn or a loaded game: nothing worked out before is kept.
  ForgetKeptRanges();
}

void ResetThinkingStep(int country) {
  const int deployed = CountDeployedTroops(country);
  g_step = 160 / (deployed > 0 ? deployed : 1);
}

int GetThinkingStep() { return g_step; }
void SetThinkingStep(int step) { g_step = step; }

namespace {
const StateReset kAiComputerResetReset(ResetStage::kAreas, [] { g_step = 160; });
}  // namespace
