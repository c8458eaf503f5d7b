// The frame commands: every command of the game that no screen handles reaches the frame as a
// command message (from the menu bar, the map's menus, the developer menu and the two
// accelerators) and is carried out here.
#pragma once

#include "platform/win/win_types.h"

struct FrameState;

// Carries out the command in the low word of `wp` and answers what the frame answers; an
// unknown command does nothing and answers 0.
win::LResult RunFrameCommand(win::Hwnd frame, FrameState* state, win::WParam wp, win::LParam lp);

// The three lines in the confirmation box over the frame: 1 OK, 0 Cancel.
int AskInConfirmationBox(win::Hwnd frame, const char* line1, const char* line2, const char* line3);
