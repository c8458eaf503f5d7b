// The BUTTON class: push buttons, owner-drawn buttons (WM_DRAWITEM), check boxes, group boxes.
#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/window_state.h"

namespace win::detail {
namespace {

// `pushed` and `tracking` differ while the mouse is held: dragging off the button clears `pushed`
// but leaves `tracking`, so moving back presses it again. The space key sets `pushed` alone.
struct ButtonState : ControlState {
  bool pushed = false;    // drawn pressed
  bool tracking = false;  // the mouse is held on it
  unsigned check = BST_UNCHECKED;
};

// Makes the state on first use and answers null only when the window is gone. The cast holds only
// as long as nothing but this class fills the window's `control`.
ButtonState* StateOf(Hwnd hwnd) {
  Window* w = Find(hwnd);
  if (!w) return nullptr;
  if (!w->control) w->control = std::make_unique<ButtonState>();
  return static_cast<ButtonState*>(w->control.get());
}

// The window must still exist: the result of Find is not checked.
uint32_t Kind(Hwnd hwnd) { return Find(hwnd)->style & BS_TYPEMASK; }

// Paints the whole button from its current state. `action` matters only to an owner-drawn button,
// whose parent gets it as the reason for drawing.
void Draw(Hwnd hwnd, Hdc dc, uint32_t action) {
  ButtonState* st = StateOf(hwnd);
  Window* w = Find(hwnd);
  Rect c;
  GetClientRect(hwnd, &c);
  bool focus = GetFocus() == hwnd;
  uint32_t kind = Kind(hwnd);
  if (kind == BS_OWNERDRAW) {
    DrawItemStruct dis;
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = static_cast<uint32_t>(GetDlgCtrlID(hwnd));
    dis.itemAction = action;
    dis.itemState =
        (st->pushed ? ODS_SELECTED : 0) | (focus ? ODS_FOCUS : 0) | (w->enabled ? 0 : ODS_DISABLED);
    dis.hwndItem = hwnd;
    dis.hDC = dc;
    dis.rcItem = c;
    Hwnd parent = GetParent(hwnd);
    // The structure lives on this stack frame, so the parent can use it only during the call.
    if (parent) SendMessage(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LParam>(&dis));
    return;
  }
  gdi::Hgdiobj old_font = gdi::SelectObject(dc, ControlFont(hwnd));
  gdi::SetBkMode(dc, gdi::TRANSPARENT);
  // Set before the parent is asked for its colours below, so that a text colour it sets on the DC
  // is the one used.
  gdi::SetTextColor(dc, w->enabled ? gdi::Rgb(0, 0, 0) : gdi::Rgb(128, 128, 128));
  std::string text;
  // The '&' that marks an access key is left out: "&OK" is drawn as "OK".
  for (char ch : w->text)
    if (ch != '&') text.push_back(ch);
  if (kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_RADIOBUTTON ||
      kind == BS_AUTORADIOBUTTON) {
    FillControlBackground(hwnd, dc, c, WM_CTLCOLORSTATIC);
    // Centres the 13-pixel box: a client 20 high gives (20 - 13) / 2 = 3, so the box covers rows 3
    // to 15.
    int top = (c.Height() - 13) / 2;
    Rect box{0, top, 13, top + 13};
    FillSolid(dc, box, st->pushed ? gdi::Rgb(192, 192, 192) : gdi::Rgb(255, 255, 255));
    DrawEdge3d(dc, box, true);
    if (st->check == BST_CHECKED) {
      gdi::Hgdiobj old_pen = gdi::SelectObject(dc, gdi::GetStockObject(gdi::BLACK_PEN));
      // The tick is drawn twice, the second time one pixel lower, to make it two pixels thick.
      for (int d = 0; d < 2; ++d) {
        gdi::MoveToEx(dc, 3, top + 6 + d, nullptr);
        gdi::LineTo(dc, 5, top + 8 + d);
        gdi::LineTo(dc, 10, top + 3 + d);
      }
      gdi::SelectObject(dc, old_pen);
    }
    Rect tr{17, c.top, c.right, c.bottom};
    gdi::DrawText(dc, text.c_str(), -1, &tr, gdi::DT_LEFT | gdi::DT_VCENTER | gdi::DT_SINGLELINE);
  } else if (kind == BS_GROUPBOX) {
    Rect frame{c.left, c.top + 6, c.right, c.bottom};
    DrawEdge3d(dc, frame, true);
    Rect tr{8, 0, c.right, 14};
    gdi::DrawText(dc, text.c_str(), -1, &tr, gdi::DT_LEFT | gdi::DT_SINGLELINE);
  } else {
    FillSolid(dc, c, gdi::Rgb(192, 192, 192));
    DrawEdge3d(dc, c, st->pushed);
    // The black frame covers the outermost pixel of the edge just drawn, so it has to come after
    // it.
    if (kind == BS_DEFPUSHBUTTON || focus) {
      gdi::Hbrush black = gdi::CreateSolidBrush(0);
      gdi::FrameRect(dc, &c, black);
      gdi::DeleteObject(black);
    }
    // A pressed button's label moves one pixel right and down with its face.
    Rect tr = st->pushed ? c.Offset(1, 1) : c;
    gdi::DrawText(dc, text.c_str(), -1, &tr, gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_SINGLELINE);
  }
  if (old_font) gdi::SelectObject(dc, old_font);
}

// Draws at once instead of waiting for a WM_PAINT, so a press shows immediately.
void Redraw(Hwnd hwnd, uint32_t action) {
  if (!IsWindowVisible(hwnd)) return;
  Hdc dc = GetDC(hwnd);
  Draw(hwnd, dc, action);
  ReleaseDC(hwnd, dc);
}

// The check changes before the parent is told, so a handler that asks for BM_GETCHECK sees the new
// value. The plain check box and radio kinds are left for the parent to change. The notification
// comes last because its handler may destroy the window, after which `st` would dangle.
void Click(Hwnd hwnd) {
  ButtonState* st = StateOf(hwnd);
  uint32_t kind = Kind(hwnd);
  if (kind == BS_AUTOCHECKBOX) st->check = st->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
  if (kind == BS_AUTORADIOBUTTON) st->check = BST_CHECKED;
  Redraw(hwnd, ODA_DRAWENTIRE);
  NotifyParent(hwnd, BN_CLICKED);
}

// While the button holds the capture, the mouse position can lie outside its client area.
bool Inside(Hwnd hwnd, LParam lp) {
  Rect c;
  GetClientRect(hwnd, &c);
  return c.Contains({GetXParam(lp), GetYParam(lp)});
}

}  // namespace

LResult ButtonProc(Hwnd hwnd, Msg message, WParam wp, LParam lp) {
  ButtonState* st = StateOf(hwnd);
  if (!st) return 0;
  switch (message) {
    case WM_ERASEBKGND:
      // Claims the background as erased, since Draw does the painting; clearing it first would
      // flicker.
      return 1;
    case WM_PAINT: {
      PaintStruct ps;
      Hdc dc = BeginPaint(hwnd, &ps);
      Draw(hwnd, dc, ODA_DRAWENTIRE);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_LBUTTONDOWN:
    // The second press of a double click counts as a press of its own, so two quick clicks give
    // two notifications.
    case WM_LBUTTONDBLCLK:
      st->tracking = true;
      st->pushed = true;
      SetCapture(hwnd);
      if (GetFocus() != hwnd) SetFocus(hwnd);
      // Handlers run by the focus change may have destroyed the window, so the state is looked up
      // again before it is used.
      if ((st = StateOf(hwnd))) Redraw(hwnd, ODA_SELECT);
      return 0;
    case WM_MOUSEMOVE:
      if (st->tracking) {
        bool in = Inside(hwnd, lp);
        // Redrawn only when the mouse crosses the button's edge, not on each move.
        if (in != st->pushed) {
          st->pushed = in;
          Redraw(hwnd, ODA_SELECT);
        }
      }
      return 0;
    case WM_LBUTTONUP: {
      if (!st->tracking) return 0;
      // Worked out before the flags are cleared. They are cleared before the capture is released,
      // so a WM_CAPTURECHANGED that follows finds no press to cancel.
      bool hit = st->pushed && Inside(hwnd, lp);
      st->tracking = false;
      st->pushed = false;
      if (GetCapture() == hwnd) ReleaseCapture();
      if (!IsWindow(hwnd)) return 0;
      Redraw(hwnd, ODA_SELECT);
      if (hit) Click(hwnd);
      return 0;
    }
    case WM_CAPTURECHANGED:
      // Losing the capture in mid-press cancels it: the button comes up and no click is sent.
      if (st->tracking || st->pushed) {
        st->tracking = false;
        st->pushed = false;
        Redraw(hwnd, ODA_SELECT);
      }
      return 0;
    case WM_KEYDOWN:
      // A held key repeats WM_KEYDOWN; the repeats are ignored while the button is down, and the
      // click waits for the key's release.
      if (wp == static_cast<WParam>(VK_SPACE) && !st->pushed) {
        st->pushed = true;
        Redraw(hwnd, ODA_SELECT);
      }
      return 0;
    case WM_KEYUP:
      if (wp == static_cast<WParam>(VK_SPACE) && st->pushed) {
        // Cleared first, so that the redraw in Click already shows the button up.
        st->pushed = false;
        Click(hwnd);
      }
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      Redraw(hwnd, ODA_FOCUS);
      return 0;
    case WM_ENABLE:
      Redraw(hwnd, ODA_DRAWENTIRE);
      return 0;
    case WM_GETDLGCODE: {
      uint32_t kind = Kind(hwnd);
      return DLGC_BUTTON | (kind == BS_DEFPUSHBUTTON ? 0x0010 : 0) |
             (kind <= BS_DEFPUSHBUTTON ? 0x0020 : 0);
    }
    case BM_GETCHECK:
      return static_cast<LResult>(st->check);
    case BM_SETCHECK:
      st->check = static_cast<unsigned>(wp);
      Redraw(hwnd, ODA_DRAWENTIRE);
      return 0;
    case BM_GETSTATE:
      return static_cast<LResult>(st->check | (st->pushed ? BST_PUSHED : 0) |
                                  (GetFocus() == hwnd ? BST_FOCUS : 0));
    case BM_SETSTATE:
      // Changes only the look: no click follows, and `tracking` stays as it is.
      st->pushed = wp != 0;
      Redraw(hwnd, ODA_SELECT);
      return 0;
    case BM_SETSTYLE:
      // Replaces only the type bits; the window's other style bits are kept.
      Find(hwnd)->style =
          (Find(hwnd)->style & ~BS_TYPEMASK) | (static_cast<uint32_t>(wp) & BS_TYPEMASK);
      if (LoWord(static_cast<uintptr_t>(lp))) InvalidateRect(hwnd, nullptr, true);
      return 0;
    case BM_CLICK:
      Click(hwnd);
      return 0;
    case WM_SETTEXT: {
      LResult r = DefWindowProc(hwnd, message, wp, lp);
      InvalidateRect(hwnd, nullptr, true);
      return r;
    }
    default:
      return DefWindowProc(hwnd, message, wp, lp);
  }
}

}  // namespace win::detail
