// The About box: the product picture "seihin.mbm" with the program's version and one drawn
// button ("Err_bt.mbm"), opened by the frame's command 40073.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// The button, in picture coordinates; its hit area leaves out the right and bottom edges.
constexpr int kAboutButtonX = 186;
constexpr int kAboutButtonY = 246;
constexpr int kAboutButtonWidth = 76;
constexpr int kAboutButtonHeight = 24;
// Where the version text stands, and its size.
constexpr int kAboutVersionX = 152;
constexpr int kAboutVersionY = 220;
constexpr int kAboutVersionSize = 20;

// Runs the box modally over the owner (template 149) and answers 1.
int ShowAboutBox(win::Hwnd owner);
// The box's dialog procedure: ends with 0 by its button or Escape, with 1 by Enter.
intptr_t AboutDialogProc(win::Hwnd box, win::Msg msg, win::WParam wp, win::LParam lp);
