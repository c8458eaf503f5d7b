/*
 * Records the name of each requested tab and returns 0, opening no window.
 */
#include "campaign/hq_flow_stand_in.h"

#include "core/stand_in_log.h"

int ShowReequip(win::Hwnd /*owner*/) {
  RecordStandInCall("ShowReequip");
  return 0;
}

int ShowRoster(win::Hwnd /*owner*/) {
  RecordStandInCall("ShowRoster");
  return 0;
}

void ResetHqFlowStandIns() {}
