// The viewer's developer tools: the real-fight test dialog (Shift+R on the frame), which sets up
// two sides by hand, edits and saves camera files and runs battles, also one weapon after another;
// and the camera control panel opened with the debug windows.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"
#include "realfight/battle_side.h"
#include "realfight/battle_tables.h"
#include "realfight/realfight_test_dialog.h"
#include "resources/viewer_templates.h"

constexpr uintptr_t TIMER_REALFIGHT_TEST = 16006;
constexpr int kRunThroughLastWeapon = 189;

intptr_t RealFightTestDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);

// Row k of a camera table as a placement (x, y, z, angles, and its number), and back; the
// angles converted between degrees and 16-bit angles when asked.
void GetCameraRow(const CameraTable& table, int row, int32_t* placement, int16_t* number,
                  bool to_angles);
void SetCameraRow(CameraTable* table, int row, const int32_t* placement, int16_t number,
                  bool from_angles);

// The camera control panel: 18 buttons that change nothing, beside the debug windows.
int RegisterControlPanelClass(win::Hinstance instance);
int CreateControlPanel(win::Hinstance instance);
void ShowControlPanel();
void DestroyControlPanel();
