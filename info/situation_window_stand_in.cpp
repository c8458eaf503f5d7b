// Stand-in until the situation graph window lands.
#include "core/messages.h"
#include "info/later_windows_stand_in.h"

win::LResult SituationWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  return StandInInfoWindow(hwnd, msg, wp, lp, UM_SITUATION_UPDATE, nullptr);
}
