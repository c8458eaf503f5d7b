// Painting: update areas, WM_PAINT and WM_ERASEBKGND, window device contexts.
#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/win/desktop.h"
#include "platform/win/window_state.h"

namespace win {
namespace detail {

void MarkDesktopDirty() { S().desktop_dirty = true; }

void EnsureSurface(Window* top) {
  int32_t w = std::max<int32_t>(1, top->rect.Width());
  int32_t h = std::max<int32_t>(1, top->rect.Height());
  if (!top->surface) {
    top->surface = std::make_unique<gdi::Surface>(gdi::PixelFormat::kXrgb32, w, h);
    return;
  }
  gdi::Surface& old = *top->surface;
  if (old.width() == w && old.height() == h) return;
  // The surface object stays where it is: DCs made on it keep pointing at it.
  gdi::Surface fresh(gdi::PixelFormat::kXrgb32, w, h);
  // What was drawn is kept; a surface nothing was drawn on yet (a window made at one size and
  // sized at once, as the frame and the campaign's window are at start-up) is not copied, which
  // would write every page of the new one for nothing.
  if (top->surface_drawn) {
    int32_t cw = std::min(w, old.width()), ch = std::min(h, old.height());
    for (int32_t y = 0; y < ch; ++y)
      std::copy_n(old.Row(y), static_cast<size_t>(cw) * 4, fresh.Row(y));
  }
  old = std::move(fresh);
}

void DeleteWindowDcs(Hwnd hwnd) {
  State& s = S();
  Window* w = Find(hwnd);
  if (w) {
    for (Hwnd c : w->children) DeleteWindowDcs(c);
    w->own_dc = nullptr;
  }
  for (auto it = s.dcs.begin(); it != s.dcs.end();) {
    if (it->second == hwnd) {
      gdi::DeleteSurfaceDc(it->first);
      it = s.dcs.erase(it);
    } else {
      ++it;
    }
  }
}

void InvalidateWindowArea(Window* w, const Rect& r, bool erase, bool children) {
  Rect c = ClientRectInTop(w);
  Rect client{0, 0, c.Width(), c.Height()};
  Rect area = Intersect(r, client);
  if (area.IsEmpty()) return;
  w->invalid = Union(w->invalid, area);
  w->erase = w->erase || erase;
  if (!children) return;
  for (Hwnd k : w->children) {
    Window* kw = Find(k);
    if (!kw->visible()) continue;
    Rect hit = Intersect(area, kw->rect);
    if (hit.IsEmpty()) continue;
    Insets in = NonClientInsets(kw);
    if (in.left || in.top || in.right || in.bottom) DrawNonClient(kw);
    Rect local = hit.Offset(-kw->rect.left - in.left, -kw->rect.top - in.top);
    InvalidateWindowArea(kw, local, erase, (kw->style & WS_CLIPCHILDREN) == 0);
  }
}

void InvalidateParentArea(Window* w, const Rect& rect_in_parent) {
  Window* p = Find(w->parent);
  if (!p) return;
  InvalidateWindowArea(p, rect_in_parent, true, true);
}

namespace {

Window* FindPaintIn(Window* w, Hwnd filter) {
  if (!w->visible()) return nullptr;
  bool matches = !filter || w->handle() == filter || IsChild(filter, w->handle());
  if (matches && !w->invalid.IsEmpty()) return w;
  // Children underneath paint first so that those on top end up on top.
  for (auto it = w->children.rbegin(); it != w->children.rend(); ++it)
    if (Window* found = FindPaintIn(Find(*it), filter)) return found;
  return nullptr;
}

Hdc MakeDc(Window* w, const Rect* paint_area, bool whole_window) {
  State& s = S();
  Window* top = Find(TopLevelOf(w->handle()));
  EnsureSurface(top);
  top->surface_drawn = true;
  Rect base = whole_window ? WindowRectInTop(w) : ClientRectInTop(w);
  std::vector<Rect> clip = VisibleClientRegion(w, whole_window);
  if (paint_area) {
    Rect a = paint_area->Offset(base.left, base.top);
    for (Rect& r : clip) r = Intersect(r, a);
    clip.erase(std::remove_if(clip.begin(), clip.end(), [](const Rect& r) { return r.IsEmpty(); }),
               clip.end());
  }
  Point origin{base.left, base.top};
  bool own = (w->cls->wc.style & CS_OWNDC) && !whole_window;
  if (own) {
    if (!w->own_dc) {
      w->own_dc = gdi::CreateSurfaceDc(top->surface.get(), origin, clip);
      s.dcs[w->own_dc] = w->handle();
    } else {
      gdi::SetSurfaceDcGeometry(w->own_dc, origin, clip);
    }
    return w->own_dc;
  }
  Hdc dc = gdi::CreateSurfaceDc(top->surface.get(), origin, clip);
  s.dcs[dc] = w->handle();
  return dc;
}

}  // namespace

Window* FindWindowToPaint(Hwnd filter) {
  for (Hwnd t : S().top_levels) {
    Window* w = Find(t);
    if (w->minimized) continue;
    if (Window* found = FindPaintIn(w, filter)) return found;
  }
  return nullptr;
}

}  // namespace detail

using namespace detail;

bool InvalidateRect(Hwnd hwnd, const Rect* rect, bool erase) {
  if (!hwnd) {
    for (Hwnd t : S().top_levels) InvalidateRect(t, nullptr, erase);
    return true;
  }
  Window* w = Find(hwnd);
  if (!w) return false;
  Rect c = ClientRectInTop(w);
  Rect area = rect ? *rect : Rect{0, 0, c.Width(), c.Height()};
  InvalidateWindowArea(w, area, erase, (w->style & WS_CLIPCHILDREN) == 0);
  return true;
}

bool ValidateRect(Hwnd hwnd, const Rect* rect) {
  Window* w = Find(hwnd);
  if (!w) return false;
  if (!rect) {
    w->invalid = {};
    w->erase = false;
    return true;
  }
  // A rectangle union can only shrink when the validated part covers whole edges.
  Rect inv = w->invalid;
  Rect cut = Intersect(inv, *rect);
  if (cut.IsEmpty()) return true;
  if (cut == inv) {
    w->invalid = {};
    w->erase = false;
  } else if (cut.left == inv.left && cut.right == inv.right) {
    if (cut.top == inv.top)
      inv.top = cut.bottom;
    else if (cut.bottom == inv.bottom)
      inv.bottom = cut.top;
    w->invalid = inv;
  } else if (cut.top == inv.top && cut.bottom == inv.bottom) {
    if (cut.left == inv.left)
      inv.left = cut.right;
    else if (cut.right == inv.right)
      inv.right = cut.left;
    w->invalid = inv;
  }
  return true;
}

bool GetUpdateRect(Hwnd hwnd, Rect* rect, bool erase) {
  Window* w = Find(hwnd);
  if (!w) return false;
  if (rect) *rect = w->invalid;
  if (erase && w->erase && !w->invalid.IsEmpty()) {
    Hdc dc = GetDC(hwnd);
    if (SendMessage(hwnd, WM_ERASEBKGND, reinterpret_cast<WParam>(dc), 0) && (w = Find(hwnd)))
      w->erase = false;
    ReleaseDC(hwnd, dc);
  }
  w = Find(hwnd);
  return w && !w->invalid.IsEmpty();
}

bool UpdateWindow(Hwnd hwnd) {
  Window* w = Find(hwnd);
  if (!w) return false;
  if (!IsWindowVisible(hwnd)) return true;
  if (!w->invalid.IsEmpty()) {
    w->paint_began = false;
    SendMessage(hwnd, WM_PAINT, 0, 0);
    w = Find(hwnd);
    if (!w) return true;
    if (!w->paint_began) ValidateRect(hwnd, nullptr);
  }
  std::vector<Hwnd> kids = w->children;
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) UpdateWindow(*it);
  return true;
}

