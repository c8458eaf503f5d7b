#include "campaign/bk_window.h"

#include "platform/win/win.h"

// Stand-in until the campaign screens lands: the default handling only.
win::LResult BkWndProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  return win::DefWindowProc(hwnd, msg, wp, lp);
}
