/*
 * Accepts chapter numbers up to 5, negative ones included.
 */
#include "campaign/campaign_screens.h"

bool IsCampaignChapter(win::Hwnd /*owner*/, int chapter) { return chapter <= 5; }
