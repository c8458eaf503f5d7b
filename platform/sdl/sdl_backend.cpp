#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <thread>

#include "platform/cp932.h"
#include "platform/os/clock.h"
#include "platform/sdl/audio_sdl.h"
#include "platform/sdl/display_lost.h"
#include "platform/sdl/window_icon.h"
#include "platform/sdl/window_keep.h"
#include "platform/sdl/window_size.h"
#include "platform/win/desktop.h"
#include "platform/win/resources.h"
#include "platform/win/system_boxes.h"
#include "platform/win/win.h"

namespace win {
namespace {

int VirtualKey(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
  if (k >= SDLK_F1 && k <= SDLK_F12) return VK_F1 + (k - SDLK_F1);
  switch (k) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return VK_RETURN;
    case SDLK_ESCAPE:
      return VK_ESCAPE;
    case SDLK_BACKSPACE:
      return VK_BACK;
    case SDLK_TAB:
      return VK_TAB;
    case SDLK_SPACE:
      return VK_SPACE;
    case SDLK_LEFT:
      return VK_LEFT;
    case SDLK_RIGHT:
      return VK_RIGHT;
    case SDLK_UP:
      return VK_UP;
    case SDLK_DOWN:
      return VK_DOWN;
    case SDLK_HOME:
      return VK_HOME;
    case SDLK_END:
      return VK_END;
    case SDLK_PAGEUP:
      return VK_PRIOR;
    case SDLK_PAGEDOWN:
      return VK_NEXT;
    case SDLK_INSERT:
      return VK_INSERT;
    case SDLK_DELETE:
      return VK_DELETE;
    // Each hand's shift and control keys: the window system makes VK_SHIFT and VK_CONTROL of
    // them and keeps both hands' states (the battle viewer asks for the left ones).
    case SDLK_LSHIFT:
      return VK_LSHIFT;
    case SDLK_RSHIFT:
      return VK_RSHIFT;
    case SDLK_LCTRL:
      return VK_LCONTROL;
    case SDLK_RCTRL:
      return VK_RCONTROL;
    case SDLK_LALT:
    case SDLK_RALT:
      return VK_MENU;
    default:
      return 0;
  }
}

SDL_SystemCursor SystemCursorFor(int id) {
  switch (id) {
    case IDC_IBEAM:
      return SDL_SYSTEM_CURSOR_IBEAM;
    case IDC_WAIT:
      return SDL_SYSTEM_CURSOR_WAIT;
    case IDC_CROSS:
      return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case IDC_SIZENWSE:
      return SDL_SYSTEM_CURSOR_SIZENWSE;
    case IDC_SIZENESW:
      return SDL_SYSTEM_CURSOR_SIZENESW;
    case IDC_SIZEWE:
      return SDL_SYSTEM_CURSOR_SIZEWE;
    case IDC_SIZENS:
      return SDL_SYSTEM_CURSOR_SIZENS;
    case IDC_SIZEALL:
      return SDL_SYSTEM_CURSOR_SIZEALL;
    case IDC_HAND:
      return SDL_SYSTEM_CURSOR_HAND;
    default:
      return SDL_SYSTEM_CURSOR_ARROW;
  }
}

// SDL falls back to a window nobody can see when it finds no display: refused unless the user
// asked for such a driver by name.
bool IsInvisibleVideoDriver(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy";
}

void ReportMissingDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (x11 && *x11)
    std::fprintf(stderr, "SDL: cannot open the display '%s' (DISPLAY): no window can be shown\n",
                 x11);
  else if (wayland && *wayland)
    std::fprintf(stderr,
                 "SDL: cannot open the display '%s' (WAYLAND_DISPLAY): no window can be shown\n",
                 wayland);
  else
    std::fprintf(stderr, "SDL: no display to show the window on: DISPLAY is not set\n");
}

