/*
 * Runs the window system without a display. The backend class answers a wait by letting the idle
 * script act or by jumping the virtual clock to the deadline, while the free functions feed in
 * mouse, key and text input and pump the messages that result. Both sides share one settings
 * object with the script, the poll step and the time limit. Init starts the backend in its
 * scripted form and the registered factory makes the form nobody drives; the two differ in whether
 * call logs are kept and in how a wait past the limit ends.
 */
#include "platform/headless/headless.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/gdi/display_surface.h"
#include "platform/os/clock.h"
#include "platform/win/dialog.h"
#include "platform/win/menu.h"
#include "platform/win/message_box.h"
#include "platform/win/win.h"
#include "platform/win/window_state.h"

namespace win::headless {
namespace {

struct Settings {
  std::function<bool()> script;
  uint32_t empty_step = 1;
  uint64_t time_limit = 24ull * 3600 * 1000;
};

// One object serves the whole process, and Init does not touch it: a script, step or limit set by
// one test stays in force until ResetSettings.
Settings& Config() {
  static Settings settings;
  return settings;
}

// Who gives the backend its input: a test (or a tool) that scripts it, or nobody, when the
// program was started with TZ2_BACKEND=headless and no script can ever be installed.
enum class Driver : uint8_t { kScript, kNobody };

class HeadlessBackend final : public Backend {
 public:
  explicit HeadlessBackend(Driver driver) : driver_(driver) {}
  bool UsesVirtualClock() const override { return true; }
  bool IsInteractive() const override { return false; }
  // A test's script reads back what was shown; nobody reads it of a program started by hand.
  bool KeepsCallLogs() const override { return driver_ == Driver::kScript; }
  void PollEvents() override {}
  // A loop that polls until some time has passed would spin forever on a clock that stands still,
  // so an empty poll costs a little virtual time.
  void EmptyPoll() override { os::AdvanceVirtualClock(Config().empty_step); }
  bool WaitEvents(uint64_t deadline_ms) override {
    Settings& c = Config();
    // A true answer returns before the clock moves, so what the script queued is taken at the
    // present time.
    if (c.script && c.script()) return true;
    // No deadline at all. This test comes before the limit, which UINT64_MAX would exceed as well,
    // ending a scripted run in abort instead of a plain false.
    if (deadline_ms == UINT64_MAX) return false;
    // The deadline is a clock reading, not a duration: under the default limit a wait until
    // 86400000 still passes, one until 86400001 does not.
    if (deadline_ms > c.time_limit) {
      // Nobody can give input, and the timers alone have not ended the wait in all that time:
      // nothing that could end it is left to arrive, and the caller says what waits in vain.
      if (driver_ == Driver::kNobody && !c.script) {
        std::fprintf(stderr,
                     "headless: no script gives this program input, and its timers alone have "
                     "not ended the wait in %llu virtual ms\n",
                     static_cast<unsigned long long>(c.time_limit));
        return false;
      }
      std::fprintf(stderr,
                   "headless: a wait would run the virtual clock past %llu ms: a loop that "
                   "nothing ends\n",
                   static_cast<unsigned long long>(c.time_limit));
      std::abort();
    }
    os::WaitUntil(deadline_ms);
    return true;
  }
  void Present(const gdi::Surface&) override {}

 private:
  Driver driver_;
};

void Pump(bool* quit) {
  Message m;
  while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
    if (m.message == WM_QUIT) {
      // Posted again for the outer loop. Pumping on after this would fetch the same message again
      // without end.
      PostQuitMessage(static_cast<int>(m.wParam));
      *quit = true;
      return;
    }
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
}

}  // namespace

void Init() {
  StartPlatform(std::make_unique<HeadlessBackend>(Driver::kScript), true);
  ClearMessageBoxLog();
  ClearPopupMenuLog();
  detail::ClearModalDialogLog();
  ClearFlashWindowLog();
}

void SetIdleScript(std::function<bool()> script) { Config().script = std::move(script); }
void SetEmptyPollStep(uint32_t ms) { Config().empty_step = ms; }
void SetVirtualTimeLimit(uint64_t ms) { Config().time_limit = ms; }
void ResetSettings() { Config() = Settings{}; }

void MoveMouse(int32_t x, int32_t y) { input::MouseMove({x, y}); }
void MouseDown(int32_t x, int32_t y, input::Button button) {
  input::MouseButton(button, true, {x, y});
}
void MouseUp(int32_t x, int32_t y, input::Button button) {
  input::MouseButton(button, false, {x, y});
}

void Click(int32_t x, int32_t y, input::Button button) {
  MoveMouse(x, y);
  MouseDown(x, y, button);
  MouseUp(x, y, button);
}

void Drag(Point from, Point to, int steps) {
  if (steps < 1) steps = 1;
  MoveMouse(from.x, from.y);
  MouseDown(from.x, from.y);
  // Multiplying before dividing keeps rounding from adding up, and the last move lands exactly on
  // `to`: 0 to 10 in 4 steps gives 2, 5, 7 and 10.
  for (int i = 1; i <= steps; ++i)
    MoveMouse(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
  MouseUp(to.x, to.y);
}

void TurnWheel(int32_t x, int32_t y, int notches) {
  MoveMouse(x, y);
  input::MouseWheel(notches * WHEEL_DELTA, {x, y});
}

void KeyDown(int vk) { input::Key(vk, true); }
void KeyUp(int vk) { input::Key(vk, false); }

void PressKey(int vk) {
  KeyDown(vk);
  KeyUp(vk);
}

void PressKeyWith(int modifier_vk, int vk) {
  KeyDown(modifier_vk);
  PressKey(vk);
  KeyUp(modifier_vk);
}

void TypeText(std::string_view cp932) { input::Text(cp932); }

bool RunUntilIdle() {
  bool quit = false;
  Pump(&quit);
  return !quit;
}

bool RunFor(uint64_t ms) {
  uint64_t end = os::NowMilliseconds() + ms;
  bool quit = false;
  for (;;) {
    Pump(&quit);
    if (quit) return false;
    // Tested after the pump, so messages are dispatched at least once, even when `ms` is 0.
    if (os::NowMilliseconds() >= end) return true;
    Settings& c = Config();
    if (c.script && c.script()) continue;
    uint64_t due = GetNextTimerDue();
    // The nearer of the two wins: with the end at 150, a timer due at 120 moves the clock to 120,
    // one due at 170 only to 150.
    os::WaitUntil(due < end ? due : end);
  }
}

void LoseDisplaySurfaces() { gdi::MarkDisplaySurfacesLost(); }

bool Screenshot(const std::string& path) { return WriteDesktopPng(path); }

std::vector<std::string> ClassNames() {
  std::vector<std::string> names;
  for (const auto& c : detail::S().classes) names.push_back(c->name);
  return names;
}

}  // namespace win::headless

namespace win {

void RegisterHeadlessBackend() {
  RegisterBackendFactory("headless", []() -> std::unique_ptr<Backend> {
    return std::make_unique<headless::HeadlessBackend>(headless::Driver::kNobody);
  });
}

}  // namespace win
