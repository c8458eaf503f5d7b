// The game's Japanese fonts (Shift-JIS character set, the four faces of the screens).
#pragma once

#include "platform/gdi/gdi.h"

// Face 1 "ＭＳ Ｐ明朝", 2 "ＭＳ ゴシック", 3 "ＭＳ 明朝", anything else "ＭＳ Ｐゴシック"; the
// height as given. Falls back once to face 0, regular, upright.
gdi::Hfont CreateUiFont(int ignored, int height, int face, int bold, int italic);
// A character height of `size` pixels, "ＭＳ ゴシック" or "ＭＳ 明朝".
gdi::Hfont CreateGameFont(int size, int gothic, int bold);
gdi::Hfont CreateFixedFont(int height, const char* face_name = nullptr);
