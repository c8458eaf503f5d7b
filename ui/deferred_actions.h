// One-shot actions the info windows ask for a little later, each on a timer of the window that
// asks: closing the window, posting it a message, redrawing a rectangle of it.
//
// A close and a redraw share one timer per window (TIMER_DEFERRED_ACTION): asked for the same
// window they replace each other, the later request winning. One close and one post are
// remembered for the whole program.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// Closes the window (WM_CLOSE sent) after `period_ms` (0: 500). A window that waits for its
// close already is closed at once instead, WM_CLOSE sent (not posted): 1; otherwise 0.
int StartAutoClose(win::Hwnd window, uint32_t period_ms);
// Posts the message to the window after `period_ms` (0: 500). A post still waiting is posted at
// once first.
void PostMessageDelayed(win::Hwnd window, uint32_t period_ms, win::Msg message, win::WParam wp,
                        win::LParam lp);
// Forgets the waiting post; the caller kills TIMER_DELAYED_POST on its window itself.
void CancelDelayedPost();
// Redraws the rectangle of the window (no erase) after `period_ms` (0: 200); a top of -1 means
// the whole window. Replaces a close or redraw the window was waiting for.
void InvalidateDelayed(win::Hwnd window, uint32_t period_ms, int32_t left, int32_t top,
                       int32_t right, int32_t bottom);

// The timer procedures.
void AutoCloseTimerProc(win::Hwnd window, win::Msg message, uintptr_t id, uint32_t time);
void DelayedPostTimerProc(win::Hwnd window, win::Msg message, uintptr_t id, uint32_t time);
void DelayedInvalidateTimerProc(win::Hwnd window, win::Msg message, uintptr_t id, uint32_t time);

// Forgets the close, the post and the redraw, as at start (tests between cases).
void ResetDeferredActions();
