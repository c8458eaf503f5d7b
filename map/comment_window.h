// The comment window: advice and the attack forecast.
#pragma once

#include "platform/win/win_types.h"

win::LResult CommentWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);
