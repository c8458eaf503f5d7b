// The main frame window: the maximised MDI frame of class Zel2MainFrameWindow.
#pragma once

#include "platform/win/win_types.h"

win::LResult Zel2MainFrameWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);
