// The confirmation box: three lines of text with OK and Cancel.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

struct ConfirmationText {
  uint8_t face;  // written by SetConfirmation: the advisor corps
  uint8_t spare;
  char lines[3][32];  // zero-terminated, at most 31 bytes each
};

// Remembers the text for the next confirmation box and writes the advisor corps into its face.
void SetConfirmation(ConfirmationText* text);
ConfirmationText* GetConfirmation();
// Runs the modal confirmation box over the owner with the remembered text: 1 OK, 0 Cancel.
int RunConfirmationBox(win::Hwnd owner);

// Stand-in until the box lands: the answer it gives (1 unless a test sets 0) and the boxes shown.
void SetConfirmationAnswer(int answer);
int GetConfirmationBoxCount();
// No remembered text, answer 1 and no box shown, as at start (tests between cases).
void ResetConfirmationBox();
