// Start-up and shutdown of the window system, the backend registry, and the compositor.
#include "platform/win/desktop.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "platform/av/audio_backend.h"
#include "platform/os/clock.h"
#include "platform/win/window_state.h"

namespace win {
namespace detail {

// Exit handlers never talk to a display, whose connection may be the very thing that was lost:
// the backend of a program that ends without ShutdownPlatform is kept here, untouched.
[[maybe_unused]] Backend* g_backend_left_at_exit = nullptr;

State::~State() { g_backend_left_at_exit = backend.release(); }

namespace {

std::map<std::string, BackendFactory, std::less<>>& Factories() {
  static std::map<std::string, BackendFactory, std::less<>> factories;
  return factories;
}

// Every screen of the game is laid out for at least 640 x 480: a smaller desktop would cut off the
// title menu and the dialogs, so it is refused rather than started.
bool ValidSize(int32_t w, int32_t h) { return w >= 640 && h >= 480 && w <= 4096 && h <= 4096; }

// The size TZ2_SCREEN asks for (1024 x 768 when it is not set); false when it is no usable size.
bool ScreenSetting(Size* size) {
  const char* env = std::getenv("TZ2_SCREEN");
  *size = {1024, 768};
  if (!env || !*env) return true;
  int w = 0, h = 0;
  char tail = 0;
  if (std::sscanf(env, "%dx%d%c", &w, &h, &tail) != 2 || !ValidSize(w, h)) return false;
  *size = {w, h};
  return true;
}

constexpr const char* kBadScreen =
    "TZ2_SCREEN='%s' is not a screen size such as 1024x768 (640x480 to 4096x4096)";

Size ChosenDesktopSize() {
  State& s = S();
  if (s.desktop_size_forced) return s.desktop_size;
  Size size;
  if (!ScreenSetting(&size)) Fatal(kBadScreen, std::getenv("TZ2_SCREEN"));
  return size;
}

std::string KnownBackends() {
  std::string names;
  for (const auto& [name, factory] : Factories()) names += (names.empty() ? "" : ", ") + name;
  return names.empty() ? "none" : names;
}

// Copies a top-level window's surface onto the desktop at its place.
void Blit(gdi::Surface& desk, const gdi::Surface& src, Point at) {
  Rect dst = Intersect(Rect{at.x, at.y, at.x + src.width(), at.y + src.height()}, desk.bounds());
  if (dst.IsEmpty()) return;
  size_t bytes = static_cast<size_t>(dst.Width()) * 4;
  for (int32_t y = dst.top; y < dst.bottom; ++y) {
    const uint8_t* from = src.Row(y - at.y) + static_cast<size_t>(dst.left - at.x) * 4;
    std::memcpy(desk.Row(y) + static_cast<size_t>(dst.left) * 4, from, bytes);
  }
}

// A window the desktop shows (visible, not minimized, with its surface).
Window* Shown(Hwnd hwnd) {
  Window* w = Find(hwnd);
  return w->visible() && !w->minimized && w->surface ? w : nullptr;
}

bool CoversDesk(const Window& w, const gdi::Surface& desk) {
  return w.rect.left <= 0 && w.rect.top <= 0 && w.rect.left + w.surface->width() >= desk.width() &&
         w.rect.top + w.surface->height() >= desk.height();
}

// `blank`: the surface holds only the zeros it was made with (its memory is zeroed by the system
// on first touch), so it needs no clearing: the first composition of the desktop touches only
// what the windows cover.
void ComposeInto(gdi::Surface& desk, Hwnd below, bool blank) {
  State& s = S();
  // With `below`, only what lies under it (top first: the windows after it in the order).
  auto top = s.top_levels.begin();
  if (below != nullptr) {
    auto at = std::find(s.top_levels.begin(), s.top_levels.end(), below);
    if (at != s.top_levels.end()) top = at + 1;
  }
  // Bottom first, from the highest window that covers the whole desktop: what lies under it
  // is hidden, and the desktop is cleared only when no window covers it (the game's frame does:
  // a clear of its 3 MB, and the blits of the windows under it, were work thrown away).
  auto bottom = s.top_levels.end();
  bool covered = false;
  for (auto it = top; it != s.top_levels.end() && !covered; ++it) {
    const Window* w = Shown(*it);
    covered = w != nullptr && CoversDesk(*w, desk);
    if (covered) bottom = it + 1;
  }
  if (!covered && !blank) std::fill(desk.bits(), desk.bits() + desk.size_bytes(), uint8_t{0});
  for (auto it = bottom; it != top;) {
    --it;
    if (const Window* w = Shown(*it)) Blit(desk, *w->surface, {w->rect.left, w->rect.top});
  }
}

}  // namespace
}  // namespace detail

using namespace detail;

std::unique_ptr<av::AudioBackend> Backend::MakeAudio() { return nullptr; }

void SetDesktopSize(int32_t width, int32_t height) {
  if (!ValidSize(width, height))
    Fatal("SetDesktopSize: %dx%d is not a usable screen size", width, height);
  State& s = S();
  s.desktop_size = {width, height};
  s.desktop_size_forced = true;
}

Size GetDesktopSize() { return S().desktop_size; }

void RegisterBackendFactory(std::string_view name, BackendFactory factory) {
  Factories()[std::string(name)] = std::move(factory);
}

void StartPlatform(std::unique_ptr<Backend> backend, bool virtual_clock) {
  State& s = S();
  Size size = ChosenDesktopSize();
  if (s.started) ShutdownPlatform();
  s.desktop_size = size;
  s.desktop_size_forced = false;  // a chosen size holds for one start-up
  s.desktop = gdi::Surface(gdi::PixelFormat::kXrgb32, s.desktop_size.cx, s.desktop_size.cy);
  s.desktop_dirty = true;
  s.desktop_blank = true;
  if (virtual_clock)
    os::UseVirtualClock();
  else
    os::UseRealClock();
  s.backend = std::move(backend);
  s.started = true;
  s.keep_call_logs = s.backend->KeepsCallLogs();
  if (std::unique_ptr<av::AudioBackend> audio = s.backend->MakeAudio()) {
    av::SetAudioBackend(std::move(audio));
    s.backend_audio = true;
  }
  RegisterSystemClasses();
  s.cursor = {s.desktop_size.cx / 2, s.desktop_size.cy / 2};
  s.current_cursor = LoadCursor(nullptr, IDC_ARROW);
}

bool InitPlatform() {
  Size size;
  if (!S().desktop_size_forced && !ScreenSetting(&size)) {
    std::fprintf(stderr, "window system: ");
    std::fprintf(stderr, kBadScreen, std::getenv("TZ2_SCREEN"));
    std::fputc('\n', stderr);
    return false;
  }
  const char* env = std::getenv("TZ2_BACKEND");
  std::string name = env && *env ? env : "sdl";
  auto& f = Factories();
  auto it = f.find(name);
  if (it == f.end()) {
    std::fprintf(stderr, "window system: backend '%s' is not available (this program has: %s)\n",
                 name.c_str(), KnownBackends().c_str());
    return false;
  }
  std::unique_ptr<Backend> backend = it->second();
  if (!backend) {
    std::fprintf(stderr, "window system: backend '%s' could not start\n", name.c_str());
    return false;
  }
  bool virtual_clock = backend->UsesVirtualClock();
  StartPlatform(std::move(backend), virtual_clock);
  return true;
}

void ShutdownPlatform() {
  State& s = S();
  if (!s.started) return;
  while (!s.top_levels.empty()) {
    size_t before = s.top_levels.size();
    DestroyWindow(s.top_levels.back());
    if (s.top_levels.size() == before) s.top_levels.pop_back();
  }
  for (auto& [dc, hwnd] : s.dcs) gdi::DeleteSurfaceDc(dc);
  s.dcs.clear();
  if (s.desktop_dc) gdi::DeleteSurfaceDc(s.desktop_dc);
  s.desktop_dc = nullptr;
  s.windows.clear();
  s.graveyard.clear();
  s.classes.clear();
  s.posted.clear();
  s.input.clear();
  s.composition.clear();
  s.timers.clear();
  s.quit = false;
  s.quit_code = 0;
  s.capture = s.focus = s.active = nullptr;
  s.key_state.fill(0);
  s.async_state.fill(0);
  s.last_click_hwnd = nullptr;
  s.cascade = 0;
  s.send_depth = s.dispatch_depth = 0;
  // The audio the backend brought stops before its display does; the silent output takes over.
  if (s.backend_audio) av::SetAudioBackend(nullptr);
  s.backend_audio = false;
  s.backend.reset();
  s.started = false;
  s.desktop_size_forced = false;
}

bool IsPlatformStarted() { return S().started; }
Backend* GetBackend() { return S().backend.get(); }

const gdi::Surface& ComposeDesktop() {
  State& s = S();
  ComposeInto(s.desktop, nullptr, s.desktop_blank);
  s.desktop_blank = false;
  s.desktop_dirty = false;
  return s.desktop;
}

gdi::Surface CaptureDesktop(Hwnd below) {
  State& s = S();
  gdi::Surface shot(gdi::PixelFormat::kXrgb32, s.desktop_size.cx, s.desktop_size.cy);
  ComposeInto(shot, below, true);
  return shot;
}

bool WriteDesktopPng(const std::string& path) { return gdi::WritePng(CaptureDesktop(), path); }

bool IsDesktopDirty() { return S().desktop_dirty; }

}  // namespace win
