#include "core/app_timer_slot.h"

#include "core/state_resets.h"

namespace {
win::TimerProc g_proc = nullptr;
}  // namespace

void SetAppTimerProc(win::TimerProc proc) { g_proc = proc; }
win::TimerProc GetAppTimerProc() { return g_proc; }

namespace {
const StateReset kCoreAppTimerSlotReset(ResetStage::kCore, [] { SetAppTimerProc(nullptr); });
}  // namespace
