/*
 * Posts media notifications and runs delayed calls on window timers, with at most one pending call
 * per kind. ScheduleMediaCall records the timer id, and OnTimer finds the call again by that id.
 */
#include "platform/av/media_window.h"

#include <map>

#include "platform/win/win.h"

namespace av {
namespace {

struct Pending {
  uintptr_t timer = 0;
  void (*fn)() = nullptr;
};

std::map<MediaCall, Pending>& Calls() {
  static std::map<MediaCall, Pending> calls;
  return calls;
}

void OnTimer(win::Hwnd, win::Msg, uintptr_t id, uint32_t) {
  for (auto& [kind, p] : Calls()) {
    if (p.timer != id) continue;
    void (*fn)() = p.fn;
    win::KillTimer(nullptr, id);
    // The entry is cleared before `fn` runs, so `fn` may schedule its own kind again. The loop
    // must not go on afterwards, as `fn` may have changed the map.
    p = Pending{};
    if (fn != nullptr) fn();
    return;
  }
  win::KillTimer(nullptr, id);  // a call that was cancelled meanwhile
}

}  // namespace

void PostMediaNotify(win::Hwnd window, uint32_t code, uint32_t device) {
  if (window != nullptr) win::PostMessage(window, win::MM_MCINOTIFY, code, device);
}

void ScheduleMediaCall(MediaCall kind, uint32_t delay_ms, void (*fn)()) {
  CancelMediaCall(kind);
  uintptr_t id = win::SetTimer(nullptr, 0, delay_ms == 0 ? 1 : delay_ms, OnTimer);
  // If no timer could be made, nothing is pending: the earlier call of this kind is already
  // cancelled.
  if (id != 0) Calls()[kind] = Pending{id, fn};
}

void CancelMediaCall(MediaCall kind) {
  auto& calls = Calls();
  auto it = calls.find(kind);
  if (it == calls.end()) return;
  if (it->second.timer != 0) win::KillTimer(nullptr, it->second.timer);
  calls.erase(it);
}

}  // namespace av
