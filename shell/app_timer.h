// The application timer procedure shared by many windows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/gdi/gdi_types.h"
#include "platform/win/win_types.h"

// Turns the timers of its table into private messages to the windows concerned; other ids and
// other messages are ignored.
void AppTimerProc(win::Hwnd hwnd, win::Msg msg, uintptr_t id, uint32_t time);
