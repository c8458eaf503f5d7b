// Pictures loaded as device-dependent bitmaps: from a BMP file (with message boxes on failure)
// or from the program's bitmap resources. The caller deletes the bitmap.
#pragma once

#include "platform/gdi/gdi.h"
#include "platform/win/win_types.h"

// `path` is a buffer of at least 260 bytes: a file missing under its name is looked for with
// the other picture extension, and the buffer then holds that name.
gdi::Hbitmap LoadBitmapFile(win::Hwnd window, char* path);
gdi::Hbitmap LoadBitmapPath(win::Hwnd window, char* path);
gdi::Hbitmap LoadBitmapResource(win::Hwnd window, int resource_id);
// A packed DIB (40-byte header, colour table, bits) of `size` bytes made into a bitmap.
gdi::Hbitmap DibToBitmap(win::Hwnd window, const void* packed_dib, size_t size);
