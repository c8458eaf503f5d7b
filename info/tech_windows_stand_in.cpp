// Stand-ins until the technology windows land.
#include "core/messages.h"
#include "info/info_window_updates.h"
#include "info/info_windows.h"
#include "info/later_windows_stand_in.h"

namespace {
// Clears the registered handle only if it is this window's, so another list window's registration
// survives.
void ForgetTechList(win::Hwnd hwnd) {
  if (GetTechListWindow() == hwnd) SetTechListWindow(nullptr);
}
}  // namespace

win::LResult TechDetailsWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  return StandInInfoWindow(hwnd, msg, wp, lp, UM_TECH_DETAILS_UPDATE, nullptr);
}

// Unlike the details window, the list is registered by handle, so it passes ForgetTechList where
// the details pass nullptr.
win::LResult TechListWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  return StandInInfoWindow(hwnd, msg, wp, lp, UM_TECH_LIST_UPDATE, ForgetTechList);
}

// No rows to redraw yet.
void RefreshTechListIfVisible() {}
