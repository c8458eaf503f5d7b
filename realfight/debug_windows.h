// The viewer's developer windows: the status window ("Debug Window"), the message log ("Debug
// Window2") and the camera control panel, opened with the viewer when the developer switch is
// on. Holding Left Ctrl while the viewer window is shown switches them on for this and later
// battles; Left Shift switches them off again.
#pragma once

#include "platform/win/win_types.h"

struct ViewerContext;

// The classes of the status and log windows.
int RegisterDebugWindowClasses(win::Hinstance instance);
// Applies the developer switch and, when it is on, opens the three windows.
void OpenViewerDebugWindows();
void DestroyViewerDebugWindows();
// The status lines, once a frame.
void RefreshViewerStatusWindow(const ViewerContext& context);
// Redraws the log window from the log (when it exists).
void DrawDebugLog();
// Clears the switch and forgets the windows (tests between cases).
void ResetDebugWindows();
