// Stand-in until the formation window lands.
#include "core/messages.h"
#include "info/later_windows_stand_in.h"

win::LResult FormationWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  return StandInInfoWindow(hwnd, msg, wp, lp, UM_FORMATION_UPDATE, nullptr);
}
