// Window classes and windows: creation, destruction, parents and owners, texts and values.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/cp932.h"
#include "platform/os/clock.h"
#include "platform/stop.h"
#include "platform/win/menu.h"
#include "platform/win/window_state.h"

namespace win {
namespace detail {

// The one State shared by all window code. It is built on the first call, so it does not depend on
// the order in which static objects of other sources are set up.
State& S() {
  static State state;
  return state;
}

void Unsupported(const char* what) { Fatal("not supported: %s", what); }

// Callers rely on this not returning: GetWindowLong, for one, reads through its slot pointer right
// after the null check that calls it.
void Fatal(const char* fmt, ...) {
  std::va_list args;
  va_start(args, fmt);
  plat::StopProgram("window system: ", fmt, args);
}

// _Exit runs no destructors or exit handlers and need not write out buffered output, hence the
// flush before it.
void EndNothingCanArrive(const char* what) {
  std::fprintf(stderr, "window system: %s\n", what);
  std::fflush(stderr);
  std::_Exit(1);
}

// The cut to 32 bits makes the value wrap after about 49.7 days. Subtracting two values as
// uint32_t still gives the right interval across a wrap.
uint32_t Now32() { return static_cast<uint32_t>(os::NowMilliseconds()); }

// The handle is just the table key in pointer form and is never dereferenced. The Window* is good
// only until the window is released, and any message can cause that, so callers look it up again
// after SendMessage.
Window* Find(Hwnd hwnd) {
  if (!hwnd) return nullptr;
  auto& windows = S().windows;
  auto it = windows.find(reinterpret_cast<uintptr_t>(hwnd));
  return it == windows.end() ? nullptr : it->second.get();
}

// Follows parents but not owners, so an owned pop-up is its own top level. Gives null for an
// unknown handle or when a parent in the chain is gone.
Hwnd TopLevelOf(Hwnd hwnd) {
  Window* w = Find(hwnd);
  while (w && w->is_child()) w = Find(w->parent);
  return w ? w->handle() : nullptr;
}

// Ignores case for the letters A to Z alone, so the result does not depend on the locale.
bool NameEquals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

bool HasWindowClass(const Window* w, std::string_view name) {
  return w && w->cls && NameEquals(w->cls->name, name);
}

namespace {

// The shared pointer lets a window hold on to its class even after the class has left the list.
std::shared_ptr<WindowClass> FindClass(std::string_view name) {
  for (auto& c : S().classes)
    if (NameEquals(c->name, name)) return c;
  return nullptr;
}

// Picks the list from the window's present state, so it has to run before parent or WS_CHILD
// change and while the parent is still in the table.
void RemoveFromSiblings(Window* w) {
  auto& list = w->is_child() ? Find(w->parent)->children : S().top_levels;
  list.erase(std::remove(list.begin(), list.end(), w->handle()), list.end());
}

// Top-level windows keep WS_EX_TOPMOST ones in front of the others.
void InsertTopLevel(Hwnd hwnd, bool front) {
  // Index 0 is the frontmost window. With topmost T1 and T2 before an ordinary A, a new ordinary B
  // goes to T1 T2 B A in front and T1 T2 A B at the back, while a topmost T3 sent to the back
  // stops at T1 T2 T3 A. The window must already be in the table, as its ex_style is read here.
  auto& list = S().top_levels;
  Window* w = Find(hwnd);
  bool topmost = (w->ex_style & WS_EX_TOPMOST) != 0;
  if (front) {
    auto it = list.begin();
    if (!topmost)
      while (it != list.end() && (Find(*it)->ex_style & WS_EX_TOPMOST)) ++it;
    list.insert(it, hwnd);
  } else {
    auto it = list.end();
    if (topmost) {
      it = list.begin();
      while (it != list.end() && (Find(*it)->ex_style & WS_EX_TOPMOST)) ++it;
    }
    list.insert(it, hwnd);
  }
}

void SendSizeAndMove(Window* w) {
  Hwnd h = w->handle();
  Rect client;
  GetClientRect(h, &client);
  WParam kind = w->maximized ? SIZE_MAXIMIZED : (w->minimized ? SIZE_MINIMIZED : SIZE_RESTORED);
  SendMessage(h, WM_SIZE, kind, MakeLParam(client.right, client.bottom));
  // The WM_SIZE handler may have destroyed the window, and w must not be read for the position
  // then.
  if (!Find(h)) return;
  Point origin{0, 0};
  if (w->is_child()) {
    Insets in = NonClientInsets(w);
    // A child's position is told relative to its parent's client area: a left edge of 10 with a 2
    // pixel border gives 12. A top-level window reports desktop coordinates instead.
    origin = {w->rect.left + in.left, w->rect.top + in.top};
  } else {
    origin = ClientOriginOnScreen(w);
  }
  SendMessage(h, WM_MOVE, 0, MakeLParam(origin.x, origin.y));
}

void DestroyTree(Hwnd hwnd);

// Tells the window first and then its children, the reverse of ReleaseTree. Nothing is removed
// from the tables at this stage.
void SendDestroy(Hwnd hwnd) {
  Window* w = Find(hwnd);
  if (!w) return;
  SendMessage(hwnd, WM_DESTROY, 0, 0);
  w = Find(hwnd);
  if (!w) return;
  // A copy, because a handler may destroy children and so change the list during the loop. Each
  // handle is looked up again for the same reason.
  std::vector<Hwnd> kids = w->children;
  for (Hwnd k : kids) {
    Window* kw = Find(k);
    if (kw && !kw->destroying) {
      // Set before the message goes out, so that a DestroyWindow on this child from inside a
      // handler returns at once instead of starting a second destruction.
      kw->destroying = true;
      SendDestroy(k);
    }
  }
}

// Removes a window and its children from the tables, children first (WM_NCDESTROY).
void ReleaseTree(Hwnd hwnd) {
  Window* w = Find(hwnd);
  if (!w) return;
  std::vector<Hwnd> kids = w->children;
  for (Hwnd k : kids) ReleaseTree(k);
  SendMessage(hwnd, WM_NCDESTROY, 0, 0);
  w = Find(hwnd);
  if (!w) return;
  State& s = S();
  // From here on every reference to the handle is cleared. This comes after WM_NCDESTROY, so
  // timers started and messages posted by that last handler are dropped too.
  KillWindowTimers(hwnd);
  ForgetWindowInInput(hwnd);
  s.posted.erase(std::remove_if(s.posted.begin(), s.posted.end(),
                                [hwnd](const Message& m) { return m.hwnd == hwnd; }),
                 s.posted.end());
  if (s.capture == hwnd) s.capture = nullptr;
  if (s.focus == hwnd) s.focus = nullptr;
  if (s.active == hwnd) s.active = nullptr;
  // Other windows remember this one by handle; without this loop they would go on naming a window
  // that no longer exists.
  for (auto& [id, other] : s.windows) {
    if (other->last_focus == hwnd) other->last_focus = nullptr;
    if (other->mdi_active == hwnd) other->mdi_active = nullptr;
    if (other->owner == hwnd) other->owner = nullptr;
  }
  DeleteWindowDcs(hwnd);
  RemoveFromSiblings(w);
  auto it = s.windows.find(w->id);
  // The object is kept and not freed, since code further up the call stack may still hold its
  // Window*. FreeGraveyard frees it later.
  s.graveyard.push_back(std::move(it->second));
  s.windows.erase(it);
}

void DestroyTree(Hwnd hwnd) {
  State& s = S();
  Window* w = Find(hwnd);
  if (!w) return;
  // Owned windows go first.
  if (!w->is_child()) {
    // Gathered first, because DestroyWindow takes entries out of top_levels and would upset a loop
    // running over it.
    std::vector<Hwnd> owned;
    for (Hwnd t : s.top_levels)
      if (Find(t)->owner == hwnd) owned.push_back(t);
    for (Hwnd o : owned) DestroyWindow(o);
    w = Find(hwnd);
    if (!w) return;
  }
  // Noted now, because w can no longer be asked for its parent once ReleaseTree has run.
  Hwnd parent = w->is_child() ? w->parent : nullptr;
  Window* client = parent && HasWindowClass(Find(parent), "MDICLIENT") ? Find(parent) : nullptr;
  // Hidden while the window is still complete. This can run window procedures, which is why w is
  // looked up again afterwards.
  if (w->visible()) {
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    w = Find(hwnd);
    if (!w) return;
  }
  if (s.capture && (s.capture == hwnd || IsChild(hwnd, s.capture))) ReleaseCapture();
  // The focus is simply cleared here, with no message sent from this place, whereas the capture
  // goes through ReleaseCapture.
  if (s.focus && (s.focus == hwnd || IsChild(hwnd, s.focus))) { s.focus = nullptr; }
  w->destroying = true;
  SendDestroy(hwnd);
  // Read before ReleaseTree, which sets s.active to null; otherwise no other window would be
  // activated in its place.
  bool was_active = s.active == hwnd;
  ReleaseTree(hwnd);
  if (client) MdiChildGone(client, hwnd);
  if (was_active) ActivateNextAfter(hwnd);
  MarkDesktopDirty();
}

}  // namespace

// Does nothing while a message is being sent or dispatched, since a procedure still running may be
// using a Window that has already been released.
void FreeGraveyard() {
  State& s = S();
  if (s.send_depth == 0 && s.dispatch_depth == 0) s.graveyard.clear();
}

}  // namespace detail

using namespace detail;

// ---- Classes ------------------------------------------------------------------------------------

uint16_t RegisterClass(const WndClass& wc) {
  // Returns 0 for an empty name, a missing procedure, a name already taken in any mix of case, or
  // a cbWndExtra that is not a multiple of 4 from 0 to 256.
  State& s = S();
  if (wc.lpszClassName.empty() || !wc.lpfnWndProc) return 0;
  if (FindClass(wc.lpszClassName)) return 0;
  if (wc.cbWndExtra < 0 || wc.cbWndExtra > 256 || wc.cbWndExtra % 4 != 0) return 0;
  auto c = std::make_shared<WindowClass>();
  c->name = std::string(wc.lpszClassName);
  c->menu_name = std::string(wc.lpszMenuName);
  c->wc = wc;
  // Must follow the copy of wc, which brings in the caller's values. The class's own strings last
  // as long as the class does.
  c->wc.lpszClassName = c->name;
  c->wc.lpszMenuName = c->menu_name;
  s.classes.push_back(c);
  // The first class gives 0xC001, so success is never 0. Classes are looked up by name here, not
  // by this number.
  return static_cast<uint16_t>(0xC000 + s.classes.size());
}

// Refuses while a window of the class is in the table, and for the system's own classes. The
// instance plays no part.
bool UnregisterClass(std::string_view class_name, Hinstance) {
  State& s = S();
  for (auto& [id, w] : s.windows)
    if (NameEquals(w->cls->name, class_name)) return false;
  auto it = std::find_if(s.classes.begin(), s.classes.end(),
                         [&](auto& c) { return NameEquals(c->name, class_name) && !c->system; });
  if (it == s.classes.end()) return false;
  s.classes.erase(it);
  return true;
}

bool GetClassInfo(Hinstance, std::string_view class_name, WndClass* out) {
  auto c = FindClass(class_name);
  if (!c) return false;
  // A null out turns the call into a plain test of whether the class exists.
  if (out) *out = c->wc;
  return true;
}

std::string GetClassName(Hwnd hwnd) {
  Window* w = Find(hwnd);
  return w ? w->cls->name : std::string();
}

// ---- Creation -----------------------------------------------------------------------------------

Hwnd CreateWindowEx(uint32_t ex_style, std::string_view class_name, std::string_view title,
                    uint32_t style, int32_t x, int32_t y, int32_t width, int32_t height,
                    Hwnd parent, MenuOrId menu, Hinstance instance, void* param) {
  State& s = S();
  if (!s.started) Fatal("CreateWindowEx before the window system was started");
  auto cls = FindClass(class_name);
  if (!cls) {
    std::fprintf(stderr, "window system: CreateWindowEx: no class '%.*s'\n",
                 static_cast<int>(class_name.size()), class_name.data());
    return nullptr;
  }
  bool child = (style & WS_CHILD) != 0;
  // Stays null when no parent is given or the parent is the desktop; otherwise it is the parent of
  // a child or leads to the owner of a top-level window.
  Window* pw = nullptr;
  if (parent && parent != GetDesktopWindow()) {
    pw = Find(parent);
    if (!pw) return nullptr;
  } else if (child) {
    // A child of the desktop is a top-level window.
    parent = nullptr;
  }
  auto owned = std::make_unique<Window>();
  Window* w = owned.get();
  // Ids only count up, so an old handle cannot come to mean a newer window.
  w->id = s.next_id++;
  w->cls = cls;
  w->proc = cls->wc.lpfnWndProc;
  // WS_VISIBLE is held back until the end, where ShowWindow sets it; the creation messages thus
  // reach a window that is still hidden.
  w->style = style & ~WS_VISIBLE;
  w->ex_style = ex_style;
  w->text = std::string(title);
  w->instance = instance;
  w->menu_or_id = menu.value;
  // A top-level window given no menu gets its class's menu (named by its resource number).
  if (!child && menu.value == 0 && !cls->menu_name.empty()) {
    std::string_view name = cls->menu_name;
    if (name.front() == '#') name.remove_prefix(1);
    int id = 0;
    for (char c : name) {
      // Checking id before it is multiplied keeps it within int: at most 100000 * 10 + 9. "#101"
      // runs through 1, 10 and 101, while any other character makes the id 0, which means no menu.
      if (c < '0' || c > '9' || id > 100000) {
        id = 0;
        break;
      }
      id = id * 10 + (c - '0');
    }
    if (id > 0) w->menu_or_id = reinterpret_cast<uintptr_t>(LoadMenu(instance, id));
  }
  // One pointer-sized slot for every 4 bytes asked for, so 8 extra bytes make two slots, reached
  // with the offsets 0 and 4.
  w->extra.assign(static_cast<size_t>(cls->wc.cbWndExtra / 4), 0);
  w->enabled = (style & WS_DISABLED) == 0;
  if (child && pw) {
    w->parent = parent;
  } else {
    // Also reached by a WS_CHILD window without a real parent, which becomes top-level and so must
    // lose the bit.
    w->style &= ~WS_CHILD;
    if (pw) {
      // An owner is always a top-level window: when a control is passed as parent, the window
      // around it becomes the owner.
      w->owner = TopLevelOf(parent);
      // As on Windows, a window owned by a topmost window is topmost too: a box opened over a
      // topmost dialog never hides behind it.
      if (Window* ow = Find(w->owner); ow && (ow->ex_style & WS_EX_TOPMOST))
        w->ex_style |= WS_EX_TOPMOST;
    }
  }
  // Placement.
  Size desk = s.desktop_size;
  if (w->is_child()) {
    if (x == CW_USEDEFAULT) x = y = 0;
    if (width == CW_USEDEFAULT) width = height = 0;
  } else {
    if (x == CW_USEDEFAULT) {
      // Default positions step by 26 pixels from 0 to 182 and start over with every ninth window.
      // Only x is checked, and y is replaced along with it.
      int step = (s.cascade++ % 8) * 26;
      x = step;
      y = step;
    }
    if (width == CW_USEDEFAULT) {
      // Three quarters of the desktop each way: 800 by 600 gives 600 by 450.
      width = desk.cx * 3 / 4;
      height = desk.cy * 3 / 4;
    }
  }
  w->rect = {x, y, x + std::max(0, width), y + std::max(0, height)};
  w->restore_rect = w->rect;
  Hwnd h = w->handle();
  // The window has to be in the table before the first message, because handles are resolved
  // through it. The pointer w stays good, as only the ownership moves.
  s.windows.emplace(w->id, std::move(owned));
  if (w->is_child())
    pw->children.push_back(h);  // new children go under their siblings: creation order = tab order
  else
    InsertTopLevel(h, true);
  if (!w->is_child()) EnsureSurface(w);
  if (cls->wc.style & CS_OWNDC) w->own_dc = nullptr;  // made on the first GetDC

  CreateStruct cs;
  cs.lpCreateParams = param;
  cs.hInstance = instance;
  cs.hMenu = reinterpret_cast<Hmenu>(menu.value);
  cs.hwndParent = parent;
  // Position and size are passed with defaults already filled in, but cs.style is the caller's
  // own, so a procedure can still see WS_VISIBLE in it.
  cs.x = x;
  cs.y = y;
  cs.cx = width;
  cs.cy = height;
  cs.style = style;
  cs.lpszName = w->text;
  cs.lpszClass = cls->name;
  cs.dwExStyle = ex_style;
  if (!SendMessage(h, WM_NCCREATE, 0, reinterpret_cast<LParam>(&cs))) {
    // The procedure may have destroyed the window itself before refusing it, so the handle is
    // checked first.
    if (Find(h)) DestroyWindow(h);
    return nullptr;
  }
  if (!Find(h)) return nullptr;
  if (SendMessage(h, WM_CREATE, 0, reinterpret_cast<LParam>(&cs)) == -1) {
    if (Find(h)) DestroyWindow(h);
    return nullptr;
  }
  w = Find(h);
  if (!w) return nullptr;
  w->created = true;
  if (h == GetMainWindow()) detail::ShowMainWindowCaption();
  // Sent even though the size has not changed, so procedures can lay out their contents in WM_SIZE
  // alone.
  SendSizeAndMove(w);
  w = Find(h);
  if (!w) return nullptr;
  if (pw && w->is_child() && !(ex_style & 0x4) /* WS_EX_NOPARENTNOTIFY */)
    SendMessage(parent, WM_PARENTNOTIFY, MakeWParam(WM_CREATE, GetDlgCtrlID(h)),
                reinterpret_cast<LParam>(h));
  if (!Find(h)) return nullptr;
  if (style & WS_VISIBLE) {
    if (style & WS_MAXIMIZE)
      ShowWindow(h, SW_SHOWMAXIMIZED);
    else
      ShowWindow(h, SW_SHOW);
  }
  // Showing the window runs procedures once more, so a handle is returned only if the window came
  // through it.
  return Find(h) ? h : nullptr;
}

Hwnd CreateWindow(std::string_view class_name, std::string_view title, uint32_t style, int32_t x,
                  int32_t y, int32_t width, int32_t height, Hwnd parent, MenuOrId menu,
                  Hinstance instance, void* param) {
  return CreateWindowEx(0, class_name, title, style, x, y, width, height, parent, menu, instance,
                        param);
}

bool DestroyWindow(Hwnd hwnd) {
  Window* w = Find(hwnd);
  if (!w) return false;
  // Reached when a handler calls this for a window already on its way out; the outer call finishes
  // the work.
  if (w->destroying) return true;
  // Asked beforehand, because afterwards GetMainWindow would name a different window or none.
  const bool main = hwnd == GetMainWindow();
  DestroyTree(hwnd);
  if (main) ShowMainWindowCaption();  // the next main window's, if there is one
  return true;
}

bool IsWindow(Hwnd hwnd) { return Find(hwnd) != nullptr; }

// True at any depth below parent. A window is not its own child, and windows that are merely owned
// do not count.
bool IsChild(Hwnd parent, Hwnd hwnd) {
  Window* w = Find(hwnd);
  while (w && w->is_child()) {
    if (w->parent == parent) return true;
    w = Find(w->parent);
  }
  return false;
}

// For a top-level window this is the owner; GetWindowOwner tells the two cases apart by giving
// null for a child.
Hwnd GetParent(Hwnd hwnd) {
  Window* w = Find(hwnd);
  if (!w) return nullptr;
  return w->is_child() ? w->parent : w->owner;
}

Hwnd GetWindowOwner(Hwnd hwnd) {
  Window* w = Find(hwnd);
  return w && !w->is_child() ? w->owner : nullptr;
}

// A fixed value with no Window set up here; CreateWindowEx and SetParent compare with it before
// looking up a parent.
Hwnd GetDesktopWindow() { return reinterpret_cast<Hwnd>(uintptr_t{0xD0}); }

Hwnd SetParent(Hwnd hwnd, Hwnd new_parent) {
  Window* w = Find(hwnd);
  if (!w) return nullptr;
  if (new_parent == GetDesktopWindow()) new_parent = nullptr;
  Window* np = Find(new_parent);
  if (new_parent && !np) return nullptr;
  // A window placed inside itself or one of its descendants would make the parent chain a loop,
  // and walks such as IsChild would not end.
  if (new_parent == hwnd || (new_parent && IsChild(hwnd, new_parent))) return nullptr;
  Hwnd old = w->is_child() ? w->parent : GetDesktopWindow();
  if (w->is_child() && w->parent == new_parent) return old;
  bool vis = w->visible();
  // Uses the old parent and position, so it must come before the window is moved to another list.
  if (vis && w->is_child()) InvalidateParentArea(w, w->rect);
  RemoveFromSiblings(w);
  if (np) {
    w->parent = new_parent;
    w->style |= WS_CHILD;
    w->owner = nullptr;
    // Only top-level windows have a surface of their own; the other branch makes one when a child
    // is moved out to the desktop.
    w->surface.reset();
    // Goes to the start of the list, unlike a newly created child, which goes to the end.
    np->children.insert(np->children.begin(), hwnd);
  } else {
    w->parent = nullptr;
    w->style &= ~WS_CHILD;
    InsertTopLevel(hwnd, true);
    EnsureSurface(w);
  }
  DeleteWindowDcs(hwnd);
  if (vis) InvalidateRect(hwnd, nullptr, true);
  MarkDesktopDirty();
  return old;
}

// Searches from front to back. An empty argument matches everything; class names ignore case,
// titles must match exactly.
Hwnd FindWindow(std::string_view class_name, std::string_view title) {
  for (Hwnd t : S().top_levels) {
    Window* w = Find(t);
    if (!class_name.empty() && !NameEquals(w->cls->name, class_name)) continue;
    if (!title.empty() && w->text != title) continue;
    return t;
  }
  return nullptr;
}

Hwnd GetMainWindow() {
  Hwnd main = nullptr;
  for (Hwnd t : S().top_levels) {
    const Window* w = Find(t);
    if (w == nullptr || w->owner != nullptr || w->destroying ||
        (w->style & WS_CAPTION) != WS_CAPTION)
      continue;
    // Handles grow with each window made, so the lowest belongs to the oldest window that fits,
    // whatever the order on screen.
    if (main == nullptr || reinterpret_cast<uintptr_t>(t) < reinterpret_cast<uintptr_t>(main))
      main = t;
  }
  return main;
}

namespace detail {

void ShowMainWindowCaption() {
  const Window* w = Find(GetMainWindow());
  // Window texts are held in code page 932, while the backend is given UTF-8.
  if (w != nullptr && S().backend) S().backend->SetTitle(plat::Cp932ToUtf8(w->text));
}

}  // namespace detail

// ---- Texts --------------------------------------------------------------------------------------

bool SetWindowText(Hwnd hwnd, std::string_view text) {
  if (!Find(hwnd)) return false;
  // A string_view need not end in a zero, and the message passes nothing but a pointer, so a
  // closed copy is made.
  std::string copy(text);
  return SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LParam>(copy.c_str())) != 0;
}

