// Input: raw mouse and keyboard events, their routing to windows (hit test, capture, focus),
// key state, cursors, focus and activation.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/os/clock.h"
#include "platform/win/resources.h"
#include "platform/win/window_state.h"

namespace win {
namespace detail {
namespace {

// Both limits are inclusive: a second press exactly 500 ms after the first still pairs with it,
// one after 501 ms starts anew. The slop holds for each axis on its own, so a press 4 right and 4
// down of the first still counts.
constexpr uint32_t kDoubleClickMs = 500;
constexpr int kDoubleClickSlop = 4;

// Reads async_state, not key_state: it runs while an event is being queued, when key_state still
// lags behind at the last message taken. The result is stored in the event, so later key changes
// do not alter it.
WParam MouseKeysNow() {
  const auto& a = S().async_state;
  WParam k = 0;
  if (a[VK_LBUTTON] & 0x80) k |= MK_LBUTTON;
  if (a[VK_RBUTTON] & 0x80) k |= MK_RBUTTON;
  if (a[VK_SHIFT] & 0x80) k |= MK_SHIFT;
  if (a[VK_CONTROL] & 0x80) k |= MK_CONTROL;
  return k;
}

// Bit 0x80 says the key is down and bit 1 is its toggle, flipped only on the way from up to down
// so that auto-repeat leaves it alone. From 0x00, a press gives 0x81, a repeat 0x81, the release
// 0x01, the next press 0x80 and its release 0x00.
void PressKey(std::array<uint8_t, 256>& table, int vk, bool down) {
  uint8_t& v = table[static_cast<uint8_t>(vk)];
  if (down) {
    if (!(v & 0x80)) v ^= 1;  // toggled on each press
    v |= 0x80;
  } else {
    v &= static_cast<uint8_t>(~0x80);
  }
}

// The key of either hand and the key both hands share: VK_LSHIFT and VK_RSHIFT are VK_SHIFT,
// VK_LCONTROL and VK_RCONTROL are VK_CONTROL. A shared key given alone (a script pressing
// VK_SHIFT) counts as the left hand's. Other keys have no side (0).
void SplitSidedKey(int vk, int* shared, int* side) {
  *shared = vk;
  *side = 0;
  switch (vk) {
    case VK_LSHIFT:
    case VK_RSHIFT:
      *shared = VK_SHIFT;
      *side = vk;
      break;
    case VK_LCONTROL:
    case VK_RCONTROL:
      *shared = VK_CONTROL;
      *side = vk;
      break;
    case VK_SHIFT:
      *side = VK_LSHIFT;
      break;
    case VK_CONTROL:
      *side = VK_LCONTROL;
      break;
    default:
      break;
  }
}

// Presses or releases a key of one hand in a key table: the shared key is down while either
// hand's is.
void PressSidedKey(std::array<uint8_t, 256>& table, int shared, int side, bool down) {
  if (side == 0) {
    PressKey(table, shared, down);
    return;
  }
  PressKey(table, side, down);
  // The right hand's code directly follows the left's for both keys, so left + 1 reaches it. Only
  // shift and control arrive with a side, hence the two-way choice.
  const int left = shared == VK_SHIFT ? VK_LSHIFT : VK_LCONTROL;
  const bool either = ((table[left] | table[left + 1]) & 0x80) != 0;
  // Letting go of one hand while the other still holds leaves the shared key untouched. With both
  // shifts down, releasing VK_LSHIFT keeps VK_SHIFT down; releasing VK_RSHIFT afterwards lets it
  // go.
  if (down || !either) PressKey(table, shared, either);
}

int ButtonVk(input::Button b) {
  switch (b) {
    case input::Button::kLeft:
      return VK_LBUTTON;
    case input::Button::kRight:
      return VK_RBUTTON;
    default:
      return VK_MBUTTON;
  }
}

Msg ClientButtonMessage(input::Button b, bool down) {
  switch (b) {
    case input::Button::kLeft:
      return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    case input::Button::kRight:
      return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    default:
      return down ? 0x0207u : 0x0208u;  // middle button
  }
}

// The window that gets a mouse event at a desktop point, skipping disabled children. Null when
// the point is over nothing or over a disabled top-level window.
Hwnd MouseTarget(Point pt, LResult* hit) {
  Hwnd h = WindowFromPoint(pt);
  // Each HTTRANSPARENT answer moves on to another window; the guard ends the search after 32 of
  // them, and the point then counts as over nothing.
  for (int guard = 0; h && guard < 32; ++guard) {
    Window* w = Find(h);
    while (w && w->is_child() && !w->enabled) w = Find(w->parent);
    if (!w || !w->enabled) return nullptr;
    h = w->handle();
    // An enabled child does not help when its top-level window is disabled, as under a modal
    // dialog: the whole window refuses the mouse.
    if (Window* top = Find(TopLevelOf(h)); top && !top->enabled) return nullptr;
    LResult r = SendMessage(h, WM_NCHITTEST, 0, MakeLParam(pt.x, pt.y));
    // The hit test ran a window procedure, which may have destroyed the window; nothing of it may
    // be used before this lookup.
    if (!Find(h)) return nullptr;
    if (r != HTTRANSPARENT) {
      *hit = r;
      return h;
    }
    // Transparent: the window underneath (the parent, or the next top-level window).
    w = Find(h);
    if (w->is_child()) {
      h = w->parent;
      continue;
    }
    Hwnd next = nullptr;
    bool after = false;
    // Only entries after h in the list are candidates, which keeps the search moving one way and
    // never back to a window that already answered.
    for (Hwnd t : S().top_levels) {
      if (t == h) {
        after = true;
        continue;
      }
      Window* tw = Find(t);
      if (after && tw->visible() && !tw->minimized && tw->rect.Contains(pt)) {
        next = t;
        break;
      }
    }
    h = next;
  }
  return nullptr;
}

// A click activates the window's top-level window and the MDI child it lies in.
void ActivateByClick(Hwnd h) {
  Hwnd top = TopLevelOf(h);
  Window* tw = Find(top);
  // If the top-level window is already active, it is neither raised nor activated again.
  if (tw && tw->enabled && S().active != top) {
    RaiseTopLevel(top);
    SetActiveWindow(top);
  }
  // Climbs until the parent is an MDI client; w is then the MDI child itself. For a button in an
  // MDI child, the first pass sees the child as parent and goes on, the second sees the client and
  // activates the child. Activation above may have destroyed h, in which case the loop does not
  // run.
  for (Window* w = Find(h); w && w->is_child(); w = Find(w->parent)) {
    Window* p = Find(w->parent);
    if (HasWindowClass(p, "MDICLIENT")) {
      if (p->mdi_active != w->handle()) MdiActivateChild(p, w->handle());
      break;
    }
  }
}

// A disabled top-level window clicked: its enabled owned window (the modal dialog) comes forward.
void BringModalForward(Point pt) {
  Hwnd under = WindowFromPoint(pt);
  Hwnd top = TopLevelOf(under);
  if (!top) return;
  for (Hwnd t : S().top_levels) {
    Window* w = Find(t);
    // Only windows owned directly by the clicked one are looked at, and the first that is enabled
    // and visible in list order wins.
    if (w->owner == top && w->enabled && w->visible()) {
      SetActiveWindow(t);
      return;
    }
  }
}

// Finds the target, then sets the cursor, activates, and detects double clicks, in that order. The
// last three happen only with remove set, so a peek does not activate windows or disturb the click
// memory. False means the event has no receiver, and TakeInputMessage then discards it.
bool MakeMouseMessage(const InputEvent& ev, Message* msg, bool remove) {
  State& s = S();
  LResult hit = HTCLIENT;
  Hwnd h = nullptr;
  // A captor gets the event without a hit test and always as a client message, so its client
  // coordinates may be negative or beyond its size. A captor that no longer exists is ignored.
  bool captured = s.capture && Find(s.capture);
  if (captured) {
    h = s.capture;
  } else {
    h = MouseTarget(ev.pt, &hit);
    if (!h) {
      if (remove && ev.kind == InputEvent::Kind::kButton && ev.down) BringModalForward(ev.pt);
      return false;
    }
  }
  Msg m = 0;
  bool client = captured || hit == HTCLIENT;
  if (ev.kind == InputEvent::Kind::kMove) {
    m = client ? WM_MOUSEMOVE : WM_NCMOUSEMOVE;
  } else {
    m = ClientButtonMessage(ev.button, ev.down);
    // The non-client messages lie in the same order as the client ones, so a shift converts them:
    // WM_LBUTTONDOWN 0x0201 - 0x0200 + 0x00A0 = 0x00A1, WM_NCLBUTTONDOWN.
    if (!client) m = m - WM_MOUSEMOVE + WM_NCMOUSEMOVE;
  }
  if (!captured && remove) {
    // Moves and presses ask the window for its cursor; releases do not. The low word of lParam is
    // the hit code, the high word the message about to be delivered.
    if (ev.kind == InputEvent::Kind::kMove || ev.down)
      SendMessage(h, WM_SETCURSOR, reinterpret_cast<WParam>(h),
                  MakeLParam(static_cast<int>(hit), static_cast<int>(m)));
    // WM_SETCURSOR and the activation below both run window procedures that may destroy h, so it
    // is looked up after each. A lost window loses the event too.
    if (!Find(h)) return false;
    if (ev.kind == InputEvent::Kind::kButton && ev.down) {
      ActivateByClick(h);
      if (!Find(h)) return false;
    }
  }
  // Double clicks for classes that ask for them.
  if (remove && ev.kind == InputEvent::Kind::kButton && ev.down && client) {
    Window* w = Find(h);
    // A pair needs the same window, the same button message, and a short enough time and distance.
    // The class must have CS_DBLCLKS; without it each press stays a plain one.
    bool dbl = (w->cls->wc.style & CS_DBLCLKS) && s.last_click_hwnd == h && s.last_click_msg == m &&
               ev.time - s.last_click_time <= kDoubleClickMs &&
               std::abs(ev.pt.x - s.last_click_pt.x) <= kDoubleClickSlop &&
               std::abs(ev.pt.y - s.last_click_pt.y) <= kDoubleClickSlop;
    if (dbl) {
      // Forgetting the window makes a third quick press a first one again: down, double click,
      // down, rather than two double clicks in a row.
      s.last_click_hwnd = nullptr;
      m = m + 2;  // WM_LBUTTONDOWN -> WM_LBUTTONDBLCLK, WM_RBUTTONDOWN -> WM_RBUTTONDBLCLK
    } else {
      s.last_click_hwnd = h;
      s.last_click_msg = m;
      s.last_click_time = ev.time;
      s.last_click_pt = ev.pt;
    }
  }
  *msg = Message{};
  msg->hwnd = h;
  msg->message = m;
  msg->time = ev.time;
  msg->pt = ev.pt;
  // Client messages carry the key flags and a point relative to the window; non-client ones carry
  // the hit code and the desktop point.
  if (client) {
    Point p = ev.pt;
    ScreenToClient(h, &p);
    msg->wParam = ev.mouse_keys;
    msg->lParam = MakeLParam(p.x, p.y);
  } else {
    msg->wParam = static_cast<WParam>(hit);
    msg->lParam = MakeLParam(ev.pt.x, ev.pt.y);
  }
  return true;
}

// The wheel goes to the window under the cursor (to the mouse's captor while there is one), as
// the scrolling of the window under the mouse that players expect; a window that does not scroll
// passes it on to its parent (DefWindowProc).
bool MakeWheelMessage(const InputEvent& ev, Message* msg) {
  State& s = S();
  Hwnd h = nullptr;
  if (s.capture && Find(s.capture)) {
    h = s.capture;
  } else {
    LResult hit = HTCLIENT;
    h = MouseTarget(ev.pt, &hit);
  }
  if (!h) return false;
  *msg = Message{};
  msg->hwnd = h;
  msg->message = WM_MOUSEWHEEL;
  msg->time = ev.time;
  msg->pt = ev.pt;
  // The keys go in the low word and the signed turn in the high word: a turn of -120 is stored as
  // 0xFF88, which the receiver must read back as a signed 16-bit value.
  msg->wParam = MakeWParam(static_cast<uint16_t>(ev.mouse_keys),
                           static_cast<uint16_t>(static_cast<int16_t>(ev.wheel)));
  // Unlike the client button messages, the wheel message keeps desktop coordinates.
  msg->lParam = MakeLParam(ev.pt.x, ev.pt.y);
  return true;
}

bool MakeKeyMessage(const InputEvent& ev, Message* msg) {
  State& s = S();
  // Without a focus window the active window gets the keys; with neither, the event is discarded
  // by TakeInputMessage. The same happens when the top-level window is disabled.
  Hwnd h = Find(s.focus) ? s.focus : (Find(s.active) ? s.active : nullptr);
  if (!h) return false;
  Window* top = Find(TopLevelOf(h));
  if (!top || !top->enabled) return false;
  *msg = Message{};
  msg->hwnd = h;
  msg->time = ev.time;
  msg->pt = ev.pt;
  if (ev.kind == InputEvent::Kind::kComposition) {
    // The message itself holds no text. TakeInputMessage stores the text in the state as it
    // removes the event, and GetImeComposition reads it from there.
    msg->message = WM_IME_COMPOSITION;
    return true;
  }
  if (ev.kind == InputEvent::Kind::kChar) {
    msg->message = WM_CHAR;
    msg->wParam = ev.ch;
    msg->lParam = 1;
    return true;
  }
  // With Alt held, or for F10 alone, the key goes out as a system key: Alt and F4 arrive as
  // WM_SYSKEYDOWN, F4 alone as WM_KEYDOWN.
  bool sys = ev.alt || ev.vk == VK_F10;
  msg->message = ev.down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
  msg->wParam = static_cast<WParam>(ev.vk);
  // The low part is a repeat count of 1; on release bits 30 and 31 are also set, for a key that
  // was down and is now going up.
  msg->lParam = ev.down ? 1 : static_cast<LParam>(0xC0000001u);
  return true;
}

// A filter window stands for itself and its descendants, and null admits every window. The range
// includes both ends, and 0 to 0 means no limit on the message.
bool Matches(const Message& m, Hwnd filter, Msg first, Msg last) {
  if (filter && m.hwnd != filter && !IsChild(filter, m.hwnd)) return false;
  if (first == 0 && last == 0) return true;
  return m.message >= first && m.message <= last;
}

}  // namespace

// Works strictly from the front of the queue. An event without a receiver is dropped, even on a
// peek, and the next is tried. One whose message fails the filter stays in front and ends the
// search, so later input cannot overtake it.
bool TakeInputMessage(Message* msg, Hwnd filter, Msg first, Msg last, bool remove) {
  State& s = S();
  while (!s.input.empty()) {
    // A copy, because the event is still needed after pop_front has destroyed the queued one.
    InputEvent ev = s.input.front();
    bool made = false;
    if (ev.kind == InputEvent::Kind::kMove || ev.kind == InputEvent::Kind::kButton)
      made = MakeMouseMessage(ev, msg, remove);
    else if (ev.kind == InputEvent::Kind::kWheel)
      made = MakeWheelMessage(ev, msg);
    else
      made = MakeKeyMessage(ev, msg);
    if (made && !Matches(*msg, filter, first, last)) return false;
    if (remove || !made) {
      // Building the message can run window procedures that take input themselves, so the queue
      // may have become empty by now.
      if (!s.input.empty()) s.input.pop_front();
      // key_state moves only as events leave the queue, so GetKeyState agrees with the message
      // being handled, while async_state already shows the newest input. Events dropped for want
      // of a receiver are applied too; otherwise a key released then would seem held.
      if (ev.kind == InputEvent::Kind::kKey) PressSidedKey(s.key_state, ev.vk, ev.side_vk, ev.down);
      if (ev.kind == InputEvent::Kind::kButton) PressKey(s.key_state, ButtonVk(ev.button), ev.down);
      if (ev.kind == InputEvent::Kind::kComposition) s.composition = ev.composition;
      // A character ends the composition, so its text is emptied when the character is taken.
      if (ev.kind == InputEvent::Kind::kChar) s.composition.clear();
    }
    if (made) return true;
  }
  return false;
}

void ForgetWindowInInput(Hwnd hwnd) {
  State& s = S();
  // Otherwise a later window with the same handle value could be given a double click whose first
  // press was in this one.
  if (s.last_click_hwnd == hwnd) s.last_click_hwnd = nullptr;
}

// Prefers the owner, so closing a dialog leads back to the window it belongs to. If the owner is
// hidden, disabled or minimized, the first usable top-level window in the list is taken, and if
// there is none, null.
void ActivateNextAfter(Hwnd hwnd) {
  State& s = S();
  Window* w = Find(hwnd);
  Hwnd next = nullptr;
  if (w && w->owner) {
    Window* o = Find(w->owner);
    if (o && o->visible() && o->enabled && !o->minimized) next = w->owner;
  }
  if (!next) {
    for (Hwnd t : s.top_levels) {
      Window* tw = Find(t);
      if (t != hwnd && tw->visible() && tw->enabled && !tw->minimized) {
        next = t;
        break;
      }
    }
  }
  // Cleared first so that SetActiveWindow finds no old window and sends hwnd no deactivation
  // messages.
  if (s.active == hwnd) s.active = nullptr;
  SetActiveWindow(next);
}

}  // namespace detail

using namespace detail;

// ---- Raw input ---------------------------------------------------------------------------------

namespace input {

namespace {
Point Clamp(Point p) {
  Size d = S().desktop_size;
  // The last valid pixel is one less than the size: on a desktop 640 wide, x = 700 becomes 639.
  // std::clamp needs its bounds in order, so the desktop must be at least 1 by 1.
  return {std::clamp(p.x, 0, d.cx - 1), std::clamp(p.y, 0, d.cy - 1)};
}
}  // namespace

void MouseMove(Point desktop_point) {
  State& s = S();
  s.cursor = Clamp(desktop_point);
  InputEvent ev;
  ev.kind = InputEvent::Kind::kMove;
  ev.pt = s.cursor;
  ev.time = Now32();
  ev.mouse_keys = MouseKeysNow();
  // Only the newest event can be replaced. A move, a press and a move stay three events, so the
  // press keeps its place and its own point.
  if (!s.input.empty() && s.input.back().kind == InputEvent::Kind::kMove) {
    s.input.back() = ev;  // moves in a row are merged, as a real queue does
    return;
  }
  s.input.push_back(ev);
}

void MouseButton(Button button, bool down, Point desktop_point) {
  State& s = S();
  s.cursor = Clamp(desktop_point);
  // The table is updated before the flags are read below, so a press carries its own button in
  // mouse_keys and a release does not.
  PressKey(s.async_state, ButtonVk(button), down);
  InputEvent ev;
  ev.kind = InputEvent::Kind::kButton;
  ev.button = button;
  ev.down = down;
  ev.pt = s.cursor;
  ev.time = Now32();
  ev.mouse_keys = MouseKeysNow();
  s.input.push_back(ev);
}

void MouseWheel(int delta, Point desktop_point) {
  State& s = S();
  // An empty turn queues nothing and does not move the cursor either.
  if (delta == 0) return;
  s.cursor = Clamp(desktop_point);
  InputEvent ev;
  ev.kind = InputEvent::Kind::kWheel;
  // The message carries the turn in 16 bits: a turn past them is taken as the largest one.
  ev.wheel = std::clamp(delta, -32768, 32767);
  ev.pt = s.cursor;
  ev.time = Now32();
  ev.mouse_keys = MouseKeysNow();
  s.input.push_back(ev);
}

void Key(int vk, bool down) {
  State& s = S();
  // The tables are indexed by the low byte of the code; without this check 257 would press key 1.
  if (vk <= 0 || vk > 255) return;
  int shared = 0, side = 0;
  SplitSidedKey(vk, &shared, &side);
  PressSidedKey(s.async_state, shared, side, down);
  InputEvent ev;
  ev.kind = InputEvent::Kind::kKey;
  // The message names the shared key while side_vk keeps the hand for key_state: VK_RSHIFT is
  // delivered as VK_SHIFT, and both entries are updated when it is taken.
  ev.vk = shared;
  ev.side_vk = side;
  ev.down = down;
  ev.pt = s.cursor;
  ev.time = Now32();
  // Alt is read as the key is queued, so a press stays a system key even if Alt is released before
  // the message is taken.
  ev.alt = (s.async_state[VK_MENU] & 0x80) != 0 && vk != VK_MENU;
  s.input.push_back(ev);
}

void Text(std::string_view cp932) {
  State& s = S();
  // Each byte becomes its own event, so a two-byte character arrives as two WM_CHAR messages, lead
  // byte first.
  for (char c : cp932) {
    InputEvent ev;
    ev.kind = InputEvent::Kind::kChar;
    // The cast avoids sign extension where char is signed: byte 0x82 stays 0x82 instead of turning
    // negative.
    ev.ch = static_cast<uint8_t>(c);
    ev.pt = s.cursor;
    ev.time = Now32();
    s.input.push_back(ev);
  }
}

void Composition(std::string_view cp932) {
  State& s = S();
  InputEvent ev;
  ev.kind = InputEvent::Kind::kComposition;
  // The event owns a copy of the text, since the caller's view need not outlive this call.
  ev.composition = std::string(cp932);
  ev.pt = s.cursor;
  ev.time = Now32();
  s.input.push_back(ev);
}

}  // namespace input

// ---- Capture ------------------------------------------------------------------------------------

Hwnd SetCapture(Hwnd hwnd) {
  State& s = S();
  Hwnd old = s.capture;
  // A null or dead handle leaves the capture as it is; ReleaseCapture is the way to give it up.
  if (!Find(hwnd)) return old;
  // Stored before the old captor is told, so its handler already sees the new one through
  // GetCapture.
  s.capture = hwnd;
  if (old && old != hwnd && Find(old))
    SendMessage(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LParam>(hwnd));
  return old;
}

bool ReleaseCapture() {
  State& s = S();
  Hwnd old = s.capture;
  s.capture = nullptr;
  if (old && Find(old)) SendMessage(old, WM_CAPTURECHANGED, 0, 0);
  return true;
}

std::string GetImeComposition() { return S().composition; }

Hwnd GetCapture() {
  State& s = S();
  return Find(s.capture) ? s.capture : nullptr;
}

// ---- Keys and cursor ---------------------------------------------------------------------------

int16_t GetKeyState(int vk) {
  uint8_t v = S().key_state[static_cast<uint8_t>(vk)];
  // 0x8000 is the sign bit of the result, so a key that is down reads as negative. Down and
  // toggled gives 0x8001, and toggled only gives 1.
  return static_cast<int16_t>(((v & 0x80) ? 0x8000 : 0) | (v & 1));
}

int16_t GetAsyncKeyState(int vk) {
  uint8_t v = S().async_state[static_cast<uint8_t>(vk)];
  return static_cast<int16_t>((v & 0x80) ? 0x8000 : 0);
}

bool GetCursorPos(Point* point) {
  if (!point) return false;
  *point = S().cursor;
  return true;
}

Hcursor LoadCursor(Hinstance instance, int id) {
  // Without an instance the id names a system cursor and serves as its own handle. Cursors from
  // resources are offset by kResourceCursorBase, so one integer tells the backend which kind it
  // is.
  if (!instance) {
    switch (id) {
      case IDC_ARROW:
      case IDC_IBEAM:
      case IDC_WAIT:
      case IDC_CROSS:
      case IDC_SIZENWSE:
      case IDC_SIZENESW:
      case IDC_SIZEWE:
      case IDC_SIZENS:
      case IDC_SIZEALL:
      case IDC_HAND:
        return reinterpret_cast<Hcursor>(static_cast<uintptr_t>(id));
      default:
        return nullptr;
    }
  }
  if (!FindResourceData(ResourceType::kCursor, id)) return nullptr;
  return reinterpret_cast<Hcursor>(static_cast<uintptr_t>(kResourceCursorBase + id));
}

Hcursor SetCursor(Hcursor cursor) {
  State& s = S();
  Hcursor old = s.current_cursor;
  s.current_cursor = cursor;
  // The backend is told only about a change, so handlers may set the same cursor on every mouse
  // move at no cost there.
  if (cursor != old && s.backend)
    s.backend->SetCursorShape(static_cast<int>(reinterpret_cast<uintptr_t>(cursor)));
  return old;
}

Hcursor GetCursor() { return S().current_cursor; }

Hicon LoadIcon(Hinstance instance, int id) {
  if (!instance)
    return id == IDI_APPLICATION ? reinterpret_cast<Hicon>(uintptr_t{IDI_APPLICATION}) : nullptr;
  if (!FindResourceData(ResourceType::kIcon, id)) return nullptr;
  return reinterpret_cast<Hicon>(static_cast<uintptr_t>(0x100000 + id));
}

// ---- Focus and activation ----------------------------------------------------------------------

Hwnd SetFocus(Hwnd hwnd) {
  State& s = S();
  Hwnd old = Find(s.focus) ? s.focus : nullptr;
  if (hwnd == old) return old;
  if (hwnd) {
    Window* w = Find(hwnd);
    if (!w) return nullptr;
    Hwnd top = TopLevelOf(hwnd);
    if (s.active != top) {
      // Activation sends messages whose handlers may destroy hwnd or set the focus themselves, so
      // both are read again before going on.
      SetActiveWindow(top);
      if (!Find(hwnd)) return old;
      old = Find(s.focus) ? s.focus : nullptr;
      if (old == hwnd) return old;
    }
    Find(top)->last_focus = hwnd;
  }
  // Stored before the messages go out, so GetFocus called in the WM_KILLFOCUS handler gives the
  // new window.
  s.focus = hwnd;
  if (old) SendMessage(old, WM_KILLFOCUS, reinterpret_cast<WParam>(hwnd), 0);
  // If the WM_KILLFOCUS handler moved the focus elsewhere or destroyed hwnd, WM_SETFOCUS must not
  // follow.
  if (hwnd && s.focus == hwnd && Find(hwnd))
    SendMessage(hwnd, WM_SETFOCUS, reinterpret_cast<WParam>(old), 0);
  return old;
}

Hwnd GetFocus() {
  State& s = S();
  return Find(s.focus) ? s.focus : nullptr;
}

Hwnd SetActiveWindow(Hwnd hwnd) {
  State& s = S();
  // A child stands for its top-level window, as only those can be active.
  if (hwnd) hwnd = TopLevelOf(hwnd);
  Hwnd old = Find(s.active) ? s.active : nullptr;
  if (hwnd == old) return old;
  if (hwnd) {
    Window* w = Find(hwnd);
    if (!w || !w->enabled) return old;
  }
  s.active = hwnd;
  if (old) {
    SendMessage(old, WM_NCACTIVATE, 0, 0);
    SendMessage(old, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LParam>(hwnd));
  }
  // The old window's handlers may have activated another window or destroyed this one; it is told
  // it is active only if that still holds.
  if (hwnd && Find(hwnd) && s.active == hwnd) {
    SendMessage(hwnd, WM_NCACTIVATE, 1, 0);
    SendMessage(hwnd, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LParam>(old));
  }
  // Keyboard focus never stays in a window that is not active.
  Hwnd f = Find(s.focus) ? s.focus : nullptr;
  if (f && TopLevelOf(f) != s.active) {
    // Cleared before the message, so the handler finds no focus window.
    s.focus = nullptr;
    SendMessage(f, WM_KILLFOCUS, 0, 0);
  }
  MarkDesktopDirty();
  return old;
}

Hwnd GetActiveWindow() {
  State& s = S();
  return Find(s.active) ? s.active : nullptr;
}

namespace {
// Filled only while keep_call_logs is set, and it grows until ClearFlashWindowLog empties it.
std::vector<FlashCall> g_flash_log;
}  // namespace

bool FlashWindow(Hwnd hwnd, bool invert) {
  if (detail::S().keep_call_logs) g_flash_log.push_back(FlashCall{hwnd, invert});
  return S().active == hwnd;
}
const std::vector<FlashCall>& FlashWindowLog() { return g_flash_log; }
void ClearFlashWindowLog() { g_flash_log.clear(); }

void InitCommonControls() {}

// There is no help viewer here: a request to show help says so on the error stream and fails;
// closing the viewer (the frame does it at every exit) has nothing to close and says nothing.
bool WinHelp(Hwnd, std::string_view help_file, uint32_t command, uintptr_t) {
  if (command == HELP_QUIT) return true;
  // A string_view need not end in a zero byte, so the length is passed along with the text.
  std::fprintf(stderr, "help: %.*s (command %u) is not available on this system\n",
               static_cast<int>(help_file.size()), help_file.data(), command);
  return false;
}

}  // namespace win
