// The face message box: a text with a commander's face (or the operation advisor's, -1).
#pragma once

#include "platform/win/win_types.h"

int ShowGameMessage(win::Hwnd owner, int commander, const char* text);
