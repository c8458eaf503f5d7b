#include "campaign/campaign_screens.h"

#include "campaign/top_menu.h"
#include "core/stand_in_log.h"

// Stand-in until the strengthening screens land: records the call and re-arms the top menu's
// long intro.
void ResetStrengthenState() {
  RecordStandInCall("ResetStrengthenState");
  SetTopMenuIntroFlag(1);
}

bool IsCampaignChapter(win::Hwnd /*owner*/, int chapter) { return chapter <= 5; }
