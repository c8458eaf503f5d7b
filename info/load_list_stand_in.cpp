// Stand-in until the load list window lands.
#include "core/messages.h"
#include "info/later_windows_stand_in.h"

win::LResult LoadListWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  return StandInInfoWindow(hwnd, msg, wp, lp, UM_LOAD_LIST_UPDATE, nullptr);
}
