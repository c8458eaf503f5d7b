#include "map/map_menus.h"

#include "core/stand_in_log.h"

// Stand-in until the map's menus land: the map keeps no Win32 menu; the call is recorded.
void DestroyMapMenus() { RecordStandInCall("DestroyMapMenus"); }
