// The real-fight test dialog: two sides set up by hand, camera files edited and saved, battles
// run one at a time or one weapon after another.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/app_instance.h"
#include "core/data_paths.h"
#include "core/state_resets.h"
#include "model/weapon.h"
#include "platform/win/dialog.h"
#include "platform/win/message_box.h"
#include "platform/win/win.h"
#include "realfight/battle_tables.h"
#include "realfight/dev_tools.h"
#include "realfight/frame_step.h"
#include "realfight/realfight_test_dialog.h"
#include "realfight/table_lines.h"
#include "realfight/viewer.h"

namespace {

// The position in this list is the terrain number that BuildSides hands to the battle, so the
// order must not change.
constexpr const char* kTerrainNames[kTikeiRows] = {
    "00 進入禁止", "01 平地", "02 荒地",         "03 砂漠", "04 雪原",        "05 氷原", "06 町",
    "07 道路",     "08 丘",   "09 林",           "10 森",   "11 山岳",        "12 河川", "13 浅瀬",
    "14 海",       "15 氷海", "16 雪林",         "17 雪森", "18 雪山",        "19 雪丘", "20 橋",
    "21 司令部",   "22 都市", "23 レーダー基地", "24 空港", "25 港（造船所）"};
constexpr const char* kViewpoints[4] = {"視点0", "視点1", "視点2", "視点3"};
constexpr const char* kFormations[3] = {"0 機動", "1 戦闘", "2 移動"};

// The controls of one side.
struct SideControls {
  int weapon, spin, name, sets, arms, type, machines, after, terrain, view, formation, route;
  int camera[6];  // x, y, z, three angles
};
// Index 0 is side A, the attacker, whose camera fields can be edited and saved; index 1 is side B.
// The handlers find a control's side by searching this table.
constexpr SideControls kSides[2] = {
    {IDC_RF_WEAPON_A,
     IDC_RF_SPIN_A,
     IDC_RF_NAME_A,
     IDC_RF_SETS_A,
     IDC_RF_ARMS_A,
     IDC_RF_TYPE_A,
     IDC_RF_MACHINES_A,
     IDC_RF_AFTER_A,
     IDC_RF_TERRAIN_A,
     IDC_RF_VIEW_A,
     IDC_RF_FORMATION_A,
     IDC_RF_ROUTE_A,
     {IDC_RF_CAM_X_A, IDC_RF_CAM_Y_A, IDC_RF_CAM_Z_A, IDC_RF_CAM_A1_A, IDC_RF_CAM_A2_A,
      IDC_RF_CAM_A3_A}},
    {IDC_RF_WEAPON_B,
     IDC_RF_SPIN_B,
     IDC_RF_NAME_B,
     IDC_RF_SETS_B,
     IDC_RF_ARMS_B,
     IDC_RF_TYPE_B,
     IDC_RF_MACHINES_B,
     IDC_RF_AFTER_B,
     IDC_RF_TERRAIN_B,
     IDC_RF_VIEW_B,
     IDC_RF_FORMATION_B,
     IDC_RF_ROUTE_B,
     {IDC_RF_CAM_X_B, IDC_RF_CAM_Y_B, IDC_RF_CAM_Z_B, IDC_RF_CAM_A1_B, IDC_RF_CAM_A2_B,
      IDC_RF_CAM_A3_B}},
};

struct TestDialog {
  BattleSide sides[2];
  int open_mode = 0;
  CameraTable cameras[2];
  // running spans the whole run-through; pending is set while the next battle waits for a timer
  // tick and cleared while one is on.
  bool running = false;
  bool pending = false;
  int next_weapon = 0;
  bool filling = false;  // the dialog is writing its own fields: their change notices are its own
};

TestDialog g_test;

// GetDlgItemInt gives 0 for empty or non-numeric text and its success flag is not asked for, so
// such a field counts as 0.
int Number(win::Hwnd d, int id) { return win::GetDlgItemInt(d, id, nullptr, true); }

bool IsUsableWeapon(int id) {
  Weapon w;
  return id >= 0 && id < kWeaponIdCount && w.Attach(id) && w.GetUnitClass() != UNIT_CLASS_NONE;
}

int Selected(win::Hwnd d, int id) {
  const win::LResult s = win::SendDlgItemMessage(d, id, win::CB_GETCURSEL, 0, 0);
  // A list without a selection answers CB_ERR, which is negative; it counts as the first entry.
  return s < 0 ? 0 : static_cast<int>(s);
}

void FillCombo(win::Hwnd d, int id, const char* const* names, int count, int selected) {
  win::SendDlgItemMessage(d, id, win::CB_RESETCONTENT, 0, 0);
  for (int i = 0; i < count; ++i)
    win::SendDlgItemMessage(d, id, win::CB_ADDSTRING, 0, reinterpret_cast<win::LParam>(names[i]));
  win::SendDlgItemMessage(d, id, win::CB_SETCURSEL, static_cast<win::WParam>(selected), 0);
}

// The type code of the arm chosen in the side's lists.
void ShowArmType(win::Hwnd d, int side) {
  const SideControls& c = kSides[side];
  Weapon w;
  const int id = Number(d, c.weapon);
  const int type = IsUsableWeapon(id) && w.Attach(id)
                       ? w.GetArmType(Selected(d, c.sets), Selected(d, c.arms))
                       : 255;
  win::SetDlgItemInt(d, c.type, type, true);
}

// The arm names of the chosen set.
void FillArms(win::Hwnd d, int side) {
  const SideControls& c = kSides[side];
  win::SendDlgItemMessage(d, c.arms, win::CB_RESETCONTENT, 0, 0);
  Weapon w;
  const int id = Number(d, c.weapon);
  if (IsUsableWeapon(id) && w.Attach(id)) {
    const int set = Selected(d, c.sets);
    for (int slot = 0; slot < WeaponRecord::kSlotCount; ++slot)
      win::SendDlgItemMessage(d, c.arms, win::CB_ADDSTRING, 0,
                              reinterpret_cast<win::LParam>(w.GetArmName(set, slot)));
    // Setting the selection by message sends no CBN_SELCHANGE, so the type has to be refreshed by
    // the call below.
    win::SendDlgItemMessage(d, c.arms, win::CB_SETCURSEL, 0, 0);
  }
  ShowArmType(d, side);
}

// The weapon's name, its four armament sets (the default chosen) and their arms.
void FillWeapon(win::Hwnd d, int side) {
  const SideControls& c = kSides[side];
  const int id = Number(d, c.weapon);
  // A half-typed or unusable number leaves the name and lists of the last usable weapon on show.
  if (!IsUsableWeapon(id)) return;
  Weapon w;
  w.Attach(id);
  win::SetDlgItemText(d, c.name, w.GetName());
  win::SendDlgItemMessage(d, c.sets, win::CB_RESETCONTENT, 0, 0);
  for (int set = 0; set < WeaponRecord::kSetCount; ++set)
    win::SendDlgItemMessage(d, c.sets, win::CB_ADDSTRING, 0,
                            reinterpret_cast<win::LParam>(w.GetArmamentSetName(set)));
  win::SendDlgItemMessage(d, c.sets, win::CB_SETCURSEL,
                          static_cast<win::WParam>(w.GetDefaultArmamentSet()), 0);
  FillArms(d, side);
}

void ShowCameraRow(win::Hwnd d, int side) {
  const SideControls& c = kSides[side];
  int32_t placement[6];
  int16_t number = 0;
  GetCameraRow(g_test.cameras[side], Selected(d, c.view), placement, &number, false);
  // Each SetDlgItemInt raises EN_CHANGE at once. On side A, without the flag, the first one would
  // run StoreAttackerCamera, which would copy the five fields not yet rewritten into the newly
  // shown row.
  g_test.filling = true;
  for (int i = 0; i < 6; ++i) win::SetDlgItemInt(d, c.camera[i], placement[i], true);
  g_test.filling = false;
}

// The route's camera file, from the folder battles read it from.
void CameraPathOf(win::Hwnd d, int side, char* path) {
  BuildCameraPath(Number(d, kSides[side].route), path);
}

void LoadCameras(win::Hwnd d, int side) {
  char path[kPathBytes];
  CameraPathOf(d, side, path);
  // The table is filled from the file again on each view or route change; edited fields last only
  // if they were saved before.
  ReadCameraFile(path, &g_test.cameras[side]);
  ShowCameraRow(d, side);
}

void StoreAttackerCamera(win::Hwnd d) {
  const SideControls& c = kSides[0];
  int32_t placement[6];
  for (int i = 0; i < 6; ++i) placement[i] = Number(d, c.camera[i]);
  const int row = Selected(d, c.view);
  // The fields have no place for the row's number, so the stored one is written back with the new
  // placement.
  SetCameraRow(&g_test.cameras[0], row, placement, g_test.cameras[0].rows[row].number, false);
}

// Both sides from the fields: false when a weapon or the viewer's size is not usable.
bool BuildSides(win::Hwnd d) {
  for (int s = 0; s < 2; ++s) {
    const SideControls& c = kSides[s];
    const int id = Number(d, c.weapon);
    if (!IsUsableWeapon(id)) return false;
    Weapon w;
    w.Attach(id);
    BattleSide& side = g_test.sides[s];
    side = BattleSide{};
    // A modified weapon shows its base type's model, as a troop's does.
    side.model_number =
        id >= kWeaponTypeCount && w.GetModifiedBase() != 0xFFFF ? w.GetModifiedBase() : id;
    side.machines = Number(d, c.machines);
    const int lost = side.machines - Number(d, c.after);
    // 10 machines with 5 after the battle makes 5 destroyed; more machines after than before, or a
    // loss over 10, counts as none.
    side.destroyed = lost >= 0 && lost <= 10 ? lost : 0;
    side.terrain = Selected(d, c.terrain);
    side.experience = 0;
    side.altitude_class = w.GetCategory();
    side.group_flag = w.IsGroupModel();
    const int set = Selected(d, c.sets), slot = Selected(d, c.arms);
    const int type = w.GetArmType(set, slot);
    side.projectile_type = type == ARM_TYPE_NONE ? -1 : type;
    // An arm of range 1 gives class 0, other arms 1; the next line then puts area arms in class 2
    // whatever their range.
    side.range_class = w.GetBaseArmRange(set, slot) == 1 ? 0 : IsAreaArmType(type) ? 2 : 1;
    if (IsAreaArmType(type)) side.range_class = 2;
    side.placement_row = Selected(d, c.view);
    for (int i = 0; i < 6; ++i) side.camera[i] = Number(d, c.camera[i]);
    side.route_number = Number(d, c.route);
    side.formation = Selected(d, c.formation);
  }
  return true;
}

// Runs the battle of the fields; `quiet` leaves out the box (the run-through).
bool RunBattle(win::Hwnd d, bool quiet) {
  // An earlier battle and its viewer are closed before the fields are checked, so a refused start
  // still ends what was on show.
  CloseRealFight();
  CloseViewer();
  const int width = Number(d, IDC_RF_WIDTH), height = Number(d, IDC_RF_HEIGHT);
  if (!BuildSides(d) || width < 0 || width > 600 || height < 0 || height > 400) {
    if (!quiet)
      win::MessageBox(d, "データのｾｯﾄに誤りがあります", "リアルファイトチェック", win::MB_OK);
    return false;
  }
  const ViewerRect rect{0, 160, width, height};
  if (ZRealFightOpen(d, rect, &g_test.sides[0], &g_test.sides[1], g_test.open_mode, nullptr))
    ResumeRealFight();
  return true;
}

void StopRunThrough(win::Hwnd d) {
  g_test.running = false;
  g_test.pending = false;
  win::KillTimer(d, TIMER_REALFIGHT_TEST);
}

// A tick of the run-through: the next weapon with a unit class (ids without one are passed over
// quietly), shown and run; past the last weapon the run-through ends.
void RunThroughTick(win::Hwnd d) {
  // The timer goes on ticking while a battle runs; those ticks end here, because pending stays
  // false until the close notice sets it.
  if (!g_test.running || !g_test.pending) return;
  while (g_test.next_weapon <= kRunThroughLastWeapon && !IsUsableWeapon(g_test.next_weapon))
    ++g_test.next_weapon;
  if (g_test.next_weapon > kRunThroughLastWeapon) {
    StopRunThrough(d);
    return;
  }
  // Cleared before the battle starts, so that a tick arriving meanwhile cannot start a second one.
  g_test.pending = false;
  win::SetDlgItemInt(d, IDC_RF_WEAPON_A, g_test.next_weapon, true);
  FillWeapon(d, 0);
  // next_weapon has not moved, so the next tick tries the same weapon again, for instance until
  // side B's fields are usable.
  if (!RunBattle(d, true)) g_test.pending = true;
}

void OnInit(win::Hwnd d) {
  g_test = TestDialog{};
  // Keeps OnCommand from answering the change notices of the fields set below, while the lists and
  // the other side are still empty.
  g_test.filling = true;
  win::SetDlgItemText(d, IDC_RF_HEIGHT, "400");
  win::SetDlgItemText(d, IDC_RF_WIDTH, "600");
  const char* weapons[2] = {"147", "0"};
  for (int s = 0; s < 2; ++s) {
    const SideControls& c = kSides[s];
    win::SetDlgItemText(d, c.weapon, weapons[s]);
    win::SetDlgItemText(d, c.machines, "10");
    win::SetDlgItemText(d, c.after, "5");
    win::SetDlgItemText(d, c.route, "-1");
    FillCombo(d, c.terrain, kTerrainNames, kTikeiRows, 0);
    FillCombo(d, c.view, kViewpoints, 4, 0);
    FillCombo(d, c.formation, kFormations, 3, 0);
    FillWeapon(d, s);
  }
  g_test.filling = false;
  // Needs the route and view set above, and comes after filling is cleared because ShowCameraRow
  // switches that flag itself.
  for (int s = 0; s < 2; ++s) LoadCameras(d, s);
  win::MoveWindow(d, 0, 0, 660, 600, false);
}

// The member pointer picks the column to search: the id of side B's sets list with
// &SideControls::sets gives 1, an id of another kind gives -1.
int SideOfControl(int id, int SideControls::*field) {
  for (int s = 0; s < 2; ++s)
    if (kSides[s].*field == id) return s;
  return -1;
}

bool IsAttackerCameraField(int id) {
  for (int f : kSides[0].camera)
    if (f == id) return true;
  return false;
}

void OnCommand(win::Hwnd d, int id, int code) {
  // Changes the dialog makes itself would otherwise refill lists or overwrite the stored camera.
  if (g_test.filling) return;
  int s = -1;
  if ((s = SideOfControl(id, &SideControls::weapon)) >= 0 && code == win::EN_CHANGE) {
    FillWeapon(d, s);
  } else if ((s = SideOfControl(id, &SideControls::sets)) >= 0 && code == win::CBN_SELCHANGE) {
    FillArms(d, s);
  } else if ((s = SideOfControl(id, &SideControls::arms)) >= 0 && code == win::CBN_SELCHANGE) {
    ShowArmType(d, s);
  } else if ((s = SideOfControl(id, &SideControls::view)) >= 0 && code == win::CBN_SELCHANGE) {
    LoadCameras(d, s);
  } else if ((s = SideOfControl(id, &SideControls::route)) >= 0 && code == win::EN_CHANGE) {
    LoadCameras(d, s);
  } else if (IsAttackerCameraField(id) && code == win::EN_CHANGE) {
    StoreAttackerCamera(d);
  }
  switch (id) {
    case IDC_RF_SAVE_CAMERA: {
      // Takes the fields into the table first; the file then gets the whole table, not only the
      // row on show.
      StoreAttackerCamera(d);
      char path[kPathBytes];
      CameraPathOf(d, 0, path);
      WriteCameraFile(path, g_test.cameras[0]);
      break;
    }
    case IDC_RF_ONE_SIDED:
      g_test.open_mode = g_test.open_mode == 0 ? kOpenOneSided : 0;
      break;
    case IDC_RF_PRESENT_TEST:
      SetPresentEachObject(GetPresentEachObject() ? 0 : 1);
      break;
    case win::IDOK:
      RunBattle(d, false);
      break;
    case win::IDCANCEL:
      win::EndDialog(d, 1);
      break;
    case IDC_RF_RUN_THROUGH:
      g_test.running = true;
      // The first battle starts at the first tick, about a second later, with the weapon now in
      // side A's field.
      g_test.pending = true;
      g_test.next_weapon = Number(d, IDC_RF_WEAPON_A);
      win::SetTimer(d, TIMER_REALFIGHT_TEST, 1000, nullptr);
      break;
    default:
      break;
  }
}

void OnScroll(win::Hwnd d, win::Hwnd bar, int code) {
  const int s = SideOfControl(win::GetDlgCtrlID(bar), &SideControls::spin);
  if (s < 0 || (code != win::SB_LINEUP && code != win::SB_LINEDOWN)) return;
  // Up lowers the number and down raises it; at 0 up gives -1, which the clamp brings back to 0.
  int id = Number(d, kSides[s].weapon) + (code == win::SB_LINEUP ? -1 : 1);
  if (id < 0) id = 0;
  if (id > kWeaponIdCount - 1) id = kWeaponIdCount - 1;
  // With the flag set EN_CHANGE is ignored, so the weapon is filled in once, by the call below.
  g_test.filling = true;
  win::SetDlgItemInt(d, kSides[s].weapon, id, true);
  g_test.filling = false;
  FillWeapon(d, s);
}

}  // namespace

