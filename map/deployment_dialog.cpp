#include "map/deployment_dialog.h"

#include "core/stand_in_log.h"

// Stand-in until the deployment dialog lands: records the call; no troop is chosen.
uint16_t ShowDeployment(win::Hwnd /*owner*/, int /*x*/, int /*y*/, uint16_t place, int corps) {
  RecordStandInCall("ShowDeployment", place & 0xFF, place >> 8, corps);
  return 0xFFFF;
}

// Stand-in until the deployment dialog lands: records the corps.
void AnnounceCorpsDeployed(int country, int corps) { RecordStandInCall("AnnounceCorpsDeployed", country, corps); }
