#include "campaign/campaign_screens.h"

#include "core/stand_in_log.h"

// Stand-in until the strengthening screens land: records the call.
void ResetStrengthenState() { RecordStandInCall("ResetStrengthenState"); }

bool IsCampaignChapter(win::Hwnd /*owner*/, int chapter) { return chapter <= 5; }
