// The message queue: posting, sending, taking messages in order, waiting and dispatching.
#include <algorithm>
#include <cstdint>

#include "platform/os/clock.h"
#include "platform/win/window_calls.h"
#include "platform/win/window_state.h"

namespace win {
namespace detail {
namespace {

bool InRange(Msg m, Msg first, Msg last) {
  // Two zeros mean no range at all; otherwise both ends belong to the range.
  if (first == 0 && last == 0) return true;
  return m >= first && m <= last;
}

bool MatchesWindow(Hwnd hwnd, Hwnd filter) {
  if (!filter) return true;
  // A filter window also lets through the messages of its child windows.
  return hwnd == filter || IsChild(filter, hwnd);
}

// Looks without taking anything and without any filter, so it can be true for a message the
// caller's filter will reject.
bool AnythingPending() {
  State& s = S();
  return !s.posted.empty() || s.quit || !s.input.empty() || FindWindowToPaint(nullptr) ||
         NextTimerDue() <= os::NowMilliseconds();
}

void PresentIfDirty() {
  State& s = S();
  if (s.backend && s.backend->IsInteractive() && s.desktop_dirty) {
    s.backend->Present(ComposeDesktop());
  }
}

}  // namespace

std::function<void()>& PumpListener() {
  static std::function<void()> listener;
  return listener;
}

void PumpDisplayEvents() {
  State& s = S();
  if (!s.backend) return;
  // The listener runs before the backend is polled, and not at all without a backend.
  if (PumpListener()) PumpListener()();
  s.backend->PollEvents();
}

bool PumpOne(Message* msg) {
  for (;;) {
    if (PeekMessage(msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg->message == WM_QUIT) {
        // Taking WM_QUIT cleared the request. It is raised again so that the loop outside this
        // nested one sees it and ends too.
        PostQuitMessage(static_cast<int>(msg->wParam));
        return false;
      }
      return true;
    }
    if (!WaitMessage()) return false;
  }
}

}  // namespace detail

using namespace detail;

// A null window is allowed and queues a message that belongs to no window. Time and cursor
// position are those of posting, not of taking.
bool PostMessage(Hwnd hwnd, Msg message, WParam wp, LParam lp) {
  State& s = S();
  if (hwnd && !Find(hwnd)) return false;
  Message m;
  m.hwnd = hwnd;
  m.message = message;
  m.wParam = wp;
  m.lParam = lp;
  m.time = Now32();
  m.pt = s.cursor;
  s.posted.push_back(m);
  return true;
}

namespace detail {
namespace {

// A call of one of the window's procedures begins; its record stays valid until the call has
// ended (a destroyed window's record waits in the graveyard while anything runs).
Window* BeginWindowCall(Hwnd hwnd) {
  Window* w = Find(hwnd);
  if (w) ++w->calls;
  return w;
}

// The call ends: when it was the last one running, what the window handed over is released.
void EndWindowCall(Window* w) {
  // Calls can nest, so only the end of the outermost one releases anything. The pointer is null
  // when the window was unknown as the call began.
  if (w == nullptr || --w->calls > 0 || w->after_calls.empty()) return;
  std::vector<std::function<void()>> releases;
  // The list is emptied before it runs, because a release may call the window again; that inner
  // call would otherwise find the same entries and run them twice.
  releases.swap(w->after_calls);
  for (auto& release : releases) release();
}

}  // namespace
}  // namespace detail

LResult CallWindowProc(WndProc proc, Hwnd hwnd, Msg message, WParam wp, LParam lp) {
  if (!proc) return 0;
  State& s = S();
  ++s.send_depth;
  Window* w = BeginWindowCall(hwnd);
  LResult r = proc(hwnd, message, wp, lp);
  // This must come before the depth drops: the procedure may have destroyed its window, and the
  // record is kept only while something runs.
  EndWindowCall(w);
  --s.send_depth;
  return r;
}

void ReleaseAfterWindowCalls(Hwnd hwnd, std::function<void()> release) {
  if (!release) return;
  Window* w = Find(hwnd);
  // With no call running, or no such window, there is nothing to wait for and the release runs at
  // once.
  if (w == nullptr || w->calls == 0) {
    release();
    return;
  }
  w->after_calls.push_back(std::move(release));
}

// Runs the window's procedure directly, ahead of everything queued, and answers 0 for an unknown
// window.
LResult SendMessage(Hwnd hwnd, Msg message, WParam wp, LParam lp) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  return CallWindowProc(w->proc, hwnd, message, wp, lp);
}

