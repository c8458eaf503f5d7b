#include "core/waits.h"

#include "core/messages.h"
#include "core/window_registry.h"
#include "platform/os/clock.h"
#include "platform/win/win.h"

namespace {
// The wait's own tick only keeps the loop below turning; it has nothing to do.
void WaitTickProc(win::Hwnd, win::Msg, uintptr_t, uint32_t) {}
}  // namespace

void WaitTicks(int n) {
  win::Hwnd frame = PeekFrameWindow();
  if (frame == nullptr) return;
  if (win::SetTimer(frame, TIMER_WAIT_TICK, 16, WaitTickProc) == 0) return;
  // Measured on the clock rather than in empty polls, so the wait lasts the same on every
  // machine: each run of 16 ms starts again when a message other than the wait's own tick
  // reaches the frame.
  int ticks = 0;
  uint64_t run_start = os::NowMilliseconds();
  while (ticks <= n) {
    win::Message m;
    if (win::PeekMessage(&m, nullptr, 0, 0, win::PM_REMOVE)) {
      if (m.message == win::WM_QUIT) {
        win::PostQuitMessage(static_cast<int>(m.wParam));
        break;
      }
      bool own_tick = m.message == win::WM_TIMER && m.wParam == TIMER_WAIT_TICK;
      if (m.hwnd == frame && !own_tick) run_start = os::NowMilliseconds();
      win::TranslateMessage(&m);
      win::DispatchMessage(&m);
      continue;
    }
    if (os::NowMilliseconds() - run_start >= 16) {
      ++ticks;
      run_start = os::NowMilliseconds();
      continue;
    }
    if (!win::WaitMessage()) break;
  }
  if (win::IsWindow(frame)) win::KillTimer(frame, TIMER_WAIT_TICK);
}

void WaitTenths(int n) {
  uint64_t start = os::NowMilliseconds();
  uint64_t span = n > 0 ? static_cast<uint64_t>(n) * 100 : 0;
  os::WaitUntil(start + span + 1);
}
