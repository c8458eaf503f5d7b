/*
 * Wraps the GDI and window calls the list windows repeat, so that a size, a point conversion or a
 * child button takes one call. The functions keep no state and can be called in any order. Size
 * and point arguments are optional where they are pointers, except in PaintRectToXYWH, which
 * writes all four. A font or a button that is created belongs to the caller.
 */
#include "info/list_helpers.h"

#include <cstring>

#include "core/app_instance.h"
#include "media/fonts.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"

namespace {

const char* ListFaceName(int face) {
  switch (face) {
    case 1:
      return "ＭＳ Ｐ明朝";
    case 2:
      return "ＭＳ ゴシック";
    default:
      return "ＭＳ Ｐゴシック";
  }
}

}  // namespace

gdi::Hfont CreateListFont(win::Hwnd /*window*/, int height, int face, int bold, int italic) {
  gdi::LogFont lf;
  lf.height = height;
  // Only the value 1 makes the font bold; weight 0 leaves the choice to GDI.
  lf.weight = bold == 1 ? 700 : 0;
  lf.italic = static_cast<uint8_t>(italic);
  lf.charset = gdi::SHIFTJIS_CHARSET;
  lf.pitch_and_family = gdi::FIXED_PITCH | gdi::FF_MODERN;
  gdi::SetFaceName(lf, ListFaceName(face));
  gdi::Hfont font = gdi::CreateFontIndirect(lf);
  // With face 0 there is no second attempt, so the caller can get a null font.
  if (font == nullptr && face != 0) font = CreateUiFont(0, height, 0, 0, 0);
  return font;
}

int VisibleListRows(win::Hwnd list) {
  if (list == nullptr) return 0;
  const auto item = static_cast<int>(win::SendMessage(list, win::LB_GETITEMHEIGHT, 0, 0));
  int height = 0;
  GetWindowSize(list, nullptr, &height);
  // Only whole rows count: a height of 100 with items of 16 gives 6. An item height of 0, or a
  // negative error result, gives 0 instead of a bad division.
  return item > 0 ? height / item : 0;
}

void DrawTextBold(gdi::Hdc dc, int x, int y, const char* text, int bold) {
  const auto n = static_cast<int32_t>(std::strlen(text));
  gdi::TextOut(dc, x, y, text, n);
  if (bold != 0) gdi::TextOut(dc, x - 1, y, text, n);
}

win::Hwnd CreatePlainButton(win::Hwnd parent, int id, int x, int y, int width, int height,
                            const char* text) {
  const bool titled = text != nullptr && text[0] != 0;
  // An owner-drawn button sends WM_DRAWITEM to its parent, which has to paint it.
  const uint32_t kind = titled ? win::BS_PUSHBUTTON : win::BS_OWNERDRAW;
  return win::CreateWindowEx(0, "BUTTON", titled ? text : "",
                             win::WS_CHILD | win::WS_VISIBLE | win::WS_TABSTOP | kind, x, y, width,
                             height, parent, id, GetAppInstance(), nullptr);
}

void GetWindowSize(win::Hwnd window, int* width, int* height) {
  win::Rect r;
  win::GetWindowRect(window, &r);
  if (width != nullptr) *width = r.Width();
  if (height != nullptr) *height = r.Height();
}

void GetClientSize(win::Hwnd window, int* width, int* height) {
  win::Rect r;
  win::GetClientRect(window, &r);
  if (width != nullptr) *width = r.Width();
  if (height != nullptr) *height = r.Height();
}

void PaintRectToXYWH(const win::PaintStruct& paint, int* x, int* y, int* width, int* height) {
  *x = paint.rcPaint.left;
  *y = paint.rcPaint.top;
  *width = paint.rcPaint.Width();
  *height = paint.rcPaint.Height();
}

namespace {

// Shared by both directions. When the conversion fails neither output is written, so the caller
// keeps its old coordinates.
template <class Convert>
int ConvertXY(win::Hwnd window, int* x, int* y, Convert convert) {
  win::Point p{x != nullptr ? *x : 0, y != nullptr ? *y : 0};
  if (!convert(window, &p)) return 0;
  if (x != nullptr) *x = p.x;
  if (y != nullptr) *y = p.y;
  return 1;
}

}  // namespace

int ScreenToClientXY(win::Hwnd window, int* x, int* y) {
  return ConvertXY(window, x, y, win::ScreenToClient);
}
int ClientToScreenXY(win::Hwnd window, int* x, int* y) {
  return ConvertXY(window, x, y, win::ClientToScreen);
}

void MoveWindowTo(win::Hwnd window, int x, int y) {
  // Because of SWP_NOREDRAW neither the window nor the area it uncovers is repainted; the caller
  // has to invalidate what should change.
  win::SetWindowPos(window, nullptr, x, y, 0, 0,
                    win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE | win::SWP_NOREDRAW);
}

void EnableDlgItem(win::Hwnd parent, int id, bool enable) {
  // An id without a child is passed over silently.
  if (win::Hwnd item = win::GetDlgItem(parent, id)) win::EnableWindow(item, enable);
}
