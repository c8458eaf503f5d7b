// The rules on the game's screens: the presentation of the rules (rules/presentation.h) shown
// by the map, the information windows, the talks, the battle scene and the boxes, heard through
// the sound effects and the music; and the calls of the rules, the map and the information
// windows into the computer player, the campaign, the map's orders and the game flow
// (rules/upper_calls.h). The frame installs them when it is made, and with them the screens the
// other lower areas reach through seams of their own (shell/screen_seams.h).
#pragma once

void InstallScreenPresentation();
