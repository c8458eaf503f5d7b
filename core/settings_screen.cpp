#include "core/settings.h"
#include "platform/win/win.h"

// The client area of a maximised window on the display.
int FullScreenWidth() { return win::GetSystemMetrics(win::SM_CXFULLSCREEN); }
int FullScreenHeight() { return win::GetSystemMetrics(win::SM_CYFULLSCREEN); }
int ScreenWidth() { return win::GetSystemMetrics(win::SM_CXSCREEN); }
