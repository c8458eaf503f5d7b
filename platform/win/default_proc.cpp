// The default window procedure: hit testing, cursors, erasing, texts, system commands, and the
// move and size loops that a caption or a border starts.
#include <algorithm>
#include <cstring>

#include "platform/cp932.h"
#include "platform/gdi/gdi.h"
#include "platform/win/menu.h"
#include "platform/win/window_state.h"

namespace win {
namespace detail {
namespace {

// Supplies the behaviour for messages that a window's own procedure passes on. A press on the
// frame travels in steps: HitTest names the part under the pointer, WM_NCLBUTTONDOWN turns that
// code into a WM_SYSCOMMAND sent back to the same window, and WM_SYSCOMMAND runs MoveLoop or
// SizeLoop or sends WM_CLOSE, so a window procedure can step in between. The two loops pump
// messages themselves and return when the drag is over. Messages sent or pumped here can destroy
// the window, so the loops and WM_SETCURSOR look the handle up again instead of trusting an old
// Window pointer.
constexpr int kCornerZone = 16;
constexpr int kCloseBoxWidth = 18;

// Takes a point in desktop coordinates. The order of the tests matters: the client area wins
// first, then the sizing edges, which overlap the ends of the caption, then the caption, then the
// menu bar; what is left of the window is plain border.
LResult HitTest(Window* w, Point pt) {
  Rect wr;
  GetWindowRect(w->handle(), &wr);
  if (!wr.Contains(pt)) return HTNOWHERE;
  Rect cr = ClientRectInTop(w);
  Rect wt = WindowRectInTop(w);
  // ClientRectInTop and WindowRectInTop share one origin, so the difference between wr and wt is
  // the shift that brings the client rectangle into desktop coordinates.
  Rect client = cr.Offset(wr.left - wt.left, wr.top - wt.top);
  if (client.Contains(pt)) return HTCLIENT;
  Insets in = NonClientInsets(w);
  int b = in.left;
  bool caption = (w->style & WS_CAPTION) == WS_CAPTION;
  if ((w->style & WS_THICKFRAME) && !w->maximized) {
    bool left = pt.x < wr.left + b, right = pt.x >= wr.right - b;
    bool top = pt.y < wr.top + b, bottom = pt.y >= wr.bottom - b;
    bool near_left = pt.x < wr.left + kCornerZone, near_right = pt.x >= wr.right - kCornerZone;
    bool near_top = pt.y < wr.top + kCornerZone, near_bottom = pt.y >= wr.bottom - kCornerZone;
    // A corner reaches kCornerZone pixels along both of its edges, though the edge itself is only
    // b thick. With the window at (100, 100) and b = 4, the point (110, 101) is in the top edge
    // (101 < 104) and near the left (110 < 116), so it is HTTOPLEFT; at x = 116 it would be HTTOP.
    if ((top && near_left) || (left && near_top)) return HTTOPLEFT;
    if ((top && near_right) || (right && near_top)) return HTTOPRIGHT;
    if ((bottom && near_left) || (left && near_bottom)) return HTBOTTOMLEFT;
    if ((bottom && near_right) || (right && near_bottom)) return HTBOTTOMRIGHT;
    if (left) return HTLEFT;
    if (right) return HTRIGHT;
    if (top) return HTTOP;
    if (bottom) return HTBOTTOM;
  }
  if (caption && pt.y >= wr.top + b && pt.y < wr.top + b + GetSystemMetrics(SM_CYCAPTION)) {
    if ((w->style & WS_SYSMENU) && pt.x >= wr.right - b - kCloseBoxWidth) return HTCLOSE;
    return HTCAPTION;
  }
  // The menu bar is the strip of SM_CYMENU pixels right above the client area. Children are left
  // out because menu_or_id carries a control id for them, not a menu.
  if (!w->is_child() && w->menu_or_id && pt.y >= client.top - GetSystemMetrics(SM_CYMENU) &&
      pt.y < client.top)
    return HTMENU;
  return HTBORDER;
}

int CursorForHit(LResult hit) {
  switch (hit) {
    case HTLEFT:
    case HTRIGHT:
      return IDC_SIZEWE;
    case HTTOP:
    case HTBOTTOM:
      return IDC_SIZENS;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
      return IDC_SIZENWSE;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
      return IDC_SIZENESW;
    default:
      return IDC_ARROW;
  }
}

// Drags the window with the mouse until the button goes up (or Escape puts it back).
void MoveLoop(Hwnd h, Point start) {
  Window* w = Find(h);
  if (!w || w->maximized) return;
  // Each position is worked out from this starting rectangle and the total mouse travel, so
  // rounding or skipped moves never add up. With r0.left = 100 and start.x = 150, a pointer at 170
  // puts the left edge at 120. Escape restores the same rectangle.
  Rect r0 = w->rect;
  SetCapture(h);
  SendMessage(h, WM_ENTERSIZEMOVE, 0, 0);
  Message m;
  // The drag also ends when the window is destroyed, when something else takes the capture, or
  // when PumpOne answers false; in those cases the window is not put back.
  while (Find(h) && GetCapture() == h && PumpOne(&m)) {
    if (m.message == WM_MOUSEMOVE && m.hwnd == h) {
      SetWindowPos(h, nullptr, r0.left + m.pt.x - start.x, r0.top + m.pt.y - start.y, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      continue;
    }
    if (m.message == WM_LBUTTONUP && m.hwnd == h) break;
    // The key's target window is not compared with h, since keys go to the focus window, which may
    // be another one.
    if (m.message == WM_KEYDOWN && m.wParam == static_cast<WParam>(VK_ESCAPE)) {
      SetWindowPos(h, nullptr, r0.left, r0.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      break;
    }
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
  if (GetCapture() == h) ReleaseCapture();
  if (Find(h)) SendMessage(h, WM_EXITSIZEMOVE, 0, 0);
}

// Resizes the window by the given edge (WMSZ_ code 1..8) until the button goes up.
void SizeLoop(Hwnd h, int edge, Point start) {
  Window* w = Find(h);
  if (!w || w->maximized) return;
  Rect r0 = w->rect;
  MinMaxInfo mmi;
  // Default limits, set before the window is asked, so that a procedure which ignores
  // WM_GETMINMAXINFO leaves usable values and one that handles it changes only what it wants.
  mmi.ptMinTrackSize = {112, 27};
  mmi.ptMaxTrackSize = {S().desktop_size.cx + 8, S().desktop_size.cy + 8};
  mmi.ptMaxSize = mmi.ptMaxTrackSize;
  SendMessage(h, WM_GETMINMAXINFO, 0, reinterpret_cast<LParam>(&mmi));
  // The codes combine edges: 1 left, 2 right, 3 top, 4 top left, 5 top right, 6 bottom, 7 bottom
  // left, 8 bottom right. Code 7, for example, sets left and bottom.
  bool left = edge == 1 || edge == 4 || edge == 7;
  bool right = edge == 2 || edge == 5 || edge == 8;
  bool top = edge == 3 || edge == 4 || edge == 5;
  bool bottom = edge == 6 || edge == 7 || edge == 8;
  SetCapture(h);
  SendMessage(h, WM_ENTERSIZEMOVE, 0, 0);
  Message m;
  while (Find(h) && GetCapture() == h && PumpOne(&m)) {
    if (m.message == WM_MOUSEMOVE && m.hwnd == h) {
      int dx = m.pt.x - start.x, dy = m.pt.y - start.y;
      Rect r = r0;
      if (left) r.left += dx;
      if (right) r.right += dx;
      if (top) r.top += dy;
      if (bottom) r.bottom += dy;
      int cw = std::clamp(r.Width(), mmi.ptMinTrackSize.x, mmi.ptMaxTrackSize.x);
      int ch = std::clamp(r.Height(), mmi.ptMinTrackSize.y, mmi.ptMaxTrackSize.y);
      // The clamped size is applied to the dragged side, so the opposite edge stays still.
      // Dragging the left edge of a window from 100 to 400 by 250 gives a width of 50, clamped to
      // 112, and left becomes 400 - 112 = 288.
      if (left)
        r.left = r.right - cw;
      else
        r.right = r.left + cw;
      if (top)
        r.top = r.bottom - ch;
      else
        r.bottom = r.top + ch;
      SetWindowPos(h, nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
      continue;
    }
    if (m.message == WM_LBUTTONUP && m.hwnd == h) break;
    if (m.message == WM_KEYDOWN && m.wParam == static_cast<WParam>(VK_ESCAPE)) {
      SetWindowPos(h, nullptr, r0.left, r0.top, r0.Width(), r0.Height(),
                   SWP_NOZORDER | SWP_NOACTIVATE);
      break;
    }
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
  if (GetCapture() == h) ReleaseCapture();
  if (Find(h)) SendMessage(h, WM_EXITSIZEMOVE, 0, 0);
}

// The one visible, enabled list box among a window's own children, null when it has none or more.
Hwnd SoleListBox(const Window* w) {
  Hwnd found = nullptr;
  for (Hwnd c : w->children) {
    if (!HasWindowClass(Find(c), "LISTBOX") || !IsWindowVisible(c) || !IsWindowEnabled(c)) continue;
    // With two candidates there is no telling which list the wheel is meant for, so neither gets
    // it.
    if (found) return nullptr;
    found = c;
  }
  return found;
}

}  // namespace
}  // namespace detail

using namespace detail;

LResult DefWindowProc(Hwnd hwnd, Msg message, WParam wp, LParam lp) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  switch (message) {
    case WM_NCCREATE:
      return 1;
    case WM_NCHITTEST:
      return HitTest(w, {GetXParam(lp), GetYParam(lp)});
    case WM_SETCURSOR: {
      // The parent gets the first say on the cursor, and a nonzero answer from it ends the matter.
      // Its handler may destroy this window, hence the new lookup below.
      if (w->is_child() && SendMessage(w->parent, WM_SETCURSOR, wp, lp)) return 1;
      if (!(w = Find(hwnd))) return 0;
      // The hit code is sign-extended from 16 bits; otherwise the negative HTERROR would arrive as
      // a large positive number and miss its test.
      LResult hit = static_cast<int16_t>(LoWord(static_cast<uintptr_t>(lp)));
      if (hit == HTCLIENT) {
        if (w->cls->wc.hCursor) {
          SetCursor(w->cls->wc.hCursor);
          return 1;
        }
        return 0;
      }
      if (hit == HTERROR) return 0;
      SetCursor(LoadCursor(nullptr, CursorForHit(hit)));
      return 1;
    }
    case WM_ERASEBKGND: {
      Hbrush brush = w->cls->wc.hbrBackground;
      if (!brush) return 0;
      Rect c;
      GetClientRect(hwnd, &c);
      gdi::FillRect(reinterpret_cast<Hdc>(wp), &c, brush);
      return 1;
    }
    case WM_PAINT: {
      // Begin and end without drawing still validate the window; without them the same paint
      // request would keep coming back.
      PaintStruct ps;
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_NCPAINT:
      DrawNonClient(w);
      return 0;
    case WM_NCACTIVATE:
      DrawNonClient(w);
      return 1;
    case WM_ACTIVATE:
      if (LoWord(wp) != WA_INACTIVE && !w->minimized) {
        // Focus returns to the control that had it last, provided it is still a visible
        // descendant; otherwise the window itself takes it.
        Hwnd f = w->last_focus;
        SetFocus(f && IsChild(hwnd, f) && IsWindowVisible(f) ? f : hwnd);
      }
      return 0;
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_QUERYENDSESSION:
      return 1;
    case WM_SETTEXT: {
      const char* text = reinterpret_cast<const char*>(lp);
      w->text = text ? text : "";
      DrawNonClient(w);
      // The real window carries the caption of the program's main window only.
      if (hwnd == GetMainWindow()) ShowMainWindowCaption();
      return 1;
    }
    case WM_GETTEXT: {
      char* buffer = reinterpret_cast<char*>(lp);
      // A zero size must be turned away here, because wp - 1 below would wrap round to a huge
      // limit.
      if (!buffer || wp == 0) return 0;
      // One byte is kept for the closing zero, so a buffer of 16 takes at most 15 bytes of text.
      // The count answered leaves the zero out.
      size_t n = plat::Cp932CutLength(w->text, static_cast<size_t>(wp) - 1);
      std::memcpy(buffer, w->text.data(), n);
      buffer[n] = 0;
      return static_cast<LResult>(n);
    }
    case WM_GETTEXTLENGTH:
      return static_cast<LResult>(w->text.size());
    case WM_SETFONT:
      w->font = reinterpret_cast<gdi::Hfont>(wp);
      if (LoWord(static_cast<uintptr_t>(lp))) InvalidateRect(hwnd, nullptr, true);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LResult>(w->font);
    case WM_CANCELMODE:
      // Giving up the capture is also what stops a running MoveLoop or SizeLoop, since both test
      // it on every round.
      if (GetCapture() == hwnd) ReleaseCapture();
      return 0;
    case WM_SHOWWINDOW:
      if (lp == SW_PARENTCLOSING && wp == 0) ShowWithOwner(w, false);
      // Only a window that was hidden along with its owner comes back with it; one hidden on its
      // own account stays hidden.
      if (lp == SW_PARENTOPENING && wp != 0 && w->hidden_by_owner) ShowWithOwner(w, true);
      return 0;
    case WM_NCLBUTTONDOWN: {
      LResult hit = static_cast<LResult>(wp);
      if (hit == HTMENU) {
        // The title's pull-down opens under it; the command chosen comes as WM_COMMAND.
        Rect title;
        const int place = MenuBarTitleAt(w, {GetXParam(lp), GetYParam(lp)}, &title);
        if (place >= 0) TrackMenuBar(w, place, title);
        return 0;
      }
      if (hit == HTCAPTION) return SendMessage(hwnd, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, lp), 0;
      if (hit == HTCLOSE) {
        if (TrackCloseBox(hwnd)) SendMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, lp);
        return 0;
      }
      // The sizing hit codes run without gaps from HTLEFT (10) to HTBOTTOMRIGHT (17), so
      // subtracting 9 gives the edge codes 1 to 8 that SizeLoop expects. They ride in the low four
      // bits of the command.
      if (hit >= HTLEFT && hit <= HTBOTTOMRIGHT)
        return SendMessage(hwnd, WM_SYSCOMMAND, SC_SIZE | static_cast<WParam>(hit - 9), lp), 0;
      return 0;
    }
    case WM_NCLBUTTONUP:
      if (static_cast<LResult>(wp) == HTCLOSE) SendMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, lp);
      return 0;
    case WM_SYSCOMMAND: {
      // The low four bits carry a detail, not the command: 0xF008 splits into SC_SIZE (0xF000) and
      // edge 8, the bottom right corner.
      WParam cmd = wp & 0xFFF0;
      Point pt{GetXParam(lp), GetYParam(lp)};
      if (cmd == SC_MOVE)
        MoveLoop(hwnd, pt);
      else if (cmd == SC_SIZE)
        SizeLoop(hwnd, static_cast<int>(wp & 0xF), pt);
      else if (cmd == SC_CLOSE)
        SendMessage(hwnd, WM_CLOSE, 0, 0);
      else if (cmd == SC_MAXIMIZE)
        ShowWindow(hwnd, SW_SHOWMAXIMIZED);
      else if (cmd == SC_MINIMIZE)
        ShowWindow(hwnd, SW_MINIMIZE);
      else if (cmd == SC_RESTORE)
        ShowWindow(hwnd, SW_RESTORE);
      return 0;
    }
    case WM_MOUSEWHEEL:
      // A window that does not scroll itself scrolls the one list it holds (its scroll bar, its
      // buttons and headers are parts of that list), else passes the wheel to its parent.
      if (Hwnd list = SoleListBox(w)) return SendMessage(list, message, wp, lp);
      // The parent searches its own children for a list in turn, so the wheel climbs until a
      // window takes it or has no parent. A list box has to handle the wheel itself: passed on
      // from there, it would reach the parent and be sent straight back.
      if (w->is_child() && w->parent) return SendMessage(w->parent, message, wp, lp);
      return 0;
    case WM_SYSKEYDOWN:
      // The key arrives at the focus window, often a child, so the close goes to its top-level
      // window.
      if (wp == static_cast<WParam>(VK_F4) && (GetKeyState(VK_MENU) < 0))
        SendMessage(TopLevelOf(hwnd), WM_SYSCOMMAND, SC_CLOSE, 0);
      return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLORDLG: {
      // The device context is prepared and the matching brush returned, so the background behind
      // the letters and the rest of the control have one colour: white for edits and lists, light
      // gray for the others.
      Hdc dc = reinterpret_cast<Hdc>(wp);
      gdi::SetTextColor(dc, gdi::Rgb(0, 0, 0));
      bool white = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
      gdi::SetBkColor(dc, white ? gdi::Rgb(255, 255, 255) : gdi::Rgb(192, 192, 192));
      return reinterpret_cast<LResult>(
          gdi::GetStockObject(white ? gdi::WHITE_BRUSH : gdi::LTGRAY_BRUSH));
    }
    default:
      return 0;
  }
}

}  // namespace win
