// The close strip of the information windows drawn from a picture: a click on it shows it
// pressed and closes the window.
#pragma once

#include "platform/win/win_types.h"

class DibPicture;

// A click on the close strip `strip` of the window: the first draws the strip's pressed look
// (the piece of its size at (sx, sy) of `sheet`) into the back buffer, shows it with its sound
// and closes the window after a moment; a second click before that closes it at once. `first`,
// when given, runs at the first click before the strip is drawn.
void ClickCloseStrip(win::Hwnd window, DibPicture* back, const win::Rect& strip, const char* sheet,
                     int sx, int sy, void (*first)() = nullptr);
