#include "map/map_troop_lists.h"

#include "info/list_windows.h"
#include "model/troop.h"

int CountUndeployedTroops(int country, int corps) {
  Troop t;
  int count = 0;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (t.GetWeaponId() == TROOP_NONE) continue;
    if (t.GetCountry() == country && t.GetCorps() == corps && (t.GetStatus() & TROOP_UNDEPLOYED))
      ++count;
  }
  return count;
}

// The unit list's rows repainted. Stand-in until the troop information window lands: it is not
// asked to redraw its troop yet.
void RefreshTroopLists() { RefreshUnitList(); }
