// The graphics layer: bitmaps, device contexts, copies, pens and brushes, palettes and text,
// with the behaviour of a true-colour display. Include this one header.
#pragma once

#include <cstdint>

#include "platform/gdi/font.h"
#include "platform/gdi/gdi_types.h"
#include "platform/gdi/surface.h"

namespace gdi {

// ---------------------------------------------------------------------------------------------
// Bitmaps

constexpr uint32_t BI_RGB = 0;
constexpr uint32_t CBM_INIT = 4;

// The 40-byte header of a device-independent bitmap, laid out as in a BMP file.
struct BitmapInfoHeader {
  uint32_t biSize = 40;
  int32_t biWidth = 0;
  int32_t biHeight = 0;  // positive: rows bottom-up; negative: top-down
  uint16_t biPlanes = 1;
  uint16_t biBitCount = 8;
  uint32_t biCompression = BI_RGB;
  uint32_t biSizeImage = 0;
  int32_t biXPelsPerMeter = 0;
  int32_t biYPelsPerMeter = 0;
  uint32_t biClrUsed = 0;
  uint32_t biClrImportant = 0;
};
static_assert(sizeof(BitmapInfoHeader) == 40);

// A header followed by its colour table. Only the entries the header counts are read (biClrUsed,
// or 2 / 16 / 256 by bit count), so a shorter block holding header and table will do.
struct BitmapInfo {
  BitmapInfoHeader bmiHeader;
  RgbQuad bmiColors[256];
};

// The number of colour-table entries a header carries (0 for 24 and 32 bits).
int DibColorEntries(const BitmapInfoHeader& header);

// What GetObject tells about a bitmap.
struct Bitmap {
  int32_t bmType = 0;
  int32_t bmWidth = 0;
  int32_t bmHeight = 0;
  int32_t bmWidthBytes = 0;
  uint16_t bmPlanes = 1;
  uint16_t bmBitsPixel = 0;
  void* bmBits = nullptr;  // the pixels of a DIB section; null for other bitmaps
};

// A DIB section of 1, 8 or 32 bits per pixel, with the colour table of `info` (usage
// DIB_RGB_COLORS); `*bits` receives the pixel memory, laid out as the header says (bottom-up
// for a positive height, rows padded to 4 bytes). Null for a size past the layer's limits;
// another depth, usage or kind of header stops the program.
Hbitmap CreateDIBSection(Hdc dc, const BitmapInfo* info, uint32_t usage, uint8_t** bits);
// The same for a caller that writes every byte of `*bits` before anything reads the bitmap (a
// picture read whole from its file, a copy of another): the pixels are not zeroed first.
Hbitmap CreateDIBSectionWrittenWhole(Hdc dc, const BitmapInfo* info, uint32_t usage,
                                     uint8_t** bits);
// A device bitmap (32-bit) of the header's size; with CBM_INIT its pixels are converted from
// `bits` (1, 4, 8, 24 or 32 bits per pixel, uncompressed, as `info` describes with
// DIB_RGB_COLORS; anything else stops the program).
Hbitmap CreateDIBitmap(Hdc dc, const BitmapInfoHeader* header, uint32_t init, const void* bits,
                       const BitmapInfo* info, uint32_t usage);
// A device bitmap (32-bit, black) of the given size.
Hbitmap CreateCompatibleBitmap(Hdc dc, int32_t width, int32_t height);
// A monochrome bitmap (1 plane, 1 bit); `bits`, when given, holds top-down rows padded to
// 2 bytes, 1 bits white. Another depth stops the program.
Hbitmap CreateBitmap(int32_t width, int32_t height, uint32_t planes, uint32_t bits_per_pixel,
                     const void* bits);
// The colour table of the DIB section selected into a memory DC. Both return the number of
// entries copied.
int SetDIBColorTable(Hdc dc, uint32_t start, uint32_t count, const RgbQuad* colors);
int GetDIBColorTable(Hdc dc, uint32_t start, uint32_t count, RgbQuad* colors);
// The pixel store of a bitmap (for the window system and tests); null for other handles.
Surface* SurfaceOfBitmap(Hbitmap bitmap);

// ---------------------------------------------------------------------------------------------
// Device contexts and objects

constexpr int OBJ_PEN = 1;
constexpr int OBJ_BRUSH = 2;
constexpr int OBJ_PAL = 5;
constexpr int OBJ_FONT = 6;
constexpr int OBJ_BITMAP = 7;

constexpr int RC_BITBLT = 0x0001;
constexpr int RC_DI_BITMAP = 0x0080;
constexpr int RC_DIBTODEV = 0x0200;
constexpr int RC_STRETCHBLT = 0x0800;

// A memory DC of the display's kind, holding a 1 x 1 monochrome bitmap until one is selected.
Hdc CreateCompatibleDC(Hdc dc);
// Deletes a memory DC (window DCs go back through the window system). 1 on success.
int DeleteDC(Hdc dc);
// Selects a bitmap (memory DCs only, one DC per bitmap), pen, brush, font or palette; returns
// the object it replaces, or null on failure.
Hgdiobj SelectObject(Hdc dc, Hgdiobj object);
// Deletes an object; an object still selected into a DC is kept and 0 returned. Stock objects
// are never deleted.
int DeleteObject(Hgdiobj object);
Hgdiobj GetStockObject(int which);
Hgdiobj GetCurrentObject(Hdc dc, int kind);
// OBJ_PEN, OBJ_BRUSH, OBJ_PAL, OBJ_FONT or OBJ_BITMAP for a live object, 0 otherwise.
int GetObjectType(Hgdiobj object);
int GetObject(Hgdiobj object, Bitmap* out);
// BITSPIXEL 32, PLANES 1, RASTERCAPS without RC_PALETTE, SIZEPALETTE 0, NUMRESERVED 20; any
// other index stops the program.
int GetDeviceCaps(Hdc dc, int index);
// How many drawing objects (stock objects left out) and device contexts are alive: what a
// window made and did not give back shows here after it is destroyed.
int CountLiveObjects();
int CountLiveDcs();

// ---------------------------------------------------------------------------------------------
// Copies

// Copies a rectangle between DCs with a raster operation. Colours convert between the two
// surfaces: identical 8-bit tables copy indices, other 8-bit tables take the nearest colour,
// monochrome sources give the destination's text colour for 0 and background colour for 1,
// and monochrome destinations get 1 where the source equals the source DC's background colour.
// Bitwise operations combine the converted source with the destination's pixel values.
int BitBlt(Hdc dst, int32_t x, int32_t y, int32_t width, int32_t height, Hdc src, int32_t sx,
           int32_t sy, uint32_t rop);
// As BitBlt with scaling by nearest pixel (every stretch mode behaves as COLORONCOLOR).
// A negative size (a mirrored copy) stops the program.
int StretchBlt(Hdc dst, int32_t x, int32_t y, int32_t width, int32_t height, Hdc src, int32_t sx,
               int32_t sy, int32_t src_width, int32_t src_height, uint32_t rop);
int SetStretchBltMode(Hdc dc, int mode);
// PATCOPY (the selected brush), BLACKNESS, WHITENESS or DSTINVERT over a rectangle.
int PatBlt(Hdc dc, int32_t x, int32_t y, int32_t width, int32_t height, uint32_t rop);

// ---------------------------------------------------------------------------------------------
// Pens, brushes and shapes

constexpr ColorRef CLR_INVALID = 0xFFFFFFFF;

// PS_SOLID or PS_NULL; another style (dashes, dots) stops the program.
Hpen CreatePen(int style, int width, ColorRef color);
Hbrush CreateSolidBrush(ColorRef color);
// Sets a pixel to the nearest colour the surface holds and returns that colour; CLR_INVALID
// outside the clip.
ColorRef SetPixel(Hdc dc, int32_t x, int32_t y, ColorRef color);
// The colour of a pixel; CLR_INVALID outside the surface.
ColorRef GetPixel(Hdc dc, int32_t x, int32_t y);
int MoveToEx(Hdc dc, int32_t x, int32_t y, Point* previous);
// A line from the current position with the selected pen; the end point is not drawn.
int LineTo(Hdc dc, int32_t x, int32_t y);
int Polyline(Hdc dc, const Point* points, int count);
// Outline with the pen and inside with the brush, of (left, top) to (right - 1, bottom - 1).
int Rectangle(Hdc dc, int32_t left, int32_t top, int32_t right, int32_t bottom);
int FillRect(Hdc dc, const Rect* rect, Hbrush brush);
int FrameRect(Hdc dc, const Rect* rect, Hbrush brush);

// ---------------------------------------------------------------------------------------------
// Palettes: a true-colour display has no hardware palette. Logical palettes keep their entries
// (the game reads them back), selecting and realising change nothing on screen.

constexpr uint8_t PC_RESERVED = 0x01;
constexpr uint8_t PC_EXPLICIT = 0x02;
constexpr uint8_t PC_NOCOLLAPSE = 0x04;
constexpr uint32_t SYSPAL_ERROR = 0;
constexpr uint32_t SYSPAL_STATIC = 1;
constexpr uint32_t SYSPAL_NOSTATIC = 2;

struct LogPalette {
  uint16_t palVersion = 0x300;
  uint16_t palNumEntries = 0;
  PaletteEntry palPalEntry[256];  // only palNumEntries are read
};

Hpalette CreatePalette(const LogPalette* palette);
// Selects a logical palette into a DC and returns the previous one.
Hpalette SelectPalette(Hdc dc, Hpalette palette, int force_background);
// Nothing to map on a true-colour display: 0 entries.
uint32_t RealizePalette(Hdc dc);
// Stores the new entries in the logical palette (nothing on screen changes by itself).
int AnimatePalette(Hpalette palette, uint32_t start, uint32_t count, const PaletteEntry* entries);
uint32_t GetPaletteEntries(Hpalette palette, uint32_t start, uint32_t count, PaletteEntry* out);
// No system palette: SYSPAL_ERROR, and no entries supplied.
uint32_t SetSystemPaletteUse(Hdc dc, uint32_t use);
uint32_t GetSystemPaletteEntries(Hdc dc, uint32_t start, uint32_t count, PaletteEntry* out);

}  // namespace gdi
