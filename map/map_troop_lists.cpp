#include "map/map_troop_lists.h"

#include "info/list_windows.h"
#include "info/map_window_updates.h"
#include "model/troop.h"

int CountUndeployedTroops(int country, int corps) {
  Troop t;
  int count = 0;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (t.GetWeaponId() == TROOP_NONE) continue;
    if (t.GetCountry() == country && t.GetCorps() == corps && (t.GetStatus() & TROOP_UNDEPLOYED)) ++count;
  }
  return count;
}

// The unit list's rows and the troop window repainted.
void RefreshTroopLists() {
  RefreshUnitList();
  RefreshTroopWindow();
}
