// The SCROLLBAR class, as the spin bars of the game's dialogs use it: two arrow buttons (up
// and down for SBS_VERT, left and right otherwise). A press on an arrow sends the parent
// WM_VSCROLL (or WM_HSCROLL) with SB_LINEUP or SB_LINEDOWN and the bar in lParam; the release
// sends SB_ENDSCROLL. A notch of the wheel over the bar steps as an arrow's press and release.
#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"
#include "platform/win/window_state.h"

namespace win::detail {
namespace {

struct ScrollBarState : ControlState {
  int pressed = -1;  // the arrow held down: SB_LINEUP or SB_LINEDOWN, -1 none
  int wheel = 0;     // the wheel's turn not yet stepped (less than a notch)
};

ScrollBarState* StateOf(Hwnd hwnd) {
  Window* w = Find(hwnd);
  if (!w) return nullptr;
  if (!w->control) w->control = std::make_unique<ScrollBarState>();
  return static_cast<ScrollBarState*>(w->control.get());
}

bool IsVertical(Hwnd hwnd) { return (Find(hwnd)->style & SBS_VERT) != 0; }

// The two arrow buttons: the first half of the bar is the up (or left) arrow.
Rect ArrowRect(Hwnd hwnd, int which) {
  Rect c;
  GetClientRect(hwnd, &c);
  if (IsVertical(hwnd)) {
    int mid = c.Height() / 2;
    return which == SB_LINEUP ? Rect{0, 0, c.right, mid} : Rect{0, mid, c.right, c.bottom};
  }
  int mid = c.Width() / 2;
  return which == SB_LINEUP ? Rect{0, 0, mid, c.bottom} : Rect{mid, 0, c.right, c.bottom};
}

void SendScroll(Hwnd hwnd, uint16_t code) {
  Hwnd parent = GetParent(hwnd);
  if (parent)
    SendMessage(parent, IsVertical(hwnd) ? WM_VSCROLL : WM_HSCROLL, MakeWParam(code, 0),
                reinterpret_cast<LParam>(hwnd));
}

// A small filled triangle pointing up, down, left or right in the middle of `r`.
void DrawArrow(Hdc dc, const Rect& r, bool vertical, bool first) {
  int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  for (int i = 0; i < 4; ++i) {
    Rect line;
    if (vertical) {
      int y = first ? cy - 2 + i : cy + 1 - i;
      line = {cx - i, y, cx + i + 1, y + 1};
    } else {
      int x = first ? cx - 2 + i : cx + 1 - i;
      line = {x, cy - i, x + 1, cy + i + 1};
    }
    FillSolid(dc, line, gdi::Rgb(0, 0, 0));
  }
}

void Paint(Hwnd hwnd) {
  PaintStruct ps;
  Hdc dc = BeginPaint(hwnd, &ps);
  ScrollBarState* st = StateOf(hwnd);
  const bool vertical = IsVertical(hwnd);
  for (int which : {int{SB_LINEUP}, int{SB_LINEDOWN}}) {
    Rect r = ArrowRect(hwnd, which);
    FillSolid(dc, r, gdi::Rgb(192, 192, 192));
    DrawEdge3d(dc, r, st->pressed == which);
    DrawArrow(dc, r, vertical, which == SB_LINEUP);
  }
  EndPaint(hwnd, &ps);
}

}  // namespace

LResult ScrollBarProc(Hwnd hwnd, Msg message, WParam wp, LParam lp) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      Point p{static_cast<int16_t>(lp & 0xFFFF), static_cast<int16_t>((lp >> 16) & 0xFFFF)};
      int which = ArrowRect(hwnd, SB_LINEUP).Contains(p) ? SB_LINEUP : SB_LINEDOWN;
      StateOf(hwnd)->pressed = which;
      SetCapture(hwnd);
      InvalidateRect(hwnd, nullptr, false);
      SendScroll(hwnd, static_cast<uint16_t>(which));
      return 0;
    }
    case WM_LBUTTONUP: {
      ScrollBarState* st = StateOf(hwnd);
      if (st->pressed < 0) return 0;
      st->pressed = -1;
      if (GetCapture() == hwnd) ReleaseCapture();
      InvalidateRect(hwnd, nullptr, false);
      SendScroll(hwnd, SB_ENDSCROLL);
      return 0;
    }
    case WM_MOUSEWHEEL: {
      // A notch is a press and release of an arrow: turned up (away from the player) the up or
      // left arrow's, down the other's. Turns of less than a notch add up.
      ScrollBarState* st = StateOf(hwnd);
      int notches = TakeWheelNotches(st->wheel, wp);
      for (; notches != 0 && IsWindow(hwnd); notches += notches > 0 ? -1 : 1) {
        SendScroll(hwnd, notches > 0 ? SB_LINEUP : SB_LINEDOWN);
        if (IsWindow(hwnd)) SendScroll(hwnd, SB_ENDSCROLL);
      }
      return 0;
    }
    case WM_CAPTURECHANGED:
      if (ScrollBarState* st = StateOf(hwnd); st->pressed >= 0) {
        st->pressed = -1;
        InvalidateRect(hwnd, nullptr, false);
      }
      return 0;
    default:
      return DefWindowProc(hwnd, message, wp, lp);
  }
}

}  // namespace win::detail
