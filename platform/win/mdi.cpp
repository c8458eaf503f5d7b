// The MDI client window and the MDI defaults.
#include "platform/win/mdi.h"

#include "platform/gdi/gdi.h"
#include "platform/win/window_state.h"

namespace win {
namespace detail {

// Records the child, raises it, tells the old one, then the new one, and last moves the focus. A
// null child only deactivates the old one.
void MdiActivateChild(Window* client, Hwnd child) {
  // Taken now because the messages below may destroy the client; the pointer is not used after
  // them.
  Hwnd c = client->handle();
  Hwnd old = Find(client->mdi_active) ? client->mdi_active : nullptr;
  if (old == child) return;
  // Set before any message: handlers such as DefMDIChildProc call back into this function, and the
  // comparison above then ends the recursion.
  client->mdi_active = child;
  if (child) SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (old) {
    SendMessage(old, WM_NCACTIVATE, 0, 0);
    SendMessage(old, WM_MDIACTIVATE, reinterpret_cast<WParam>(old),
                reinterpret_cast<LParam>(child));
  }
  if (child && Find(child)) {
    SendMessage(child, WM_NCACTIVATE, 1, 0);
    SendMessage(child, WM_MDIACTIVATE, reinterpret_cast<WParam>(old),
                reinterpret_cast<LParam>(child));
    // Focus already inside the child stays where it is. If the frame is not active, focus is left
    // alone, since SetFocus would activate the frame as well.
    Hwnd focus = GetFocus();
    if (Find(child) && (!focus || !(focus == child || IsChild(child, focus))) &&
        S().active == TopLevelOf(c))
      SetFocus(child);
  }
}

void MdiChildGone(Window* client, Hwnd child) {
  // When some other live child is active, losing this one changes nothing.
  if (client->mdi_active && client->mdi_active != child && Find(client->mdi_active)) return;
  // Cleared first, so the activation below finds no old child and sends the leaving one no
  // messages.
  client->mdi_active = nullptr;
  for (Hwnd k : client->children) {
    Window* kw = Find(k);
    if (k != child && kw && kw->visible()) {
      // Returns right after activating, because the messages sent may change the list being
      // walked.
      MdiActivateChild(client, k);
      return;
    }
  }
}

namespace {

// Where Windows puts an MDI child made with CW_USEDEFAULT: the n-th child steps down and right
// one caption at a time (starting over once the steps would pass a third of the client's
// height), and a default size leaves room for the steps across and three quarters of the
// client's height down.
void DefaultChildPlace(Window* client, MdiCreateStruct* mcs) {
  Rect rc;
  GetClientRect(client->handle(), &rc);
  const int spacing = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME) - 1;
  // With a spacing of 22 and a client 400 high, stagger is 400 / 66 = 6. Child 3 is placed at 66,
  // child 6 at 132, and child 7 starts again at 0. A default width in a client 600 wide is 600 -
  // 132 = 468, and a default height is 300.
  const int stagger = spacing > 0 ? rc.Height() / (3 * spacing) : 0;
  // A default x decides both coordinates; a y given along with it is not used.
  if (mcs->x == CW_USEDEFAULT) {
    const int n = static_cast<int>(client->children.size());
    mcs->x = mcs->y = spacing * (n % (stagger + 1));
  }
  if (mcs->cx == CW_USEDEFAULT) mcs->cx = rc.Width() - spacing * stagger;
  if (mcs->cy == CW_USEDEFAULT) mcs->cy = rc.Height() * 3 / 4;
}

LResult MdiClientWindowProc(Hwnd hwnd, Msg message, WParam wp, LParam lp) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  switch (message) {
    case WM_CREATE: {
      auto* cs = reinterpret_cast<CreateStruct*>(lp);
      if (cs && cs->lpCreateParams)
        w->mdi_first_child_id =
            static_cast<int>(static_cast<ClientCreateStruct*>(cs->lpCreateParams)->idFirstChild);
      return 0;
    }
    case WM_MDICREATE: {
      auto* mcs = reinterpret_cast<MdiCreateStruct*>(lp);
      if (!mcs) return 0;
      uint32_t style = mcs->style | WS_CHILD | WS_CLIPSIBLINGS;
      // Unless the client was made with MDIS_ALLCHILDSTYLES, every child gets the full set of
      // frame styles, visibility included, on top of what the caller asked for.
      if (!(w->style & MDIS_ALLCHILDSTYLES))
        style |= WS_VISIBLE | WS_CLIPCHILDREN | WS_SYSMENU | WS_CAPTION | WS_THICKFRAME |
                 WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
      // Ids count up from the first child id: with 100 as the first and two children present, the
      // new one gets 102. DefFrameProc finds children by these ids.
      int id = w->mdi_first_child_id + static_cast<int>(w->children.size());
      // Defaults are filled in on a copy; the caller's structure stays unchanged and is what the
      // child receives as its creation parameter.
      MdiCreateStruct placed = *mcs;
      DefaultChildPlace(w, &placed);
      Hwnd child =
          CreateWindowEx(WS_EX_MDICHILD, mcs->szClass, mcs->szTitle, style & ~WS_VISIBLE, placed.x,
                         placed.y, placed.cx, placed.cy, hwnd, id, mcs->hOwner, mcs);
      if (!child) return 0;
      // The child is created hidden and shown only here, once it fully exists. One that was not to
      // be visible is not activated either.
      if (style & WS_VISIBLE) {
        ShowWindow(child, SW_SHOWNOACTIVATE);
        // Showing the child runs handlers, so the client is looked up again before its pointer is
        // used.
        if ((w = Find(hwnd)) && Find(child)) MdiActivateChild(w, child);
      }
      return reinterpret_cast<LResult>(child);
    }
    case WM_MDIDESTROY:
      if (IsChild(hwnd, reinterpret_cast<Hwnd>(wp))) DestroyWindow(reinterpret_cast<Hwnd>(wp));
      return 0;
    case WM_MDIACTIVATE:
      if (IsChild(hwnd, reinterpret_cast<Hwnd>(wp)))
        MdiActivateChild(w, reinterpret_cast<Hwnd>(wp));
      return 0;
    case WM_MDIGETACTIVE: {
      Hwnd a = Find(w->mdi_active) ? w->mdi_active : nullptr;
      // The caller may pass null when it does not need to know whether the active child is
      // maximized.
      if (lp) *reinterpret_cast<bool*>(lp) = a && IsZoomed(a);
      return reinterpret_cast<LResult>(a);
    }
    case WM_MDINEXT: {
      std::vector<Hwnd> kids;
      for (Hwnd k : w->children)
        if (Find(k)->visible()) kids.push_back(k);
      // Goes to the last visible child in the list; with fewer than two there is nothing to switch
      // to.
      if (kids.size() > 1) MdiActivateChild(w, kids.back());
      return 0;
    }
    case WM_MDIMAXIMIZE:
      ShowWindow(reinterpret_cast<Hwnd>(wp), SW_SHOWMAXIMIZED);
      return 0;
    case WM_MDIRESTORE:
      ShowWindow(reinterpret_cast<Hwnd>(wp), SW_RESTORE);
      return 0;
    case WM_MDITILE:
    case WM_MDICASCADE:
    case WM_MDIICONARRANGE:
    case WM_MDISETMENU:
      Unsupported("MDI tiling, cascading and window menus");
    case WM_SIZE: {
      // Maximised children keep filling the client.
      std::vector<Hwnd> kids = w->children;
      // Walks a copy and looks up each handle, since ShowWindow may run handlers that change the
      // list or destroy children.
      for (Hwnd k : kids)
        if (Find(k) && IsZoomed(k)) ShowWindow(k, SW_SHOWMAXIMIZED);
      return 0;
    }
    case WM_SETFOCUS:
      // The client does not keep the focus while it has an active child, but hands it on.
      if (Find(w->mdi_active)) SetFocus(w->mdi_active);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wp, lp);
  }
}

}  // namespace

