// The camera control panel: buttons whose commands and keys go on to the viewer window, which
// leaves them to its default handling (no camera change results).
#include "core/app_instance.h"
#include "core/state_resets.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "realfight/dev_tools.h"
#include "realfight/viewer_context.h"
#include "realfight/win_wrappers.h"

namespace {

// Builds one small top-level window of command buttons, owned by the viewer window, and hands its
// button and key messages to the system's default procedure in the viewer's name. The class has to
// be registered before the window is created. The creation, show and destroy calls share g_panel,
// which is null whenever no panel exists.
constexpr const char* kClass = "ZelReditControlPanel";

struct PanelButton {
  int id;
  const char* caption;
  int x, y;
};
// Each button is 24 x 24, so neighbours at a step of 28 leave a gap of 4: x 56 ends at 80, and the
// next starts at 84.
constexpr PanelButton kButtons[] = {
    {6024, "次", 0, 0},    {6025, "戻", 0, 28},   {6030, "遠", 56, 28},  {6031, "近", 112, 28},
    {6026, "↑", 84, 28},   {6028, "←", 56, 56},   {6029, "→", 112, 56},  {6027, "↓", 84, 84},
    {6038, "粗", 56, 88},  {6039, "密", 112, 88}, {6037, "z+", 168, 28}, {6036, "z-", 224, 28},
    {6035, "y-", 196, 28}, {6033, "x-", 168, 56}, {6032, "x+", 224, 56}, {6034, "y+", 196, 84},
    {6040, "粗", 168, 88}, {6041, "密", 224, 88},
};

win::Hwnd g_panel = nullptr;

win::LResult PanelProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  switch (msg) {
    case win::WM_CREATE:
      for (const PanelButton& b : kButtons)
        CreateButtonChild(hwnd, b.caption, b.id, b.x, b.y, 24, 24);
      // Overrides the place given at creation: on a screen 1024 wide the panel starts at x 724,
      // flush with the right edge.
      win::MoveWindow(hwnd, win::GetSystemMetrics(win::SM_CXSCREEN) - 300, 0, 300, 200, false);
      return 0;
    case win::WM_COMMAND:
    case win::WM_KEYDOWN: {
      win::Hwnd viewer = GetViewerContext().viewer_window;
      // Calls the default procedure directly, so the viewer's own window procedure does not see
      // these messages.
      if (viewer != nullptr) win::DefWindowProc(viewer, msg, wp, lp);
      return 0;
    }
    case win::WM_DESTROY:
      // Also reached when the user closes the panel or its owner goes, so no stale handle stays
      // behind.
      if (g_panel == hwnd) g_panel = nullptr;
      return 0;
    default:
      return win::DefWindowProc(hwnd, msg, wp, lp);
  }
}

}  // namespace

int RegisterControlPanelClass(win::Hinstance instance) {
  win::WndClass wc;
  wc.style = win::CS_HREDRAW | win::CS_VREDRAW;
  wc.lpfnWndProc = PanelProc;
  wc.hInstance = instance;
  wc.hCursor = win::LoadCursor(nullptr, win::IDC_ARROW);
  wc.hbrBackground = gdi::GetStockObject(gdi::LTGRAY_BRUSH);
  wc.lpszClassName = kClass;
  return win::RegisterClass(wc) != 0;
}

int CreateControlPanel(win::Hinstance instance) {
  // A second call keeps the existing panel and counts as success.
  if (g_panel != nullptr) return 1;
  g_panel = win::CreateWindowEx(0, kClass, "Conrol Panel", win::WS_OVERLAPPEDWINDOW, 0, 0, 300, 200,
                                GetViewerContext().viewer_window, nullptr, instance, nullptr);
  return g_panel != nullptr ? 1 : 0;
}

void ShowControlPanel() { ShowWindowIfAny(g_panel, win::SW_SHOW); }
void DestroyControlPanel() { DestroyWindowAndClear(g_panel); }
win::Hwnd GetControlPanel() { return g_panel; }

namespace {
const StateReset kRealfightControlPanelReset(ResetStage::kAreas, [] { g_panel = nullptr; });
}  // namespace
