/*
 * Registers the window classes of the battle viewer, its report, its control panel and its debug
 * windows after applying the viewer's depth setting; the result is 1 only when every registration
 * succeeds.
 */
#include "realfight/realfight_classes.h"

#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "realfight/battle_report.h"
#include "realfight/debug_windows.h"
#include "realfight/dev_tools.h"
#include "realfight/display_layer.h"
#include "realfight/viewer.h"

namespace {

int RegisterViewerClass(win::Hinstance instance) {
  win::WndClass wc;
  wc.style = win::CS_HREDRAW | win::CS_VREDRAW;
  wc.lpfnWndProc = RealFightWndProc;
  wc.hInstance = instance;
  wc.hCursor = win::LoadCursor(nullptr, win::IDC_ARROW);
  wc.hbrBackground = gdi::GetStockObject(gdi::WHITE_BRUSH);  // the system window colour
  wc.lpszClassName = "ZelRealFightWC";
  // RegisterClass answers a class atom, or 0 for failure, turned here into 1 or 0.
  return win::RegisterClass(wc) != 0;
}

}  // namespace

int RegisterRealFightClasses(win::Hinstance instance) {
  ApplyViewerDepthSetting();
  // In this order, stopping at the first that fails.
  return RegisterViewerClass(instance) && RegisterBattleReportClass(instance) &&
         RegisterControlPanelClass(instance) && RegisterDebugWindowClasses(instance);
}