// How the desktop reaches the real window. By default SDL's software renderer copies it straight
// into the window's own framebuffer: under Xvfb that renderer is ready at once where a GL one
// spends some 55 ms setting up a software GL, and it shows a frame faster at the window's own
// size and scaled up as well. With a real GPU, SDL_RENDER_DRIVER=opengl (or opengles2) scales a
// large window on the GPU; the window is then made for GL from the start, so that SDL never has
// to replace it. Both hints are defaults: the environment decides over them.
void ChooseRenderer() {
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  SDL_SetHintWithPriority(SDL_HINT_RENDER_SCALE_QUALITY, "0",
                          SDL_HINT_DEFAULT);  // nearest neighbour
}

uint32_t WindowFlagsForRenderer() {
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  bool gl = driver && SDL_strncasecmp(driver, "opengl", 6) == 0;  // opengl, opengles, opengles2
  return SDL_WINDOW_RESIZABLE | (gl ? SDL_WINDOW_OPENGL : 0);
}

// The signals that end the game from outside: SIGTERM, SIGINT, and SIGHUP when its terminal
// closes. Each ends it as a forced close (the frame closes without its question, the settings
// written, exit code 0).
//
// SDL's own handlers only set a flag that its next pump of events reads: one that arrives after
// the pump but before SDL starts waiting on the display's connection is seen only when some other
// event comes, and with nothing else happening that is never. So the game takes the signals
// itself. The handler only writes a byte into a pipe (which may be done in a signal handler); a
// thread of the backend reads it and pushes an event of the game's own into SDL's queue, which
// SDL may be given from any thread and which wakes a wait in progress, or makes the next one
// return at once.
constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};
int g_signal_pipe_write = -1;

void NoteEndSignal(int) {
  const int saved = errno;
  const char byte = 1;
  if (g_signal_pipe_write >= 0)
    (void)!write(g_signal_pipe_write, &byte, 1);  // a full pipe: one is waiting
  errno = saved;
}

class SdlBackend final : public Backend {
 public:
  ~SdlBackend() override {
    KeepWindow();
    for (auto& [id, c] : cursors_) SDL_FreeCursor(c);
    for (auto& [key, c] : color_cursors_)
      if (c) SDL_FreeCursor(c);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    GiveBackEndSignals();
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool Start() {
    ChooseRenderer();
    // The game's own handlers of the ending signals (below) instead of SDL's.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      std::fprintf(stderr, "SDL: cannot start the video system: %s\n", SDL_GetError());
      return false;
    }
    video_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (driver && IsInvisibleVideoDriver(driver) && !(asked && *asked)) {
      ReportMissingDisplay();
      return false;
    }
    EndAtOnceWhenTheDisplayIsLost();
    TakeEndSignals();
    return true;
  }

