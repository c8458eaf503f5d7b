// The 120 x 120 thumbnail of a map (or the blank headquarters picture) that the HQ window and
// the saved-game preview show. One thumbnail exists at a time, from its making to
// FreeHqThumbnail.
#pragma once

#include "platform/win/win_types.h"

constexpr int kHqThumbnailSize = 120;
// The flag that makes the blank headquarters picture instead of the map's thumbnail.
constexpr int HQ_THUMBNAIL_HEADQUARTERS = 0xFF;

// Makes the thumbnail: the headquarters picture with flag 0xFF, the current map's otherwise.
// The previous thumbnail must have been freed.
void MakeHqThumbnail(win::Hwnd window, int flag);
// Copies the thumbnail, 120 x 120, onto the window at (x, y); nothing without thumbnail.
void BlitHqThumbnail(win::Hwnd window, int x, int y);
// Deletes the thumbnail; nothing when there is none.
void FreeHqThumbnail();
