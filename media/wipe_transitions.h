// Wipes: a timer copies a new picture (the source) piece by piece into the picture a window
// shows (the destination), repainting the window after each piece; when the whole source is in,
// the window receives UM_NEXT_STEP with first parameter 1. One wipe runs at a time.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

class DibPicture;

// Starts wipe `effect` (1 to 6) of the source into the destination on TIMER_WIPE of the window,
// one step every `interval` milliseconds, on a grid of C columns and R rows; the strided form
// also gives the strides Sx and Sy. The pictures must live until the wipe ends.
uintptr_t StartWipeGrid(win::Hwnd window, DibPicture* destination, DibPicture* source, int effect, int interval,
                        int columns, int rows);
uintptr_t StartWipeStrided(win::Hwnd window, DibPicture* destination, DibPicture* source, int effect,
                           int interval, int columns, int rows, int stride_x, int stride_y);
// Ends the wipe; with post 1 the window is posted UM_NEXT_STEP with first parameter 0.
void StopWipe(win::Hwnd window, int post);
// The colour index the following copies leave out (250 unless set otherwise).
void SetWipeKeyColor(int index);
