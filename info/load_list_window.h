// The load list window (LoadListWindow, "搭載一覧ウィンドウ"): the unit classes that may board a
// troop, its capacity and the number aboard, and the transport's row above the troops it
// carries (eight at most).
#pragma once

#include <vector>

#include "platform/win/win_types.h"

win::LResult LoadListWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);

namespace load_list {
// The unit classes (0 to 16, increasing) whose weapon types may board the weapon.
std::vector<int> LoadableClasses(int weapon);
// The rows drawn for a troop: the transport first, then the troops found aboard in slot order,
// no more than the carried count says nor than eight.
std::vector<int> Rows(int troop);
constexpr win::Rect kCloseStrip{544, 0, 584, 432};
}  // namespace load_list
