// Stand-ins until the headquarters screens land.
#include "campaign/hq_screens_stand_in.h"

#include <cstring>

#include "core/stand_in_log.h"
#include "info/weapon_details.h"
#include "media/sound_effects.h"
#include "model/campaign_progress.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/win/dialog.h"

int ExecuteReequip() {
  RecordStandInCall("ExecuteReequip");
  return 1;
}

int TradeInValue(int troop) {
  Troop t;
  if (!t.Attach(troop) || t.GetWeaponId() == 0xFFFF) return 0;
  Weapon w;
  w.Attach(t.GetWeaponId());
  // Multiplying before halving keeps odd prices exact: a price of 7 gives 70 / 2 = 35, where
  // halving first would give 3 * 10 = 30.
  return w.GetPrice() * 10 / 2;
}
