/*
 * Forwards a view command to the registered map window and returns that window's answer.
 */
#include "map/view_commands.h"

#include "core/messages.h"
#include "core/window_registry.h"
#include "platform/win/win.h"

win::LResult SendViewCommand(win::WParam command, win::LParam lp) {
  win::Hwnd view = GetMapViewWindow();
  if (!view) return 0;
  return win::SendMessage(view, UM_VIEW_COMMAND, command, lp);
}
