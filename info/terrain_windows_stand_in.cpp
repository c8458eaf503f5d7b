// Stand-ins until the terrain windows land.
#include "core/messages.h"
#include "core/window_registry.h"
#include "info/info_window_updates.h"
#include "info/later_windows_stand_in.h"

namespace {
void ForgetLandForm(win::Hwnd hwnd) {
  if (GetLandFormWindow() == hwnd) SetLandFormWindow(nullptr);
}
}  // namespace

win::LResult LandFormWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  // The terrain window shows itself through its toggle, not through its update.
  if (msg == UM_LANDFORM_UPDATE || msg == UM_LANDFORM_BLINK) return 0;
  return StandInInfoWindow(hwnd, msg, wp, lp, 0, ForgetLandForm);
}

win::LResult LFDetailsWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  return StandInInfoWindow(hwnd, msg, wp, lp, UM_LFDETAILS_UPDATE, nullptr);
}

// No back picture to copy yet.
void RepaintLandFormWindow(win::Hwnd) {}
