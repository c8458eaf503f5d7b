// A rectangle of a window's picture that blinks between the picture's own contents and those of
// another picture, on the window's TIMER_BLINK. One blink runs at a time.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

class DibPicture;

// Blinks the rectangle of `target` every `period_ms` (0: 500) between its own pixels and the
// pixels of `alternate` at the same place, both copied now with key 250; the window, which shows
// the target 1:1 at its client origin, is refreshed after each change. A blink still running
// (on this window or another) is stopped first. Both pictures must outlive the blink.
void StartBlink(win::Hwnd window, uint32_t period_ms, int left, int top, int right, int bottom,
                DibPicture* target, DibPicture* alternate);
// Ends the blink: its copies are released and TIMER_BLINK is killed on the window. The target
// stays as the last tick left it (its owner redraws it). Nothing when no blink runs.
void StopBlink(win::Hwnd window);
// The timer procedure: phase 0 puts back the target's own pixels, phase 1 the alternate's.
void BlinkTimerProc(win::Hwnd window, win::Msg message, uintptr_t id, uint32_t time);

// No blink, phase 0, as at start (tests between cases).
void ResetBlink();
