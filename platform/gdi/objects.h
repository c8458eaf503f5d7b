// The graphics layer's own records behind its handles: drawing objects and device contexts.
// Only the layer's sources include this header.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/font.h"
#include "platform/gdi/surface.h"

namespace gdi::detail {

// A request the layer does not handle (a dashed pen, a mirrored stretch ...) stops the program
// with the name of the call, as the window system's refusals do: the caller is ours and must
// be mended, and drawing nothing instead would hide it.
[[noreturn]] void Unsupported(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

enum class ObjectKind : uint8_t { kBitmap, kPen, kBrush, kFont, kPalette };

struct FontFace;  // a loaded FreeType face at one size (text_render.cpp)

struct GdiObject {
  ObjectKind kind = ObjectKind::kBitmap;
  bool stock = false;
  int selected_in = 0;  // how many DCs have it selected

  // Bitmaps.
  Surface surface;
  bool dib_section = false;

  // Pens and brushes.
  int pen_style = PS_SOLID;
  int pen_width = 1;
  bool null_brush = false;
  ColorRef color = 0;

  // Fonts.
  LogFont log_font;
  std::shared_ptr<FontFace> face;

  // Palettes.
  std::vector<PaletteEntry> entries;
};

// Registers an object and hands out a handle that is never given out again.
Hgdiobj RegisterObject(std::unique_ptr<GdiObject> object);
GdiObject* FindObject(Hgdiobj handle);
GdiObject* FindObject(Hgdiobj handle, ObjectKind kind);
// Removes an object from the table (DeleteObject's last step).
void EraseObject(Hgdiobj handle);

struct DcState {
  bool memory_dc = false;  // a compatible DC whose target is its selected bitmap
  Surface* target = nullptr;
  Point origin;
  std::vector<Rect> clip;  // non-overlapping, inside the target, target coordinates

  Hbitmap bitmap = nullptr;
  Hpen pen = nullptr;
  Hbrush brush = nullptr;
  Hfont font = nullptr;
  Hpalette palette = nullptr;

  ColorRef text_color = 0x000000;
  ColorRef bk_color = 0xFFFFFF;
  int bk_mode = OPAQUE;
  int stretch_mode = BLACKONWHITE;
  Point position;
  // Called before the DC's pixels are read or drawn (the screen DC composes the desktop then);
  // null for every other DC.
  void (*before_pixels)() = nullptr;
};

// The DC's record for an operation on its pixels: its before-pixels hook runs first.
DcState* FindDc(Hdc dc);
// The record for an operation that neither reads nor draws pixels (selections, colours,
// measures, geometry): no hook runs.
DcState* FindDcState(Hdc dc);
// Creates a DC record with the stock pen, brush, font and palette selected.
Hdc RegisterDc(std::unique_ptr<DcState> state);
void EraseDc(Hdc dc);

// Breaks a clip list into non-overlapping rectangles inside `bounds`.
std::vector<Rect> NormaliseClip(const std::vector<Rect>& clip, const Rect& bounds);

// The stock objects (created on first use); kStockBitmap is the 1 x 1 monochrome bitmap a new
// memory DC holds.
constexpr int kStockBitmap = DEFAULT_PALETTE + 1;
Hgdiobj Stock(int which);

}  // namespace gdi::detail
