// What the tests read of info/situation_window that the game itself never asks for.
#pragma once

#include "info/situation_window.h"

namespace situation_window {
// The top of the kind's scale.
int KindMaximum(int kind);

// The selected kind (-1 before the first update) and a country's flag (-1 out of play, 0 not
// shown, the country when shown).
int GetSelectedKind();
int GetCountryFlag(int country);
// The points drawn for a country by the last graph (tests).
int GetPointsDrawn(int country);
}  // namespace situation_window
