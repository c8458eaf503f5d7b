// BkWindow: the full-screen background of the campaign screens.
#pragma once

#include "platform/win/win_types.h"

win::LResult BkWndProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);
