// The commander drawing routines the headquarters screens share: the portrait, the special
// skills a commander has reached (plain, or with one marked and its description), and text
// wrapped character by character.
#pragma once

#include <cstdint>

#include "platform/gdi/gdi_types.h"
#include "platform/win/win_types.h"

class DibPicture;

// The 84 x 96 face of the corps' commander into the picture at (x, y), key colour 0; nothing
// for a commander with face 0. The window is not used.
void DrawCommanderPortrait(win::Hwnd window, DibPicture* picture, int corps, int x, int y);
// The names of the skills the corps' commander has reached, one per level row below the corps'
// level (rows without a skill skipped), in Gothic of the size: style 9 for a permanent skill,
// 13 for the others. One column steps down a line per name; two fill rows left to right, the
// second column at `second_x`. Nothing for corps 255.
void DrawCommanderSkillNames(gdi::Hdc dc, int x, int y, int second_x, int line_step, int size, int columns,
                             int corps);
// The same list on the picture, the name drawn `marked` (counting from 0) under the selection
// mark "spcom_ef.mbm" 4 pixels up and left of it. Answers that skill's description (at most 80
// bytes, valid until the next call; empty when no name has that number) and writes its id to
// `out_skill` (255 none). Corps 255 draws nothing and answers null.
const char* DrawSkillListWithMark(win::Hwnd window, DibPicture* picture, int x, int y, int second_x, int line_step,
                                  int size, int columns, int corps, int marked, uint8_t* out_skill);
// A Shift-JIS text from (x, y) character by character in Gothic of the size, style 8, a new line
// (`line_step` lower, back at x) before a character that would reach `bytes_per_line`.
void DrawWrappedTextBlock(gdi::Hdc dc, int x, int y, int line_step, int size, int bytes_per_line, const char* text);
// The text drawn character by character into the picture from (x, y), a new line before a
// character whose bytes pass `bytes_per_line` or whose right edge passes x + width; style 8,
// Gothic; then the window is redrawn.
void DrawWrappedTextToWindow(win::Hwnd window, DibPicture* picture, int x, int y, int width, int step, int size,
                             int bytes_per_line, const char* text);
