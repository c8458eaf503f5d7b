// Stand-ins until the headquarters screens land.
#include "campaign/hq_screens_stand_in.h"

#include <cstring>

#include "campaign/production_tab.h"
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

int ProduceTroops(int count) {
  Weapon w;
  const int price = w.Attach(GetWeaponDetailsSubject() & 0xFFFF) ? w.GetPrice() * 10 : 0;
  const int32_t money = GetCampaignMoney();
  if (static_cast<int64_t>(price) * count > money) {
    PlaySoundEffect(9);
    return 0;
  }
  SetCampaignMoney(money - price * count);
  RecordStandInCall("ProduceTroops", count);
  return 1;
}
