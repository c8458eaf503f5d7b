// The tiles the info windows and boxes draw into their working pictures: commanders' faces.
#pragma once

#include "platform/win/win_types.h"

class DibPicture;

constexpr int kFaceTileWidth = 84;
constexpr int kFaceTileHeight = 96;

// Copies the face of the corps' commander ("Face%02d.bmp" of the data folder, 84 x 96, black
// transparent) to (x, y) of the canvas: 1, or 0 without drawing when the face number is 0 or
// above 99. A face picture that cannot be read draws nothing (still 1).
int DrawFacePicture(win::Hwnd window, DibPicture* canvas, int corps, int x, int y);
