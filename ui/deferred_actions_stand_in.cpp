// Stand-in until the info-window helpers land: the deferred close and redraw on the window's
// TIMER_DEFERRED_ACTION, one waiting action per window, the later request winning.
#include <map>

#include "core/messages.h"
#include "platform/win/win.h"
#include "ui/info_helpers_stand_in.h"

namespace {

// One window's pending action: a close when `close` is set, otherwise a redraw of `rect`, or of
// everything when `whole` is set.
struct Waiting {
  bool close = false;
  win::Rect rect;
  bool whole = false;
};
std::map<win::Hwnd, Waiting> g_waiting;

}  // namespace

int StartAutoClose(win::Hwnd window, uint32_t period_ms) {
  auto it = g_waiting.find(window);
  if (it != g_waiting.end() && it->second.close) {
    // Forgotten before WM_CLOSE is sent, so the window's handler already finds no close waiting.
    g_waiting.erase(it);
    win::KillTimer(window, TIMER_DEFERRED_ACTION);
    win::SendMessage(window, win::WM_CLOSE, 0, 0);
    return 1;
  }
  // Setting the same timer id again replaces the earlier timer and its procedure; if that fails,
  // the earlier entry is left as it was.
  if (win::SetTimer(window, TIMER_DEFERRED_ACTION, period_ms ? period_ms : 500, AutoCloseTimerProc) == 0) return 0;
  g_waiting[window] = Waiting{true, {}, false};
  return 0;
}

void InvalidateDelayed(win::Hwnd window, uint32_t period_ms, int32_t left, int32_t top, int32_t right,
                       int32_t bottom) {
  if (win::SetTimer(window, TIMER_DEFERRED_ACTION, period_ms ? period_ms : 200, DelayedInvalidateTimerProc) == 0)
    return;
  g_waiting[window] = Waiting{false, win::Rect{left, top, right, bottom}, top == -1};
}

void AutoCloseTimerProc(win::Hwnd window, win::Msg, uintptr_t, uint32_t) {
  win::KillTimer(window, TIMER_DEFERRED_ACTION);
  g_waiting.erase(window);
  win::SendMessage(window, win::WM_CLOSE, 0, 0);
}

void DelayedInvalidateTimerProc(win::Hwnd window, win::Msg, uintptr_t, uint32_t) {
  win::KillTimer(window, TIMER_DEFERRED_ACTION);
  auto it = g_waiting.find(window);
  // ResetDeferredActions empties the map without stopping timers, so a late redraw may find no
  // entry.
  if (it == g_waiting.end()) return;
  // Copied because the entry is erased before UpdateWindow, whose painting may ask for a new
  // redraw.
  const Waiting w = it->second;
  g_waiting.erase(it);
  win::InvalidateRect(window, w.whole ? nullptr : &w.rect, false);
  win::UpdateWindow(window);
}

void ResetDeferredActions() { g_waiting.clear(); }
