// What of this subsystem the facade and the launchers reach and is not built here: the fade
// class's procedure.
// Stand-in until those windows land: each procedure is a plain window that shows itself on its
// update message (recording it: the class name, the message less WM_USER, wParam and lParam),
// hides on WM_CLOSE and clears the handle kept for it when it is destroyed.
#pragma once

#include "platform/win/win_types.h"

// The fade class is registered and never created (the shell's fade procedure).
win::LResult FadeWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);

// The procedure every stand-in window runs: `update` shows it; on WM_DESTROY `on_destroy` runs.
win::LResult StandInInfoWindow(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp, win::Msg update,
                               void (*on_destroy)(win::Hwnd));
