// The exercise screen of a new campaign: its picture wipes in, the exercise operation (map 000)
// is set up behind it, and a click wipes it to black and ends it.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// The dialog procedure (template 152). It ends with 1 when the exercise was set up, 0 when its
// start was refused.
intptr_t ExerciseDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
