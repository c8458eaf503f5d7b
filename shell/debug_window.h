// The debug information window: an MDI child listing the 255 campaign flags, ten to a row,
// opened and closed by the frame's command 42231.
#pragma once

#include "platform/win/win_types.h"

// Registers "DebugWinClass": the class atom, 0 on failure.
int RegisterDebugWinClass();
// The window as a visible MDI child of the frame's MDI client, titled "デバッグ情報"; null
// without an MDI client. The frame remembers it and destroys it through the MDI client.
win::Hwnd CreateDebugInfoWindow(win::Hwnd frame);
win::LResult DebugWinClassProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);
