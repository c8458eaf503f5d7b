// Stand-ins until the country and operation windows land.
#include "core/messages.h"
#include "info/later_windows_stand_in.h"

// Passes each message to the shared StandInInfoWindow, naming the update message that belongs to
// this window.
win::LResult CountryInfoWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  return StandInInfoWindow(hwnd, msg, wp, lp, UM_COUNTRY_INFO_UPDATE, nullptr);
}

// Differs from the country window only in the update message it names.
win::LResult StrategyInfoWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  return StandInInfoWindow(hwnd, msg, wp, lp, UM_STRATEGY_INFO_UPDATE, nullptr);
}
