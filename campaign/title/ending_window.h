// The ending: one of nine large pictures, chosen by the best corps, zooming out slowly from one
// corner to the whole picture, the credits scrolling up over the right half with the ending
// music, then the label "end.mbm". A click returns to the title.
#pragma once

#include "platform/win/win_types.h"

class DibPicture;

constexpr int kEndingWidth = 2176;
constexpr int kEndingHeight = 1632;
constexpr int kEndingCreditLines = 158;  // the label comes after this many line steps
constexpr int kCreditLineBytes = 79;

// The window procedure of class EndWindow.
win::LResult EndWndProc(win::Hwnd window, win::Msg msg, win::WParam wp, win::LParam lp);
// Over the corps 0 to 8 the one with the highest level, between equal levels the one with more
// kills in the five categories, then the lower number: its number + 1 (1 to 9).
int SelectEndingNumber();
// One growth step of the source rectangle: 4 wider (at most 2176), 3 higher (at most 1632), the
// ending's fixed corner kept (never past the picture's left or top edge); endings outside 1 to 8
// grow like ending 5.
void GrowEndingRect(int ending, int* left, int* top, int* width, int* height);
// The label (272 x 44) into the back picture at (184, 196) in strips `step` wide every 4 pixels,
// both ways (key 0): 1 for a step below 5, else nothing drawn and 0.
int RevealEndLabel(DibPicture* back, DibPicture* label, int step);
// Where the source rectangle of an ending starts (its corner of the picture).
win::Point EndingStart(int ending);
// One credit line as the ending shows it: the bytes up to the line feed, without a carriage
// return before it, cut to 79 bytes at a character boundary.
void CutCreditLine(const char* line, size_t length, char* out);
