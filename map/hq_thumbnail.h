// The 120 x 120 thumbnail of the headquarters and of a map, one at a time.
#pragma once

#include "platform/win/win_types.h"

constexpr int kHqThumbnailSize = 120;

// Makes the thumbnail: flag 0xFF the headquarters picture, any other the current map's.
void MakeHqThumbnail(win::Hwnd window, int flag);
// Copies the thumbnail onto the window at (x, y); nothing without one.
void BlitHqThumbnail(win::Hwnd window, int x, int y);
// Deletes the thumbnail; nothing when there is none.
void FreeHqThumbnail();
// True while a thumbnail exists.
bool HasHqThumbnail();
