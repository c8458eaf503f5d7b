// The confirmation box: a yes-or-no question in three lines beside the advisor's face, with OK
// and Cancel bitmap buttons (1 and 2). Callers fill a ConfirmationText, call SetConfirmation and
// open template 535 with ConfirmDialogProc (RunConfirmationBox does both): 1 OK, 0 Cancel.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

struct ConfirmationText {
  uint8_t face;  // written by SetConfirmation: the advisor corps
  uint8_t spare;
  char lines[3][32];  // zero-terminated, at most 31 bytes each
};

// The box's places, in box coordinates.
constexpr int kConfirmFaceX = 8;
constexpr int kConfirmFaceY = 12;
constexpr int kConfirmLineLeft = 104;
constexpr int kConfirmLineRight = 311;
constexpr int kConfirmLineTop = 12;  // lines at 12, 32 and 52, 15 pixels high
constexpr int kConfirmLineStep = 20;
constexpr int kConfirmLineHeight = 15;
constexpr int kConfirmOkX = 176;  // OK (button 1) and Cancel (button 2), 64 x 44
constexpr int kConfirmCancelX = 248;
constexpr int kConfirmButtonY = 76;

// Remembers the text for the next confirmation box and writes the advisor corps into its face.
void SetConfirmation(ConfirmationText* text);
ConfirmationText* GetConfirmation();

// The dialog procedure of the box (template 535, parameter 0): 1 for OK, 0 for Cancel.
intptr_t ConfirmDialogProc(win::Hwnd box, win::Msg msg, win::WParam wp, win::LParam lp);

// Opens the box modally over the owner with the remembered text: 1 OK, 0 Cancel.
int RunConfirmationBox(win::Hwnd owner);
// The box over the owner with the three lines (each cut to 31 bytes), which it forgets after:
// 1 OK, 0 Cancel.
int AskConfirmation(win::Hwnd owner, const char* line1, const char* line2, const char* line3);
// No remembered text, as at start (tests between cases).
void ResetConfirmationBox();
