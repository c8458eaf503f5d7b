// The system menu of the campaign (save, load, settings) as the other screens meet it: its
// window while it is open, and the name the current game is saved under.
#pragma once

#include "platform/win/win_types.h"

// The window of the system menu dialog while it is open, null otherwise.
win::Hwnd GetSystemMenuWindow();
// Remembers the text (at most 259 bytes, cut at a character boundary) as the current save
// name; an empty or null text forgets it.
void SetSavePath(const char* text);
// The remembered save name; empty when none.
const char* GetSavePath();
// No system menu window and no save name, as at start (tests between cases).
void ResetSystemMenuState();
