// The dialog templates of the battle viewer: 163, the empty frame that hosts a battle scene, and
// 1005, the real-fight test dialog.
#pragma once

constexpr int IDD_VIEWER_HOST = 163;
constexpr int IDD_REALFIGHT_TEST = 1005;

// The controls of the test dialog: attacker, defender.
enum TestDialogControl : int {
  IDC_RF_WEAPON_A = 1895,
  IDC_RF_WEAPON_B = 1899,
  IDC_RF_SPIN_A = 1907,
  IDC_RF_SPIN_B = 1908,
  IDC_RF_NAME_A = 1912,
  IDC_RF_NAME_B = 1913,
  IDC_RF_SETS_A = 1897,
  IDC_RF_SETS_B = 1901,
  IDC_RF_ARMS_A = 1898,
  IDC_RF_ARMS_B = 1902,
  IDC_RF_TYPE_A = 1914,
  IDC_RF_TYPE_B = 1915,
  IDC_RF_MACHINES_A = 1896,
  IDC_RF_MACHINES_B = 1900,
  IDC_RF_AFTER_A = 1909,
  IDC_RF_AFTER_B = 1910,
  IDC_RF_TERRAIN_A = 1903,
  IDC_RF_TERRAIN_B = 1904,
  IDC_RF_VIEW_A = 1865,
  IDC_RF_VIEW_B = 1866,
  IDC_RF_FORMATION_A = 1867,
  IDC_RF_FORMATION_B = 1868,
  IDC_RF_CAM_X_A = 1920,
  IDC_RF_CAM_Y_A = 1923,
  IDC_RF_CAM_Z_A = 1927,
  IDC_RF_CAM_X_B = 1928,
  IDC_RF_CAM_Y_B = 1929,
  IDC_RF_CAM_Z_B = 1930,
  IDC_RF_CAM_A1_A = 1917,
  IDC_RF_CAM_A2_A = 1918,
  IDC_RF_CAM_A3_A = 1919,
  IDC_RF_CAM_A1_B = 1921,
  IDC_RF_CAM_A2_B = 1922,
  IDC_RF_CAM_A3_B = 1924,
  IDC_RF_ROUTE_A = 1925,
  IDC_RF_ROUTE_B = 1926,
  IDC_RF_HEIGHT = 1905,
  IDC_RF_WIDTH = 1906,
  IDC_RF_RUN_THROUGH = 1911,
  IDC_RF_SAVE_CAMERA = 1931,
  IDC_RF_ONE_SIDED = 3025,
  IDC_RF_PRESENT_TEST = 3026,
};

// Puts both templates into the resource store.
void RegisterViewerTemplates();
