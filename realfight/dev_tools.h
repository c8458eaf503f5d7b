// The viewer's developer tools: the real-fight test dialog (Shift+R on the frame), which sets up
// two sides by hand, edits and saves camera files and runs battles, also one weapon after another;
// and the camera control panel opened with the debug windows.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"
#include "realfight/battle_side.h"
#include "realfight/battle_tables.h"
#include "realfight/realfight_test_dialog.h"

constexpr int IDD_REALFIGHT_TEST = 1005;
constexpr uintptr_t TIMER_REALFIGHT_TEST = 16006;
constexpr int kRunThroughLastWeapon = 189;

// The controls of the test dialog: attacker, defender.
enum TestDialogControl : int {
  IDC_RF_WEAPON_A = 1895, IDC_RF_WEAPON_B = 1899,
  IDC_RF_SPIN_A = 1907, IDC_RF_SPIN_B = 1908,
  IDC_RF_NAME_A = 1912, IDC_RF_NAME_B = 1913,
  IDC_RF_SETS_A = 1897, IDC_RF_SETS_B = 1901,
  IDC_RF_ARMS_A = 1898, IDC_RF_ARMS_B = 1902,
  IDC_RF_TYPE_A = 1914, IDC_RF_TYPE_B = 1915,
  IDC_RF_MACHINES_A = 1896, IDC_RF_MACHINES_B = 1900,
  IDC_RF_AFTER_A = 1909, IDC_RF_AFTER_B = 1910,
  IDC_RF_TERRAIN_A = 1903, IDC_RF_TERRAIN_B = 1904,
  IDC_RF_VIEW_A = 1865, IDC_RF_VIEW_B = 1866,
  IDC_RF_FORMATION_A = 1867, IDC_RF_FORMATION_B = 1868,
  IDC_RF_CAM_X_A = 1920, IDC_RF_CAM_Y_A = 1923, IDC_RF_CAM_Z_A = 1927,
  IDC_RF_CAM_X_B = 1928, IDC_RF_CAM_Y_B = 1929, IDC_RF_CAM_Z_B = 1930,
  IDC_RF_CAM_A1_A = 1917, IDC_RF_CAM_A2_A = 1918, IDC_RF_CAM_A3_A = 1919,
  IDC_RF_CAM_A1_B = 1921, IDC_RF_CAM_A2_B = 1922, IDC_RF_CAM_A3_B = 1924,
  IDC_RF_ROUTE_A = 1925, IDC_RF_ROUTE_B = 1926,
  IDC_RF_HEIGHT = 1905, IDC_RF_WIDTH = 1906,
  IDC_RF_RUN_THROUGH = 1911, IDC_RF_SAVE_CAMERA = 1931,
  IDC_RF_ONE_SIDED = 3025, IDC_RF_PRESENT_TEST = 3026,
};

intptr_t RealFightTestDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);

// Row k of a camera table as a placement (x, y, z, angles, and its number), and back; the
// angles converted between degrees and 16-bit angles when asked.
void GetCameraRow(const CameraTable& table, int row, int32_t* placement, int16_t* number, bool to_angles);
void SetCameraRow(CameraTable* table, int row, const int32_t* placement, int16_t number, bool from_angles);

// The camera control panel: 18 buttons that change nothing, beside the debug windows.
int RegisterControlPanelClass(win::Hinstance instance);
int CreateControlPanel(win::Hinstance instance);
void ShowControlPanel();
void DestroyControlPanel();

// The dialog's two sides (valid while it is open).
BattleSide* GetTestSideB();
// The dialog's and the panel's state as at start (tests between cases).
void ResetDevTools();
