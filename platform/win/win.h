// The window system: classes, windows, the message queue, timers, painting, input, capture,
// focus and activation, on one virtual desktop. Functions carry the names of the Windows calls
// the game's design is written against; texts are CP932 bytes.
//
// One thread. Message order: posted messages (FIFO), then WM_QUIT, then input, then WM_PAINT
// when nothing else waits, then WM_TIMER (one per timer however late). SendMessage calls the
// procedure at once and may re-enter. Handles are never handed out twice.
//
// Dialogs and controls: dialog.h. MDI: mdi.h. Menus and accelerators: menu.h. Resources:
// resources.h. The desktop, backends and start-up: desktop.h. Message boxes: message_box.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/gdi_types.h"
#include "platform/win/win_types.h"

namespace win {

using gdi::Hbrush;
using gdi::Hdc;

// ---- Classes ---------------------------------------------------------------------------------

struct WndClass {
  uint32_t style = 0;  // CS_HREDRAW, CS_VREDRAW, CS_OWNDC, CS_DBLCLKS
  WndProc lpfnWndProc = nullptr;
  int cbClsExtra = 0;
  int cbWndExtra = 0;  // extra window values, 4 bytes each; each holds a full pointer
  Hinstance hInstance = nullptr;
  Hicon hIcon = nullptr;
  Hcursor hCursor = nullptr;       // shown over the client area; null leaves the cursor alone
  Hbrush hbrBackground = nullptr;  // WM_ERASEBKGND fills with it; null leaves the area as it is
  std::string_view lpszMenuName;
  std::string_view lpszClassName;
};

// Registers a class (names compare without regard to ASCII letter case). Answers a non-zero
// atom, or 0 when the name is taken or the record is incomplete.
uint16_t RegisterClass(const WndClass& wc);
bool UnregisterClass(std::string_view class_name, Hinstance instance);
bool GetClassInfo(Hinstance instance, std::string_view class_name, WndClass* out);
std::string GetClassName(Hwnd hwnd);

// ---- Windows -----------------------------------------------------------------------------------

// The menu argument of CreateWindowEx: a menu for a top-level window, a control id for a child.
struct MenuOrId {
  uintptr_t value = 0;
  MenuOrId() = default;
  MenuOrId(std::nullptr_t) {}
  MenuOrId(Hmenu menu) : value(reinterpret_cast<uintptr_t>(menu)) {}
  MenuOrId(int id) : value(static_cast<uintptr_t>(id)) {}
};

// What WM_NCCREATE and WM_CREATE carry in lParam.
struct CreateStruct {
  void* lpCreateParams = nullptr;
  Hinstance hInstance = nullptr;
  Hmenu hMenu = nullptr;
  Hwnd hwndParent = nullptr;
  int32_t cy = 0, cx = 0, y = 0, x = 0;
  uint32_t style = 0;
  std::string_view lpszName;
  std::string_view lpszClass;
  uint32_t dwExStyle = 0;
};

// Creates a window. A WS_CHILD window lives in `parent`'s client area; any other window is
// top-level and `parent` becomes its owner (the owner's top-level window). WM_CREATE answering
// -1 fails the creation (the window is destroyed, null answered). Sends WM_SIZE and WM_MOVE,
// then shows the window when WS_VISIBLE is set. CW_USEDEFAULT places top-level windows in a
// cascade at three quarters of the desktop; children get 0.
Hwnd CreateWindowEx(uint32_t ex_style, std::string_view class_name, std::string_view title,
                    uint32_t style, int32_t x, int32_t y, int32_t width, int32_t height,
                    Hwnd parent, MenuOrId menu, Hinstance instance, void* param);
Hwnd CreateWindow(std::string_view class_name, std::string_view title, uint32_t style, int32_t x,
                  int32_t y, int32_t width, int32_t height, Hwnd parent, MenuOrId menu,
                  Hinstance instance, void* param);
// Destroys the window, its owned windows and its children: WM_DESTROY to the window, then to
// its children; WM_NCDESTROY children first. Its timers die, its capture and focus go, its
// queued messages are dropped.
bool DestroyWindow(Hwnd hwnd);
bool IsWindow(Hwnd hwnd);
bool IsChild(Hwnd parent, Hwnd hwnd);

Hwnd GetParent(Hwnd hwnd);                   // the parent of a child, else the owner
Hwnd SetParent(Hwnd hwnd, Hwnd new_parent);  // keeps the position in parent client coordinates
Hwnd GetWindowOwner(Hwnd hwnd);
Hwnd GetDesktopWindow();
// A top-level window by class and/or title (empty matches any).
Hwnd FindWindow(std::string_view class_name, std::string_view title);

bool ShowWindow(Hwnd hwnd, int cmd);  // answers whether it was visible before
bool IsWindowVisible(Hwnd hwnd);      // visible itself and all its ancestors
bool IsZoomed(Hwnd hwnd);
bool IsIconic(Hwnd hwnd);
bool EnableWindow(Hwnd hwnd, bool enable);  // answers whether it was disabled before
bool IsWindowEnabled(Hwnd hwnd);

// WM_GETMINMAXINFO: the window may change the maximised placement and the tracking limits.
struct MinMaxInfo {
  Point ptReserved;
  Point ptMaxSize;
  Point ptMaxPosition;
  Point ptMinTrackSize;
  Point ptMaxTrackSize;
};

bool MoveWindow(Hwnd hwnd, int32_t x, int32_t y, int32_t width, int32_t height, bool repaint);
// insert_after: HWND_TOP, HWND_BOTTOM, HWND_TOPMOST, HWND_NOTOPMOST or a sibling. WM_MOVE and
// WM_SIZE only go out when the position or the size really changes.
bool SetWindowPos(Hwnd hwnd, Hwnd insert_after, int32_t x, int32_t y, int32_t cx, int32_t cy,
                  uint32_t flags);
bool BringWindowToTop(Hwnd hwnd);
bool GetWindowRect(Hwnd hwnd, Rect* rect);  // screen (desktop) coordinates
bool GetClientRect(Hwnd hwnd, Rect* rect);  // (0, 0, width, height)
bool ClientToScreen(Hwnd hwnd, Point* point);
bool ScreenToClient(Hwnd hwnd, Point* point);
// The deepest visible window under a desktop point (disabled children included).
Hwnd WindowFromPoint(Point screen_point);
// The rectangle a window must have for the given client rectangle with its styles.
bool AdjustWindowRectEx(Rect* rect, uint32_t style, bool has_menu, uint32_t ex_style);

bool SetWindowText(Hwnd hwnd, std::string_view text);
// Copies at most max_count - 1 bytes (cut at a character boundary) and a terminator; answers
// the bytes copied.
int GetWindowText(Hwnd hwnd, char* buffer, int max_count);
int GetWindowTextLength(Hwnd hwnd);
std::string GetWindowTextString(Hwnd hwnd);

// Window values: GWL_WNDPROC (subclassing), GWL_STYLE, GWL_EXSTYLE, GWL_ID, GWL_USERDATA,
// GWL_HWNDPARENT, the class's extra values at offsets 0, 4, 8 ... and, for dialogs,
// DWL_MSGRESULT, DWL_DLGPROC and DWL_USER. An index that is not there fails loudly.
intptr_t GetWindowLong(Hwnd hwnd, int index);
intptr_t SetWindowLong(Hwnd hwnd, int index, intptr_t value);  // answers the old value
int GetDlgCtrlID(Hwnd hwnd);
Hwnd GetDlgItem(Hwnd dialog, int id);

// ---- Messages ---------------------------------------------------------------------------------

struct Message {
  Hwnd hwnd = nullptr;
  Msg message = WM_NULL;
  WParam wParam = 0;
  LParam lParam = 0;
  uint32_t time = 0;  // os clock, milliseconds
  Point pt;           // cursor position on the desktop when the message was made
};

// Queues a message for a window (null: for the thread). False for a window that does not exist.
bool PostMessage(Hwnd hwnd, Msg message, WParam wp, LParam lp);
// Calls the window procedure at once and answers its result; 0 for a window that does not exist.
LResult SendMessage(Hwnd hwnd, Msg message, WParam wp, LParam lp);
LResult CallWindowProc(WndProc proc, Hwnd hwnd, Msg message, WParam wp, LParam lp);
// Takes the next message without waiting. `filter` null takes any window's; otherwise that
// window's and its descendants'. first/last 0, 0 take every message number.
bool PeekMessage(Message* msg, Hwnd filter, Msg first, Msg last, uint32_t remove);
// Waits for the next message; false for WM_QUIT. In the headless backend with nothing that can
// ever arrive it stops the program loudly instead of hanging.
bool GetMessage(Message* msg, Hwnd filter, Msg first, Msg last);
// Blocks until a message, input or a due timer is there. On the virtual clock it jumps to the
// next timer. Answers false when nothing is pending and nothing can arrive (headless, no
// timers): the caller decides what to do.
bool WaitMessage();
// Posts WM_CHAR for keys that make a control character (Enter, Backspace, Tab, Escape,
// Ctrl+letter); printable characters arrive as WM_CHAR from the text input.
bool TranslateMessage(const Message* msg);
// Calls the window procedure; WM_TIMER with lParam set calls that timer procedure instead.
LResult DispatchMessage(const Message* msg);
void PostQuitMessage(int exit_code);
// The backend notes that the program is asked to end from outside (SIGTERM, SIGINT, SIGHUP, the
// desktop's session ending); TakeEndFromOutside answers whether it was, since it was last taken.
// A start that shows a box before the main window exists asks it once the box is gone: the
// signal that closed the box ends the program.
void NoteEndFromOutside();
bool TakeEndFromOutside();
// The default handling of every message the layer knows.
LResult DefWindowProc(Hwnd hwnd, Msg message, WParam wp, LParam lp);

// ---- Timers -----------------------------------------------------------------------------------

// Starts or replaces timer (hwnd, id). With hwnd null a new thread timer id is answered when
// id is 0 or unknown. Answers 0 for a window that does not exist.
uintptr_t SetTimer(Hwnd hwnd, uintptr_t id, uint32_t period_ms, TimerProc proc);
bool KillTimer(Hwnd hwnd, uintptr_t id);

// ---- Painting ---------------------------------------------------------------------------------

struct PaintStruct {
  Hdc hdc = nullptr;
  bool fErase = false;  // true when the background still needs erasing (WM_ERASEBKGND said 0)
  Rect rcPaint;         // client coordinates
};

// Adds a rectangle (null: the whole client area) to the update area; `erase` asks for
// WM_ERASEBKGND before the paint. A window without WS_CLIPCHILDREN also invalidates the
// children under the rectangle.
bool InvalidateRect(Hwnd hwnd, const Rect* rect, bool erase);
bool ValidateRect(Hwnd hwnd, const Rect* rect);
bool GetUpdateRect(Hwnd hwnd, Rect* rect, bool erase);
// Sends WM_PAINT now when the window (or a descendant) has an update area.
bool UpdateWindow(Hwnd hwnd);
// Erases when asked (WM_ERASEBKGND), validates, and answers a DC clipped to the update area
// and to the visible part of the client (WS_CLIPCHILDREN, WS_CLIPSIBLINGS).
Hdc BeginPaint(Hwnd hwnd, PaintStruct* ps);
bool EndPaint(Hwnd hwnd, const PaintStruct* ps);
// A DC on the visible client area; GetDC(null) draws on the desktop itself. CS_OWNDC windows
// get the same DC every time (ReleaseDC keeps it).
Hdc GetDC(Hwnd hwnd);
Hdc GetWindowDC(Hwnd hwnd);
int ReleaseDC(Hwnd hwnd, Hdc dc);
bool LockWindowUpdate(Hwnd hwnd);  // accepted; drawing is never lost on our desktop

// ---- Input ------------------------------------------------------------------------------------

Hwnd SetCapture(Hwnd hwnd);  // WM_CAPTURECHANGED to the window that loses it
bool ReleaseCapture();
Hwnd GetCapture();
// High bit (negative) while down, low bit toggled by each press; as of the last input message
// taken from the queue.
int16_t GetKeyState(int vk);
// The state as of now (input injected or delivered by the backend).
int16_t GetAsyncKeyState(int vk);
bool GetCursorPos(Point* point);

// The text the input method is composing (CP932), empty when none; the focused edit line
// shows it at its caret until it is committed.
std::string GetImeComposition();

Hwnd SetFocus(Hwnd hwnd);  // WM_KILLFOCUS / WM_SETFOCUS; activates the window's top-level
Hwnd GetFocus();
Hwnd SetActiveWindow(Hwnd hwnd);  // WM_NCACTIVATE and WM_ACTIVATE to both
Hwnd GetActiveWindow();
// Cosmetic on our desktop: nothing changes on the screen, but every request is logged while the
// window system keeps its logs for a script (a headless start clears the log), so that a test
// sees that the program asked for the user's attention.
bool FlashWindow(Hwnd hwnd, bool invert);
struct FlashCall {
  Hwnd hwnd = nullptr;
  bool invert = false;
};
// Empties the log of requests (the tests read it through platform/win/flash_window_log_probe.h).
void ClearFlashWindowLog();

// Cursors: LoadCursor(null, IDC_ARROW) and the other standard ones; LoadCursor(instance, id)
// for a cursor of the resource store (null when there is none).
Hcursor LoadCursor(Hinstance instance, int id);
Hcursor SetCursor(Hcursor cursor);  // answers the previous one
Hcursor GetCursor();
Hicon LoadIcon(Hinstance instance, int id);

// ---- System -----------------------------------------------------------------------------------

// Metrics of the virtual desktop (SM_CXSCREEN, SM_CYFULLSCREEN, SM_CYCAPTION ...); an unknown
// index fails loudly.
int GetSystemMetrics(int index);
void InitCommonControls();  // nothing to do
// The help viewer does not exist here: a request to show help is reported on the error stream and
// answered false; HELP_QUIT has nothing to close and is answered true in silence.
bool WinHelp(Hwnd hwnd, std::string_view help_file, uint32_t command, uintptr_t data);

// Makes a message parameter of two 16-bit halves.
constexpr WParam MakeWParam(int lo, int hi) {
  return static_cast<WParam>(static_cast<uint32_t>(static_cast<uint16_t>(lo)) |
                             (static_cast<uint32_t>(static_cast<uint16_t>(hi)) << 16));
}

}  // namespace win
