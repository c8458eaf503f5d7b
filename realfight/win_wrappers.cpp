/*
 * Guards window-system calls so that callers may pass a null window or a timer slot that is
 * already in use. State stays with the caller: a destroyed window's handle is nulled through its
 * reference, and a non-zero timer slot means the timer is running.
 */
#include "realfight/win_wrappers.h"

#include "platform/gdi/gdi.h"
#include "platform/win/win.h"

win::Hwnd DestroyWindowAndClear(win::Hwnd& hwnd) {
  if (hwnd != nullptr) {
    win::DestroyWindow(hwnd);
    hwnd = nullptr;
  }
  return hwnd;
}

int ShowWindowIfAny(win::Hwnd hwnd, int cmd) { return hwnd ? win::ShowWindow(hwnd, cmd) : 0; }

void TextOutPadded(win::Hwnd hwnd, int x, int y, const char* text, int length) {
  if (hwnd == nullptr) return;
  gdi::Hdc dc = win::GetDC(hwnd);
  static const char kBlanks[] = "                                 ";  // 33 blanks
  // Blanks go first to wipe a longer earlier text; drawn second, they would cover the new one.
  gdi::TextOut(dc, x, y, kBlanks, 33);
  if (text != nullptr && length > 0) gdi::TextOut(dc, x, y, text, length);
  win::ReleaseDC(hwnd, dc);
}

win::LResult SendMessageIfAny(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  return hwnd ? win::SendMessage(hwnd, msg, wp, lp) : 0;
}

uintptr_t SetTimerOnce(uintptr_t& timer, win::Hwnd hwnd, uintptr_t id, uint32_t period,
                       win::TimerProc proc) {
  if (timer != 0) return 0;
  timer = win::SetTimer(hwnd, id, period, proc);
  return timer;
}

uintptr_t KillTimerIfAny(win::Hwnd hwnd, uintptr_t id) {
  if (id == 0) return 0;
  // The id comes by value, so the caller must store this result: until its slot is 0 again,
  // SetTimerOnce refuses to start.
  return win::KillTimer(hwnd, id) ? 0 : id;
}

win::Hwnd CreateButtonChild(win::Hwnd parent, std::string_view caption, int id, int x, int y,
                            int width, int height) {
  return win::CreateWindowEx(0, "BUTTON", caption, win::WS_CHILD | win::WS_VISIBLE, x, y, width,
                             height, parent, id, nullptr, nullptr);
}
