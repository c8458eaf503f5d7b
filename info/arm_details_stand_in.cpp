// Stand-in until the arm details window lands.
#include "core/messages.h"
#include "info/later_windows_stand_in.h"

win::LResult ArmDetailsWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  return StandInInfoWindow(hwnd, msg, wp, lp, UM_ARM_DETAILS_UPDATE, nullptr);
}
