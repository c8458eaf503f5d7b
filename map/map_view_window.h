// The map view: the child window the hex map is drawn in, inside its framed window.
#pragma once

#include "platform/win/win_types.h"

win::LResult ViewChildWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);
// Creates the map view inside its framed window (control id 5000).
win::Hwnd CreateViewChildWindow(win::Hwnd map_view);
