// What a window frees when it is destroyed, kept while one of its handlers still runs.
#pragma once

#include <functional>

#include "platform/win/win_types.h"

namespace win {

// Runs `release` once no call of the window's procedure (or of a timer procedure of the window)
// is running: at once when none runs or the window does not exist, else when the outermost call
// returns. What a window frees when it is destroyed goes this way, so that a handler of the
// window that is still running (a box it raised let the game close the window) finds it as it
// left it until that handler returns; a handler that goes on after a modal box asks IsWindow
// whether its window still lives.
void ReleaseAfterWindowCalls(Hwnd hwnd, std::function<void()> release);

// The same for a window's state kept in one object: it is made anew (`*state = T{}`) once no
// handler of the window runs any more.
template <class T>
void ResetAfterWindowCalls(Hwnd hwnd, T* state) {
  ReleaseAfterWindowCalls(hwnd, [state] { *state = T{}; });
}

}  // namespace win
