/*
 * Keeps one flag between calls; any non-zero value sets it, and the kAreas reset clears it.
 */
#include "rules/clear_report_flag.h"

#include "core/state_resets.h"

namespace {
bool g_running = false;
}  // namespace

bool IsClearReportRunning() { return g_running; }
void SetClearReportRunning(int flag) { g_running = flag != 0; }

namespace {
const StateReset kRulesClearReportFlagReset(ResetStage::kAreas, [] { g_running = false; });
}  // namespace
