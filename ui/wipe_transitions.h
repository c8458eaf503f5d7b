// Screens change their picture with a wipe: a timer (TIMER_WIPE on the screen's window) copies
// the new picture (the source) piece by piece into the picture the window shows (the
// destination) and repaints the window, until the whole source is in; then the window receives
// UM_NEXT_STEP with first parameter 1, which takes the screen to its next step. One wipe runs at
// a time. The pictures must stay alive until the wipe is complete or stopped.
//
// The grid: C columns and R rows make cells of W / C x H / R pixels (W x H the source's size,
// read at every tick); effects 5 and 6 take them as the widths added per tick. Sx and Sy are the
// strides of effects 4 to 6 (cells for effect 4, pixels for 5 and 6).
//
// Effects: 1 a rectangle growing from the centre, 2 rows of cells from the top, 3 strips
// sweeping forward, back and forward again, 4 a lattice of cells whose offset advances, 5 blinds
// that widen, 6 blocks along the top and left edges.
//
// A wipe whose grid cannot complete (no columns or rows, cells of no width or height, or for
// effects 4 to 6 strides below 1, and for effect 5 a stride longer than the picture where it
// has no blinds on that axis) copies the whole source at its first tick, repaints and ends as
// a complete wipe does, so that its screen goes on.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

class DibPicture;

// Sets the pictures, grid, strides and the place of the source's top-left corner in the
// destination (effects 2 to 6), then StartWipe.
intptr_t StartWipeEx(win::Hwnd window, DibPicture* destination, DibPicture* source, int effect,
                     uint32_t interval_ms, int columns, int rows, int stride_x, int stride_y,
                     int offset_x, int offset_y);
// The same with the source at the destination's top-left corner.
intptr_t StartWipeStrided(win::Hwnd window, DibPicture* destination, DibPicture* source, int effect,
                          uint32_t interval_ms, int columns, int rows, int stride_x, int stride_y);
// The same keeping the strides of the wipe before (0 before any strided wipe).
intptr_t StartWipeGrid(win::Hwnd window, DibPicture* destination, DibPicture* source, int effect,
                       uint32_t interval_ms, int columns, int rows);
// Starts the effect (1 to 6) on the window's TIMER_WIPE every `interval_ms`, its progress reset:
// SetTimer's answer. Any other effect starts nothing and answers effect - 1.
intptr_t StartWipe(win::Hwnd window, int effect, uint32_t interval_ms);
// Kills TIMER_WIPE on the window; with `post` 1 the window receives UM_NEXT_STEP (0).
void StopWipe(win::Hwnd window, int post);
// The colour index the following copies leave out (250 unless set otherwise).
void SetWipeKeyColor(int index);

// The timer procedures of effects 1 to 6, one step per tick.
void WipeCentreStep(win::Hwnd window, win::Msg message, uintptr_t id, uint32_t time);
void WipeRowsStep(win::Hwnd window, win::Msg message, uintptr_t id, uint32_t time);
void WipeSweepStep(win::Hwnd window, win::Msg message, uintptr_t id, uint32_t time);
void WipeLatticeStep(win::Hwnd window, win::Msg message, uintptr_t id, uint32_t time);
void WipeBlindsStep(win::Hwnd window, win::Msg message, uintptr_t id, uint32_t time);
void WipeBlocksStep(win::Hwnd window, win::Msg message, uintptr_t id, uint32_t time);

// No wipe, strides 0 and key 250, as at start (tests between cases).
void ResetWipes();
