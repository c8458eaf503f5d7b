// Stand-in until the developer test frame lands: its window with menu 531, closed by hiding.
#include "info/later_windows_stand_in.h"

win::LResult TestFrameWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  if (msg == win::WM_CREATE) return 0;  // keeps its default size
  return StandInInfoWindow(hwnd, msg, wp, lp, 0, nullptr);
}
