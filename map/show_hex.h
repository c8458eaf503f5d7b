// Steering the map view to a hex.
#pragma once

// Sends the map view UM_VIEW_COMMAND (command, x | y << 16). During the computer's turn a
// centring (VIEWCMD_CENTER_HEX) on a hex the viewing side does not see is left out, so the
// view does not give away where hidden troops are.
void ShowHexInView(int x, int y, int command);
