#include "rules/clear_report_flag.h"

#include "core/state_resets.h"

namespace clear_report_flag {
namespace {
bool g_running = false;
}  // namespace
}  // namespace clear_report_flag

bool IsClearReportRunning() { return clear_report_flag::g_running; }
void SetClearReportRunning(int flag) { clear_report_flag::g_running = flag != 0; }

namespace clear_report_flag {
namespace {
const StateReset kRulesClearReportFlagReset(ResetStage::kAreas, [] { g_running = false; });
}  // namespace
}  // namespace clear_report_flag
