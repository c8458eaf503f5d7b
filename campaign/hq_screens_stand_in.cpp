// Stand-ins until the headquarters screens land.
#include "campaign/hq_screens_stand_in.h"

#include <cstring>

#include "core/stand_in_log.h"
#include "info/weapon_details.h"
#include "media/sound_effects.h"
#include "model/campaign_progress.h"
#include "model/weapon.h"
#include "platform/win/dialog.h"

int ShowCommanderDetailForCountry(win::Hwnd, int corps, int country) {
  RecordStandInCall("ShowCommanderDetailForCountry", corps, country);
  return 1;
}

