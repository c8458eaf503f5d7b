// Shared pieces of the built-in controls: colours, fonts, notifications, and the static text.
#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"
#include "platform/win/window_state.h"

namespace win::detail {

void FillSolid(Hdc dc, const Rect& r, uint32_t colorref) {
  // Callers may pass edges of a tiny control that come out empty; these draw nothing.
  if (r.IsEmpty()) return;
  gdi::Hbrush b = gdi::CreateSolidBrush(colorref);
  gdi::FillRect(dc, &r, b);
  gdi::DeleteObject(b);
}

// The bottom and right lines are drawn last and so own the corners they share with the others. A
// raised edge has a second, dark line inside them: for a box 20 by 10, black lies on row 9 and
// column 19, dark on row 8 and column 18.
void DrawEdge3d(Hdc dc, const Rect& r, bool sunken) {
  uint32_t light = gdi::Rgb(255, 255, 255), dark = gdi::Rgb(128, 128, 128), black = 0;
  uint32_t tl = sunken ? black : light, br = sunken ? light : black;
  FillSolid(dc, {r.left, r.top, r.right, r.top + 1}, tl);
  FillSolid(dc, {r.left, r.top, r.left + 1, r.bottom}, tl);
  FillSolid(dc, {r.left, r.bottom - 1, r.right, r.bottom}, br);
  FillSolid(dc, {r.right - 1, r.top, r.right, r.bottom}, br);
  if (!sunken) {
    FillSolid(dc, {r.left + 1, r.bottom - 2, r.right - 1, r.bottom - 1}, dark);
    FillSolid(dc, {r.right - 2, r.top + 1, r.right - 1, r.bottom - 1}, dark);
  }
}

// The parent's handler may also set text colours on `dc`, so callers ask before they draw text.
// The brush stays its giver's: the controls do not delete it.
gdi::Hbrush ControlColors(Hwnd control, Hdc dc, Msg message) {
  Hwnd parent = GetParent(control);
  LResult r = parent ? SendMessage(parent, message, reinterpret_cast<WParam>(dc),
                                   reinterpret_cast<LParam>(control))
                     : DefWindowProc(control, message, reinterpret_cast<WParam>(dc),
                                     reinterpret_cast<LParam>(control));
  return reinterpret_cast<gdi::Hbrush>(r);
}

gdi::Hbrush FillControlBackground(Hwnd control, Hdc dc, const Rect& client, Msg message) {
  gdi::Hbrush brush = ControlColors(control, dc, message);
  if (brush) gdi::FillRect(dc, &client, brush);
  return brush;
}

// The fallback font is made once, on first use, and shared by all controls without a font of their
// own, so callers must not delete it.
gdi::Hfont ControlFont(Hwnd control) {
  Window* w = Find(control);
  if (w && w->font) return w->font;
  static gdi::Hfont standard = [] {
    gdi::LogFont lf;
    lf.height = -12;
    return gdi::CreateFontIndirect(lf);
  }();
  return standard;
}

// The parent handles this before the call returns and may destroy the control, so a caller must
// look its state up again before using it.
void NotifyParent(Hwnd control, uint16_t code) {
  Hwnd parent = GetParent(control);
  if (parent)
    SendMessage(parent, WM_COMMAND, MakeWParam(GetDlgCtrlID(control), code),
                reinterpret_cast<LParam>(control));
}

LResult StaticProc(Hwnd hwnd, Msg message, WParam wp, LParam lp) {
  switch (message) {
    case WM_NCHITTEST:
      // Lets the mouse through to the window beneath, so a label takes no clicks.
      return HTTRANSPARENT;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PaintStruct ps;
      Hdc dc = BeginPaint(hwnd, &ps);
      Rect c;
      GetClientRect(hwnd, &c);
      gdi::Hbrush brush = FillControlBackground(hwnd, dc, c, WM_CTLCOLORSTATIC);
      gdi::Hgdiobj old = gdi::SelectObject(dc, ControlFont(hwnd));
      // Without a brush the background was not filled, so opaque text would leave a box of the
      // DC's background colour behind it.
      if (gdi::GetBkMode(dc) != gdi::TRANSPARENT && !brush) gdi::SetBkMode(dc, gdi::TRANSPARENT);
      std::string text = Find(hwnd)->text;
      // Only the two low bits choose the alignment; a value that is neither centre nor right is
      // drawn from the left.
      uint32_t style = Find(hwnd)->style & 0x3;
      uint32_t fmt = style == SS_CENTER  ? gdi::DT_CENTER
                     : style == SS_RIGHT ? gdi::DT_RIGHT
                                         : gdi::DT_LEFT;
      gdi::DrawText(dc, text.c_str(), -1, &c, fmt | gdi::DT_WORDBREAK);
      if (old) gdi::SelectObject(dc, old);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_SETTEXT: {
      LResult r = DefWindowProc(hwnd, message, wp, lp);
      // The new text may be shorter than the old, so the whole client area is painted again.
      InvalidateRect(hwnd, nullptr, true);
      return r;
    }
    default:
      return DefWindowProc(hwnd, message, wp, lp);
  }
}

}  // namespace win::detail
