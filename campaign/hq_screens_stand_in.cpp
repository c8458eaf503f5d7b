// Stand-ins until the headquarters screens land.
#include "campaign/hq_screens_stand_in.h"

#include <cstring>

#include "core/stand_in_log.h"
#include "info/weapon_details.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "media/sound_effects.h"
#include "media/styled_text.h"
#include "model/campaign_progress.h"
#include "model/commander.h"
#include "model/corps.h"
#include "model/special_skill.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/cp932.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/dialog.h"
#include "platform/win/window_dc.h"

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

int ExecuteReequip() {
  RecordStandInCall("ExecuteReequip");
  return 1;
}

int TradeInValue(int troop) {
  Troop t;
  if (!t.Attach(troop) || t.GetWeaponId() == 0xFFFF) return 0;
  Weapon w;
  w.Attach(t.GetWeaponId());
  return w.GetPrice() * 10 / 2;
}

void DrawWrappedTextToWindow(win::Hwnd window, DibPicture* picture, int x, int y, int width, int step, int size,
                             int bytes_per_line, const char* text) {
  if (text == nullptr || text[0] == '\0' || picture == nullptr || picture->GetBitmap() == nullptr) return;
  {
    win::WindowDc window_dc(window);
    gdi::MemoryDc memory(window_dc.get());
    gdi::Selection picked(memory.get(), picture->GetBitmap());
    SelectGamePalette(memory.get());
    int cx = x, cy = y, on_line = 0;
    for (size_t i = 0; text[i] != '\0';) {
      const int n = plat::IsCp932LeadByte(static_cast<uint8_t>(text[i])) && text[i + 1] != '\0' ? 2 : 1;
      if (on_line + n > bytes_per_line || cx + n * (size / 2) > x + width) {
        cx = x;
        cy += step;
        on_line = 0;
      }
      char one[3] = {text[i], n == 2 ? text[i + 1] : '\0', '\0'};
      DrawStyledText(memory.get(), cx, cy, one, size, 0, 1, 8);
      cx += n * (size / 2);
      on_line += n;
      i += static_cast<size_t>(n);
    }
  }
  win::InvalidateRect(window, nullptr, false);
  win::UpdateWindow(window);
}
