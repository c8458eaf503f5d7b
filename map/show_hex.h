// Steering the map view to a hex.
#pragma once

// Sends the view command with the hex (x | y << 16) to the map view.
void ShowHexInView(int x, int y, int command);
