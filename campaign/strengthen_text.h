// Texts of the strengthening screens drawn into a picture without repainting the window: a page
// of the weapon list writes some thirty texts and repaints once.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

class DibPicture;

// `text` in `rect` of the picture, MS Gothic of `height` pixels, transparent, in text colour
// code `color` (TextColorOfCode) with the DrawText `format`.
void DrawScreenText(DibPicture* picture, const char* text, win::Rect rect, int color, int height, int bold,
                    uint32_t format);
// Where the next row of at most `row_bytes` bytes of `text` ends when it starts at `start`: never
// inside a double-byte character (a lead byte whose second byte would not fit goes to the next
// row). The text's end when it is nearer.
int RowEnd(const char* text, int start, int row_bytes);
