#include "map/order_selection.h"

#include "core/stand_in_log.h"

// Stand-in until the order context lands: one selection with its two places.
namespace {
uint16_t g_troop = 0xFFFF;
uint16_t g_start = 0xFFFF;
uint16_t g_current = 0xFFFF;
}  // namespace

uint16_t GetSelectedTroop() { return g_troop; }
int HasSelectedTroopMoved() { return g_troop != 0xFFFF && g_start != g_current ? 1 : 0; }
void SetSelectedTroopPlaces(uint16_t troop, uint16_t start, uint16_t current) {
  g_troop = troop;
  g_start = start;
  g_current = current;
}

// Stand-ins until the map interaction lands: each records its call.
void ResetMapSelection() { RecordStandInCall("ResetMapSelection"); }
void SelectNextIdleTroop() { RecordStandInCall("SelectNextIdleTroop"); }
