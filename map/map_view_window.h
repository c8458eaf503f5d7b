// The map view: the child window the hex map is drawn in.
#pragma once

#include "platform/win/win_types.h"

win::LResult ViewChildWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);
