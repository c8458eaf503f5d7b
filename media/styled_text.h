// Styled text: Shift-JIS text in one of 16 colour styles, with a drop shadow and a doubled
// stroke for emphasis.
#pragma once

#include "platform/gdi/gdi.h"

// Draws `text` with its top left at (x, y), `size` pixels high. Piece length 0 draws one line;
// a positive piece length cuts the text into lines of at most that many bytes, never inside a
// double-byte character.
void DrawStyledText(gdi::Hdc dc, int x, int y, const char* text, int size, int piece_length,
                    int gothic, int style);
