// Window-class registration shared by the registrars of every area.
#pragma once

#include <string_view>

#include "platform/gdi/types.h"
#include "platform/win/types.h"

// The program's usual class: redrawn when its width or height changes, 4 extra bytes per
// window, registered with the program's instance. Answers the class atom, 0 on failure.
int RegisterGameClass(std::string_view name, win::WndProc proc, int icon_id = 0, bool arrow_cursor = false,
                      gdi::Hbrush background = nullptr, uint32_t extra_style = 0);
