// The picture copies many campaign screens share: rebuilding a working picture from its clean
// copy, and showing a picture in a window.
#pragma once

#include "platform/win/win_types.h"

class DibPicture;

// Copies the source over the destination across the window's client rectangle (from its top
// left corner, the same place in both), with the game palette selected.
void CopyImageOverClient(win::Hwnd window, DibPicture* destination, DibPicture* source);
// Copies the picture into the window's client area from (0, 0), with the game palette selected.
void BlitImageToWindow(win::Hwnd window, DibPicture* picture);