int GetWindowText(Hwnd hwnd, char* buffer, int max_count) {
  if (!buffer || max_count <= 0) return 0;
  // Done before the handle is checked, so the caller has an empty string even when the call fails.
  buffer[0] = 0;
  if (!Find(hwnd)) return 0;
  return static_cast<int>(SendMessage(hwnd, WM_GETTEXT, static_cast<WParam>(max_count),
                                      reinterpret_cast<LParam>(buffer)));
}

int GetWindowTextLength(Hwnd hwnd) {
  if (!Find(hwnd)) return 0;
  return static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

std::string GetWindowTextString(Hwnd hwnd) {
  int n = GetWindowTextLength(hwnd);
  // One more than the length, for the closing zero: a text of 3 characters gets 4 bytes. The
  // string is then cut to what was really copied, since the two messages may answer differently.
  std::string out(static_cast<size_t>(n) + 1, '\0');
  int got = GetWindowText(hwnd, out.data(), n + 1);
  out.resize(static_cast<size_t>(got));
  return out;
}

// ---- Values -------------------------------------------------------------------------------------

namespace {

// Offsets count bytes in steps of 4: with 8 extra bytes 0 and 4 are accepted, while 8 is past the
// end and 2 falls between slots, and both give null.
intptr_t* ExtraSlot(Window* w, int index) {
  if (index < 0 || index % 4 != 0 || static_cast<size_t>(index / 4) >= w->extra.size())
    return nullptr;
  return &w->extra[static_cast<size_t>(index / 4)];
}

}  // namespace

intptr_t GetWindowLong(Hwnd hwnd, int index) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWL_WNDPROC:
      return reinterpret_cast<intptr_t>(w->proc);
    case GWL_HINSTANCE:
      return reinterpret_cast<intptr_t>(w->instance);
    case GWL_HWNDPARENT:
      return reinterpret_cast<intptr_t>(GetParent(hwnd));
    case GWL_ID:
      return static_cast<intptr_t>(w->menu_or_id);
    case GWL_STYLE:
      return static_cast<intptr_t>(w->style);
    case GWL_EXSTYLE:
      return static_cast<intptr_t>(w->ex_style);
    case GWL_USERDATA:
      return w->user_data;
    default:
      break;
  }
  // Comes before the class's extra values, so on a dialog the offsets 0, 8 and 16 mean these even
  // if the class has slots there.
  if (w->is_dialog) {
    if (index == DWL_MSGRESULT) return w->dlg_result;
    if (index == DWL_DLGPROC) return reinterpret_cast<intptr_t>(w->dlg_proc);
    if (index == DWL_USER) return w->dlg_user;
  }
  intptr_t* slot = ExtraSlot(w, index);
  if (!slot)
    Fatal("GetWindowLong: index %d is not a value of class '%s'", index, w->cls->name.c_str());
  return *slot;
}

