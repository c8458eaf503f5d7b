// The small drawing routines of the talk screens that other screens share.
#pragma once

#include "platform/win/win_types.h"

class DibPicture;

// The next button, 116 x 16 of "Evt2_bt.mbm" at (468, 456) of the picture: row 0 when `pressed`
// is 0, row 16 when it is 1, row 32 otherwise (the greyed look). `status` is not read.
void DrawTalkNextButton(win::Hwnd window, DibPicture* picture, int status, int pressed);
