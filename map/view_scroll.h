// Steering the map view to a hex.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// Sub-codes of UM_VIEW_COMMAND that the rules send.
constexpr win::WParam kViewSetOrigin = 1;
constexpr win::WParam kViewGetOrigin = 2;
constexpr win::WParam kViewRedraw = 3;
constexpr win::WParam kViewCenterHex = 5;

// Sends UM_VIEW_COMMAND (command, x | y << 16) to the map view, when there is one.
void ShowHexInView(int x, int y, win::WParam command);
// Sends the map view UM_VIEW_COMMAND with the sub-code; 0 without a map view.
win::LResult SendViewCommand(win::WParam command, win::LParam lp);
