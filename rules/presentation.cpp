#include "rules/presentation.h"

namespace {
HeadlessPresentation g_headless;
RulesPresentation* g_presentation = &g_headless;
}  // namespace

RulesPresentation& Presentation() { return *g_presentation; }

void SetRulesPresentation(RulesPresentation* presentation) {
  g_presentation = presentation ? presentation : &g_headless;
}
