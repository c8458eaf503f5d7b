#include "map/view_frame_window.h"

#include "platform/win/mdi.h"

// Stand-in until the map view's frame lands: the default handling only.
win::LResult ViewWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  return win::DefMDIChildProc(hwnd, msg, wp, lp);
}
