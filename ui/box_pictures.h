// What the picture boxes share: their pictures from the data folder, the blank drawing surface,
// and copying a picture to the box.
#pragma once

#include <memory>

#include "platform/win/win_types.h"

class DibPicture;

// A picture of the data folder ("Err.mbm" ...): empty (no pixels) when it cannot be read.
std::unique_ptr<DibPicture> LoadBoxPicture(const char* name);
// A blank picture of the size with the game colours; null when its surface cannot be made.
std::unique_ptr<DibPicture> MakeBoxSurface(win::Hwnd box, int width, int height);
// The box's size as its template gives it (its client area), for a box without background.
win::Size TemplateSizeOf(win::Hwnd box);

// WM_PAINT of a picture box: the update rectangle of the picture to the same place of the box,
// with the game palette. Validates the box even without a picture.
void PaintBoxFromPicture(win::Hwnd box, DibPicture* picture);
// The whole picture to the box's client area at (0, 0), with the game palette.
void CopyPictureToBox(win::Hwnd box, DibPicture* picture);
// Copies the rectangle of `from` over the same place of `to` pixel for pixel (no key); where
// `from` has no pixels the rectangle becomes colour 0.
void RestorePictureRect(DibPicture* to, DibPicture* from, const win::Rect& rect);
