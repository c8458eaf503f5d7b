#include "map/map_troop_lists.h"

#include "info/list_windows.h"
#include "info/map_window_updates.h"

// The unit list's rows and the troop window repainted.
void RefreshTroopLists() {
  RefreshUnitList();
  RefreshTroopWindow();
}
