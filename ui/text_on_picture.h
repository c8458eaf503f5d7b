// Text drawn into a window's picture, in the colours the info windows and boxes use.
#pragma once

#include "platform/gdi/gdi_types.h"
#include "platform/win/win_types.h"

class DibPicture;

// Colour codes: 0 the pale green of the screen texts (192, 220, 192), 1 green, 2 red, 3 white,
// 4 lavender (165, 165, 255), 5 yellow, 6 dark green (0, 128, 0), any other black.
gdi::ColorRef TextColorOfCode(int code);

// Draws `text` into `rect` (picture coordinates) of the picture with DrawText and `format`,
// in a font of `height` pixels of `face` (CreateUiFont), transparent when `mode` is 1 (else on
// the default white), then refreshes that rectangle of the window, which shows the picture 1:1
// at its client origin.
void DrawTextOnPicture(win::Hwnd window, DibPicture* picture, const char* text, win::Rect rect,
                       int mode, int color, int height, int face, int bold, uint32_t format);
