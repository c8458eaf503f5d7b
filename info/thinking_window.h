// The thinking-time window: while the computer plays a country's turn, the corps commander who
// is thinking and a progress strip that grows to the right and closes the window at its end.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

win::LResult ThinkingTimeWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);
// TIMER_THINKING_PROGRESS (17 ms): posts UM_THINKING_TICK (1, 0) to the window.
void ThinkingProgressTimerProc(win::Hwnd window, win::Msg msg, uintptr_t id, uint32_t time);
// Sets the strip to x 250 and posts a tick, so that the next stamp ends the strip.
void FinishThinkingProgress(win::Hwnd window);
// 1 while the strip runs (the run flag), else 0: the computer waits for 0 before it ends its turn.
int IsThinkingWindowRunning();

namespace thinking_window {
constexpr uint32_t kTickMs = 17;
constexpr int kStripStartX = 20, kStripStartY = 279, kStripEndX = 244;
}  // namespace thinking_window
// The strip at its start and no run, as at start (tests between cases).
void ResetThinkingWindow();
