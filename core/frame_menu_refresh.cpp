/*
 * Sends the bar its message before UpdateWindow, so the repaint follows the new layout.
 */
#include "core/frame_menu_refresh.h"

#include "core/window_registry.h"
#include "platform/win/win.h"

void RefreshFrameMenuBar() {
  win::Hwnd bar = GetMenuBarWindow();
  if (bar == nullptr) return;
  win::SendMessage(bar, win::WM_DISPLAYCHANGE, 0, 0);
  win::UpdateWindow(bar);
}
