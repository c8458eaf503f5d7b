// Commanders placed on their headquarters sites in the set-up turn.
#pragma once

#include "platform/win/win_types.h"
#include "rules/hex_info.h"

// Places a sortie commander on the clicked HQ site of country 1 in the set-up turn: 255 when
// nothing was placed (not country 1's, no building there, its commander slot taken), 2 when no
// sortie commander remains to be placed, else 1.
int PlaceCommanderAtSite(win::Hwnd frame, HexInfo hex);
// 0 while a corps of country 1's sortie has not been placed at one of its HQs; otherwise turns
// every HQ of country 1 without a commander into a city and answers 1.
int ConvertUnmannedHQs();
