// The start screen: the chosen operation's map mark on the campaign map, the thumbnail of its
// map in a frame on the other half of the screen, a line between them and, while the operation
// is being set up, the blinking mark and the start plate.
#pragma once

#include "platform/win/win_types.h"

class DibPicture;

// Composes the start screen into the picture (640 x 480) and copies it to the window at
// (x0, y0): frame -1 the still screen, 0 to 5 the animation frames (the mark's second look from
// frame 2, the start plate on every frame).
void DrawStartScreen(win::Hwnd window, DibPicture* picture, int x0, int y0, int frame);
