// What the picture screens of the campaign and the windows below it share: their pictures from
// the data folder, the blank working pictures they compose on, painting the working picture, and
// styled text drawn into a picture. A talk or a menu whose background is missing takes the full
// screen's size instead, so that it can still be clicked away, and the missing file is named once
// a run.
#pragma once

#include <memory>

#include "media/dib_picture.h"
#include "platform/win/win_types.h"

class DibPicture;

// The size a full screen takes when its picture is missing.
constexpr int kFullScreenWidth = 640;
constexpr int kFullScreenHeight = 480;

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
std::unique_ptr<DibPicture> MakePictureLike(win::Hwnd window, int width, int height,
                                            DibPicture* colors_from);

// WM_PAINT: the update rectangle of the picture to the same place of the window, with the game
// palette. Validates the window even without a picture.
void PaintFromPicture(win::Hwnd window, DibPicture* picture);
// The rectangle of the picture to the same place of the window at once.
void ShowPictureRect(win::Hwnd window, DibPicture* picture, const win::Rect& rect);
// Redraws (x, y, width, height) of the window from its paint handler, at once.
void RepaintArea(win::Hwnd window, int x, int y, int width, int height);

// Styled text (DrawStyledText) drawn into the picture with its top left at (x, y).
void DrawTextIntoPicture(DibPicture* picture, int x, int y, const char* text, int size, int gothic,
                         int style);
// The sprite (sx, sy, w, h) of a sheet copied to (x, y) of the picture leaving out `key`.
void DrawSprite(DibPicture* picture, int x, int y, DibPicture* sheet, int sx, int sy, int w, int h,
                int key);
// The rectangle (x, y, w, h) of `from` copied over the same place of `to`, leaving out `key`.
void RestoreFrom(DibPicture* to, DibPicture* from, int x, int y, int w, int h, int key);

// The background of a full screen: the picture of the data folder, or, when the file is missing,
// a blank full-screen picture after the file was named (ReportMissingPicture). Null only when no
// picture can be made at all.
std::unique_ptr<DibPicture> LoadScreenPicture(win::Hwnd owner, const char* name);
// Names the missing picture in the game's message box over `owner`, the first time it is missed
// this run (a talk shown again over the same missing picture asks nothing more).
void ReportMissingPicture(win::Hwnd owner, const char* name);
// A full screen's background (LoadScreenPicture) and a blank working picture of its size; false
// when either cannot be made (the working picture is then not made, or empty).
bool LoadFullScreenPictures(win::Hwnd screen, const char* name,
                            std::unique_ptr<DibPicture>* background,
                            std::unique_ptr<DibPicture>* working);
// The window sized to `size` and put in the middle of the desktop, no further up or left than
// its corner.
void CentreOnDesktop(win::Hwnd window, win::Size size);
// The whole picture to the window at (x, y) with the game palette, at once.
void CopyPictureToWindowAt(win::Hwnd window, DibPicture* picture, int x, int y);
// No file named yet, as at start (tests between cases).
void ResetScreenPictures();
