// The one viewer context, constructed at program start.
#include "realfight/viewer_context.h"

#include "core/state_resets.h"

ViewerContext& GetViewerContext() {
  static ViewerContext* context = new ViewerContext;  // large: kept off the stack, never moved
  return *context;
}

void ResetViewerContext() {
  ViewerContext& c = GetViewerContext();
  c.back_buffer.reset();
  c.background.reset();
  c = ViewerContext{};
}

namespace {
const StateReset kRealfightViewerContextReset(ResetStage::kAreas, ResetViewerContext);
}  // namespace
