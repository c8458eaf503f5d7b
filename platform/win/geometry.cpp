// Window geometry: rectangles and coordinates, showing, moving, sizing and z-order.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/win/window_state.h"

namespace win {
namespace detail {

namespace {
// Keeps each window's place, size, visibility and order, and answers questions about them. A
// top-level window's rect is in desktop coordinates, a child's in its parent's client coordinates;
// WindowRectInTop and ClientRectInTop call each other up the parent chain to turn both into
// coordinates of the top-level window. The order lives in S().top_levels and in each parent's
// children, front window first. Moves, sizes and order changes go through SetWindowPos, which
// ShowWindow also uses to maximise and restore. SendMessage runs window procedures that may
// destroy the window, so a handle is looked up again after a message before its Window is used.
constexpr int kCaption = 19;
// GetSystemMetrics answers with these same constants, so a size the program works out from the
// metrics agrees with the frames drawn here.
constexpr int kFrame = 4;
constexpr int kDlgFrame = 3;
constexpr int kBorder = 1;
constexpr int kMenu = 19;
}  // namespace

// The widths of the frame on each side. The border styles exclude one another, the thickest first,
// and the client edge adds to whichever was taken. A thick frame with a caption gives 4 on each
// side and 4 + 19 = 23 on top; a menu makes that 42.
Insets NonClientInsets(const Window* w) {
  int b = 0;
  if (w->style & WS_THICKFRAME)
    b = kFrame;
  else if ((w->style & WS_DLGFRAME) || (w->ex_style & WS_EX_DLGMODALFRAME))
    b = kDlgFrame;
  else if (w->style & WS_BORDER)
    b = kBorder;
  if (w->ex_style & WS_EX_CLIENTEDGE) b += 2;
  Insets in{b, b, b, b};
  // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, so both must be set: a test for
  // non-zero would give a caption to a window with a plain border.
  if ((w->style & WS_CAPTION) == WS_CAPTION) in.top += kCaption;
  // In a child menu_or_id holds the control's id, which must not be taken for a menu.
  if (!w->is_child() && w->menu_or_id != 0) in.top += kMenu;
  return in;
}

// The window's rectangle measured from the top-left corner of its top-level window, frame
// included. A child adds its parent's client origin, which in turn depends on the parent's own
// place, up to the top-level window at 0, 0.
Rect WindowRectInTop(const Window* w) {
  if (!w->is_child()) return {0, 0, w->rect.Width(), w->rect.Height()};
  Rect pc = ClientRectInTop(Find(w->parent));
  return w->rect.Offset(pc.left, pc.top);
}

Rect ClientRectInTop(const Window* w) {
  Rect r = WindowRectInTop(w);
  Insets in = NonClientInsets(w);
  Rect c{r.left + in.left, r.top + in.top, r.right - in.right, r.bottom - in.bottom};
  // A window smaller than its frame gets an empty client area rather than a negative one.
  if (c.right < c.left) c.right = c.left;
  if (c.bottom < c.top) c.bottom = c.top;
  return c;
}

Point ClientOriginOnScreen(const Window* w) {
  Window* top = Find(TopLevelOf(w->handle()));
  Rect c = ClientRectInTop(w);
  return {top->rect.left + c.left, top->rect.top + c.top};
}

// The parts of the window that nothing clips away, as rectangles in the coordinates of its
// top-level window. It starts from the whole window or its client area and cuts that down on the
// way up the parents. The window's own visible flag is not tested, and an empty result means there
// is nothing to draw.
std::vector<Rect> VisibleClientRegion(const Window* w, bool whole_window) {
  Rect base = whole_window ? WindowRectInTop(w) : ClientRectInTop(w);
  std::vector<Rect> region;
  if (base.IsEmpty()) return region;
  region.push_back(base);
  const Window* cur = w;
  while (cur->is_child()) {
    const Window* p = Find(cur->parent);
    Rect pc = ClientRectInTop(p);
    for (Rect& r : region) r = Intersect(r, pc);
    // `cur` climbs, so an ancestor with this style also loses what its own siblings cover, not
    // just the window asked about.
    if (cur->style & WS_CLIPSIBLINGS) {
      for (Hwnd sib : p->children) {
        if (sib == cur->handle()) break;  // siblings above come first
        const Window* sw = Find(sib);
        if (sw->visible()) SubtractRect(region, WindowRectInTop(sw));
      }
    }
    cur = p;
  }
  if (w->style & WS_CLIPCHILDREN) {
    for (Hwnd c : w->children) {
      const Window* cw = Find(c);
      if (cw->visible()) SubtractRect(region, WindowRectInTop(cw));
    }
  }
  // Intersecting with a parent can leave empty rectangles in the list; they go here so that
  // callers can take an empty list as nothing visible.
  region.erase(
      std::remove_if(region.begin(), region.end(), [](const Rect& r) { return r.IsEmpty(); }),
      region.end());
  return region;
}

void RaiseTopLevel(Hwnd hwnd) {
  Window* w = Find(hwnd);
  if (!w || w->is_child()) return;
  // Without SWP_NOACTIVATE, SetWindowPos would also activate a visible window; here only the order
  // changes, and ShowWindow activates in a step of its own.
  SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

namespace {

// Changes the visible bit and what follows from it: painting, activation and the surface. It sends
// no WM_SHOWWINDOW itself; ShowWindow sends that before it calls here.
void SetVisible(Window* w, bool show) {
  Hwnd h = w->handle();
  if (show == w->visible()) return;
  if (show) {
    w->style |= WS_VISIBLE;
    DrawNonClient(w);
    InvalidateWindowArea(w, {0, 0, ClientRectInTop(w).Width(), ClientRectInTop(w).Height()}, true,
                         true);
  } else {
    w->style &= ~WS_VISIBLE;
    // The parent has to paint the place the child leaves; w->rect is already in the parent's
    // client coordinates.
    if (w->is_child()) InvalidateParentArea(w, w->rect);
    if (S().active == h) ActivateNextAfter(h);
    // A hidden top-level window gives its pixels back (the campaign's full-screen window stays
    // hidden, with 3 MB of them, the whole time a map is played): shown again, it is painted
    // whole anyway, and a DC taken meanwhile makes the surface anew.
    if (!w->is_child() && w->surface && !w->surface->empty()) {
      *w->surface = gdi::Surface();
      w->surface_drawn = false;
    }
  }
  MarkDesktopDirty();
}

// The windows a topmost window owns stay above it when it is raised, topmost too, as on Windows
// (a report above the battle scene it belongs to). They keep their order among themselves. The
// other windows keep the order they are raised in.
void KeepOwnedAbove(Hwnd owner) {
  auto& list = S().top_levels;
  const auto at = std::find(list.begin(), list.end(), owner);
  if (at == list.end()) return;
  const bool topmost = (Find(owner)->ex_style & WS_EX_TOPMOST) != 0;
  std::vector<Hwnd> owned;
  // Only owned windows below the owner are collected; those above it already stand right. With A
  // and B owned by O, the order P, O, X, A, B becomes P, A, B, O, X.
  for (auto it = at + 1; it != list.end(); ++it)
    if (Find(*it)->owner == owner) owned.push_back(*it);
  if (owned.empty()) return;
  for (Hwnd o : owned) {
    list.erase(std::remove(list.begin(), list.end(), o), list.end());
    if (topmost) Find(o)->ex_style |= WS_EX_TOPMOST;
  }
  // The owner is searched for again because the erasures above made `at` invalid.
  list.insert(std::find(list.begin(), list.end(), owner), owned.begin(), owned.end());
  // An owned window may own others, which now stand below it and have to follow.
  for (Hwnd o : owned) KeepOwnedAbove(o);
}

// Marks an area of a child window (in its parent's client coordinates) to be painted again, in
// the window, its frame and every window inside it, whether or not they clip their children:
// what another window covered there is on none of them any more.
void InvalidateUncovered(Window* w, const Rect& in_parent) {
  const Rect hit = Intersect(in_parent, w->rect);
  if (hit.IsEmpty()) return;
  const Insets in = NonClientInsets(w);
  if (in.left || in.top || in.right || in.bottom) DrawNonClient(w);
  // From the parent's client coordinates to this window's own: a hit at x = 30 in a window at x =
  // 10 with a frame of 3 becomes 17. The children's rects use the same coordinates, so `local` can
  // be handed down to them.
  const Rect local = hit.Offset(-w->rect.left - in.left, -w->rect.top - in.top);
  InvalidateWindowArea(w, local, true, false);
  for (Hwnd k : w->children) {
    Window* kw = Find(k);
    if (kw && kw->visible()) InvalidateUncovered(kw, local);
  }
}

// After a child moved in its parent's order: of each two visible siblings that overlap and whose
// order changed, the one now above gets the part they share painted again.
void RepaintReordered(Window* parent, const std::vector<Hwnd>& before) {
  const std::vector<Hwnd>& after = parent->children;
  std::vector<ptrdiff_t> was(after.size());  // each sibling's place in the order before
  for (size_t i = 0; i < after.size(); ++i)
    was[i] = std::find(before.begin(), before.end(), after[i]) - before.begin();
  for (size_t a = 0; a < after.size(); ++a) {
    Window* aw = Find(after[a]);
    if (!aw || !aw->visible()) continue;
    for (size_t b = a + 1; b < after.size(); ++b) {
      // From A, B, C to C, A, B, C was third and now covers the other two, so it is repainted
      // where it meets them; A and B kept their order and are skipped here.
      if (was[b] > was[a]) continue;  // b was under a already
      Window* bw = Find(after[b]);
      if (bw && bw->visible()) InvalidateUncovered(aw, bw->rect);
    }
  }
}

// Takes the window out of its list and puts it back at the place asked for. A child moves among
// its siblings and has its overlaps repainted; a top-level window moves in the desktop's list,
// where topmost windows stand before plain ones.
void Reorder(Window* w, Hwnd after) {
  Hwnd h = w->handle();
  if (w->is_child()) {
    Window* parent = Find(w->parent);
    auto& list = parent->children;
    // A copy, since the list is changed in place and RepaintReordered needs both orders.
    const std::vector<Hwnd> before = list;
    list.erase(std::remove(list.begin(), list.end(), h), list.end());
    if (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST) {
      list.insert(list.begin(), h);
    } else if (after == HWND_BOTTOM) {
      list.push_back(h);
    } else {
      auto it = std::find(list.begin(), list.end(), after);
      // A handle that is not among the siblings puts the child in front.
      list.insert(it == list.end() ? list.begin() : it + 1, h);
    }
    RepaintReordered(parent, before);
    return;
  }
  auto& list = S().top_levels;
  list.erase(std::remove(list.begin(), list.end(), h), list.end());
  // The bit has to be settled before `topmost` is read, as that decides which group the window
  // joins.
  if (after == HWND_TOPMOST) w->ex_style |= WS_EX_TOPMOST;
  if (after == HWND_NOTOPMOST) w->ex_style &= ~WS_EX_TOPMOST;
  bool topmost = (w->ex_style & WS_EX_TOPMOST) != 0;
  // The first window that is not topmost marks the border between the groups: a plain window
  // raised to the top goes here, below every topmost one.
  auto first_plain = std::find_if(list.begin(), list.end(),
                                  [](Hwnd t) { return !(Find(t)->ex_style & WS_EX_TOPMOST); });
  if (after == HWND_BOTTOM) {
    // A topmost window sent to the bottom goes behind the other topmost ones but stays in front of
    // the plain ones.
    if (topmost)
      list.insert(first_plain, h);
    else
      list.push_back(h);
  } else if (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST) {
    list.insert(topmost ? list.begin() : first_plain, h);
  } else {
    auto it = std::find(list.begin(), list.end(), after);
    list.insert(it == list.end() ? (topmost ? list.begin() : first_plain) : it + 1, h);
  }
  if (w->ex_style & WS_EX_TOPMOST) KeepOwnedAbove(h);
  MarkDesktopDirty();
}

}  // namespace
}  // namespace detail

using namespace detail;

// The window with its frame, in screen coordinates. The desktop is answered from its size, before
// the handle lookup can make the call fail.
bool GetWindowRect(Hwnd hwnd, Rect* rect) {
  Window* w = Find(hwnd);
  if (!rect) return false;
  if (hwnd == GetDesktopWindow()) {
    *rect = {0, 0, S().desktop_size.cx, S().desktop_size.cy};
    return true;
  }
  if (!w) return false;
  Window* top = Find(TopLevelOf(hwnd));
  *rect = WindowRectInTop(w).Offset(top->rect.left, top->rect.top);
  return true;
}

bool GetClientRect(Hwnd hwnd, Rect* rect) {
  if (!rect) return false;
  if (hwnd == GetDesktopWindow()) {
    *rect = {0, 0, S().desktop_size.cx, S().desktop_size.cy};
    return true;
  }
  Window* w = Find(hwnd);
  if (!w) return false;
  // Only the size counts: the answer starts at 0, 0, so right and bottom are the client's width
  // and height.
  Rect c = ClientRectInTop(w);
  *rect = {0, 0, c.Width(), c.Height()};
  return true;
}

bool ClientToScreen(Hwnd hwnd, Point* point) {
  // The desktop's client coordinates are screen coordinates, so the point stays as it is.
  if (hwnd == GetDesktopWindow()) return point != nullptr;
  Window* w = Find(hwnd);
  if (!w || !point) return false;
  Point o = ClientOriginOnScreen(w);
  point->x += o.x;
  point->y += o.y;
  return true;
}

bool ScreenToClient(Hwnd hwnd, Point* point) {
  if (hwnd == GetDesktopWindow()) return point != nullptr;
  Window* w = Find(hwnd);
  if (!w || !point) return false;
  Point o = ClientOriginOnScreen(w);
  point->x -= o.x;
  point->y -= o.y;
  return true;
}

// The frontmost visible window that is not minimised and holds the point, then down through its
// children to the deepest one; null when the point is on none.
Hwnd WindowFromPoint(Point pt) {
  for (Hwnd t : S().top_levels) {
    Window* w = Find(t);
    if (!w->visible() || w->minimized || !w->rect.Contains(pt)) continue;
    // Descend to the deepest visible child under the point.
    Window* cur = w;
    for (;;) {
      Point o = ClientOriginOnScreen(cur);
      Point local{pt.x - o.x, pt.y - o.y};
      Rect c;
      GetClientRect(cur->handle(), &c);
      // A point on the frame belongs to the window itself, so the search goes no deeper.
      if (!c.Contains(local)) break;
      Window* next = nullptr;
      // The children are listed front first, so of two that overlap, the one seen at the point is
      // taken.
      for (Hwnd k : cur->children) {
        Window* kw = Find(k);
        if (kw->visible() && kw->rect.Contains(local)) {
          next = kw;
          break;
        }
      }
      if (!next) break;
      cur = next;
    }
    return cur->handle();
  }
  return nullptr;
}

// Grows a client rectangle to the window around it. With a thick frame, a caption and no menu, 0,
// 0, 640, 480 becomes -4, -23, 644, 484.
bool AdjustWindowRectEx(Rect* rect, uint32_t style, bool has_menu, uint32_t ex_style) {
  if (!rect) return false;
  Window probe;
  // The probe must not count as a child, or NonClientInsets would leave the menu out.
  probe.style = style & ~WS_CHILD;
  probe.ex_style = ex_style;
  probe.menu_or_id = has_menu ? 1 : 0;
  Insets in = NonClientInsets(&probe);
  rect->left -= in.left;
  rect->top -= in.top;
  rect->right += in.right;
  rect->bottom += in.bottom;
  return true;
}

// A window counts as visible only when its parents up to the top-level window are visible too; its
// own bit may be set inside a hidden parent.
bool IsWindowVisible(Hwnd hwnd) {
  Window* w = Find(hwnd);
  while (w) {
    if (!w->visible()) return false;
    if (!w->is_child()) return true;
    w = Find(w->parent);
  }
  return false;
}

bool IsZoomed(Hwnd hwnd) {
  Window* w = Find(hwnd);
  return w && w->maximized;
}

bool IsIconic(Hwnd hwnd) {
  Window* w = Find(hwnd);
  return w && w->minimized;
}

// Returns whether the window was disabled before the call, not whether the call worked; an unknown
// handle gives false as well. Without a change no WM_ENABLE is sent.
bool EnableWindow(Hwnd hwnd, bool enable) {
  Window* w = Find(hwnd);
  if (!w) return false;
  bool was_disabled = !w->enabled;
  if (w->enabled == enable) return was_disabled;
  w->enabled = enable;
  if (enable)
    w->style &= ~WS_DISABLED;
  else
    w->style |= WS_DISABLED;
  if (!enable) {
    State& s = S();
    // A disabled window must not keep the keyboard, even through one of its children, nor the
    // mouse capture. Both are given up before the window hears of the change.
    if (s.focus && (s.focus == hwnd || IsChild(hwnd, s.focus))) SetFocus(nullptr);
    if (s.capture == hwnd) ReleaseCapture();
  }
  SendMessage(hwnd, WM_ENABLE, enable ? 1 : 0, 0);
  return was_disabled;
}

bool IsWindowEnabled(Hwnd hwnd) {
  Window* w = Find(hwnd);
  return w && w->enabled;
}

// Shows or hides a window on account of its owner and remembers a hiding in hidden_by_owner, so
// that ShowOwnedPopupsWithOwner brings back just these windows and not those the program hid
// itself.
void detail::ShowWithOwner(Window* w, bool show) {
  if (show == w->visible()) return;
  w->hidden_by_owner = !show;
  SetVisible(w, show);
}

void detail::ShowOwnedPopupsWithOwner(Hwnd owner, bool opening) {
  // Walks a copy, because the messages can create, destroy or reorder windows; each handle is then
  // looked up afresh.
  const std::vector<Hwnd> tops = S().top_levels;
  for (Hwnd h : tops) {
    Window* p = Find(h);
    if (!p || p->owner != owner) continue;
    if (!opening && p->visible())
      SendMessage(h, WM_SHOWWINDOW, 0, SW_PARENTCLOSING);
    else if (opening && p->hidden_by_owner)
      SendMessage(h, WM_SHOWWINDOW, 1, SW_PARENTOPENING);
  }
}

// Returns whether the window was visible before, as the Windows call does, not whether the command
// worked.
bool ShowWindow(Hwnd hwnd, int cmd) {
  Window* w = Find(hwnd);
  if (!w) return false;
  bool was_visible = w->visible();
  w->hidden_by_owner = false;  // the program says itself whether it is shown
  State& s = S();
  switch (cmd) {
    case SW_HIDE:
      if (!was_visible) return false;
      SendMessage(hwnd, WM_SHOWWINDOW, 0, 0);
      if ((w = Find(hwnd))) SetVisible(w, false);
      return true;
    case SW_SHOWMAXIMIZED: {
      const bool from_minimized = w->minimized;
      // The rectangle is saved only from the normal state, so going from minimised to maximised
      // keeps the place to restore.
      if (!w->maximized && !w->minimized) w->restore_rect = w->rect;
      Rect area;
      if (w->is_child())
        GetClientRect(w->parent, &area);
      else
        area = {0, 0, s.desktop_size.cx, s.desktop_size.cy};
      Insets in = NonClientInsets(w);
      int b = in.left;
      MinMaxInfo mmi;
      // The frame is pushed outside the area: on an 800 by 600 desktop a frame of 4 gives the
      // position -4, -4 and the size 808 by 608. The window may change these values in
      // WM_GETMINMAXINFO, and its answer is used below.
      mmi.ptMaxPosition = {area.left - b, area.top - b};
      mmi.ptMaxSize = {area.Width() + 2 * b, area.Height() + 2 * b};
      mmi.ptMaxTrackSize = mmi.ptMaxSize;
      mmi.ptMinTrackSize = {112, 27};
      SendMessage(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LParam>(&mmi));
      if (!(w = Find(hwnd))) return was_visible;
      // Set before SetWindowPos, whose WM_SIZE takes its kind from this flag.
      w->maximized = true;
      w->minimized = false;
      if (!was_visible) {
        SendMessage(hwnd, WM_SHOWWINDOW, 1, 0);
        if (!(w = Find(hwnd))) return false;
        SetVisible(w, true);
      }
      SetWindowPos(hwnd, HWND_TOP, mmi.ptMaxPosition.x, mmi.ptMaxPosition.y, mmi.ptMaxSize.x,
                   mmi.ptMaxSize.y, SWP_FRAMECHANGED);
      // The size message tells the window it is maximised even when the size stayed.
      if ((w = Find(hwnd))) {
        Rect c;
        GetClientRect(hwnd, &c);
        SendMessage(hwnd, WM_SIZE, SIZE_MAXIMIZED, MakeLParam(c.right, c.bottom));
      }
      if (from_minimized && (w = Find(hwnd)) && !w->is_child())
        ShowOwnedPopupsWithOwner(hwnd, true);
      return was_visible;
    }
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
      if (!w->minimized && !w->maximized) w->restore_rect = w->rect;
      // Minimising only sets a flag: the rect stays as it was, which is why WindowFromPoint has to
      // test the flag.
      w->minimized = true;
      if (!was_visible) {
        SendMessage(hwnd, WM_SHOWWINDOW, 1, 0);
        if ((w = Find(hwnd))) SetVisible(w, true);
      }
      if ((w = Find(hwnd))) {
        SendMessage(hwnd, WM_SIZE, SIZE_MINIMIZED, 0);
        if (Find(hwnd) && !w->is_child()) ShowOwnedPopupsWithOwner(hwnd, false);
        if (Find(hwnd) && s.active == hwnd) ActivateNextAfter(hwnd);
      }
      MarkDesktopDirty();
      return was_visible;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
    case SW_SHOW:
    case SW_SHOWNOACTIVATE:
    case 8: /* SW_SHOWNA */ {
      bool restore = (cmd == SW_SHOWNORMAL || cmd == SW_RESTORE) && (w->maximized || w->minimized);
      const bool from_minimized = restore && w->minimized;
      if (!was_visible) {
        SendMessage(hwnd, WM_SHOWWINDOW, 1, 0);
        if (!(w = Find(hwnd))) return false;
        SetVisible(w, true);
      }
      if (restore) {
        // Cleared before SetWindowPos, so that its WM_SIZE says restored and not maximised.
        w->maximized = false;
        w->minimized = false;
        Rect r = w->restore_rect;
        SetWindowPos(hwnd, nullptr, r.left, r.top, r.Width(), r.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        // A minimised window may already have the rectangle to restore; SetWindowPos then sees no
        // move and no new size, yet the window has to appear again.
        MarkDesktopDirty();
        if (from_minimized && (w = Find(hwnd)) && !w->is_child())
          ShowOwnedPopupsWithOwner(hwnd, true);
      }
      // SW_SHOWNOACTIVATE and SW_SHOWNA show the window but leave the order and the active window
      // alone.
      if ((w = Find(hwnd)) && !w->is_child() && cmd != SW_SHOWNOACTIVATE && cmd != 8) {
        RaiseTopLevel(hwnd);
        SetActiveWindow(hwnd);
      }
      return was_visible;
    }
    default:
      Unsupported("ShowWindow command");
  }
}

bool MoveWindow(Hwnd hwnd, int32_t x, int32_t y, int32_t width, int32_t height, bool repaint) {
  return SetWindowPos(hwnd, nullptr, x, y, width, height,
                      SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

bool BringWindowToTop(Hwnd hwnd) {
  // SWP_NOACTIVATE is left out, so a visible top-level window also becomes the active one.
  return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// Applies a new place, size, order and visibility in one go: first the state and the painting,
// then the messages, so that a handler already finds the new geometry. It fails only for an
// unknown handle; a negative size becomes 0.
bool SetWindowPos(Hwnd hwnd, Hwnd insert_after, int32_t x, int32_t y, int32_t cx, int32_t cy,
                  uint32_t flags) {
  Window* w = Find(hwnd);
  if (!w) return false;
  Rect old = w->rect;
  Rect nr = old;
  if (!(flags & SWP_NOMOVE)) nr = nr.Offset(x - old.left, y - old.top);
  if (!(flags & SWP_NOSIZE)) {
    nr.right = nr.left + std::max(0, cx);
    nr.bottom = nr.top + std::max(0, cy);
  }
  if (!(flags & SWP_NOZORDER)) Reorder(w, insert_after);
  bool moved = nr.left != old.left || nr.top != old.top;
  bool sized = nr.Width() != old.Width() || nr.Height() != old.Height();
  // Measured before w->rect changes, to tell below how far the client area grew.
  Rect old_client = ClientRectInTop(w);
  if (moved || sized) {
    w->rect = nr;
    bool redraw = !(flags & SWP_NOREDRAW);
    if (w->is_child()) {
      if (w->visible() && redraw) {
        // A moved child uncovers its old place in the parent and is painted whole at the new one.
        // A top-level window that only moves skips all this: the desktop is just marked dirty.
        InvalidateParentArea(w, old);
        DrawNonClient(w);
        InvalidateRect(hwnd, nullptr, true);
      }
    } else if (sized) {
      // The surface has to fit the new size before the frame is drawn on it.
      EnsureSurface(w);
      DrawNonClient(w);
      Rect c = ClientRectInTop(w);
      uint32_t cs = w->cls->wc.style;
      bool whole = ((cs & CS_HREDRAW) && c.Width() != old_client.Width()) ||
                   ((cs & CS_VREDRAW) && c.Height() != old_client.Height());
      if (redraw) {
        Rect client{0, 0, c.Width(), c.Height()};
        if (whole) {
          InvalidateRect(hwnd, nullptr, true);
        } else {
          int ow = old_client.Width(), oh = old_client.Height();
          // Without a full redraw only the new area is painted: a client growing from 100 by 80 to
          // 120 by 90 gets the strips 100, 0, 120, 90 and 0, 80, 120, 90. A shrinking one gets
          // none.
          Rect right_strip{ow, 0, client.right, client.bottom};
          Rect bottom_strip{0, oh, client.right, client.bottom};
          if (client.right > ow) InvalidateRect(hwnd, &right_strip, true);
          if (client.bottom > oh) InvalidateRect(hwnd, &bottom_strip, true);
        }
      }
    }
    MarkDesktopDirty();
  }
  // Shown only now, so the window is first painted at its new place and size.
  if (flags & SWP_SHOWWINDOW) SetVisible(w, true);
  if (flags & SWP_HIDEWINDOW) SetVisible(w, false);
  if ((flags & SWP_FRAMECHANGED) && Find(hwnd)) DrawNonClient(w);
  if (moved || sized) {
    Rect c = ClientRectInTop(w);
    // WM_MOVE carries the corner of the client area, not of the window: in the parent's client
    // coordinates for a child, on the screen for a top-level window. A child at 10, 10 with a
    // border of 1 reports 11, 11.
    Point origin = w->is_child() ? Point{w->rect.left + (c.left - WindowRectInTop(w).left),
                                         w->rect.top + (c.top - WindowRectInTop(w).top)}
                                 : ClientOriginOnScreen(w);
    if (moved) SendMessage(hwnd, WM_MOVE, 0, MakeLParam(origin.x, origin.y));
    if (sized && Find(hwnd)) {
      w = Find(hwnd);
      WParam kind = w->maximized ? SIZE_MAXIMIZED : SIZE_RESTORED;
      SendMessage(hwnd, WM_SIZE, kind, MakeLParam(c.Width(), c.Height()));
    }
  }
  w = Find(hwnd);
  // Keeping the order also means no activation, so MoveWindow leaves the active window as it is.
  if (w && !w->is_child() && w->visible() && !(flags & SWP_NOACTIVATE) && !(flags & SWP_NOZORDER))
    SetActiveWindow(hwnd);
  return true;
}

int GetSystemMetrics(int index) {
  Size d = S().desktop_size;
  switch (index) {
    case SM_CXSCREEN:
      return d.cx;
    case SM_CYSCREEN:
      return d.cy;
    case SM_CXFULLSCREEN:
      return d.cx;
    case SM_CYFULLSCREEN:
      // The desktop's height less one caption: 600 gives 581.
      return d.cy - kCaption;
    case SM_CYCAPTION:
      return kCaption;
    case SM_CYMENU:
      return kMenu;
    case SM_CXFRAME:
    case SM_CYFRAME:
      return kFrame;
    case SM_CXBORDER:
    case SM_CYBORDER:
      return kBorder;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
      return kDlgFrame;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
      return 32;
    default:
      Fatal("GetSystemMetrics: metric %d is not provided", index);
  }
}

}  // namespace win
