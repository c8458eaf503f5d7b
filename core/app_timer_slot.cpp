/*
 * Holds one timer procedure and runs the one-second frame timer with it. Starting twice leaves a
 * single timer, since the same window and id replace the earlier one; clearing the procedure does
 * not stop a running timer.
 */
#include "core/app_timer_slot.h"

#include "core/messages.h"
#include "core/state_resets.h"
#include "core/window_registry.h"
#include "platform/win/win.h"

namespace {
win::TimerProc g_proc = nullptr;
}  // namespace

void SetAppTimerProc(win::TimerProc proc) { g_proc = proc; }
win::TimerProc GetAppTimerProc() { return g_proc; }

bool StartHqSecondTimer() {
  const win::Hwnd frame = PeekFrameWindow();
  return g_proc != nullptr && frame != nullptr &&
         win::SetTimer(frame, TIMER_HQ_SECOND, 1000, g_proc) != 0;
}

void StopHqSecondTimer() {
  if (win::Hwnd frame = PeekFrameWindow()) win::KillTimer(frame, TIMER_HQ_SECOND);
}

namespace {
const StateReset kCoreAppTimerSlotReset(ResetStage::kCore, [] { SetAppTimerProc(nullptr); });
}  // namespace
