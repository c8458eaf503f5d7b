#include "rules/reaction_notice.h"

#include "core/state_resets.h"

// Whether the one-time re-action notice is still to be shown: set whenever play restarts, cleared
// once the notice has been shown.
namespace {
int32_t g_pending = 0;
}

void SetReactionNoticeFlag(int32_t value) { g_pending = value; }
int32_t GetReactionNoticePending() { return g_pending; }

namespace {
const StateReset kRulesReactionNoticeReset(ResetStage::kAreas, [] { SetReactionNoticeFlag(0); });
}  // namespace
