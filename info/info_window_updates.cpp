#include "info/info_window_updates.h"

#include "core/messages.h"
#include "core/window_registry.h"
#include "platform/win/win.h"

void UpdateTroopWindow(uint16_t troop) {
  win::Hwnd window = GetTroopWindow();
  if (window && win::IsWindowVisible(window)) win::PostMessage(window, UM_TROOP_UPDATE, 0, troop);
}

// Stand-ins until the information windows land: there is no back picture to copy yet.
void RepaintTroopWindow(win::Hwnd /*window*/) {}
void RepaintLandFormWindow(win::Hwnd /*window*/) {}
// Stand-in until the strategy information window lands: nothing to refresh.
int ToggleStrategyInfo(win::Hwnd /*parent*/, int /*mode*/) { return 1; }
// Stand-in until the technology list lands: nothing to redraw.
void RefreshTechListIfVisible() {}
// Stand-ins until the country and situation windows land: neither exists.
win::Hwnd GetCountryInfoWindow() { return nullptr; }
win::Hwnd GetSituationWindow() { return nullptr; }
