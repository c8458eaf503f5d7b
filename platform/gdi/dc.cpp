// Device contexts: surface DCs for windows, memory DCs for bitmaps, object selection.
#include "platform/gdi/gdi.h"
#include "platform/gdi/objects.h"

namespace gdi {

using detail::DcState;
using detail::FindDc;
using detail::FindDcState;
using detail::FindObject;
using detail::GdiObject;
using detail::ObjectKind;

// Creates and destroys device contexts and selects objects into them. A handle leads to a DcState,
// which holds the target surface, origin, clip and current objects. A surface DC draws on a
// surface passed in as a bare pointer; a memory DC draws on whichever bitmap is selected into it,
// so selecting one also replaces its target, origin and clip. SelectObject counts selections in
// selected_in, and DeleteObject refuses while that count is positive.
Hdc CreateSurfaceDc(Surface* target, Point origin, std::vector<Rect> clip) {
  if (target == nullptr) return nullptr;
  auto state = std::make_unique<DcState>();
  state->target = target;
  state->origin = origin;
  state->clip = detail::NormaliseClip(clip, target->bounds());
  return detail::RegisterDc(std::move(state));
}

// Does nothing for a memory DC, whose origin and clip come from its bitmap. The new clip is
// normalised against the target's bounds, as at creation.
void SetSurfaceDcGeometry(Hdc dc, Point origin, std::vector<Rect> clip) {
  DcState* s = FindDcState(dc);
  if (s == nullptr || s->memory_dc || s->target == nullptr) return;
  s->origin = origin;
  s->clip = detail::NormaliseClip(clip, s->target->bounds());
}

// Only surface DCs end here and only memory DCs in DeleteDC, so DeleteDC on a window's DC returns
// 0 and leaves it alone.
void DeleteSurfaceDc(Hdc dc) {
  DcState* s = FindDcState(dc);
  if (s == nullptr || s->memory_dc) return;
  detail::EraseDc(dc);
}

void SetSurfaceDcPixelsHook(Hdc dc, void (*hook)()) {
  DcState* s = detail::FindDcState(dc);
  if (s != nullptr && !s->memory_dc) s->before_pixels = hook;
}

Hdc CreateCompatibleDC(Hdc /*dc*/) {
  // Every display of ours is the same true-colour device, so any DC (or none) will do.
  auto state = std::make_unique<DcState>();
  state->memory_dc = true;
  // Starts on the stock bitmap, so the target is set from the outset and the first bitmap selected
  // has a previous handle to return.
  state->bitmap = detail::Stock(detail::kStockBitmap);
  GdiObject* bitmap = FindObject(state->bitmap);
  state->target = &bitmap->surface;
  state->clip = {bitmap->surface.bounds()};
  return detail::RegisterDc(std::move(state));
}

int DeleteDC(Hdc dc) {
  DcState* s = FindDcState(dc);
  if (s == nullptr || !s->memory_dc) return 0;
  detail::EraseDc(dc);
  return 1;
}

Hgdiobj SelectObject(Hdc dc, Hgdiobj object) {
  DcState* s = FindDcState(dc);
  GdiObject* o = FindObject(object);
  if (s == nullptr || o == nullptr) return nullptr;
  Hgdiobj* slot = nullptr;
  switch (o->kind) {
    case ObjectKind::kBitmap:
      // Only memory DCs take bitmaps, and a bitmap lives in one DC at a time.
      if (!s->memory_dc) return nullptr;
      // A bitmap selected elsewhere is refused. Selecting this DC's own bitmap again passes, and
      // so does the stock bitmap, which every new memory DC starts with.
      if (object != s->bitmap && o->selected_in > 0 && !o->stock) return nullptr;
      slot = &s->bitmap;
      s->target = &o->surface;
      s->origin = {};
      s->clip = {o->surface.bounds()};
      break;
    case ObjectKind::kPen:
      slot = &s->pen;
      break;
    case ObjectKind::kBrush:
      slot = &s->brush;
      break;
    case ObjectKind::kFont:
      slot = &s->font;
      break;
    case ObjectKind::kPalette:
      return SelectPalette(dc, object, 0);
  }
  Hgdiobj previous = *slot;
  // The old object is released before the new one is counted, so selecting the same object again
  // leaves its count unchanged: 1 to 0 and back to 1.
  if (GdiObject* p = FindObject(previous)) --p->selected_in;
  ++o->selected_in;
  *slot = object;
  return previous;
}

int DeleteObject(Hgdiobj object) {
  GdiObject* o = FindObject(object);
  if (o == nullptr) return 0;
  if (o->stock) return 1;
  // A DC keeps a bare pointer to its bitmap's surface, so erasing a selected bitmap would leave
  // that pointer dangling.
  if (o->selected_in > 0) {
    // As on Windows, an object still selected into a DC is not deleted.
    return 0;
  }
  detail::EraseObject(object);
  return 1;
}

Hgdiobj GetStockObject(int which) {
  if (which == detail::kStockBitmap) return nullptr;
  return detail::Stock(which);
}

Hgdiobj GetCurrentObject(Hdc dc, int kind) {
  DcState* s = FindDcState(dc);
  if (s == nullptr) return nullptr;
  switch (kind) {
    case OBJ_PEN:
      return s->pen;
    case OBJ_BRUSH:
      return s->brush;
    case OBJ_FONT:
      return s->font;
    case OBJ_BITMAP:
      return s->bitmap;
    case OBJ_PAL:
      return s->palette;
    default:
      return nullptr;
  }
}

int GetObjectType(Hgdiobj object) {
  GdiObject* o = FindObject(object);
  if (o == nullptr) return 0;
  switch (o->kind) {
    case ObjectKind::kPen:
      return OBJ_PEN;
    case ObjectKind::kBrush:
      return OBJ_BRUSH;
    case ObjectKind::kPalette:
      return OBJ_PAL;
    case ObjectKind::kFont:
      return OBJ_FONT;
    case ObjectKind::kBitmap:
      return OBJ_BITMAP;
  }
  return 0;
}

int GetObject(Hgdiobj object, Bitmap* out) {
  GdiObject* o = FindObject(object, ObjectKind::kBitmap);
  if (o == nullptr || out == nullptr) return 0;
  const Surface& sf = o->surface;
  *out = Bitmap{};
  out->bmType = 0;
  out->bmWidth = sf.width();
  out->bmHeight = sf.height();
  out->bmWidthBytes = sf.stride();
  out->bmPlanes = 1;
  out->bmBitsPixel = static_cast<uint16_t>(BitsPerPixel(sf.format()));
  // Only a DIB section exposes its pixels; for other bitmaps the caller gets the dimensions and a
  // null pointer.
  out->bmBits = o->dib_section ? const_cast<uint8_t*>(sf.bits()) : nullptr;
  return static_cast<int>(sizeof(Bitmap));
}

int GetDeviceCaps(Hdc /*dc*/, int index) {
  // The display is true-colour without a hardware palette.
  switch (index) {
    case BITSPIXEL:
      return 32;
    case PLANES:
      return 1;
    case RASTERCAPS:
      // RC_PALETTE is left out, in step with the zero SIZEPALETTE, so programs that test for it
      // see no palette device.
      return RC_BITBLT | RC_STRETCHBLT | RC_DI_BITMAP | RC_DIBTODEV;
    case SIZEPALETTE:
      return 0;
    case NUMRESERVED:
      return 20;
    default:
      detail::Unsupported("GetDeviceCaps index %d", index);
  }
}

}  // namespace gdi
