#include "map/hq_window.h"

// Stand-in until the HQ overview window lands: there are no blinking pieces yet.
void ToggleHqBlink() {}

#include "platform/win/mdi.h"

// Stand-in until the HQ overview window lands: the default handling only.
win::LResult HQWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  return win::DefMDIChildProc(hwnd, msg, wp, lp);
}
