// The battle viewer in model-view mode: one weapon's model turning slowly in front of a
// background, inside a window of its caller (the weapon explanation dialog), on the frame timer
// the caller starts; and the viewer calls that mode uses.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"
#include "realfight/battle_tables.h"  // ReadUnitComRecord
#include "realfight/viewer.h"  // UM_REALFIGHT_CLOSED, MoveViewer, RunViewerTimers, CloseViewer

struct ViewerContext;

// 0 unless the viewer is closed; else opens the viewer window in model-view state (640 x 480)
// as a child of the owner.
int OpenModelView(win::Hwnd owner);
// Loads weapon type n (kept within 0 to 499) into the view: 1 when it was loaded.
int ShowModelNumber(int n);
// Loads the picture at `path` as the viewer's background, shown stretched: 1 when loaded.
int SetViewerBackground(const char* path);
int SetModelPose(int x, int y, int z, int angle_x, int angle_y, int angle_z);
int SetModelCamera(int x, int y, int z, int angle_x, int angle_y, int angle_z);
// The spin speeds are the record's fourth to sixth values (block 2 of "unitcom.xxt").
int SetModelSpin(const int32_t record[6]);
int StartModelSpin();
// One model-view frame.
void DrawScreen(ViewerContext& context);
// The model number shown, the pose, the camera and the spin speeds (the status window).
const int32_t* GetModelPose();
const int32_t* GetModelCameraValues();
const int32_t* GetModelSpinSpeeds();
// The pose, camera and spin of a fresh view (tests between cases).
void ResetModelView();
