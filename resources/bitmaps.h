// The program's bitmap resources, drawn in code: 188 (640 x 108, the combat result box's
// background), 189 (640 x 640, the 32 x 32 machine icons in a 20-column grid) and 3901
// (32 x 32). Each is a packed 8-bit DIB on the designed game colours.
#pragma once

#include <cstddef>
#include <cstdint>

// The packed DIB (40-byte header, 256 colours, bottom-up rows) of a resource, or null.
const uint8_t* FindBitmapResource(int id, size_t* size);
// Puts the three bitmaps into the window system's resource store (RT_BITMAP).
void RegisterBitmapResources();
