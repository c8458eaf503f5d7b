// The window system's own records: classes, windows, queues, timers and input state.
// Only the layer's sources include this header.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gdi/surface.h"
#include "platform/win/desktop.h"
#include "platform/win/win.h"

namespace win::detail {

// Stops the program with a message: the layer does not support what was asked.
[[noreturn]] void Unsupported(const char* what);
[[noreturn]] void Fatal(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Ends the program with exit code 1 and the reason: it waits for a message or input that can
// never come (only headless, where nothing arrives unless a test scripts it). Not a fault of the
// layer, so no abort: the program just has nothing left to do.
[[noreturn]] void EndNothingCanArrive(const char* what);

struct WindowClass {
  std::string name;
  WndClass wc;  // lpszClassName/lpszMenuName point into `name`/`menu_name`
  std::string menu_name;
  bool system = false;  // built-in (BUTTON, EDIT, MDICLIENT, dialogs ...)
};

// Per-control state of the built-in controls (buttons, edits, lists); owned by the window.
struct ControlState {
  virtual ~ControlState() = default;
};

struct Window {
  uintptr_t id = 0;
  std::shared_ptr<WindowClass> cls;
  WndProc proc = nullptr;
  uint32_t style = 0;
  uint32_t ex_style = 0;
  std::string text;
  Hwnd parent = nullptr;       // set for WS_CHILD windows only
  Hwnd owner = nullptr;        // top-level windows only
  std::vector<Hwnd> children;  // z-order, top first
  Rect rect;          // window rectangle: parent client coordinates (desktop for top-level)
  Rect restore_rect;  // before maximising
  uintptr_t menu_or_id = 0;
  Hinstance instance = nullptr;
  std::vector<intptr_t> extra;  // one value per 4 bytes of cbWndExtra
  intptr_t user_data = 0;
  bool enabled = true;
  bool maximized = false;
  bool minimized = false;
  bool created = false;          // WM_CREATE answered
  bool hidden_by_owner = false;  // hidden by SW_PARENTCLOSING, to come back with the owner
  bool destroying = false;
  // The calls of its procedure (and of its timers' procedures) running now, and what is to be
  // released once none runs any more (ReleaseAfterWindowCalls).
  int calls = 0;
  std::vector<std::function<void()>> after_calls;
  // Dialogs.
  bool is_dialog = false;
  DlgProc dlg_proc = nullptr;
  intptr_t dlg_result = 0;  // DWL_MSGRESULT
  intptr_t dlg_user = 0;
  bool dlg_ended = false;
  intptr_t dlg_end_value = 0;
  int dlg_default_id = IDOK;
  // Painting.
  Rect invalid;  // client coordinates; empty when valid
  bool erase = false;
  bool paint_began = false;
  Hdc own_dc = nullptr;                   // CS_OWNDC
  std::unique_ptr<gdi::Surface> surface;  // top-level only
  bool surface_drawn = false;  // a DC was ever made on the surface (what it holds is worth keeping)
  gdi::Hfont font = nullptr;   // WM_SETFONT
  Hwnd last_focus = nullptr;   // top-level: focus to give back on activation
  std::unique_ptr<ControlState> control;  // built-in controls
  // MDI client: the active child and the id of the next child.
  Hwnd mdi_active = nullptr;
  int mdi_first_child_id = 0;
  Hmenu sys_menu = nullptr;

  Hwnd handle() const { return reinterpret_cast<Hwnd>(id); }
  bool visible() const { return (style & WS_VISIBLE) != 0; }
  bool is_child() const { return (style & WS_CHILD) != 0 && parent != nullptr; }
};

struct Timer {
  Hwnd hwnd = nullptr;
  uintptr_t id = 0;
  uint32_t period = 0;
  TimerProc proc = nullptr;
  uint64_t due = 0;
};

struct InputEvent {
  enum class Kind : uint8_t { kMove, kButton, kWheel, kKey, kChar, kComposition };
  Kind kind = Kind::kMove;
  input::Button button = input::Button::kLeft;
  bool down = false;
  int vk = 0;
  int side_vk = 0;  // a shift or control key: the key of the hand that pressed it (VK_LSHIFT ...)
  uint8_t ch = 0;
  Point pt;
  uint32_t time = 0;
  WParam mouse_keys = 0;  // MK_ flags as the event happened
  int wheel = 0;          // kWheel: the turn, WHEEL_DELTA per notch, above 0 away from the player
  bool alt = false;
  std::string composition;  // kComposition: the text being composed, CP932
};

struct State {
  // A program that ends without ShutdownPlatform leaves its backend as it is (desktop.cpp).
  ~State();

  bool started = false;
  std::unique_ptr<Backend> backend;
  bool backend_audio = false;  // the backend brought the audio output in use
  Size desktop_size{1024, 768};
  bool desktop_size_forced = false;
  gdi::Surface desktop;
  bool desktop_dirty = true;
  bool desktop_blank = true;  // the desktop's surface was never composed: all zeros
  Hdc desktop_dc = nullptr;

  std::vector<std::shared_ptr<WindowClass>> classes;
  std::unordered_map<uintptr_t, std::unique_ptr<Window>> windows;
  std::vector<std::unique_ptr<Window>> graveyard;  // destroyed, freed when nothing runs
  uintptr_t next_id = 0x10000;
  std::vector<Hwnd> top_levels;  // z-order, top first
  int cascade = 0;

  std::deque<Message> posted;
  bool quit = false;
  int quit_code = 0;
  std::deque<InputEvent> input;
  std::string composition;  // what the input method composes now (shown by the focused edit)

  std::vector<Timer> timers;
  std::set<TimerProc> timer_procs;  // every procedure ever given to SetTimer
  uintptr_t next_thread_timer = 0x7FFF0000;

  Hwnd capture = nullptr;
  Hwnd focus = nullptr;
  Hwnd active = nullptr;
  Point cursor;
  std::array<uint8_t, 256> key_state{};    // as of the last input message taken
  std::array<uint8_t, 256> async_state{};  // as of now
  Hcursor current_cursor = nullptr;
  // Double clicks.
  uint32_t last_click_time = 0;
  Point last_click_pt;
  Hwnd last_click_hwnd = nullptr;
  Msg last_click_msg = 0;

  std::unordered_map<Hdc, Hwnd> dcs;  // DCs handed out by GetDC/BeginPaint, by window

  int send_depth = 0;
  int dispatch_depth = 0;
  // The logs of what was shown (dialogs, boxes, pop-up menus, file dialogs, flashes) are kept
  // only for a script that reads them back (dialog_log_probe.h); set from the backend at start.
  bool keep_call_logs = false;
};

State& S();

// The record of the modal dialogs (dialog_log_probe.cpp): a modal loop reports its dialog as
// the loop opens, once the dialog exists, and when the loop has ended (with the dialog's text
// then, null when the dialog is gone); `run` names the loop in the later reports.
size_t ModalDialogOpened(int template_id, std::string_view caption, Hwnd owner, DlgProc proc,
                         LParam param);
void ModalDialogMade(size_t run, Hwnd dialog);
void ModalDialogEnded(size_t run, const std::string* title, intptr_t result);
void ClearModalDialogLog();
// The window behind a handle; null when it does not exist (or is being torn down fully).
Window* Find(Hwnd hwnd);
Hwnd TopLevelOf(Hwnd hwnd);
bool HasWindowClass(const Window* w, std::string_view name);
bool NameEquals(std::string_view a, std::string_view b);  // ASCII case-insensitive

// Geometry.
struct Insets {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};
Insets NonClientInsets(const Window* w);
// The window's own rectangle and client rectangle in its top-level's surface coordinates.
Rect WindowRectInTop(const Window* w);
Rect ClientRectInTop(const Window* w);
// Client origin on the desktop.
Point ClientOriginOnScreen(const Window* w);
// The visible part of the client area in top-level surface coordinates, as rectangles.
std::vector<Rect> VisibleClientRegion(const Window* w, bool whole_window = false);
using plat::SubtractRect;

// Sends WM_SHOWWINDOW with SW_PARENTCLOSING to the visible pop-ups the window owns (it is being
// minimised), or with SW_PARENTOPENING to those it hid so (it is being restored).
void ShowOwnedPopupsWithOwner(Hwnd owner, bool opening);
// The default answer to those messages: the pop-up goes (remembering why) or comes back.
void ShowWithOwner(Window* w, bool show);

// Painting helpers.
void InvalidateWindowArea(Window* w, const Rect& client_rect, bool erase, bool children);
void InvalidateParentArea(Window* w, const Rect& window_rect_in_parent);
void EnsureSurface(Window* top);
void MarkDesktopDirty();
void DeleteWindowDcs(Hwnd hwnd);
void FreeGraveyard();
void DrawNonClient(Window* w);
// Gives the backend the main window's caption for the real window (GetMainWindow); nothing
// while there is no main window.
void ShowMainWindowCaption();
// The title of the window's resource menu bar under a desktop point (its place in the menu) and
// the title's desktop rectangle; -1 when the point is on no title.
int MenuBarTitleAt(Window* w, Point screen_point, Rect* title);
// Drops down the pull-down of the bar title at `place` under it, the title shown pressed while
// it is open; the choice comes to the window as WM_COMMAND. A title without a pull-down sends
// its own command at once.
void TrackMenuBar(Window* w, int place, const Rect& title);
// Holds the caption's close box down while the left button is (the box shows pressed while the
// pointer is over it); answers true when the button was let go over the box.
bool TrackCloseBox(Hwnd hwnd);
// The next window with an update area (top first, parents before children), matching filter.
Window* FindWindowToPaint(Hwnd filter);

// Input.
bool TakeInputMessage(Message* msg, Hwnd filter, Msg first, Msg last, bool remove);
void ForgetWindowInInput(Hwnd hwnd);

// Timers.
bool TakeTimerMessage(Message* msg, Hwnd filter, Msg first, Msg last, bool remove);
uint64_t NextTimerDue();  // UINT64_MAX without timers
void KillWindowTimers(Hwnd hwnd);

// Activation and z-order.
void RaiseTopLevel(Hwnd hwnd);
void ActivateNextAfter(Hwnd hwnd);
void MdiActivateChild(Window* client, Hwnd child);
void MdiChildGone(Window* client, Hwnd child);

// Built-in classes.
void RegisterSystemClasses();
WndProc MdiClientProc();
LResult DefDlgProc(Hwnd hwnd, Msg message, WParam wp, LParam lp);

// Modal loops run by the layer (move and size loops, menus, boxes): pump one message.
// Answers false when the loop must end (WM_QUIT re-posted, or nothing can ever arrive).
bool PumpOne(Message* msg);
// Asks the backend for the display's pending events (the pump of PeekMessage and WaitMessage),
// telling the pump probe's listener first (platform/win/pump_probe.h).
void PumpDisplayEvents();
std::function<void()>& PumpListener();

uint32_t Now32();

}  // namespace win::detail
