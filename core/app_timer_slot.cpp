#include "core/app_timer_slot.h"

namespace {
win::TimerProc g_proc = nullptr;
}  // namespace

void SetAppTimerProc(win::TimerProc proc) { g_proc = proc; }
win::TimerProc GetAppTimerProc() { return g_proc; }
