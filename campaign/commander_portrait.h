// The commander portrait the headquarters screens and the map's corps choice draw.
#pragma once

#include "platform/win/win_types.h"

class DibPicture;

// Draws the 84 x 96 face "Face%02d.mbm" of the corps' commander into the picture at (x, y), key
// colour 0; nothing when the commander's face number is 0. The window is not used.
void DrawCommanderPortrait(win::Hwnd window, DibPicture* picture, int corps, int x, int y);
