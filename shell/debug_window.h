// The debug information window: an MDI child listing the 255 campaign flags, ten to a row,
// opened and closed by the frame's command 42231 (CreateDebugInfoWindow, shell/debug_tools.h):
// a visible MDI child of the frame's MDI client titled "デバッグ情報", null without a client.
#pragma once

#include "platform/win/win_types.h"
#include "shell/debug_tools.h"

// Registers "DebugWinClass": the class atom, 0 on failure.
int RegisterDebugWinClass();
win::LResult DebugWinClassProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);
