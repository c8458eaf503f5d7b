#include "core/messages.h"
#include "core/stand_in_log.h"
#include "core/window_registry.h"
#include "info/map_window_updates.h"
#include "platform/win/win.h"

void RefreshTroopWindow() {
  win::Hwnd window = GetTroopWindow();
  if (window && win::IsWindowVisible(window)) win::PostMessage(window, UM_TROOP_UPDATE, 0, -1);
}

// Stand-in until the terrain information window lands: records the hex; nothing is posted.
int ShowHexTerrainInfo(HexInfo hex) {
  RecordStandInCall("ShowHexTerrainInfo", hex.x, hex.y, hex.terrain_class);
  return 0;
}
