#include "map/deployment_dialog.h"

#include "core/stand_in_log.h"
#include "core/window_registry.h"
#include "info/game_message.h"
#include "model/troop.h"

// Stand-in until the deployment dialog lands: records the request and deploys nothing.
uint16_t ShowDeployment(win::Hwnd /*owner*/, int /*x*/, int /*y*/, uint16_t target_hex, int corps) {
  RecordStandInCall("ShowDeployment", target_hex & 0xFF, target_hex >> 8, corps);
  return 0xFFFF;
}

void AnnounceCorpsDeployed(int country, int corps) {
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    if (!t.Attach(i) || t.GetWeaponId() == 0xFFFF) continue;
    if (t.GetCountry() == country && t.GetCorps() == corps && (t.GetStatus() & TROOP_UNDEPLOYED) != 0) return;
  }
  ShowGameMessage(PeekFrameWindow(), corps, "全ての所属部隊を配置しました");
}
