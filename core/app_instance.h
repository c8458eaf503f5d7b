// The program's instance and the registration of a window class with it: every area registers
// its classes through this, so that they share the program's usual class style.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/gdi/gdi_types.h"
#include "platform/win/win_types.h"

// The instance the entry point was given (null before start-up).
win::Hinstance GetAppInstance();
void SetAppInstance(win::Hinstance instance);

// The program's usual class: redrawn when its width or height changes, 4 extra bytes per
// window, registered with the program's instance. Answers the class atom, 0 on failure.
int RegisterGameClass(std::string_view name, win::WndProc proc, int icon_id = 0,
                      bool arrow_cursor = false, gdi::Hbrush background = nullptr,
                      uint32_t extra_style = 0);
