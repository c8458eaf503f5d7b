#include "map/map_interaction.h"

#include "core/stand_in_log.h"

// Stand-ins until the map interaction lands: each call is recorded and nothing is used, so the
// map view drags on every press and shows no tooltip.
int OnMapHexClick(win::Hwnd view, uint16_t place, int x, int y) {
  RecordStandInCall("OnMapHexClick", place & 0xFF, place >> 8, x, y);
  return 0;
}

void SelectTroopAt(uint16_t troop, uint16_t place, int go) { RecordStandInCall("SelectTroopAt", troop, place, go); }

int UpdateTroopTip(win::Hwnd owner, uint16_t place, int x, int y) {
  RecordStandInCall("UpdateTroopTip", place & 0xFF, place >> 8, x, y);
  return 0;
}

void DrawTroopTip(gdi::Hdc dc) { RecordStandInCall("DrawTroopTip"); }