void GetCameraRow(const CameraTable& table, int row, int32_t* placement, int16_t* number,
                  bool to_angles) {
  // A row number out of range reads row 0; SetCameraRow writes row 0 in the same case.
  const CameraRow& r = table.rows[row >= 0 && row < kCameraRows ? row : 0];
  const int32_t v[6] = {r.x, r.y, r.z, r.a1, r.a2, r.a3};
  for (int i = 0; i < 6; ++i)
    placement[i] = i >= 3 && to_angles ? table_lines::DegreesToAngle(v[i]) : v[i];
  if (number) *number = r.number;
}

void SetCameraRow(CameraTable* table, int row, const int32_t* placement, int16_t number,
                  bool from_angles) {
  CameraRow& r = table->rows[row >= 0 && row < kCameraRows ? row : 0];
  int32_t v[6];
  // A full turn is 65536 angle units and the mask makes negative angles positive: 0x4000 gives 90
  // degrees, -0x4000 becomes 0xC000 and gives 270. Fractions of a degree are dropped.
  for (int i = 0; i < 6; ++i)
    v[i] = i >= 3 && from_angles ? static_cast<int32_t>((placement[i] & 0xFFFF) * 360 / 65536)
                                 : placement[i];
  r.x = v[0];
  r.y = v[1];
  r.z = v[2];
  r.a1 = v[3];
  r.a2 = v[4];
  r.a3 = v[5];
  r.number = number;
}

