// The application timer procedure, kept where every area can reach it: the shell puts it here
// when it registers the main window classes, and the windows of the areas start their timers on
// the frame with it, the HQ window's blink among them.
#pragma once

#include "platform/win/win_types.h"

void SetAppTimerProc(win::TimerProc proc);
// Null until the shell has set it.
win::TimerProc GetAppTimerProc();

// Timer 16000 (TIMER_HQ_SECOND) on the frame, once a second: the HQ window's blink, which the
// HQ window runs from its creation to its destruction. The start answers whether the timer
// runs: not before the shell has set the procedure, nor without a frame.
bool StartHqSecondTimer();
void StopHqSecondTimer();
