/*
 * Answers hit tests so that windows without a caption can be dragged or resized, and shows a
 * picture in a window at the picture's own size.
 */
#include "ui/picture_window.h"

#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/win.h"
#include "platform/win/window_dc.h"

int DialogCaptionHitTest(win::Hwnd dialog, win::LParam position, win::Rect rect) {
  win::Point p{win::GetXParam(position), win::GetYParam(position)};
  win::ScreenToClient(dialog, &p);
  if (rect.Contains(p)) return 0;
  // Windows uses the stored DWL_MSGRESULT only when the dialog procedure returns non-zero, so the
  // caller has to pass on the 1.
  win::SetWindowLong(dialog, win::DWL_MSGRESULT, win::HTCAPTION);
  return 1;
}

win::LResult HitTestResizeBorder(win::Hwnd window, win::LParam position, int flags) {
  const int cx = win::GetSystemMetrics(win::SM_CXFRAME);
  const int cy = win::GetSystemMetrics(win::SM_CYFRAME);
  win::Rect r;
  win::GetWindowRect(window, &r);
  const int x = win::GetXParam(position), y = win::GetYParam(position);
  const bool top = r.top < y && y <= r.top + cy;
  const bool bottom = r.bottom - cy <= y && y < r.bottom;
  if ((flags & RESIZE_LEFT_AND_RIGHT) != 0) {
    // The sides are tested before top and bottom so that corners get their diagonal codes. With cx
    // 4 and a window from x 100 to 300, the left band is 101..104 and the right one 296..299.
    if (r.left < x && x <= r.left + cx)
      return top ? win::HTTOPLEFT : bottom ? win::HTBOTTOMLEFT : win::HTLEFT;
    if (r.right - cx <= x && x < r.right)
      return top ? win::HTTOPRIGHT : bottom ? win::HTBOTTOMRIGHT : win::HTRIGHT;
  }
  if ((flags & RESIZE_TOP_AND_BOTTOM) != 0) {
    // Reached in a corner only when the side bit is off; the corner then resizes vertically.
    if (top) return win::HTTOP;
    if (bottom) return win::HTBOTTOM;
  }
  return (flags & RESIZE_BODY_IS_CLIENT) != 0 ? win::HTCLIENT : win::HTCAPTION;
}

void CopyPictureToWindow(win::Hwnd window, DibPicture* picture) {
  if (picture == nullptr || picture->GetBitmap() == nullptr) return;
  win::WindowDc window_dc(window);
  gdi::MemoryDc memory(window_dc.get());
  if (!window_dc || !memory) return;
  gdi::Selection picked(memory.get(), picture->GetBitmap());
  SelectGamePalette(window_dc.get());
  SelectGamePalette(memory.get());
  gdi::BitBlt(window_dc.get(), 0, 0, picture->GetWidth(), picture->GetHeight(), memory.get(), 0, 0,
              gdi::SRCCOPY);
}
