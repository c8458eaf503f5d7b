// The wallpaper behind the MDI children: a picture of the Wall folder chosen in the settings
// (WallPaper and PaperNum), in one of three sizes by the screen width, or a dark grey area when
// the wallpaper is off or its picture cannot be read. The frame subclasses its MDI client with
// MdiClientProc, which keeps a picture of the whole client area and paints from it.
#pragma once

#include "platform/gdi/gdi_types.h"
#include "platform/win/win_types.h"

constexpr int kWallpaperCount = 8;

// The remembered wallpaper number, 0 to 7 (the frame sets it from PaperNum at its creation).
void SetWallpaperNumber(int number);
int GetWallpaperNumber();

// Loads the wallpaper of the remembered number, or with `random` non-zero of a number drawn at
// random (the generator reseeded from the clock), from "Wall_s%02d.bmp" (a screen 640 wide or
// less), "Wall_m%02d.bmp" (below 1024) or "Wall_l%02d.bmp". True when a picture was loaded; a
// missing or damaged file leaves no wallpaper.
bool LoadWallpaper(int random);
// Drops the wallpaper picture (the option turned off).
void DropWallpaper();
// True while a wallpaper picture is loaded.
bool HasWallpaper();
// Draws the wallpaper into the device context for a client area of the rectangle's size: its
// top-left part when the client is no larger than the picture, else stretched from (1, 1) over
// max(client, picture) - 2 each way. Nothing without a wallpaper.
void DrawWallpaper(gdi::Hdc dc, const win::Rect& client);

// The MDI client's subclass procedure (the frame puts it in place with GWL_WNDPROC): what it does
// not handle goes to the procedure of the client's class.
win::LResult MdiClientProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);

// No wallpaper, no client picture and number 0, as at start (tests between cases).
void ResetWallpaper();
