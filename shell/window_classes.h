// The registration of every window class of the game and the creators of the frame's fixed windows.
#pragma once

#include <string_view>

#include "platform/gdi/gdi_types.h"
#include "map/map_view_window.h"  // CreateViewChildWindow, made by the map view's frame
#include "platform/win/win_types.h"

// The frame with BkWindow beside it, shown maximised, with the title requested; null on failure.
win::Hwnd CreateMainFrame();
win::Hwnd CreateBkWindow(win::Hwnd owner);
win::Hwnd CreateMapViewWindow(win::Hwnd mdi_client);
win::Hwnd CreateCommentWindow(win::Hwnd mdi_client);
win::Hwnd CreateHqWindow(win::Hwnd mdi_client);

// Registers every window class but the battle viewer's, in the fixed order; 0 on the first failure.
int RegisterMainWindowClasses();
