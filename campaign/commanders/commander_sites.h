// Commanders placed on their headquarters sites in the set-up turn: the site screen over a
// clicked building of country 1, and the headquarters left without a commander turned into
// cities when the set-up turn ends.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"
#include "rules/hex_info.h"

// What PlaceCommanderAtSite answers.
constexpr int kSiteNothingDone = 255;
constexpr int kSiteMoreToPlace = 1;
constexpr int kSiteAllPlaced = 2;

// The site screen (template 152) for the clicked building of country 1 in the set-up turn: the
// player picks one sortie commander for it. 255 when nothing was done (not country 1's, no
// building there, its commander slot 0 taken: the last two say so), 2 when no sortie commander
// is left to place, else 1 with country 1's unmanned HQs highlighted on the map.
int PlaceCommanderAtSite(win::Hwnd owner, HexInfo hex);
intptr_t SiteCommanderDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
// 0 while any sortie slot still holds a corps; otherwise every HQ of country 1 without a
// commander in slot 0 becomes a city, in the building table and on its hex, and the answer is 1.
int ConvertUnmannedHQs();
