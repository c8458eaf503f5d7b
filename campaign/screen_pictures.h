// What the campaign's picture screens share: their pictures from the data folder, the blank
// working pictures they compose on, painting the working picture, and styled text drawn into a
// picture.
#pragma once

#include <memory>

#include "platform/win/win_types.h"

class DibPicture;

// A picture of the data folder; empty (no pixels) when it cannot be read.
std::unique_ptr<DibPicture> LoadDataPicture(const char* name);
// The background a screen sizes itself to. When it cannot be read the player is told which file
// is missing, once, in the program's message box over the screen, and the picture stays empty.
std::unique_ptr<DibPicture> LoadScreenBackground(win::Hwnd screen, const char* name);
// The size of a background, or `fallback` (the size the screen's controls need) when it has no
// pixels: a screen never shrinks to nothing that no click could close.
win::Size ScreenSizeOf(DibPicture* background, win::Size fallback);
// A blank picture of the size on the game colours; null when its surface cannot be made.
std::unique_ptr<DibPicture> MakeScreenPicture(win::Hwnd window, int width, int height);
// The same with colour 0 everywhere and the colour table of `colors_from` (the game colours
// when it is null or has none).
std::unique_ptr<DibPicture> MakePictureLike(win::Hwnd window, int width, int height, DibPicture* colors_from);

// WM_PAINT: the update rectangle of the picture to the same place of the window, with the game
// palette. Validates the window even without a picture.
void PaintFromPicture(win::Hwnd window, DibPicture* picture);
// The rectangle of the picture to the same place of the window at once.
void ShowPictureRect(win::Hwnd window, DibPicture* picture, const win::Rect& rect);
// Redraws (x, y, width, height) of the window from its paint handler, at once.
void RepaintArea(win::Hwnd window, int x, int y, int width, int height);

// Styled text (DrawStyledText) drawn into the picture with its top left at (x, y).
void DrawTextIntoPicture(DibPicture* picture, int x, int y, const char* text, int size, int gothic, int style);
// The sprite (sx, sy, w, h) of a sheet copied to (x, y) of the picture leaving out `key`.
void DrawSprite(DibPicture* picture, int x, int y, DibPicture* sheet, int sx, int sy, int w, int h, int key);
// The rectangle (sx, sy, w, h) of `from` copied to (x, y) of `to` pixel for pixel, clipped to
// both pictures; nothing when either has no pixels.
void CopyPictureRect(DibPicture* to, int x, int y, int w, int h, DibPicture* from, int sx, int sy);
// The rectangle (x, y, w, h) of `from` copied over the same place of `to`, leaving out `key`.
void RestoreFrom(DibPicture* to, DibPicture* from, int x, int y, int w, int h, int key);
