// The application timer procedure, kept where every area can reach it: the shell puts it here
// when it registers the main window classes, and the windows of the areas start their timers on
// the frame with it.
#pragma once

#include "platform/win/win_types.h"

void SetAppTimerProc(win::TimerProc proc);
// Null until the shell has set it.
win::TimerProc GetAppTimerProc();
