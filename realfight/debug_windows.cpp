// The status window, the message log window and the developer switch.
#include "realfight/debug_windows.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/app_instance.h"
#include "core/state_resets.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "realfight/dev_tools.h"
#include "realfight/frame_step.h"
#include "realfight/model_view.h"
#include "realfight/ppp_model.h"
#include "realfight/realfight_report.h"
#include "realfight/viewer_context.h"
#include "realfight/win_wrappers.h"

namespace {

// Keeps two text windows beside the viewer, one for per-frame model and camera values and one for
// the message log, and opens them together with the control panel when a switch is on. The classes
// must be registered before the windows are opened. Opening reads the keyboard into g_flag,
// creates whichever windows are missing and shows them. After that the status text is pushed in
// from outside, while the log is also redrawn by its own window procedure. The two handles are
// null while their windows do not exist.
constexpr const char* kStatusClass = "ZelReditDebugWndClass";
constexpr const char* kLogClass = "ZelReditDebug2WndClass";

// The stored setting (off) and the flag the keys change.
constexpr int kDeveloperSetting = 0;
// Outlives the windows: closing them leaves it as it is, so the next opening without a key held
// repeats the last choice.
int g_flag = 0;
win::Hwnd g_status = nullptr;
win::Hwnd g_log = nullptr;

void Line(win::Hwnd w, int x, int y, const char* text) {
  TextOutPadded(w, x, y, text, static_cast<int>(std::strlen(text)));
}

// "%s ( %6d,%6d,%6d )" of a label and three values.
void Triple(win::Hwnd w, int x, int y, const char* label, const int32_t* v) {
  char text[96];
  std::snprintf(text, sizeof text, "%s ( %6d,%6d,%6d )", label, v[0], v[1], v[2]);
  Line(w, x, y, text);
}

win::LResult StatusProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  switch (msg) {
    case win::WM_CREATE:
      // The y of 200 is the height of the control panel, so the window sits directly below it at
      // the right edge.
      win::MoveWindow(hwnd, win::GetSystemMetrics(win::SM_CXSCREEN) - 300, 200, 300, 150, false);
      return 0;
    case win::WM_KEYDOWN:
      // Passes keys on, so that the viewer still gets them while this window has the focus.
      SendMessageIfAny(GetViewerContext().viewer_window, msg, wp, lp);
      return 0;
    case win::WM_DESTROY:
      // Covers a window closed by the user or destroyed along with its owner; the next opening
      // then creates a new one.
      if (g_status == hwnd) g_status = nullptr;
      return 0;
    default:
      return win::DefWindowProc(hwnd, msg, wp, lp);
  }
}

win::LResult LogProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  switch (msg) {
    case win::WM_CREATE: {
      // 300 x 600 at y 350, below the status window, shortened to what the screen holds.
      const int screen_h = win::GetSystemMetrics(win::SM_CYSCREEN);
      // A screen 768 high gives height 418 at y 350. One 400 high leaves only 50, which is raised
      // to 100, and y moves up to 300 so that the bottom still fits.
      const int height = std::clamp(screen_h - 350, 100, 600);
      const int y = std::min(350, screen_h - height);
      win::MoveWindow(hwnd, win::GetSystemMetrics(win::SM_CXSCREEN) - 300, y, 300, height, false);
      return 0;
    }
    case win::WM_PAINT: {
      win::PaintStruct ps;
      // The empty paint pair marks the window as valid; without it the system would keep sending
      // WM_PAINT. The text is drawn afterwards, outside the pair.
      win::BeginPaint(hwnd, &ps);
      win::EndPaint(hwnd, &ps);
      if (g_log == hwnd) DrawDebugLog();
      return 0;
    }
    case win::WM_SHOWWINDOW:
      if (wp != 0 && g_log == hwnd) DrawDebugLog();
      return win::DefWindowProc(hwnd, msg, wp, lp);
    case win::WM_KEYDOWN:
      SendMessageIfAny(GetViewerContext().viewer_window, msg, wp, lp);
      return 0;
    case win::WM_DESTROY:
      if (g_log == hwnd) g_log = nullptr;
      return 0;
    default:
      return win::DefWindowProc(hwnd, msg, wp, lp);
  }
}

uint16_t RegisterOne(win::Hinstance instance, const char* name, win::WndProc proc) {
  win::WndClass wc;
  // CS_OWNDC gives each window a device context of its own; the two redraw styles invalidate the
  // whole window when its size changes.
  wc.style = win::CS_OWNDC | win::CS_HREDRAW | win::CS_VREDRAW;
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  wc.hCursor = win::LoadCursor(nullptr, win::IDC_ARROW);
  wc.hbrBackground = gdi::GetStockObject(gdi::WHITE_BRUSH);  // the system window colour
  wc.lpszClassName = name;
  return win::RegisterClass(wc);
}

