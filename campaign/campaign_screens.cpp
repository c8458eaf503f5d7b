#include "campaign/campaign_screens.h"

#include <algorithm>

#include "core/app_instance.h"
#include "core/stand_in_log.h"
#include "model/country.h"
#include "model/game_image.h"
#include "platform/win/win.h"

// Stand-in until the strengthening screens land: records the call.
void ResetStrengthenState() { RecordStandInCall("ResetStrengthenState"); }

// Stand-in until the map-clear report lands: shows nothing and pays the reward.
void ShowClearReport(win::Hwnd /*owner*/) {
  Country player;
  player.Attach(1);
  const int64_t funds = static_cast<int64_t>(player.GetFunds()) + GameImage().GetRewardMoney();
  player.SetFunds(static_cast<int32_t>(std::min<int64_t>(funds, 999999)));
  RecordStandInCall("ShowClearReport", GameImage().GetRewardMoney(), player.GetFunds());
}

// Stand-in until the ending lands: a plain visible pop-up of its class over the owner.
void CreateEndWindow(win::Hwnd owner) {
  win::CreateWindowEx(0, "EndWindow", "", win::WS_POPUP | win::WS_VISIBLE, 0, 0, 640, 480, owner, nullptr,
                      GetAppInstance(), nullptr);
  RecordStandInCall("CreateEndWindow");
}

bool IsCampaignChapter(win::Hwnd /*owner*/, int chapter) { return chapter <= 5; }
