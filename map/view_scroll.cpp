#include "map/view_scroll.h"

#include "core/messages.h"
#include "core/window_registry.h"
#include "platform/win/win.h"

win::LResult SendViewCommand(win::WParam command, win::LParam lp) {
  win::Hwnd view = GetMapViewWindow();
  if (!view) return 0;
  return win::SendMessage(view, UM_VIEW_COMMAND, command, lp);
}

// The skip of a centring on an unseen hex during the computer's turn comes with the map view.
void ShowHexInView(int x, int y, win::WParam command) {
  SendViewCommand(command, static_cast<win::LParam>((x & 0xFF) | ((y & 0xFF) << 16)));
}
