// The small drawing routines the headquarters screens and other windows share for a corps
// commander: the portrait, the special-skill list (plain, or with one skill marked and its
// description given back), the detail mark over a portrait, and Shift-JIS text wrapped
// character by character.
#pragma once

#include <cstdint>

#include "platform/gdi/gdi_types.h"
#include "platform/win/win_types.h"

class DibPicture;

// Room of the marked skill's description, terminator included.
constexpr int kSkillDescriptionBytes = 81;

// The face "Face%02d.mbm" of the corps' commander, 84 x 96, into the picture at (x, y), key
// colour 0. Nothing for a corps without a commander or a commander of face 0. The window is not
// used.
void DrawCommanderPortrait(win::Hwnd window, DibPicture* picture, int corps, int x, int y);
// The names of the skills the corps' commander has reached (level rows 0 to the corps level - 1,
// rows without a skill skipped) in Gothic of `size` pixels, style 9 for a permanent ability and
// 13 for the others. One column: each name `line_step` lower. Two columns: rows of two names, at x
// and at second_x. Nothing for corps 255.
void DrawCommanderSkillNames(gdi::Hdc dc, int x, int y, int second_x, int line_step, int size,
                             int columns, int corps);
// "spcom_ef.mbm", 120 x 20, into the picture at (x, y), key colour 0.
void DrawSkillMark(DibPicture* picture, int x, int y);
// The same list drawn into the picture; the skill drawn as number `marked` (counting the drawn
// names from 0) gets the skill mark 4 pixels up and left of its name, its id goes to
// `out_skill` and its description (at most 80 bytes) comes back, valid until the next call.
// An empty text and 255 when no skill carries that number; null and 255 for corps 255.
const char* DrawSkillListWithMark(win::Hwnd window, DibPicture* picture, int x, int y, int second_x,
                                  int line_step, int size, int columns, int corps, int marked,
                                  uint8_t* out_skill);
// "Shosai_m.mbm", 84 x 96, into the picture at (x, y), key colour 0: the mark over a portrait
// that opens the commander's details.
void DrawDetailMark(DibPicture* picture, int x, int y);
// The text character by character from (x, y) in Gothic of `size` pixels, style 8. Before a
// character of n bytes, when the bytes on the line plus n reach `bytes_per_line`, the text goes
// on one `line_step` lower at x; so does it after a character that fills the line. Nothing for a
// null or empty text.
void DrawWrappedTextBlock(gdi::Hdc dc, int x, int y, int line_step, int size, int bytes_per_line,
                          const char* text);
// The same walk into the picture, a new line before a character when the bytes on the line plus
// its length pass `bytes_per_line` or its right edge passes x + width; then the window is
// redrawn at once. Nothing for a null or empty text.
void DrawWrappedTextToWindow(win::Hwnd window, DibPicture* picture, int x, int y, int width,
                             int line_step, int size, int bytes_per_line, const char* text);
