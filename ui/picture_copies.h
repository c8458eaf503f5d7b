// The picture copies every picture window shares: a composed picture shown in a window, and a
// clean background copied over a working picture before a redraw.
#pragma once

#include "platform/win/win_types.h"

class DibPicture;

// Copies the picture into the window's client area, the picture's (0, 0) to the client's
// (0, 0), client width by client height, with the game palette selected.
void BlitImageToWindow(win::Hwnd window, DibPicture* picture);
// The same, then the whole window invalidated without erasing and updated.
void BlitImageToWindowAndUpdate(win::Hwnd window, DibPicture* picture);
// Copies `source` over `destination` across the window's client rectangle (same place in
// both), with the game palette selected.
void CopyImageOverClient(win::Hwnd window, DibPicture* destination, DibPicture* source);
