// Logical palettes on a true-colour display: they hold entries, nothing more. Pictures carry
// their own colour tables and convert when copied, so selecting and realising change nothing.
#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/gdi/objects.h"

namespace gdi {

using detail::FindObject;
using detail::ObjectKind;

Hpalette CreatePalette(const LogPalette* palette) {
  if (palette == nullptr || palette->palNumEntries == 0 || palette->palNumEntries > 256)
    return nullptr;
  auto object = std::make_unique<detail::GdiObject>();
  object->kind = ObjectKind::kPalette;
  object->entries.assign(palette->palPalEntry, palette->palPalEntry + palette->palNumEntries);
  return detail::RegisterObject(std::move(object));
}

Hpalette SelectPalette(Hdc dc, Hpalette palette, int /*force_background*/) {
  detail::DcState* s = detail::FindDcState(dc);
  detail::GdiObject* o = FindObject(palette, ObjectKind::kPalette);
  if (s == nullptr || o == nullptr) return nullptr;
  Hpalette previous = s->palette;
  if (detail::GdiObject* p = FindObject(previous)) --p->selected_in;
  ++o->selected_in;
  s->palette = palette;
  return previous;
}

uint32_t RealizePalette(Hdc /*dc*/) { return 0; }

uint32_t GetPaletteEntries(Hpalette palette, uint32_t start, uint32_t count, PaletteEntry* out) {
  detail::GdiObject* o = FindObject(palette, ObjectKind::kPalette);
  if (o == nullptr || start >= o->entries.size()) return 0;
  uint32_t n = std::min<uint32_t>(count, static_cast<uint32_t>(o->entries.size()) - start);
  if (out != nullptr) std::copy_n(o->entries.begin() + start, n, out);
  return n;
}

int AnimatePalette(Hpalette palette, uint32_t start, uint32_t count, const PaletteEntry* entries) {
  // Only entries marked PC_RESERVED may be animated.
  detail::GdiObject* o = FindObject(palette, ObjectKind::kPalette);
  if (o == nullptr || entries == nullptr || start >= o->entries.size()) return 0;
  uint32_t n = std::min<uint32_t>(count, static_cast<uint32_t>(o->entries.size()) - start);
  for (uint32_t i = 0; i < n; ++i) {
    PaletteEntry& e = o->entries[start + i];
    if ((e.flags & PC_RESERVED) != 0)
      e = PaletteEntry{entries[i].red, entries[i].green, entries[i].blue, e.flags};
  }
  return 1;
}

uint32_t SetSystemPaletteUse(Hdc /*dc*/, uint32_t /*use*/) { return SYSPAL_ERROR; }

uint32_t GetSystemPaletteEntries(Hdc /*dc*/, uint32_t /*start*/, uint32_t /*count*/,
                                 PaletteEntry* /*out*/) {
  return 0;
}

}  // namespace gdi
