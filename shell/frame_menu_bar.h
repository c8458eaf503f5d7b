// The drawn menu bar along the frame's top edge.
#pragma once

#include "platform/win/win_types.h"

int RegisterFrameMenuWindowClass();
// A visible child of the frame of class FrameMenuWindow, titled "フレームメニュー"; the frame
// registers it with SetMenuBarWindow.
win::Hwnd CreateFrameMenuWindow(win::Hwnd frame);
// When the bar exists: lays it out again (WM_DISPLAYCHANGE) and repaints it at once.
void RefreshFrameMenuBar();
