// The built-in control classes and the dialog class (the layer's own sources include this).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/win/win.h"

namespace win::detail {

inline constexpr const char* kDialogClass = "#32770";
inline constexpr const char* kComboListClass = "ComboLBox";

LResult ButtonProc(Hwnd hwnd, Msg message, WParam wp, LParam lp);
LResult EditProc(Hwnd hwnd, Msg message, WParam wp, LParam lp);
LResult StaticProc(Hwnd hwnd, Msg message, WParam wp, LParam lp);
LResult ListBoxProc(Hwnd hwnd, Msg message, WParam wp, LParam lp);
LResult ComboBoxProc(Hwnd hwnd, Msg message, WParam wp, LParam lp);
LResult ComboListProc(Hwnd hwnd, Msg message, WParam wp, LParam lp);
LResult ScrollBarProc(Hwnd hwnd, Msg message, WParam wp, LParam lp);

// Drawing helpers shared by the controls and the layer's own boxes.
void FillSolid(Hdc dc, const Rect& r, uint32_t colorref);
void DrawEdge3d(Hdc dc, const Rect& r, bool sunken);
// The brush and colours a parent chooses for a control (WM_CTLCOLOR*), or null.
gdi::Hbrush ControlColors(Hwnd control, Hdc dc, Msg ctlcolor_message);
// Fills `client` with the brush the parent chooses (ControlColors) and answers that brush; a
// null brush leaves the background as it is.
gdi::Hbrush FillControlBackground(Hwnd control, Hdc dc, const Rect& client, Msg ctlcolor_message);
gdi::Hfont ControlFont(Hwnd control);
void NotifyParent(Hwnd control, uint16_t code);
// The whole notches of a wheel turn (WM_MOUSEWHEEL's wparam) added to what `carried` kept of
// earlier turns; the rest, less than a notch, stays in `carried` for the next turn.
inline int TakeWheelNotches(int& carried, WParam wp) {
  carried += GetWheelDelta(wp);
  const int notches = carried / WHEEL_DELTA;
  carried -= notches * WHEEL_DELTA;
  return notches;
}

// The multi-line edit (controls_edit_lines.cpp): its text's lines, broken at CR LF only, and its
// painting from row `view.top` (rows of the font's height, wrapped lines counted row by row).
// The painting keeps `top` within the text and records the text's rows and the full rows shown,
// which the wheel scrolls by.
struct EditLinesView {
  int top = 0;
  int rows = 0;
  int shown = 0;
};
std::vector<std::string> SplitEditLines(std::string_view text);
void PaintMultiLineEdit(Hwnd hwnd, EditLinesView& view);

}  // namespace win::detail
