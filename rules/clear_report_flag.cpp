#include "rules/clear_report_flag.h"

namespace {
bool g_running = false;
}  // namespace

bool IsClearReportRunning() { return g_running; }
void SetClearReportRunning(int flag) { g_running = flag != 0; }
