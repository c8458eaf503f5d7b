#include "info/info_window_updates.h"

#include "core/messages.h"
#include "core/stand_in_log.h"
#include "core/window_registry.h"
#include "platform/win/win.h"

void UpdateTroopWindow(uint16_t troop) {
  win::Hwnd window = GetTroopWindow();
  if (window && win::IsWindowVisible(window)) win::PostMessage(window, UM_TROOP_UPDATE, 0, troop);
}

// Stand-ins until the information windows land: there is no back picture to copy yet.
void RepaintTroopWindow(win::Hwnd /*window*/) {}
void RepaintLandFormWindow(win::Hwnd /*window*/) {}
// Stand-in until the strategy information window lands: records the call.
int ToggleStrategyInfo(win::Hwnd /*parent*/, int mode) {
  RecordStandInCall("ToggleStrategyInfo", mode);
  return 1;
}
// Stand-in until the technology list lands: nothing to redraw.
void RefreshTechListIfVisible() {}
// GetCountryInfoWindow and GetSituationWindow live with the windows (info_windows.cpp).
