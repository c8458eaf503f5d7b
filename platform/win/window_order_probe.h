// What the tests and benchmarks read of the windows' z-order: the game itself finds its windows
// through the window registry and never walks the order.
#pragma once

#include "platform/win/win_types.h"

namespace win {

// Windows in z-order relations.
constexpr unsigned GW_HWNDFIRST = 0, GW_HWNDLAST = 1, GW_HWNDNEXT = 2, GW_HWNDPREV = 3,
                   GW_OWNER = 4, GW_CHILD = 5;
Hwnd GetWindow(Hwnd hwnd, unsigned relation);
Hwnd GetTopWindow(Hwnd parent);  // the first child, or the topmost top-level window for null

}  // namespace win
