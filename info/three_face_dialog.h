// The three-face confirmation (template 535, "Diarog3.bmp"): the commanders appointed for an
// operation, with OK and Cancel.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// Corps 255 shows no face. 1 confirmed, 0 cancelled.
int ShowThreeFaceDialog(win::Hwnd parent, int corps_a, int corps_b, int corps_c, const char* title);
intptr_t ThreeFaceDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
