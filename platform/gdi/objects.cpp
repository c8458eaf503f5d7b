// The handle tables of the graphics layer: drawing objects, device contexts, stock objects.
#include "platform/gdi/objects.h"

#include <cstdarg>
#include <cstdio>
#include <unordered_map>

#include "platform/gdi/gdi.h"
#include "platform/stop.h"

namespace gdi::detail {
namespace {

// Handles count up from here and are never handed out twice. Objects and DCs have separate
// ranges so that a DC passed as an object (or the reverse) is never mistaken for one.
constexpr uintptr_t kFirstObject = 0x10000;
// Lookups go by table, so a DC handle passed as an object is simply not found there. Object
// handles would need over a billion registrations to count up into this range.
constexpr uintptr_t kFirstDc = 0x40000000;

// The maps own the records through unique_ptr, so a pointer from a lookup stays valid while other
// handles are added, and dies only when its own handle is erased.
struct Tables {
  std::unordered_map<uintptr_t, std::unique_ptr<GdiObject>> objects;
  std::unordered_map<uintptr_t, std::unique_ptr<DcState>> dcs;
  uintptr_t next_object = kFirstObject;
  uintptr_t next_dc = kFirstDc;
  // DEFAULT_PALETTE + 2 is 17 slots, indices 0 to 16, the last for kStockBitmap. Null marks one
  // not made yet.
  Hgdiobj stock[DEFAULT_PALETTE + 2] = {};
};

Tables& GetTables() {
  static Tables* tables = new Tables();  // lives to the end of the program, like the display
  return *tables;
}

// Registers a new object on each call, so only Stock may call it, and Stock keeps the handle.
// Numbers with no case, such as 9, give null.
Hgdiobj MakeStock(int which) {
  auto object = std::make_unique<GdiObject>();
  object->stock = true;
  switch (which) {
    case WHITE_BRUSH:
      object->kind = ObjectKind::kBrush;
      object->color = Rgb(255, 255, 255);
      break;
    case LTGRAY_BRUSH:
      object->kind = ObjectKind::kBrush;
      object->color = Rgb(192, 192, 192);
      break;
    case GRAY_BRUSH:
      object->kind = ObjectKind::kBrush;
      object->color = Rgb(128, 128, 128);
      break;
    case DKGRAY_BRUSH:
      object->kind = ObjectKind::kBrush;
      object->color = Rgb(64, 64, 64);
      break;
    case BLACK_BRUSH:
      object->kind = ObjectKind::kBrush;
      object->color = Rgb(0, 0, 0);
      break;
    case NULL_BRUSH:
      object->kind = ObjectKind::kBrush;
      object->null_brush = true;
      break;
    case WHITE_PEN:
      object->kind = ObjectKind::kPen;
      object->color = Rgb(255, 255, 255);
      break;
    case BLACK_PEN:
      object->kind = ObjectKind::kPen;
      object->color = Rgb(0, 0, 0);
      break;
    case NULL_PEN:
      object->kind = ObjectKind::kPen;
      object->pen_style = PS_NULL;
      break;
    case SYSTEM_FONT:
      object->kind = ObjectKind::kFont;
      object->log_font.height = 16;
      break;
    case DEFAULT_PALETTE:
      object->kind = ObjectKind::kPalette;
      object->entries.resize(20);
      break;
    case kStockBitmap:
      // The 1 x 1 monochrome bitmap every new memory DC starts with.
      object->kind = ObjectKind::kBitmap;
      object->surface = Surface(PixelFormat::kMono1, 1, 1);
      break;
    default:
      return nullptr;
  }
  return RegisterObject(std::move(object));
}

}  // namespace

// Declared noreturn, so StopProgram must end the program and never come back here.
void Unsupported(const char* fmt, ...) {
  std::va_list args;
  va_start(args, fmt);
  plat::StopProgram("gdi: not supported: ", fmt, args);
}

Hgdiobj RegisterObject(std::unique_ptr<GdiObject> object) {
  Tables& t = GetTables();
  uintptr_t id = t.next_object++;
  t.objects.emplace(id, std::move(object));
  return reinterpret_cast<Hgdiobj>(id);
}

// The handle is only a key and is never dereferenced. Null and erased handles match no entry and
// give null.
GdiObject* FindObject(Hgdiobj handle) {
  Tables& t = GetTables();
  auto it = t.objects.find(reinterpret_cast<uintptr_t>(handle));
  return it == t.objects.end() ? nullptr : it->second.get();
}

// A handle of the wrong kind is treated like an unknown one, so a pen passed as a brush gives
// null.
GdiObject* FindObject(Hgdiobj handle, ObjectKind kind) {
  GdiObject* object = FindObject(handle);
  return object != nullptr && object->kind == kind ? object : nullptr;
}

// Destroys the record and its pixels without looking at selected_in or stock; callers must settle
// those first.
void EraseObject(Hgdiobj handle) { GetTables().objects.erase(reinterpret_cast<uintptr_t>(handle)); }

DcState* FindDcState(Hdc dc) {
  Tables& t = GetTables();
  auto it = t.dcs.find(reinterpret_cast<uintptr_t>(dc));
  return it == t.dcs.end() ? nullptr : it->second.get();
}

DcState* FindDc(Hdc dc) {
  DcState* s = FindDcState(dc);
  // The record is looked up before the hook runs, so a hook must not erase this DC.
  if (s != nullptr && s->before_pixels != nullptr) s->before_pixels();
  return s;
}

Hdc RegisterDc(std::unique_ptr<DcState> state) {
  Tables& t = GetTables();
  // These four replace whatever the caller set; only the bitmap is kept from the given state.
  state->pen = Stock(BLACK_PEN);
  state->brush = Stock(WHITE_BRUSH);
  state->font = Stock(SYSTEM_FONT);
  state->palette = Stock(DEFAULT_PALETTE);
  for (Hgdiobj h : {state->pen, state->brush, state->font, state->palette})
    ++FindObject(h)->selected_in;
  // The bitmap must already be registered, since the lookup's result is used unchecked.
  if (state->bitmap != nullptr) ++FindObject(state->bitmap)->selected_in;
  uintptr_t id = t.next_dc++;
  t.dcs.emplace(id, std::move(state));
  return reinterpret_cast<Hdc>(id);
}

void EraseDc(Hdc dc) {
  Tables& t = GetTables();
  auto it = t.dcs.find(reinterpret_cast<uintptr_t>(dc));
  if (it == t.dcs.end()) return;
  // The counts raised by selection are lowered before the erase, which destroys the record s
  // refers to.
  DcState& s = *it->second;
  for (Hgdiobj h : {s.bitmap, s.pen, s.brush, s.font, s.palette}) {
    if (GdiObject* o = FindObject(h)) --o->selected_in;
  }
  t.dcs.erase(it);
}

// Earlier rectangles win: with {0,0,10,10} and {5,0,15,10} inside larger bounds, the second
// shrinks to {10,0,15,10}. Without this, a loop over the clip would draw shared pixels twice.
std::vector<Rect> NormaliseClip(const std::vector<Rect>& clip, const Rect& bounds) {
  std::vector<Rect> out;
  for (const Rect& given : clip) {
    Rect r = Intersect(given, bounds);
    if (r.IsEmpty()) continue;
    // Keep only the parts of r that no earlier rectangle covers.
    std::vector<Rect> pieces{r};
    for (const Rect& e : out) {
      plat::SubtractRect(pieces, e);
      if (pieces.empty()) break;
    }
    // Added only after the loop over out has ended, as growing the vector would invalidate that
    // loop's iterators.
    out.insert(out.end(), pieces.begin(), pieces.end());
  }
  return out;
}

Hgdiobj Stock(int which) {
  Tables& t = GetTables();
  if (which < 0 || which > kStockBitmap) return nullptr;
  if (t.stock[which] == nullptr) t.stock[which] = MakeStock(which);
  return t.stock[which];
}

}  // namespace gdi::detail

namespace gdi {

int CountLiveObjects() {
  int count = 0;
  // Stock objects are left out because they appear on first use and would shift the count.
  for (const auto& [id, object] : detail::GetTables().objects) count += object->stock ? 0 : 1;
  return count;
}

int CountLiveDcs() { return static_cast<int>(detail::GetTables().dcs.size()); }

}  // namespace gdi
