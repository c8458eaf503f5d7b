/*
 * Delays a close, a posted message or a redraw by a window timer. Each request stores its details
 * in a global and starts a timer; the timer procedure kills that timer, as timers otherwise
 * repeat, and carries the action out. Closes and redraws share one timer id, while posts have
 * their own, so a post can wait beside either of them.
 */
#include "ui/deferred_actions.h"

#include "core/messages.h"
#include "core/state_resets.h"
#include "platform/win/win.h"

namespace {

constexpr uint32_t kDefaultCloseMs = 500;
constexpr uint32_t kDefaultPostMs = 500;
constexpr uint32_t kDefaultRedrawMs = 200;

// The window armed to close. A window destroyed meanwhile is only compared, never used:
// handles are never handed out twice.
win::Hwnd g_auto_close = nullptr;

struct DelayedPost {
  bool waiting = false;
  win::Hwnd window = nullptr;
  win::Msg message = 0;
  win::WParam wp = 0;
  win::LParam lp = 0;
};
DelayedPost g_post;

// The rectangle waiting for its redraw; a top of -1 is the whole window.
win::Rect g_redraw;

}  // namespace

int StartAutoClose(win::Hwnd window, uint32_t period_ms) {
  // With nothing armed g_auto_close is null, so without the null check a null window would pass as
  // already waiting.
  if (window != nullptr && window == g_auto_close) {
    win::KillTimer(window, TIMER_DEFERRED_ACTION);
    win::SendMessage(window, win::WM_CLOSE, 0, 0);
    g_auto_close = nullptr;
    return 1;
  }
  g_auto_close = window;
  win::SetTimer(window, TIMER_DEFERRED_ACTION, period_ms != 0 ? period_ms : kDefaultCloseMs,
                AutoCloseTimerProc);
  return 0;
}

void AutoCloseTimerProc(win::Hwnd window, win::Msg, uintptr_t, uint32_t) {
  win::KillTimer(window, TIMER_DEFERRED_ACTION);
  win::SendMessage(window, win::WM_CLOSE, 0, 0);
  g_auto_close = nullptr;
}

void PostMessageDelayed(win::Hwnd window, uint32_t period_ms, win::Msg message, win::WParam wp,
                        win::LParam lp) {
  // There is one slot, so the older message is sent on its way early rather than lost, and it
  // stays ahead of the new one.
  if (g_post.waiting) {
    win::KillTimer(g_post.window, TIMER_DELAYED_POST);
    win::PostMessage(g_post.window, g_post.message, g_post.wp, g_post.lp);
  }
  g_post = DelayedPost{true, window, message, wp, lp};
  win::SetTimer(window, TIMER_DELAYED_POST, period_ms != 0 ? period_ms : kDefaultPostMs,
                DelayedPostTimerProc);
}

// Clearing `waiting` is what makes a timer that still fires post nothing.
void CancelDelayedPost() { g_post = DelayedPost{}; }

void DelayedPostTimerProc(win::Hwnd window, win::Msg, uintptr_t, uint32_t) {
  win::KillTimer(window, TIMER_DELAYED_POST);
  // A post cancelled while its timer was left running posts nothing.
  if (g_post.waiting) win::PostMessage(window, g_post.message, g_post.wp, g_post.lp);
  g_post = DelayedPost{};
}

void InvalidateDelayed(win::Hwnd window, uint32_t period_ms, int32_t left, int32_t top,
                       int32_t right, int32_t bottom) {
  win::KillTimer(window, TIMER_DEFERRED_ACTION);
  g_redraw = win::Rect{left, top, right, bottom};
  win::SetTimer(window, TIMER_DEFERRED_ACTION, period_ms != 0 ? period_ms : kDefaultRedrawMs,
                DelayedInvalidateTimerProc);
}

void DelayedInvalidateTimerProc(win::Hwnd window, win::Msg, uintptr_t, uint32_t) {
  // A null rectangle stands for the whole client area; UpdateWindow then paints at once instead of
  // waiting for the message queue.
  win::InvalidateRect(window, g_redraw.top == -1 ? nullptr : &g_redraw, false);
  win::UpdateWindow(window);
  win::KillTimer(window, TIMER_DEFERRED_ACTION);
}

void ResetDeferredActions() {
  g_auto_close = nullptr;
  g_post = DelayedPost{};
  g_redraw = win::Rect{};
}

namespace {
const StateReset kUiDeferredActionsReset(ResetStage::kAreas, ResetDeferredActions);
}  // namespace
