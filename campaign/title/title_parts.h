// The pieces of the title: the opening demo and its sparkles, the title colour table and
// palette, the title wipe and the title menu.
#pragma once

#include <cstdint>

#include "platform/gdi/gdi_types.h"
#include "platform/win/win_types.h"

class DibPicture;

// The opening runs 361 steps of 200 ms into the 640 x 300 band at (0, 90) of the title picture.
constexpr int kOpeningSteps = 361;
constexpr int kOpeningBandX = 0;
constexpr int kOpeningBandY = 90;
constexpr int kOpeningBandWidth = 640;
constexpr int kOpeningBandHeight = 300;
// The sparkles drawn over the composed part of the opening: 500 x sin 2.453125.
constexpr int kOpeningSparkles = 317;
// The colour index the opening's pictures leave out.
constexpr int kOpeningKey = 255;

// Draws opening step `step` into the band of the picture at (x, y). Once the opening is over
// (SetOpeningOver) the call only frees the demo's pictures and stops the sound effects. From
// step 361 on it sets the opening over.
void PlayOpeningDemo(win::Hwnd window, DibPicture* picture, int x, int y, int step);
// The flag the title keeps: the opening ends on the next tick.
void SetOpeningOver(bool over);
bool IsOpeningOver();
// Fills (x1, y1)-(x2, y2) of the picture (both corners included) with black, then draws `count`
// white squares at random points of it, each 0 to 3 pixels wide (the game's generator). Black
// is the picture's key colour when its colour there is black, so that the picture laid over
// another with that key shows only the sparkles.
void DrawSparkles(win::Hwnd window, DibPicture* picture, int x1, int y1, int x2, int y2, int count);
// Frees the demo's pictures and forgets its place, as at start (tests between cases).
void ResetOpeningDemo();

// The title colour table from a picture file: 1 when the file is an 8-bit picture with a full
// table of 256 colours (which are then the title colours), else 0 and the colours as they were.
int LoadBmpPalette(win::Hwnd window, const char* path);
// The title palette built from the title colours and realised in the window's DC.
void CreateIdentityPalette(win::Hwnd window);
gdi::Hpalette GetTitlePalette();
// No title colours and no title palette, as at start (tests between cases).
void ResetTitlePalette();

// The title's dialog procedure (template 152) and those of its wipe (649) and menu (182).
intptr_t TitleDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
intptr_t TitleWipeDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
intptr_t TitleMenuDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);

// The title menu's buttons: 168 x 52 from "title_bt.mbm" (key 0), the look of state s at sheet
// row 52 s; state 0 normal, 1 pressed, 2 disabled, 3 under the mouse.
constexpr int kTitleButtonWidth = 168;
constexpr int kTitleButtonHeight = 52;
struct TitleMenuButton {
  int x, y;       // where it is drawn
  int sheet_x;    // its column of the sheet
  win::Rect hot;  // where it answers the mouse (left, top, right, bottom, all inclusive)
  int result;     // what the title answers
};
extern const TitleMenuButton kTitleMenuButtons[4];