bool PeekMessage(Message* msg, Hwnd filter, Msg first, Msg last, uint32_t remove) {
  State& s = S();
  if (!msg) return false;
  bool take = (remove & PM_REMOVE) != 0;
  FreeGraveyard();
  PumpDisplayEvents();

  // 1. Posted messages, oldest first.
  for (auto it = s.posted.begin(); it != s.posted.end(); ++it) {
    if (it->hwnd && !Find(it->hwnd)) continue;
    // Messages without a window are found only when no filter is given.
    if (filter && !it->hwnd) continue;
    if (!MatchesWindow(it->hwnd, filter) || !InRange(it->message, first, last)) continue;
    *msg = *it;
    // The erase ends the iterator, so the message is copied before it and the loop is left right
    // after it.
    if (take) s.posted.erase(it);
    return true;
  }
  // 2. The quit request.
  if (s.quit && InRange(WM_QUIT, first, last)) {
    *msg = Message{};
    msg->message = WM_QUIT;
    msg->wParam = static_cast<WParam>(s.quit_code);
    msg->time = Now32();
    msg->pt = s.cursor;
    // Quitting is a flag checked after the posted messages, so matching ones already queued are
    // still delivered first.
    if (take) s.quit = false;
    return true;
  }
  // 3. Input.
  if (TakeInputMessage(msg, filter, first, last, take)) return true;
  // 4. Paint, when nothing else waits.
  if (InRange(WM_PAINT, first, last)) {
    // PM_REMOVE makes no difference here: no queue entry is taken, and the request lasts until the
    // window has been painted or validated.
    if (Window* w = FindWindowToPaint(filter)) {
      *msg = Message{};
      msg->hwnd = w->handle();
      msg->message = WM_PAINT;
      msg->time = Now32();
      msg->pt = s.cursor;
      return true;
    }
  }
  // 5. Timers, last.
  if (TakeTimerMessage(msg, filter, first, last, take)) return true;
  // Reached only when nothing matched, so a burst of messages is drawn once at its end and not
  // after each message.
  PresentIfDirty();
  if (s.backend) s.backend->EmptyPoll();
  return false;
}

bool WaitMessage() {
  State& s = S();
  if (AnythingPending()) return true;
  // Polling may bring in new input, so the check is repeated before sleeping. The screen is
  // brought up to date first, and the next timer's due time is handed to the wait.
  PumpDisplayEvents();
  if (AnythingPending()) return true;
  PresentIfDirty();
  if (!s.backend) return false;
  bool ok = s.backend->WaitEvents(NextTimerDue());
  PumpDisplayEvents();
  return AnythingPending() || ok;
}

bool GetMessage(Message* msg, Hwnd filter, Msg first, Msg last) {
  for (;;) {
    // False means WM_QUIT and nothing else. The loop is needed because a wait can end for a
    // message that the filter does not let through.
    if (PeekMessage(msg, filter, first, last, PM_REMOVE)) return msg->message != WM_QUIT;
    if (!WaitMessage()) {
      EndNothingCanArrive(
          "GetMessage waits for a message that can never come: nothing is queued, no "
          "input is scripted and no timer runs (headless backend)");
    }
  }
}

bool TranslateMessage(const Message* msg) {
  if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return false;
  int vk = static_cast<int>(msg->wParam);
  int ch = 0;
  bool ctrl = GetKeyState(VK_CONTROL) < 0;
  bool alt = GetKeyState(VK_MENU) < 0;
  switch (vk) {
    case VK_RETURN:
      ch = '\r';
      break;
    case VK_BACK:
      ch = 8;
      break;
    case VK_TAB:
      ch = '\t';
      break;
    case VK_ESCAPE:
      ch = 27;
      break;
    default:
      // Ctrl with a letter gives its control character: Ctrl+C is 67 - 65 + 1 = 3. A letter
      // without Ctrl, or with Alt held too, yields no character here.
      if (ctrl && !alt && vk >= 'A' && vk <= 'Z') ch = vk - 'A' + 1;
      break;
  }
  if (!ch) return false;
  // The character is posted, so it comes after messages already posted but before input still
  // waiting.
  return PostMessage(msg->hwnd, msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR,
                     static_cast<WParam>(ch), msg->lParam);
}

LResult DispatchMessage(const Message* msg) {
  State& s = S();
  if (!msg) return 0;
  if (msg->message == WM_TIMER && msg->lParam != 0) {
    auto proc = reinterpret_cast<TimerProc>(msg->lParam);
    // The lParam is called as a function only if it is registered as a timer procedure; otherwise
    // the message is dropped.
    if (!s.timer_procs.count(proc)) return 0;
    ++s.dispatch_depth;
    // A timer callback counts as a call of its window, so releases asked for meanwhile wait until
    // it returns.
    Window* w = BeginWindowCall(msg->hwnd);
    proc(msg->hwnd, WM_TIMER, msg->wParam, Now32());
    EndWindowCall(w);
    --s.dispatch_depth;
    return 0;
  }
  Window* w = Find(msg->hwnd);
  if (!w) return 0;
  ++s.dispatch_depth;
  // Reset first, so that afterwards it tells whether this very paint began painting. The window is
  // then looked up again, as its handler may have destroyed it.
  if (msg->message == WM_PAINT) w->paint_began = false;
  LResult r = SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
  if (msg->message == WM_PAINT) {
    // A paint handler that never began painting would be asked again forever.
    if ((w = Find(msg->hwnd)) && !w->paint_began) ValidateRect(msg->hwnd, nullptr);
  }
  --s.dispatch_depth;
  return r;
}

// Calling this twice before the loop takes it gives a single WM_QUIT with the later exit code.
void PostQuitMessage(int exit_code) {
  State& s = S();
  s.quit = true;
  s.quit_code = exit_code;
}

void NoteEndFromOutside() { S().ended_from_outside = true; }

// Reading clears the note, so one end is reported once.
bool TakeEndFromOutside() {
  State& s = S();
  const bool ended = s.ended_from_outside;
  s.ended_from_outside = false;
  return ended;
}

}  // namespace win
