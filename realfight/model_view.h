// The battle viewer in model-view mode: one weapon's model turning in front of a background,
// inside a window of its caller (the weapon explanation dialog), and the viewer calls that mode
// uses.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// Sent to the owner when the viewer window has been destroyed (both parameters 0).
constexpr win::Msg UM_REALFIGHT_CLOSED = win::WM_USER + 50;  // 1074

// Opens the viewer in model-view mode as a child of the owner: 1, or 0 while the viewer is open.
int OpenModelView(win::Hwnd owner);
// The record of model `model` + 1 of "unitcom.xxt" (model -1 gives the camera record 0):
// `pose` = x, y, z and three angles; `spin` = 0, 0, 0 and the three spin speeds. 1, or 0 with
// both cleared.
int ReadUnitComRecord(int model, int32_t pose[6], int32_t spin[6]);
// Moves and sizes the viewer window to the rectangle (owner client coordinates) without
// repainting: 1, or 0 without a viewer window.
int MoveViewer(const win::Rect& rect);
// Shows model n, clamped to 0 to 500: 1 when it was loaded.
int ShowModelNumber(int n);
// Loads the picture at `path` as the viewer's background, shown stretched: 1 when loaded.
int SetViewerBackground(const char* path);
int SetModelCamera(int x, int y, int z, int angle_x, int angle_y, int angle_z);
int SetModelPose(int x, int y, int z, int angle_x, int angle_y, int angle_z);
// 1 starts the viewer's frame timers and enables drawing, anything else stops them; the value.
int RunViewerTimers(int on);
// The spin speeds from the fourth, fifth and sixth values of the record.
int SetModelSpin(const int32_t record[6]);
int StartModelSpin();
// Destroys the viewer window: 1 when there was one.
int CloseViewer();

// What the stand-in viewer was told, for the tests until the viewer lands.
struct ModelViewRecord {
  win::Hwnd window = nullptr;
  int model = -1;
  int timers = 0;
  int spin_started = 0;
  int32_t camera[6] = {};
  int32_t pose[6] = {};
  int32_t spin[3] = {};
  win::Rect place;
};
const ModelViewRecord& GetModelViewRecord();
void ResetModelView();
