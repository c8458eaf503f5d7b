// The comment window: advice and the attack forecast.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

win::LResult CommentWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);
// The comment for the hex under the mouse (x low byte, y high byte); nothing for x or y 0xFF.
void ShowHoverComment(uint16_t place);
