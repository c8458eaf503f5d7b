// The map view's frame: the MDI child that holds the map and its bars.
#pragma once

#include "platform/win/win_types.h"

win::LResult ViewWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);
