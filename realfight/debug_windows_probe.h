// What the tests read of realfight/debug_windows that the game itself never asks for.
#pragma once

#include "realfight/debug_windows.h"

// The windows, null when closed.
win::Hwnd GetStatusWindow();
win::Hwnd GetLogWindow();
