// The model view: opening, the model, its pose, camera and spin, and its frame.
#include "realfight/model_view.h"

#include <algorithm>
#include <cstring>

#include "core/app_instance.h"
#include "core/state_resets.h"
#include "realfight/debug_windows.h"
#include "realfight/display_layer.h"
#include "realfight/engine3d.h"
#include "realfight/frame_step.h"
#include "realfight/ppp_model.h"
#include "realfight/realfight_report.h"
#include "realfight/viewer.h"
#include "realfight/viewer_context.h"

namespace {

// The state every call here shares. The setters write pose, camera and spin between frames;
// DrawScreen reads them and moves the pose's angles on by the spin. Pose and camera hold x, y, z,
// then three angles, so a fresh view stands the model at z 1000.
struct ModelView {
  int32_t pose[6] = {0, 0, 1000, 0, 0, 0};
  int32_t camera[6] = {};
  int32_t spin[3] = {0, 0, 90};
  int spinning = 1;
  int shown = 0;
  int reentry = 0;
  bool reentry_reported = false;
  SceneObject object;  // the view's one object: its part spins
};

ModelView& M() {
  static ModelView view;
  return view;
}

}  // namespace

int OpenModelView(win::Hwnd owner) {
  if (GetViewerState() != kViewerClosed) return 0;
  SetViewerState(kViewerModelView);
  SceneCounts counts;
  counts.n = 1;
  SetSceneCounts(counts);
  SetViewerRect(ViewerRect{0, 0, 640, 480});
  if (!CreateRealFightWindow(GetViewerContext(), GetAppInstance(), owner)) {
    // Back to closed, or the check at the top would refuse every later open.
    SetViewerState(kViewerClosed);
    return 0;
  }
  return 1;
}

int ShowModelNumber(int n) {
  n = std::clamp(n, 0, 499);
  M().shown = n;
  // Drawing is off while the model is replaced, so a frame started during the load returns at
  // once. The earlier value is put back, not 1, so a view that was off stays off.
  const int drawing = GetDrawingEnabled();
  SetDrawingEnabled(0);
  const int loaded = LoadViewModel(GetViewerContext(), n, 0);
  // ApplyPartSpins advances these angles frame by frame; the next model must not start with the
  // turns of the last one.
  std::memset(M().object.spin_angles, 0, sizeof M().object.spin_angles);
  SetDrawingEnabled(drawing);
  return loaded;
}

int SetModelPose(int x, int y, int z, int angle_x, int angle_y, int angle_z) {
  const int32_t values[6] = {x, y, z, angle_x, angle_y, angle_z};
  std::memcpy(M().pose, values, sizeof M().pose);
  return 1;
}

int SetModelCamera(int x, int y, int z, int angle_x, int angle_y, int angle_z) {
  const int32_t values[6] = {x, y, z, angle_x, angle_y, angle_z};
  std::memcpy(M().camera, values, sizeof M().camera);
  return 1;
}

bool IsModelSpinning() { return M().spinning != 0; }

int SetModelSpin(const int32_t* record) {
  for (int i = 0; i < 3; ++i) M().spin[i] = record[3 + i];
  return 1;
}

int StartModelSpin() {
  M().spinning = 1;
  return 1;
}

void DrawScreen(ViewerContext& c) {
  ModelView& m = M();
  if (!GetDrawingEnabled()) return;
  // A frame started from inside another (a report's box) is reported once and left out.
  if (m.reentry > 0) {
    // The flag is read and then set before the report, because the report's box can start yet
    // another frame, which must stay silent.
    const bool first = !m.reentry_reported;
    m.reentry_reported = true;
    if (first) ReportRealFightMessage("DrawScreenError再帰");
    return;
  }
  ++m.reentry;
  // The blit is tried only with both surfaces present; when one is missing or the blit fails, the
  // buffer is cleared, so the last frame does not show through.
  if (c.back_buffer == nullptr || c.background == nullptr ||
      !RetryBlt(c, c.back_buffer.get(), c.back_buffer->bounds(), c.background.get(),
                c.background->bounds()))
    ClearBackBuffer(c);
  RefreshViewerStatusWindow(c);
  SetCamera(m.camera[0], m.camera[1], m.camera[2], m.camera[3], m.camera[4], m.camera[5]);
  const ViewerRect r = GetViewerRect();
  SetScreenCentre(r.width / 2, r.height / 2);
  std::memset(c.polygon_buffer, 0xFF, sizeof c.polygon_buffer);
  const ModelIndexRecord& index = GetSlotIndexRecord(0);
  // The pose is added to the model's own offset and base angles: pose z 1000 with an offset of 50
  // gives 1050.
  SetObjectTransform(&c.parts, m.pose[0] + index.offset[0], m.pose[1] + index.offset[1],
                     m.pose[2] + index.offset[2], m.pose[3] + index.base_angles[0],
                     m.pose[4] + index.base_angles[1], m.pose[5] + index.base_angles[2]);
  // Has to come before RenderModel, which reads the parts.
  ApplyPartSpins(c, &m.object, 0);
  const PPPModel& model = GetModelSlot(0);
  c.polygon_words = RenderModel(model.header, &c.parts, c.polygon_buffer, 0);
  PrintBackBuffer(c);
  PresentFrame(c);
  --m.reentry;
  // Drawing is asked again, since it may have been switched off during the frame. The mask wraps
  // an angle at 65536: 65500 + 90 becomes 54, and a negative speed wraps the same way.
  if (GetDrawingEnabled() && m.spinning)
    for (int i = 0; i < 3; ++i) m.pose[3 + i] = (m.pose[3 + i] + m.spin[i]) & 0xFFFF;
}

int GetShownModelNumber() { return M().shown; }
// This and the next two point into the live state, so the values read through them change with
// later frames and setters.
const int32_t* GetModelPose() { return M().pose; }
const int32_t* GetModelCameraValues() { return M().camera; }
const int32_t* GetModelSpinSpeeds() { return M().spin; }
void ResetModelView() { M() = ModelView{}; }

namespace {
const StateReset kRealfightModelViewReset(ResetStage::kAreas, ResetModelView);
}  // namespace