Hdc BeginPaint(Hwnd hwnd, PaintStruct* ps) {
  Window* w = Find(hwnd);
  if (!w || !ps) return nullptr;
  Rect area = w->invalid;
  bool erase = w->erase;
  w->invalid = {};
  w->erase = false;
  w->paint_began = true;
  Hdc dc = MakeDc(w, &area, false);
  ps->hdc = dc;
  ps->rcPaint = area;
  ps->fErase = false;
  if (erase && !area.IsEmpty()) {
    ps->fErase = SendMessage(hwnd, WM_ERASEBKGND, reinterpret_cast<WParam>(dc), 0) == 0;
  }
  MarkDesktopDirty();
  return dc;
}

bool EndPaint(Hwnd hwnd, const PaintStruct* ps) {
  if (!ps || !ps->hdc) return false;
  ReleaseDC(hwnd, ps->hdc);
  MarkDesktopDirty();
  return true;
}

Hdc GetDC(Hwnd hwnd) {
  State& s = S();
  if (!hwnd || hwnd == GetDesktopWindow()) {
    // A copy from the screen reads what the windows show now: the desktop is composed before
    // the DC's pixels are first touched (the backends compose it only when they present, and
    // the headless one never does). Most screen DCs only make compatible pictures, which
    // costs no composition.
    if (!s.desktop_dc) {
      s.desktop_dc = gdi::CreateSurfaceDc(&s.desktop, {0, 0}, {s.desktop.bounds()});
      gdi::SetSurfaceDcPixelsHook(s.desktop_dc, [] {
        if (S().desktop_dirty) ComposeDesktop();
      });
    }
    return s.desktop_dc;
  }
  Window* w = Find(hwnd);
  if (!w) return nullptr;
  MarkDesktopDirty();
  return MakeDc(w, nullptr, false);
}

Hdc GetWindowDC(Hwnd hwnd) {
  Window* w = Find(hwnd);
  if (!w) return GetDC(nullptr);
  MarkDesktopDirty();
  return MakeDc(w, nullptr, true);
}

int ReleaseDC(Hwnd hwnd, Hdc dc) {
  State& s = S();
  if (!dc) return 0;
  if (dc == s.desktop_dc) return 1;
  auto it = s.dcs.find(dc);
  if (it == s.dcs.end()) return 0;
  MarkDesktopDirty();
  Window* w = Find(it->second);
  if (w && w->own_dc == dc) {
    // The window keeps its own DC; it is reset to the whole visible client area.
    MakeDc(w, nullptr, false);
    return 1;
  }
  gdi::DeleteSurfaceDc(dc);
  s.dcs.erase(it);
  return 1;
}

bool LockWindowUpdate(Hwnd) { return true; }

}  // namespace win
