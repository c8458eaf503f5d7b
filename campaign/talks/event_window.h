// The event window (class IventClass): the first page of the queued event messages as a window
// of its own instead of a dialog. Its class is registered at start-up; nothing in the game
// creates one.
#pragma once

#include "platform/win/win_types.h"

// Builds record 0's page on creation (stippled, over what the screen showed) with its opening
// wipe; a click once the wipe is over stops the voice and destroys the window kept with
// SetEventWindow. It never turns the page.
win::LResult EventWndProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);
