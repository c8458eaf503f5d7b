// Stand-in until the order executor lands: the troops it would refuse are refused, the others
// recorded in the stand-in log and shown in the troop window; no view moves.
#include "core/stand_in_log.h"
#include "info/info_window_updates.h"
#include "map/select_troop.h"
#include "model/scenario.h"
#include "model/troop.h"

void SelectTroop(int troop) {
  Troop t;
  if (troop < 0 || troop == 0xFFFF || !t.Attach(troop) || t.GetWeaponId() == TROOP_NONE) return;
  if (t.GetCountry() != Scenario().GetCurrentCountry() || (t.GetStatus() & TROOP_UNDEPLOYED) != 0) return;
  RecordStandInCall("SelectTroop", troop);
  UpdateTroopWindow(static_cast<uint16_t>(troop));
}
