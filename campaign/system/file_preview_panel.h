// The preview panel of the load and save dialogs: for the saved game selected in the dialog,
// the thumbnail of its map, the countries in play with their colour tiles and the map's
// description; for a game saved at the headquarters, the blank headquarters picture, the number
// of cleared maps and the commanders of the player's corps. Selecting a file reads it partly
// into the live blocks (ReadMapPreview): the dialogs bracket their run with the image's backup.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/win/win_types.h"

// Which dialog the panel serves.
constexpr int FILE_DIALOG_LOAD = 0;
constexpr int FILE_DIALOG_SAVE = 1;

// The panel's places, in panel pixels: the thumbnail, the colour tile and the name of each
// country (one row of 18 pixels each), all level with the top of the text box less 4.
constexpr int kPreviewThumbnailX = 8;
constexpr int kPreviewTileX = 132;
constexpr int kPreviewNameX = 164;
constexpr int kPreviewRowStep = 18;
constexpr int kPreviewTileWidth = 32;
constexpr int kPreviewTileHeight = 16;
constexpr int kPreviewTileRow = 24;  // the tiles' row of "clr_bt1.bmp"
constexpr int kPreviewNameSize = 13;

// Room of the preview text: the heading lines and the names of all 60 commanders.
constexpr size_t kPreviewTextBytes = 2048;

struct FilePreviewCountry {
  uint8_t color;  // 0 blue to 4 black; 255 is not drawn
  char name[24];  // as the country row holds it, not terminated when full
};

void SetFileDialogMode(int mode);

// The hook of the panel (template 162) in the file dialog; answers 0 to everything.
intptr_t FileDialogHookProc(win::Hwnd panel, win::Msg msg, win::WParam wp, win::LParam lp);
// Fills the country list, the thumbnail and the text box from the blocks the last preview read,
// and repaints the panel.
void FillFilePreviewText(win::Hwnd panel);

// Empties the list of countries the panel shows.
void ClearFilePreviewCountries();
// Clears the country list; joins folder, "\" and name and previews that file when it exists.
// 0 for an empty name, a missing file or a join that would not fit a path.
int ReadMapPreviewAt(const char* folder, const char* name);

// The panel's top row for the thumbnail and the countries: the text box's top less 4.
int FilePreviewRowTop(win::Hwnd panel);
// Empty state, as at start (tests between cases).
void ResetFilePreview();
