// The briefing of the chosen operation: the map's name and area, its thumbnail with the
// headquarters picture, the area picture, the map comment typed out on a two-half text page with
// scroll buttons, one tab per country in play with its name, and the advisor's remark. The
// operation window opens it during play as well, for the map in play.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// The stage number that briefs the map in play (no stage map is read then).
constexpr int kBriefingMapInPlay = 255;

// Room of the area name, terminator included.
constexpr int kBriefingAreaBytes = 55;

// The modal briefing over the owner (template 159) of the stage 0 to 27, whose overview stays
// loaded afterwards; any other number briefs the map in play and changes nothing of it. The
// stage when the player proceeds, -1 when they return.
int ShowBriefing(win::Hwnd owner, int stage);
intptr_t BriefingDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);

// Text slot 0 split into the area name (up to the first CR LF, at most 54 bytes cut at a
// character) and the comment after it; an empty slot gives "エリア名なし" and "マップコメントなし".
void SplitBriefingText(const char* slot, char area[kBriefingAreaBytes], char* comment,
                       int comment_bytes);
// The country of the tab under x: the n-th tab stands for the n-th country in play (control
// other than 0 and 1) in the order 1 to 5; 6 between tabs or for a tab without a country.
int BriefingTabHitTest(int x);
