// Timers: one entry per (window, id), due times on the one clock, one WM_TIMER per timer
// however late the queue is.
#include <algorithm>
#include <cstdint>

#include "platform/os/clock.h"
#include "platform/win/window_state.h"

namespace win {
namespace detail {

// With no timers the answer stays UINT64_MAX, so a caller must treat that value as no timer rather
// than add to it.
uint64_t NextTimerDue() {
  uint64_t due = UINT64_MAX;
  for (const Timer& t : S().timers) due = std::min(due, t.due);
  return due;
}

void KillWindowTimers(Hwnd hwnd) {
  auto& timers = S().timers;
  timers.erase(std::remove_if(timers.begin(), timers.end(),
                              [hwnd](const Timer& t) { return t.hwnd == hwnd; }),
               timers.end());
}

// Picks the timer that has been due longest; on a tie the earlier entry in the list wins. With
// remove false the due time stays, so the next call can find the same timer again.
bool TakeTimerMessage(Message* msg, Hwnd filter, Msg first, Msg last, bool remove) {
  State& s = S();
  if (!(first == 0 && last == 0) && !(WM_TIMER >= first && WM_TIMER <= last)) return false;
  uint64_t now = os::NowMilliseconds();
  Timer* best = nullptr;
  for (Timer& t : s.timers) {
    if (t.due > now) continue;
    if (filter && t.hwnd != filter && !IsChild(filter, t.hwnd)) continue;
    if (!best || t.due < best->due) best = &t;
  }
  if (!best) return false;
  *msg = Message{};
  msg->hwnd = best->hwnd;
  msg->message = WM_TIMER;
  msg->wParam = best->id;
  // A non-zero lParam makes DispatchMessage call this procedure instead of the window's.
  msg->lParam = reinterpret_cast<LParam>(best->proc);
  msg->time = static_cast<uint32_t>(now);
  msg->pt = s.cursor;
  if (remove) {
    // Ticks missed while the program was busy are not made up: one message, then on period.
    best->due += best->period;
    // With period 100, due 1000 and now 1050, the next due time is 1100 and the rhythm is kept.
    // With now 1350, 1100 has already passed, so it becomes 1450.
    if (best->due <= now) best->due = now + best->period;
  }
  return true;
}

}  // namespace detail

using namespace detail;

uintptr_t SetTimer(Hwnd hwnd, uintptr_t id, uint32_t period_ms, TimerProc proc) {
  State& s = S();
  if (hwnd && !Find(hwnd)) return 0;
  // A period of 0 would leave the timer due again in the same millisecond it fired.
  uint32_t period = std::max<uint32_t>(period_ms, 1);
  if (proc) s.timer_procs.insert(proc);
  uint64_t due = os::NowMilliseconds() + period;
  if (!hwnd) {
    for (Timer& t : s.timers) {
      // Id 0 never matches, so it asks for a new timer each time.
      if (!t.hwnd && t.id == id && id != 0) {
        t.period = period;
        t.proc = proc;
        t.due = due;
        return id;
      }
    }
    // An unknown non-zero id is replaced too, so the caller must keep the answered id for
    // KillTimer.
    id = s.next_thread_timer++;
    s.timers.push_back({nullptr, id, period, proc, due});
    return id;
  }
  for (Timer& t : s.timers) {
    if (t.hwnd == hwnd && t.id == id) {
      // Replacing a timer restarts its wait from now.
      t.period = period;
      t.proc = proc;
      t.due = due;
      return id ? id : 1;
    }
  }
  s.timers.push_back({hwnd, id, period, proc, due});
  // 0 means failure, so a window timer with id 0 answers 1; its entry, its WM_TIMER and KillTimer
  // still use 0.
  return id ? id : 1;
}

uint64_t GetNextTimerDue() { return NextTimerDue(); }

bool KillTimer(Hwnd hwnd, uintptr_t id) {
  auto& timers = S().timers;
  auto it = std::find_if(timers.begin(), timers.end(),
                         [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
  if (it == timers.end()) return false;
  timers.erase(it);
  return true;
}

}  // namespace win
