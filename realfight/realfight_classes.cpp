#include "realfight/realfight_classes.h"

#include "core/state_resets.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "realfight/battle_report.h"
#include "realfight/debug_windows.h"
#include "realfight/dev_tools.h"
#include "realfight/display_layer.h"
#include "realfight/engine3d.h"
#include "realfight/frame_step.h"
#include "realfight/model_view.h"
#include "realfight/ppp_model.h"
#include "realfight/realfight_report.h"
#include "realfight/scene_building.h"
#include "realfight/viewer.h"
#include "realfight/viewer_context.h"

namespace {

int RegisterViewerClass(win::Hinstance instance) {
  win::WndClass wc;
  wc.style = win::CS_HREDRAW | win::CS_VREDRAW;
  wc.lpfnWndProc = RealFightWndProc;
  wc.hInstance = instance;
  wc.hCursor = win::LoadCursor(nullptr, win::IDC_ARROW);
  wc.hbrBackground = gdi::GetStockObject(gdi::WHITE_BRUSH);  // the system window colour
  wc.lpszClassName = "ZelRealFightWC";
  return win::RegisterClass(wc) != 0;
}

}  // namespace

int RegisterRealFightClasses(win::Hinstance instance) {
  ApplyViewerDepthSetting();
  // In this order, stopping at the first that fails.
  return RegisterViewerClass(instance) && RegisterBattleReportClass(instance) && RegisterControlPanelClass(instance) &&
         RegisterDebugWindowClasses(instance);
}

void ResetRealFightState() {
  ResetBattleReport();
  ResetDevTools();
  ResetDebugWindows();
  ResetFrameStep();
  FreeAllModelSlots();
  for (int n = 0; n < kMaxMaterials; ++n) SetMaterialTexture(n, nullptr);
  SetPartMotionHook(nullptr, nullptr);
  ResetSceneObjects();
  ResetModelView();
  ResetDisplayLayer();
  ResetViewerContext();
  ResetViewer();
  ResetRealFightReports();
  ViewerFrameSoundSlot() = 0xFFFF;
}

namespace {
const StateReset kRealfightRealfightClassesReset(ResetStage::kAreas, "realfight/realfight_classes",
                                                 ResetRealFightState);
}  // namespace
