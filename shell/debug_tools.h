// The developer tools the frame opens: the debug settings, the event check and the debug
// information window.
#pragma once

#include "platform/win/win_types.h"

// The modal debug settings dialog (template 646); 1.
int ShowDebugSettingsDialog(win::Hwnd owner);
// The modal event check dialog (template 178); 1.
int ShowEventCheckDialog(win::Hwnd owner);
// The debug information window, a visible MDI child in the frame's MDI client.
win::Hwnd CreateDebugInfoWindow(win::Hwnd frame);
// The first sub-menu of the test menu (menu 140) the frame loaded; null without one.
win::Hmenu GetTestSubMenu();
