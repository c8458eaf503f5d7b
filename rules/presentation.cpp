/*
 * Keeps the pointer to the table of calls through which the rules show and ask; a null pointer
 * puts the headless table back.
 */
#include "rules/presentation.h"

#include "core/state_resets.h"

namespace {
HeadlessPresentation g_headless;
RulesPresentation* g_presentation = &g_headless;
}  // namespace

RulesPresentation& Presentation() { return *g_presentation; }

void SetRulesPresentation(RulesPresentation* presentation) {
  g_presentation = presentation ? presentation : &g_headless;
}

namespace {
const StateReset kRulesPresentationReset(ResetStage::kAreas, [] { SetRulesPresentation(nullptr); });
}  // namespace
