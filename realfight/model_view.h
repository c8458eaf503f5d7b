// The model view: the viewer showing one weapon's model turning slowly in front of a background,
// inside the window of the weapon explanation dialog, on the frame timer the dialog starts.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

struct ViewerContext;

// 0 unless the viewer is closed; else opens the viewer window in model-view state (640 x 480).
int OpenModelView(win::Hwnd owner);
// Loads weapon type n (kept within 0 to 499) into the view.
int ShowModelNumber(int n);
int SetModelPose(const int32_t* values);
int SetModelCamera(const int32_t* values);
// The spin speeds are the record's fourth to sixth values (block 2 of "unitcom.xxt").
int SetModelSpin(const int32_t* record);
int StartModelSpin();
// One model-view frame.
void DrawScreen(ViewerContext& context);
// The model number shown, the pose, the camera and the spin speeds (the status window).
int GetShownModelNumber();
const int32_t* GetModelPose();
const int32_t* GetModelCameraValues();
const int32_t* GetModelSpinSpeeds();
// The pose, camera and spin of a fresh view (tests between cases).
void ResetModelView();
