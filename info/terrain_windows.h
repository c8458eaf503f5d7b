// The two terrain windows: the terrain window (LandFormWindow, "地形基本情報ウィンドウ"), which
// shows the hex under the map cursor with its chip, kind icon, building name and the defence it
// gives the troop shown in the troop window, under a blinking cursor frame; and the terrain
// details (LFDetailsWindow, "地形詳細ウィンドウ"), a weapon's movement cost and defence on each
// of the 25 terrain classes.
#pragma once

#include "platform/win/win_types.h"

win::LResult LandFormWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);
win::LResult LFDetailsWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);

namespace terrain_windows {
// The icon cell of each kind (kind = terrain class - 1, or 25 for a victory mark of 1).
constexpr int kLandFormIconTable[26] = {0,  2,  1,  9,  10, 6,  16, 7,  4,  5,  8,  17, 18,
                                        19, 14, 12, 13, 15, 11, 29, 20, 22, 21, 23, 24, 25};
// The cell (0 to 24, five to a row) where the details show each terrain class 1 to 25.
constexpr int kLFDetailsCellTable[25] = {5,  6,  7,  12, 13, 18, 22, 10, 8, 9, 11, 24, 19,
                                         20, 21, 14, 15, 17, 16, 23, 0,  1, 2, 3,  4};
// The kind index shown for a class and victory mark: class - 1, 25 for a mark of 1, and -1 for
// a class no map should hold (0, or past 25), which shows icon cell 0, no chip and no name.
int KindIndex(int terrain_class, int victory_mark);
// The icon cell of a kind index (0 for -1).
int IconCell(int kind);
// How a cost or defence value is written in the details: "－" for 0, a full-width digit for
// 1 to 9, decimal digits from 10.
const char* DetailValueText(int value, char* out, int out_size);
// Hot spots (right and bottom exclusive).
constexpr win::Rect kChipArea{12, 12, 88, 56};
constexpr win::Rect kDetailsCloseStrip{600, 100, 640, 404};
}  // namespace terrain_windows

// The blink phase and victory mark back to their start (tests between cases).
void ResetTerrainWindows();
