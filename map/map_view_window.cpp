#include "map/map_view_window.h"

#include "platform/win/win.h"

// Stand-in until the map view lands: the default handling only.
win::LResult ViewChildWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  return win::DefWindowProc(hwnd, msg, wp, lp);
}
