// What the campaign's picture screens share: their pictures from the data folder, a blank
// picture on the game colours, and the paint of a window from its composed picture. A screen
// sizes itself to its background; when that picture is missing it takes the full screen's size
// instead, so that it can still be clicked away, and the missing file is named once in the
// game's message box.
#pragma once

#include <memory>

#include "platform/win/win_types.h"

class DibPicture;

// The size a full screen takes when its picture is missing.
constexpr int kFullScreenWidth = 640;
constexpr int kFullScreenHeight = 480;

// A picture of the data folder (empty when the file is missing: nothing is drawn from it).
std::unique_ptr<DibPicture> LoadDataPicture(const char* name);
// A blank picture of the size on the game colours (index 0 black); null when it cannot be made.
std::unique_ptr<DibPicture> MakeBlankPicture(win::Hwnd window, int width, int height);
// The background of a screen: the picture of the data folder, or, when the file is missing, a
// blank full-screen picture after the file was named once in the message box over `owner`.
// Null only when no picture can be made at all.
std::unique_ptr<DibPicture> LoadScreenPicture(win::Hwnd owner, const char* name);
// Names the missing picture in the game's message box, the first time it is missed this run.
void ReportMissingPicture(win::Hwnd owner, const char* name);
// WM_PAINT: the update rectangle of the window from the same place of the picture, with the
// game palette selected. Validates the window when there is no picture.
void PaintFromPicture(win::Hwnd window, DibPicture* picture);
// Copies the whole picture to the window at (x, y) with the game palette and nothing else.
void CopyPictureToWindowAt(win::Hwnd window, DibPicture* picture, int x, int y);
// No file named yet, as at start (tests between cases).
void ResetScreenPictures();
