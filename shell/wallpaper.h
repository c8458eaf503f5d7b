// The wallpaper behind the MDI children: the frame subclasses its MDI client with MdiClientProc.
#pragma once

#include "platform/win/win_types.h"

// Loads the wallpaper of the remembered number (random: a new number first); true when a
// picture was loaded.
bool LoadWallpaper(int random);
// The remembered wallpaper number, 0 to 7.
void SetWallpaperNumber(int number);
// The MDI client's subclass procedure; what it does not handle goes to the client's own
// procedure, which the frame keeps (GetMdiClientClassProc, shell/frame_window.h).
win::LResult MdiClientProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);
