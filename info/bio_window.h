// The commander biorhythm window: a small child window of the commander detail dialog that
// draws the three cycles of the commander's biorhythm over the 30 days from the game date on.
#pragma once

#include "platform/win/win_types.h"

// With a device context as first parameter: copies the window's 200 x 94 picture into it at
// (0, 0), so that the detail dialog can compose it into its own picture.
constexpr win::Msg UM_BIO_UPDATE = win::WM_USER + 10;  // 1034

// Size and place of the window inside its owner.
constexpr int kBioWindowX = 20;
constexpr int kBioWindowY = 352;
constexpr int kBioWindowWidth = 200;
constexpr int kBioWindowHeight = 94;

// The new hidden "BioClass" child of the owner showing the commander's cycles from the game
// date on (the owner shows it); null when it cannot be made.
win::Hwnd CreateBioWindow(win::Hwnd owner, int commander);
// Registers the class "BioClass": the class atom, 0 on failure.
int RegisterBioClass();
win::LResult BioWndProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);