// Returns the former value, which a caller replacing the procedure needs in order to pass messages
// on. Zero can mean either an old value of zero or an unknown window.
intptr_t SetWindowLong(Hwnd hwnd, int index, intptr_t value) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  intptr_t old = 0;
  switch (index) {
    case GWL_WNDPROC:
      old = reinterpret_cast<intptr_t>(w->proc);
      if (!value) Fatal("SetWindowLong: null window procedure");
      w->proc = reinterpret_cast<WndProc>(value);
      return old;
    case GWL_ID:
      old = static_cast<intptr_t>(w->menu_or_id);
      w->menu_or_id = static_cast<uintptr_t>(value);
      return old;
    case GWL_STYLE:
      old = static_cast<intptr_t>(w->style);
      // These two bits keep their present value, as they must agree with the lists and with what
      // is shown: 0x00800000 set over 0x50000000 gives 0x50800000.
      w->style = (static_cast<uint32_t>(value) & ~(WS_VISIBLE | WS_CHILD)) |
                 (w->style & (WS_VISIBLE | WS_CHILD));
      return old;
    case GWL_EXSTYLE:
      old = static_cast<intptr_t>(w->ex_style);
      w->ex_style = static_cast<uint32_t>(value);
      return old;
    case GWL_USERDATA:
      old = w->user_data;
      w->user_data = value;
      return old;
    case GWL_HINSTANCE:
    // The owner can be read but not set here; a parent is changed with SetParent, which also moves
    // the window between lists.
    case GWL_HWNDPARENT:
      Unsupported("SetWindowLong GWL_HINSTANCE/GWL_HWNDPARENT");
    default:
      break;
  }
  if (w->is_dialog) {
    if (index == DWL_MSGRESULT) {
      old = w->dlg_result;
      w->dlg_result = value;
      return old;
    }
    if (index == DWL_DLGPROC) {
      old = reinterpret_cast<intptr_t>(w->dlg_proc);
      w->dlg_proc = reinterpret_cast<DlgProc>(value);
      return old;
    }
    if (index == DWL_USER) {
      old = w->dlg_user;
      w->dlg_user = value;
      return old;
    }
  }
  intptr_t* slot = ExtraSlot(w, index);
  if (!slot)
    Fatal("SetWindowLong: index %d is not a value of class '%s'", index, w->cls->name.c_str());
  old = *slot;
  *slot = value;
  return old;
}

int GetDlgCtrlID(Hwnd hwnd) {
  Window* w = Find(hwnd);
  // In a top-level window the same field holds a menu, so it is not given out as an id.
  return w && w->is_child() ? static_cast<int>(w->menu_or_id) : 0;
}

Hwnd GetDlgItem(Hwnd dialog, int id) {
  Window* w = Find(dialog);
  if (!w) return nullptr;
  // Looks at direct children only; if several share an id, the first in the list is returned.
  for (Hwnd c : w->children)
    if (static_cast<int>(Find(c)->menu_or_id) == id) return c;
  return nullptr;
}

}  // namespace win