intptr_t RealFightTestDlgProc(win::Hwnd d, win::Msg msg, win::WParam wp, win::LParam lp) {
  switch (msg) {
    case win::WM_INITDIALOG:
      OnInit(d);
      return 1;
    case win::WM_COMMAND:
      OnCommand(d, static_cast<int>(wp & 0xFFFF), static_cast<int>((wp >> 16) & 0xFFFF));
      return 1;
    case win::WM_VSCROLL:
      OnScroll(d, reinterpret_cast<win::Hwnd>(lp), static_cast<int>(wp & 0xFFFF));
      return 1;
    case win::WM_TIMER:
      if (wp == TIMER_REALFIGHT_TEST) RunThroughTick(d);
      return 1;
    case UM_REALFIGHT_CLOSED:
      if (wp == 0 && g_test.running) {
        // Goes on from the number in side A's field, which RunThroughTick put there; the battle
        // itself starts at a later tick.
        g_test.next_weapon = Number(d, IDC_RF_WEAPON_A) + 1;
        g_test.pending = true;
        if (g_test.next_weapon > kRunThroughLastWeapon) StopRunThrough(d);
      }
      return 1;
    case win::WM_DESTROY:
      CloseRealFight();
      CloseViewer();
      // Comes after the closing, so that a close notice handled on the way cannot leave the
      // run-through pending.
      StopRunThrough(d);
      return 1;
    default:
      return 0;
  }
}

void RunRealFightTestDialog(win::Hwnd owner) {
  win::DialogBoxParam(GetAppInstance(), IDD_REALFIGHT_TEST, owner, RealFightTestDlgProc, 0);
}

bool IsRunThroughActive() { return g_test.running; }
int GetRunThroughWeapon() { return g_test.next_weapon; }
// The pointer stays valid, but BuildSides rewrites the side at each battle.
BattleSide* GetTestSideA() { return &g_test.sides[0]; }

namespace {
// Clears the state only; a timer still ticking finds running false and does nothing.
const StateReset kRealfightRealfightTestDialogReset(ResetStage::kAreas,
                                                    [] { g_test = TestDialog{}; });
}  // namespace