WndProc MdiClientProc() { return MdiClientWindowProc; }

}  // namespace detail

using namespace detail;

Hwnd CreateMDIWindow(std::string_view class_name, std::string_view title, uint32_t style, int32_t x,
                     int32_t y, int32_t width, int32_t height, Hwnd client, Hinstance instance,
                     LParam param) {
  // The structure can live on the stack because SendMessage returns only after the client has
  // handled it. The result is null when no child was made.
  MdiCreateStruct mcs;
  mcs.szClass = class_name;
  mcs.szTitle = title;
  mcs.hOwner = instance;
  mcs.x = x;
  mcs.y = y;
  mcs.cx = width;
  mcs.cy = height;
  mcs.style = style;
  mcs.lParam = param;
  return reinterpret_cast<Hwnd>(
      SendMessage(client, WM_MDICREATE, 0, reinterpret_cast<LParam>(&mcs)));
}

LResult DefFrameProc(Hwnd frame, Hwnd client, Msg message, WParam wp, LParam lp) {
  switch (message) {
    case WM_SIZE:
      // The client fills the whole inner area of the frame: lParam holds the new width in its low
      // word and the height in its high word.
      if (IsWindow(client))
        MoveWindow(client, 0, 0, LoWord(static_cast<uintptr_t>(lp)),
                   HiWord(static_cast<uintptr_t>(lp)), true);
      return 0;
    case WM_SETFOCUS:
      if (IsWindow(client)) SetFocus(client);
      return 0;
    case WM_COMMAND: {
      Window* c = Find(client);
      int id = LoWord(wp);
      // Ids from the first child id up may name a child, as when picked from a window list. A
      // first id of 0 turns this off, and an id that matches no child goes on to DefWindowProc.
      if (c && c->mdi_first_child_id && id >= c->mdi_first_child_id)
        for (Hwnd k : c->children)
          if (GetDlgCtrlID(k) == id) {
            MdiActivateChild(c, k);
            return 0;
          }
      return DefWindowProc(frame, message, wp, lp);
    }
    default:
      return DefWindowProc(frame, message, wp, lp);
  }
}

