// Small services the order executor, the marks, the move animation, the completion and the map
// interaction share: who plays, whether a change on a hex may be shown, and the messages to the
// map view, the HQ window and the comment window.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

class MapHex;

namespace order {

inline uint16_t Pack(int x, int y) { return static_cast<uint16_t>((x & 0xFF) | ((y & 0xFF) << 8)); }

// The scenario's current country.
int CurrentCountry();
// True when the country is one of 1 to 5 and a human plays it.
bool IsHumanCountry(int country);
bool HumanPlaysCurrent();
// True while the computer plays the current country.
bool ComputerPlays();
// A change on the hex may be shown: the watch-computer debug setting is on, fog of war is off,
// an observer sees the hex, or a human plays the current country.
bool MayShowHex(const MapHex& hex);
// UM_VIEW_COMMAND VIEWCMD_REDRAW with the parameter.
void RedrawView(win::LParam lp);
// VIEWCMD_REDRAW_HEX of one hex (lParam x | y << 8 | flag << 16).
void RedrawHex(uint16_t place, int flag);
// The HQ window's map follows the change (UM_HQ_UPDATE 3), invalidated and updated at once.
void UpdateHqMap();
// UM_HQ_UPDATE (3, 0) sent to the HQ window.
void SendHqUpdate();
// UM_COMMENT_LEGEND to the comment window: action 1 sets the bits, 2 clears them.
void SendCommentLegend(int action, int bits);

}  // namespace order