win::Hwnd CreateDebugWindow(const char* cls, const char* caption, int width, int height) {
  return win::CreateWindowEx(0, cls, caption, win::WS_OVERLAPPEDWINDOW, 0, 0, width, height,
                             GetViewerContext().viewer_window, nullptr, GetAppInstance(), nullptr);
}

}  // namespace

int RegisterDebugWindowClasses(win::Hinstance instance) {
  // Stops at the first failure: when the status class is refused, the log class is not registered.
  return RegisterOne(instance, kStatusClass, StatusProc) != 0 &&
         RegisterOne(instance, kLogClass, LogProc) != 0;
}

void OpenViewerDebugWindows() {
  if (kDeveloperSetting != 0) {
    g_flag = 1;
  } else {
    // The high bit means that the key is down at this moment. Ctrl is tested last, so it wins when
    // both keys are held.
    if (win::GetAsyncKeyState(win::VK_LSHIFT) & 0x8000) g_flag = 0;
    if (win::GetAsyncKeyState(win::VK_LCONTROL) & 0x8000) g_flag = 1;
  }
  if (g_flag == 0) return;
  CreateControlPanel(GetAppInstance());
  // The handle test keeps a window that is still open, so repeated openings do not stack up
  // copies.
  if (g_status == nullptr) g_status = CreateDebugWindow(kStatusClass, "Debug Window", 300, 150);
  if (g_log == nullptr) g_log = CreateDebugWindow(kLogClass, "Debug Window2", 300, 600);
  ShowControlPanel();
  ShowWindowIfAny(g_status, win::SW_SHOW);
  ShowWindowIfAny(g_log, win::SW_SHOW);
}

void DestroyViewerDebugWindows() {
  DestroyControlPanel();
  DestroyWindowAndClear(g_status);
  DestroyWindowAndClear(g_log);
}

void DrawDebugLog() {
  if (g_log == nullptr || !win::IsWindowVisible(g_log)) return;
  const std::vector<const char*> lines = GetDebugLogLines();
  int y = 0;
  for (const char* text : lines) {
    // At 20 pixels a line, y runs from 0 to 360, so at most the first 19 entries are drawn.
    if (y >= 380) break;
    Line(g_log, 0, y, text);
    y += 20;
  }
}

void RefreshViewerStatusWindow(const ViewerContext& context) {
  win::Hwnd w = g_status;
  if (w == nullptr) return;
  char text[96];
  std::snprintf(text, sizeof text, "%s %d ", "Unit=", GetLoadedModelNumber());
  Line(w, 0, 0, text);
  std::snprintf(text, sizeof text, "%s %d ", "Cnt=", GetFrameCounter());
  Line(w, 80, 0, text);
  std::snprintf(text, sizeof text, "%s %d ", "表示=", static_cast<int>(context.frame_ms));
  Line(w, 144, 0, text);
  // Six values: the position in 0 to 2, the angles in 3 to 5.
  const int32_t* pose = GetModelPose();
  Triple(w, 0, 20, "位置=", pose);
  int32_t tenths[3];
  // Turns a 16-bit angle, 65536 to the full circle, into tenths of a degree: 16384 * 3600 >> 16 =
  // 900, or 90.0 degrees. The mask makes negative angles positive first, so -16384 shows as 2700.
  // The results stay within 0 to 3599.
  for (int i = 0; i < 3; ++i)
    tenths[i] = static_cast<int16_t>(((pose[3 + i] & 0xFFFF) * 3600) >> 16);
  Triple(w, 0, 40, "角度=", tenths);
  Triple(w, 200, 40, "内部角=", pose + 3);
  Triple(w, 0, 60, "変角=", GetModelSpinSpeeds());
  Triple(w, 0, 80, "ｶﾒﾗ位置", GetModelCameraValues());
  Triple(w, 0, 100, "ｶﾒﾗ角度", GetModelCameraValues() + 3);
  std::snprintf(text, sizeof text, "%s %d ", "", 0);
  Line(w, 0, 120, text);
}

win::Hwnd GetStatusWindow() { return g_status; }
win::Hwnd GetLogWindow() { return g_log; }

// Only forgets the handles; windows still open are not destroyed here.
void ResetDebugWindows() {
  g_flag = 0;
  g_status = nullptr;
  g_log = nullptr;
}

namespace {
const StateReset kRealfightDebugWindowsReset(ResetStage::kAreas, ResetDebugWindows);
}  // namespace
