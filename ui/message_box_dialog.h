// The game's own message box: a text typed by the typewriter into a box drawn from "Err.mbm",
// with one OK button drawn in the picture. It is modal and answers 0 when closed by its button.
#pragma once

#include "platform/win/win_types.h"

// Longest text the box copies, in bytes; a longer one is cut at a character boundary.
constexpr int kMessageBoxTextBytes = 519;

// The box's places, in box coordinates: the typed text, and the OK button whose hit area
// leaves out its right and bottom edges.
constexpr int kMessageTextLeft = 96;
constexpr int kMessageTextTop = 20;
constexpr int kMessageTextRight = 304;
constexpr int kMessageTextBottom = 84;
constexpr int kMessageButtonX = 236;
constexpr int kMessageButtonY = 92;
constexpr int kMessageButtonWidth = 76;  // one look of "Err_bt.mbm"
constexpr int kMessageButtonHeight = 24;
constexpr int kMessageButtonHitRight = 310;
constexpr int kMessageButtonHitBottom = 114;

// Shows the text in the box over the owner (template 161) and answers the dialog result: 0 when
// closed by the button.
int ShowMessageBox(win::Hwnd owner, const char* text);
// The box's dialog procedure; the dialog's parameter is the text.
intptr_t MessageBoxDialogProc(win::Hwnd box, win::Msg msg, win::WParam wp, win::LParam lp);