  // A signal that is ignored (SIGHUP under nohup, SIGINT in a background job of a script) stays
  // ignored.
  void TakeEndSignals() {
    signal_event_ = SDL_RegisterEvents(1);
    int fds[2];
    if (signal_event_ == static_cast<uint32_t>(-1) || pipe2(fds, O_CLOEXEC) != 0) {
      std::fprintf(stderr, "SDL: cannot take the signals that end the game\n");
      return;
    }
    fcntl(fds[1], F_SETFL, O_NONBLOCK);
    signal_read_ = fds[0];
    g_signal_pipe_write = fds[1];
    const uint32_t type = signal_event_;
    const int from = signal_read_;
    // The thread starts with the signals blocked, so that they keep coming to the game's own
    // thread, as they did before it existed.
    sigset_t ending, before;
    sigemptyset(&ending);
    for (int sig : kEndSignals) sigaddset(&ending, sig);
    pthread_sigmask(SIG_BLOCK, &ending, &before);
    signal_watch_ = std::thread([type, from] {
      char byte = 0;
      for (;;) {
        const ssize_t n = read(from, &byte, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // the write end closed: the backend stops
        SDL_Event e = {};
        e.type = type;
        SDL_PushEvent(&e);
      }
    });
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    for (size_t i = 0; i < std::size(kEndSignals); ++i) {
      if (sigaction(kEndSignals[i], nullptr, &signals_before_[i]) != 0 ||
          signals_before_[i].sa_handler == SIG_IGN)
        continue;
      struct sigaction action = {};
      action.sa_handler = NoteEndSignal;
      sigemptyset(&action.sa_mask);
      action.sa_flags = SA_RESTART;
      signals_taken_[i] = sigaction(kEndSignals[i], &action, nullptr) == 0;
    }
  }

  void GiveBackEndSignals() {
    for (size_t i = 0; i < std::size(kEndSignals); ++i)
      if (signals_taken_[i]) sigaction(kEndSignals[i], &signals_before_[i], nullptr);
    if (g_signal_pipe_write >= 0) {
      close(g_signal_pipe_write);
      g_signal_pipe_write = -1;
    }
    if (signal_watch_.joinable()) signal_watch_.join();
    if (signal_read_ >= 0) close(signal_read_);
    signal_read_ = -1;
  }

  std::unique_ptr<av::AudioBackend> MakeAudio() override { return av::MakeSdlAudio(); }
  bool IsInteractive() const override { return true; }

  void PollEvents() override {
    EnsureWindow();
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
  }

  bool WaitEvents(uint64_t deadline_ms) override {
    EnsureWindow();
    int timeout = -1;
    if (deadline_ms != UINT64_MAX) {
      uint64_t now = os::NowMilliseconds();
      timeout =
          deadline_ms > now ? static_cast<int>(std::min<uint64_t>(deadline_ms - now, 1000)) : 0;
    }
    if (timeout < 0)
      SDL_WaitEvent(nullptr);
    else
      SDL_WaitEventTimeout(nullptr, timeout);
    return true;
  }

  void Present(const gdi::Surface& desktop) override {
    EnsureWindow();
    if (!texture_) return;
    SDL_UpdateTexture(texture_, nullptr, desktop.bits(), desktop.stride());
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }

  void SetCursorShape(int id) override {
    shape_ = id;
    if (int resource = CursorResourceId(reinterpret_cast<Hcursor>(static_cast<uintptr_t>(id)))) {
      if (SDL_Cursor* c = ColorCursor(resource)) {
        SDL_SetCursor(c);
        return;
      }
    }
    SDL_SystemCursor which = SystemCursorFor(id);
    auto it = cursors_.find(which);
    if (it == cursors_.end()) it = cursors_.emplace(which, SDL_CreateSystemCursor(which)).first;
    if (it->second) SDL_SetCursor(it->second);
  }

  // The main window's caption (the window system tells it again whenever that window is made or
  // its text set, or the main window changes): the real window is told only of a new one.
  void SetTitle(std::string_view utf8) override {
    if (utf8 == title_) return;
    title_ = std::string(utf8);
    if (window_) SDL_SetWindowTitle(window_, title_.c_str());
  }

 private:
  // The usable area of the screen the window opens on (the screen less its panels), the whole
  // screen when the display tells none, the desktop itself when it tells nothing.
  SDL_Rect UsableArea() const {
    const int display = window_ ? std::max(0, SDL_GetWindowDisplayIndex(window_)) : 0;
    SDL_Rect r{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(display, &r) == 0 && r.w > 0 && r.h > 0) return r;
    if (SDL_GetDisplayBounds(display, &r) == 0 && r.w > 0 && r.h > 0) return r;
    const Size d = GetDesktopSize();
    return {0, 0, d.cx, d.cy};
  }

  // Puts the window (of `size`, with `frame` round it) in the middle of the usable area.
  void PlaceWindow(Size size, const sdl_window::Frame& frame) {
    const SDL_Rect u = UsableArea();
    const int x = u.x + std::max(0, (u.w - size.cx - frame.left - frame.right) / 2) + frame.left;
    const int y = u.y + std::max(0, (u.h - size.cy - frame.top - frame.bottom) / 2) + frame.top;
    SDL_SetWindowPosition(window_, x, y);
  }

  // Once the window manager has told the frame it puts round the window (only after the window
  // shows): a window that then reaches past the usable area is made to fit it, and the window
  // with its frame is centred.
  void FitTheFrame() {
    if (frame_fitted_ || !window_ || full_screen_) return;
    sdl_window::Frame f;
    if (SDL_GetWindowBordersSize(window_, &f.top, &f.left, &f.bottom, &f.right) != 0) return;
    if (f.top == 0 && f.left == 0 && f.bottom == 0 && f.right == 0) return;
    frame_fitted_ = true;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const SDL_Rect u = UsableArea();
    const Size d = GetDesktopSize();
    const Size fits = sdl_window::ReturningWindowSize({w, h}, d, d, {u.w, u.h}, f);
    if (fits != Size{w, h}) {
      window_size_ = fits;
      SDL_SetWindowSize(window_, fits.cx, fits.cy);
    }
    PlaceWindow(fits, f);
  }

  // Full screen (the desktop's own mode: the picture scaled with its aspect kept, black bars
  // round it) or back to the window at its size.
  void ToggleFullScreen() {
    if (!window_) return;
    const bool full = !full_screen_;
    if (SDL_SetWindowFullscreen(window_, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
      std::fprintf(stderr, "SDL: cannot %s full screen: %s\n", full ? "go" : "leave",
                   SDL_GetError());
      return;
    }
    full_screen_ = full;
    // The sizes the window is told of until the window manager has done it are the full
    // screen's, not the window's own.
    SDL_Rect screen{0, 0, 0, 0};
    SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &screen);
    screen_size_ = {screen.w, screen.h};
    if (!full) SDL_SetWindowSize(window_, window_size_.cx, window_size_.cy);
    KeepWindow();
  }

  // A new size of the window: its own while it is not full screen (nor the full screen's
  // as it leaves it, nor minimised).
  void NoteWindowSize(Size size) {
    if (full_screen_ || size.cx <= 0 || size.cy <= 0 || size == screen_size_) return;
    if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_FULLSCREEN)) return;
    window_size_ = size;
    KeepWindow();
  }

  // Writes the window's size and full-screen state when they differ from what the file holds.
  void KeepWindow() {
    if (!window_ || keep_path_.empty()) return;
    const sdl_window::KeptWindow now{window_size_, full_screen_, GetDesktopSize()};
    if (now == kept_ && !rewrite_kept_) return;
    if (sdl_window::WriteKeptWindow(keep_path_, now)) {
      kept_ = now;
      rewrite_kept_ = false;
    } else {
      keep_path_.clear();  // said once; the game goes on without keeping it
    }
  }

  void SetProgramIcon() {
    const int id = ProgramIconId();
    const std::vector<uint8_t>* dib = id ? FindResourceData(ResourceType::kIcon, id) : nullptr;
    sdl_window::IconPicture icon;
    if (dib == nullptr || !sdl_window::DecodeIcon(*dib, &icon)) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon.argb.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
  }

  // F11 and Alt+Enter toggle full screen; the keys are the window's, never the game's.
  bool TakeWindowKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode sym = key.keysym.sym;
    const bool enter = sym == SDLK_RETURN || sym == SDLK_KP_ENTER;
    if (key.type == SDL_KEYUP) return taken_keys_.erase(sym) > 0;
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    const bool other = (key.keysym.mod & (KMOD_CTRL | KMOD_SHIFT | KMOD_GUI)) != 0;
    if (other || !((sym == SDLK_F11 && !alt) || (enter && alt))) return false;
    taken_keys_.insert(sym);
    if (!key.repeat) ToggleFullScreen();
    return true;
  }

  void EnsureWindow() {
    if (window_) return;
    Size d = GetDesktopSize();
    keep_path_ = sdl_window::KeptWindowPath();
    if (!keep_path_.empty())
      rewrite_kept_ =
          sdl_window::ReadKeptWindow(keep_path_, &kept_) == sdl_window::KeptRead::kDamaged;
    const SDL_Rect usable = UsableArea();
    const Size size =
        sdl_window::ReturningWindowSize(kept_.size, kept_.desktop, d, {usable.w, usable.h}, {});
    window_ = SDL_CreateWindow(title_.empty() ? "tz2" : title_.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, size.cx, size.cy,
                               WindowFlagsForRenderer() | SDL_WINDOW_HIDDEN);
    if (!window_) {
      std::fprintf(stderr, "SDL: cannot open a window: %s\n", SDL_GetError());
      std::abort();
    }
    // The chosen renderer first, then any other SDL has.
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) {
      // A display without a framebuffer of its own takes the software picture through a texture.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1");
      renderer_ = SDL_CreateRenderer(window_, -1, 0);
    }
    if (!renderer_) {
      std::fprintf(stderr, "SDL: cannot draw into the window: %s\n", SDL_GetError());
      std::abort();
    }
    SDL_RenderSetLogicalSize(renderer_, d.cx, d.cy);  // scaled, aspect kept, mouse mapped back
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                 d.cx, d.cy);
    SetProgramIcon();
    window_size_ = size;
    PlaceWindow(size, {});
    SDL_ShowWindow(window_);
    FitTheFrame();
    if (kept_.full_screen) ToggleFullScreen();
    KeepWindow();  // a damaged file is written again at once
    SDL_StartTextInput();
  }

  // How many window pixels one desktop pixel takes (the desktop is scaled with its aspect kept).
  double DesktopScale() const {
    if (!window_) return 1.0;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    const Size d = GetDesktopSize();
    if (d.cx <= 0 || d.cy <= 0 || ww <= 0 || wh <= 0) return 1.0;
    return std::max(1.0, std::min(static_cast<double>(ww) / d.cx, static_cast<double>(wh) / d.cy));
  }

  // A resource cursor in its own colours, at the size the desktop is shown at, made once per
  // size.
  SDL_Cursor* ColorCursor(int resource) {
    const std::vector<uint8_t>* bytes = FindResourceData(ResourceType::kCursor, resource);
    CursorImage image;
    if (bytes == nullptr || !DecodeCursorResource(*bytes, &image)) return nullptr;
    const double scale = DesktopScale();
    const int w = static_cast<int>(std::lround(image.width * scale));
    const int h = static_cast<int>(std::lround(image.height * scale));
    const auto key = std::make_pair(resource, w);
    if (auto it = color_cursors_.find(key); it != color_cursors_.end()) return it->second;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) return nullptr;
    for (int y = 0; y < h; ++y) {
      auto* row =
          reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
      const int sy = std::min(image.height - 1, static_cast<int>(y / scale));
      for (int x = 0; x < w; ++x) {
        const int sx = std::min(image.width - 1, static_cast<int>(x / scale));
        row[x] = image.argb[static_cast<size_t>(sy) * image.width + sx];
      }
    }
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, static_cast<int>(image.hot_x * scale),
                                               static_cast<int>(image.hot_y * scale));
    SDL_FreeSurface(surface);
    color_cursors_[key] = cursor;
    return cursor;
  }

  static input::Button ButtonOf(uint8_t b) {
    if (b == SDL_BUTTON_RIGHT) return input::Button::kRight;
    if (b == SDL_BUTTON_MIDDLE) return input::Button::kMiddle;
    return input::Button::kLeft;
  }

  void Handle(const SDL_Event& e) {
    if (e.type == signal_event_ && signal_event_ != 0) {
      // A signal from outside (SIGTERM, SIGINT, SIGHUP): the program is being ended, so the frame
      // closes without its question, as a forced close.
      if (Hwnd main = GetMainWindow())
        PostMessage(main, WM_CLOSE, 1, 0);
      else
        PostQuitMessage(0);
      return;
    }
    switch (e.type) {
      case SDL_MOUSEMOTION:
        mouse_ = {e.motion.x, e.motion.y};
        input::MouseMove(mouse_);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        mouse_ = {e.button.x, e.button.y};
        input::MouseButton(ButtonOf(e.button.button), e.type == SDL_MOUSEBUTTONDOWN, mouse_);
        break;
      case SDL_MOUSEWHEEL: {
        // WHEEL_DELTA a notch, above 0 turned away from the player; the fine turns of a touch
        // pad add up to notches in the window that takes them.
        float turn = e.wheel.preciseY;
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) turn = -turn;
        wheel_ += turn * WHEEL_DELTA;
        const int delta = static_cast<int>(wheel_);
        wheel_ -= static_cast<float>(delta);
        if (delta != 0) input::MouseWheel(delta, mouse_);
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (TakeWindowKey(e.key)) break;
        if (int vk = VirtualKey(e.key.keysym.sym)) input::Key(vk, e.type == SDL_KEYDOWN);
        break;
      case SDL_TEXTINPUT: {
        std::string text = plat::Utf8ToCp932(e.text.text);
        if (!text.empty()) input::Text(text);
        break;
      }
      case SDL_TEXTEDITING:  // the input method's composition, shown by the focused edit line
        input::Composition(plat::Utf8ToCp932(e.edit.text));
        break;
      case SDL_QUIT:
        // A quit right after the window's own close belongs to that close, which was asked
        // already. Any other quit (the session of the desktop ending) ends the program from
        // outside, so the frame closes without its question, as a forced close.
        if (closing_from_window_) {
          closing_from_window_ = false;
        } else if (Hwnd main = GetMainWindow()) {
          PostMessage(main, WM_CLOSE, 1, 0);
        } else {
          PostQuitMessage(0);
        }
        break;
      case SDL_WINDOWEVENT:
        FitTheFrame();
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          NoteWindowSize({e.window.data1, e.window.data2});
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
            e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          Present(ComposeDesktop());
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
          // The close box of the real window: the frame asks its question.
          closing_from_window_ = true;
          if (Hwnd main = GetMainWindow())
            PostMessage(main, WM_CLOSE, 0, 0);
          else
            PostQuitMessage(0);
        }
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          SetCursorShape(shape_);  // at the new scale
        break;
      default:
        break;
    }
  }

  SDL_Window* window_ = nullptr;
  std::string keep_path_;        // where the window's size is kept; empty: not kept
  sdl_window::KeptWindow kept_;  // as the file holds it
  bool rewrite_kept_ = false;    // the file was damaged: written again whatever it holds
  bool full_screen_ = false;
  Size window_size_;                  // the window's own size (not full screen)
  Size screen_size_;                  // the full screen's size, as last toggled
  bool frame_fitted_ = false;         // the window manager's frame was known and taken into account
  std::set<SDL_Keycode> taken_keys_;  // the window's keys held down (their release is its too)
  Point mouse_;                       // where the mouse was last seen on the desktop
  float wheel_ = 0;                   // the wheel's turn not yet given to the game
  bool closing_from_window_ = false;
  uint32_t signal_event_ = 0;
  int signal_read_ = -1;
  std::thread signal_watch_;
  struct sigaction signals_before_[std::size(kEndSignals)] = {};
  bool signals_taken_[std::size(kEndSignals)] = {};
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::map<SDL_SystemCursor, SDL_Cursor*> cursors_;
  std::map<std::pair<int, int>, SDL_Cursor*> color_cursors_;  // (resource, width)
  int shape_ = IDC_ARROW;
  std::string title_;
  bool video_ = false;
};

}  // namespace

void RegisterSdlBackend() {
  RegisterBackendFactory("sdl", []() -> std::unique_ptr<Backend> {
    auto b = std::make_unique<SdlBackend>();
    if (!b->Start()) return nullptr;
    return b;
  });
  SetMessageBoxPresenter(ShowSystemMessageBox);
  SetPopupMenuPresenter(ShowSystemPopupMenu);
}

}  // namespace win
