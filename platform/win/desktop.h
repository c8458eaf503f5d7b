// The virtual desktop, the backends behind it, and start-up of the window system.
//
// Every top-level window has its own 32-bit backing surface; children draw into their
// top-level's surface. The compositor draws the visible top-level windows in z-order onto one
// desktop surface, which the SDL backend shows in a real window and the headless backend keeps
// in memory for screenshots.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/gdi/surface.h"
#include "platform/win/win_types.h"

namespace av {
class AudioBackend;
}  // namespace av

namespace win {

// ---- Start-up ---------------------------------------------------------------------------------

// The desktop size used by the next start-up. Without a call, TZ2_SCREEN=WxH decides, else
// 1024 x 768. Sizes from 640 x 480 to 4096 x 4096 are accepted; others fail loudly (InitPlatform
// refuses a bad TZ2_SCREEN with a message instead).
void SetDesktopSize(int32_t width, int32_t height);
Size GetDesktopSize();

// Starts the window system on the registered backend named by TZ2_BACKEND (sdl by default; the
// program registers its backends first: RegisterSdlBackend, RegisterHeadlessBackend). Answers
// false with a message on stderr when TZ2_SCREEN is not a usable size or the backend is not
// registered or cannot start.
bool InitPlatform();
// Destroys every window and forgets classes, timers and queued messages; the backend stops (the
// audio output it brought goes with it). This is the only place a backend is torn down: a
// program that ends without it leaves the backend alone, since exit handlers must not talk to a
// display whose connection may be what was lost.
void ShutdownPlatform();
bool IsPlatformStarted();

// ---- Backends ---------------------------------------------------------------------------------

// The narrow interface between the window system and a display.
class Backend {
 public:
  virtual ~Backend() = default;
  // The audio output that comes with this display, installed for as long as the backend runs
  // (null: the silent output stays).
  virtual std::unique_ptr<av::AudioBackend> MakeAudio();
  // True for the test backend, whose time is virtual.
  virtual bool UsesVirtualClock() const { return false; }
  // True when a person looks at the screen (real message boxes and pop-up menus are shown).
  virtual bool IsInteractive() const = 0;
  // True when a script drives the program and reads back what the window system showed: only
  // then does it keep its logs of dialogs, boxes, pop-up menus, file dialogs and flashed windows
  // (a player's game would grow them for as long as it runs, and never reads them).
  virtual bool KeepsCallLogs() const { return false; }
  // Turns pending display events into input (the input:: functions below). Never blocks.
  virtual void PollEvents() = 0;
  // Blocks until an event arrives or the clock reaches `deadline_ms` (UINT64_MAX: no deadline).
  // Answers false when nothing can ever arrive (the headless backend without a script).
  virtual bool WaitEvents(uint64_t deadline_ms) = 0;
  // Called when PeekMessage found nothing (the headless backend moves virtual time a little).
  virtual void EmptyPoll() {}
  // Shows the freshly composed desktop.
  virtual void Present(const gdi::Surface& desktop) = 0;
  // The cursor shape over the desktop (a standard IDC_ id, or a resource cursor's id).
  virtual void SetCursorShape(int cursor_id) {}
  // The caption of the real window (UTF-8): the main window's (GetMainWindow).
  virtual void SetTitle(std::string_view utf8_title) {}
};

// The program's main window: the first window with a caption and no owner that it made and
// still has (handles grow with every window made), null before there is one. The real window
// carries its caption, whatever other such windows are made, shown or hidden after it, and a
// close of the real window is meant for it.
Hwnd GetMainWindow();

using BackendFactory = std::function<std::unique_ptr<Backend>()>;
// Makes a backend known by name for InitPlatform. A factory answers null (after its own message
// on stderr) when its display cannot be had.
void RegisterBackendFactory(std::string_view name, BackendFactory factory);
// Starts the window system on the given backend (tests and the backends' own init calls), with
// the audio output the backend brings.
void StartPlatform(std::unique_ptr<Backend> backend, bool virtual_clock);
Backend* GetBackend();
// When the next timer is due on the clock (UINT64_MAX without timers).
uint64_t GetNextTimerDue();

// ---- Input from the backends ------------------------------------------------------------------

// Raw input in desktop coordinates; it becomes window messages when the queue hands it out.
namespace input {
enum class Button : uint8_t { kLeft, kRight, kMiddle };
void MouseMove(Point desktop_point);
void MouseButton(Button button, bool down, Point desktop_point);
// A turn of the wheel at a desktop point: WHEEL_DELTA per notch, above 0 turned away from the
// player (up). It comes as WM_MOUSEWHEEL to the window under the cursor (the mouse's captor while
// the mouse is captured).
void MouseWheel(int delta, Point desktop_point);
// A key by virtual-key code (VK_SHIFT, 'C', VK_RETURN ...). The shift and control keys of
// each hand (VK_LSHIFT, VK_RCONTROL ...) arrive as VK_SHIFT and VK_CONTROL messages and keep their
// own state as well; a plain VK_SHIFT or VK_CONTROL counts as the left hand's.
void Key(int vk, bool down);
// One typed character as CP932 bytes (one or two bytes); becomes WM_CHAR per byte. Committed
// text ends the input method's composition.
void Text(std::string_view cp932);
// The input method's text being composed (CP932; empty when the composition ends), for backends
// that report it: the focus window gets WM_IME_COMPOSITION, and GetImeComposition has the text.
void Composition(std::string_view cp932);
}  // namespace input

// ---- Composition and screenshots --------------------------------------------------------------

// Composes the visible top-level windows (bottom to top) and answers the desktop surface.
const gdi::Surface& ComposeDesktop();
// A copy of what the desktop shows; with `below` set, only the windows under it in z-order
// (what lies under a window, visible or not).
gdi::Surface CaptureDesktop(Hwnd below = nullptr);
// Writes CaptureDesktop() as a PNG; false when it cannot be written.
bool WriteDesktopPng(const std::string& path);
// True when something was drawn or moved since the last composition.
bool IsDesktopDirty();

}  // namespace win
