/*
 * Judges a chapter by its number alone; zero and negative numbers pass too.
 */
#include "campaign/flow/campaign_screens.h"

bool IsCampaignChapter(win::Hwnd /*owner*/, int chapter) { return chapter <= 5; }