LResult DefMDIChildProc(Hwnd hwnd, Msg message, WParam wp, LParam lp) {
  Window* w = Find(hwnd);
  if (!w || !w->is_child()) return DefWindowProc(hwnd, message, wp, lp);
  Hwnd client = w->parent;
  switch (message) {
    case WM_CLOSE:
      // Closing goes through the client, which checks that the window is its child and then
      // destroys it.
      SendMessage(client, WM_MDIDESTROY, reinterpret_cast<WParam>(hwnd), 0);
      return 0;
    case WM_CHILDACTIVATE:
      MdiActivateChild(Find(client), hwnd);
      return 0;
    case WM_SETFOCUS:
      // Focus reaching a child makes it the active one. The comparison stops the loop when the
      // focus came from MdiActivateChild itself.
      if (Find(client) && Find(client)->mdi_active != hwnd) MdiActivateChild(Find(client), hwnd);
      return 0;
    case WM_SYSCOMMAND:
      // The low four bits of a system command are not part of it, so 0xF042 also counts as
      // SC_NEXTWINDOW, 0xF040.
      if ((wp & 0xFFF0) == SC_NEXTWINDOW) {
        SendMessage(client, WM_MDINEXT, 0, 0);
        return 0;
      }
      return DefWindowProc(hwnd, message, wp, lp);
    default:
      return DefWindowProc(hwnd, message, wp, lp);
  }
}

bool TranslateMDISysAccel(Hwnd client, const Message* msg) {
  Window* c = Find(client);
  if (!c || !msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return false;
  // Negative means down, so this demands Ctrl held and Alt not held. GetKeyState reflects the
  // messages taken so far, which fits the message being translated.
  if (GetKeyState(VK_CONTROL) >= 0 || GetKeyState(VK_MENU) < 0) return false;
  Hwnd active = Find(c->mdi_active) ? c->mdi_active : nullptr;
  if (!active) return false;
  if (msg->wParam == static_cast<WParam>(VK_F4)) {
    // Posted, not sent: the child is closed by a later message and not while the caller is still
    // translating this one. True tells the caller the key has been used up.
    PostMessage(active, WM_SYSCOMMAND, SC_CLOSE, 0);
    return true;
  }
  if (msg->wParam == static_cast<WParam>(VK_F6) || msg->wParam == static_cast<WParam>(VK_TAB)) {
    // DefMDIChildProc turns this command into WM_MDINEXT for the client.
    PostMessage(active, WM_SYSCOMMAND, SC_NEXTWINDOW, 0);
    return true;
  }
  return false;
}

}  // namespace win
