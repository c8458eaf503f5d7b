// The 120 x 120 thumbnail of the headquarters and of a map, one at a time: the saved-game
// dialogs and the campaign screens show it.
#pragma once

#include "platform/win/win_types.h"

class DibPicture;

constexpr int kHqThumbnailSize = 120;
// The flag of MakeHqThumbnail that makes the headquarters picture.
constexpr int kHeadquartersThumbnailFlag = 0xFF;

// Makes the thumbnail: flag 0xFF a copy of "op_hq.mbm", any other the current map's pieces (a
// troop only where the current country sees it). A thumbnail still held is replaced.
void MakeHqThumbnail(win::Hwnd window, int flag);
// The map thumbnail (MakeHqThumbnail with a flag other than 0xFF).
void MakeMapThumbnail(win::Hwnd window);
// Deletes the thumbnail; nothing when there is none.
void FreeHqThumbnail();
// Copies the thumbnail into the picture at (x, y) skipping colour 0; nothing without either.
void DrawHqThumbnail(win::Hwnd window, int x, int y, DibPicture* picture);
// Copies the thumbnail into the picture at (x, y) whole; nothing without either.
void CopyHqThumbnail(win::Hwnd window, int x, int y, DibPicture* picture);
// Copies the thumbnail onto the window at (x, y); nothing without one.
void BlitHqThumbnail(win::Hwnd window, int x, int y);
// True while a thumbnail exists.
bool HasHqThumbnail();
