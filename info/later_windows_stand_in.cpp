// Stand-ins until the other information windows land: the plain window they share.
#include "info/later_windows_stand_in.h"

#include "core/stand_in_log.h"
#include "platform/win/mdi.h"
#include "platform/win/win.h"

namespace {
constexpr int kStandInWidth = 240;
constexpr int kStandInHeight = 160;
}  // namespace

win::LResult StandInInfoWindow(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp, win::Msg update,
                               void (*on_destroy)(win::Hwnd)) {
  // The style is read from the window itself, so one procedure serves both MDI children and plain
  // windows; an MDI child needs DefMDIChildProc for its default handling.
  const bool mdi = (win::GetWindowLong(hwnd, win::GWL_EXSTYLE) & win::WS_EX_MDICHILD) != 0;
  // A window without an update message passes 0, and the second test keeps WM_NULL, which is also
  // 0, from showing it.
  if (msg == update && update != 0) {
    RecordStandInCall(win::GetClassName(hwnd).c_str(), static_cast<int>(msg - win::WM_USER), static_cast<int>(wp),
                      static_cast<int>(lp));
    win::ShowWindow(hwnd, win::SW_SHOWNORMAL);
    return 0;
  }
  switch (msg) {
    case win::WM_CREATE:
      win::SetWindowPos(hwnd, nullptr, 0, 0, kStandInWidth, kStandInHeight,
                        win::SWP_NOMOVE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
      return 0;
    case win::WM_CLOSE:
      // Closing only hides: passing the message on to the default procedure would destroy the
      // window, and a later update message could not show it again.
      win::ShowWindow(hwnd, win::SW_HIDE);
      return 1;
    case win::WM_DESTROY:
      if (on_destroy) on_destroy(hwnd);
      return 0;
    default:
      return mdi ? win::DefMDIChildProc(hwnd, msg, wp, lp) : win::DefWindowProc(hwnd, msg, wp, lp);
  }
}

win::LResult FadeWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  return win::DefWindowProc(hwnd, msg, wp, lp);
}
