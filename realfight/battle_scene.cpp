// The battle scene dialog and the filling of the sides from troops.
#include "realfight/battle_scene.h"

#include "core/app_instance.h"
#include "core/random.h"
#include "core/state_resets.h"
#include "core/window_registry.h"
#include "model/map_hex.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/os/clock.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "realfight/viewer.h"
#include "rules/combat_record.h"
#include "rules/hex_distance.h"

namespace {

constexpr int kSceneWidth = 600;
constexpr int kSceneHeight = 400;

// The viewer gets the addresses of these two and keeps using them while it runs, so they sit at
// file level and outlive the call that fills them.
BattleSide g_side_a;
BattleSide g_side_b;
// Chosen by ShowBattleScene and read by SetupBattleScene, since the dialog's one creation
// parameter already carries the record.
int g_open_mode = 0;
uint16_t g_demo_weapon = 0xFFFF;

int TerrainOf(uint16_t hex) {
  MapHex h;
  return h.AttachPos(hex) ? h.GetTerrainClass() : 0;
}

// Ids below kWeaponTypeCount pass through. A higher id gives its base, or comes back unchanged
// when it cannot be attached or its base is 0xFFFF.
int BaseWeapon(int id) {
  if (id < kWeaponTypeCount) return id;
  Weapon w;
  return w.Attach(id) && w.GetModifiedBase() != 0xFFFF ? w.GetModifiedBase() : id;
}

// The dialog's place: its size centred on the desktop.
void CentreOnDesktop(win::Hwnd dialog) {
  const int x = (win::GetSystemMetrics(win::SM_CXSCREEN) - kSceneWidth) / 2;
  const int y = (win::GetSystemMetrics(win::SM_CYSCREEN) - kSceneHeight) / 2;
  // SWP_NOSIZE makes the two zero sizes ignored. A 1920 x 1080 desktop puts the corner at 660,
  // 340; on a desktop smaller than the dialog a negative corner becomes 0.
  win::SetWindowPos(dialog, win::HWND_TOPMOST, x < 0 ? 0 : x, y < 0 ? 0 : y, 0, 0, win::SWP_NOSIZE);
}

void StartBattle(win::Hwnd dialog, CombatRecord* record, int mode) {
  const ViewerRect rect{0, 0, kSceneWidth, kSceneHeight};
  if (ZRealFightOpen(dialog, rect, &g_side_a, &g_side_b, mode, record)) ResumeRealFight();
}

}  // namespace

// The slot must be in projectile_type on entry and the arm type replaces it, so a second call on
// the same side would take that code for a slot. The fields destroyed, terrain and range_class are
// left alone, which lets the caller set them first.
int FillBattleSideFromTroop(uint16_t troop, BattleSide* side) {
  Troop t;
  if (troop == 0xFFFF || !t.Attach(troop) || t.GetWeaponId() == WEAPON_NONE) return 0;
  side->model_number = BaseWeapon(t.GetWeaponId());
  side->route_number = -1;
  SeedRandom(static_cast<uint32_t>(os::TimeInSeconds()));
  side->placement_row = NextRandom() % 4;
  for (int32_t& v : side->camera) v = 0;
  Weapon w;
  w.Attach(t.GetWeaponId());
  const int slot = side->projectile_type;
  // The mask makes -1 and 255 alike: -1 & 0xFF is 0xFF, so both count as no weapon and give -1.
  side->projectile_type =
      (slot & 0xFF) == 0xFF ? -1 : (w.GetArmType(t.GetArmamentSet(), slot) & 0xFF);
  side->machines = t.GetStrength();
  side->group_flag = w.IsGroupModel();
  side->experience = t.GetExperience();
  side->altitude_class = w.GetCategory();
  side->formation = t.GetMode();
  return 1;
}

int FillRandomBattleSide(int weapon, BattleSide* side) {
  side->model_number = BaseWeapon(weapon);
  SeedRandom(static_cast<uint32_t>(os::TimeInSeconds()));
  side->machines = NextRandom() % 5 + 6;
  Weapon w;
  w.Attach(weapon);
  side->projectile_type = w.GetArmType(w.GetDefaultArmamentSet(), 0);
  side->group_flag = w.IsGroupModel();
  side->destroyed = 0;
  side->range_class = 0;
  side->experience = 0;
  side->altitude_class = w.GetCategory();
  side->route_number = -1;
  const int category = w.GetCategory();
  if (category <= 2) {
    // Drawn from one seed: reseeding before each draw would repeat the same terrain all second.
    side->terrain = 1;
    // Tries classes 0 to 20 until one has a move cost other than 0. The limit ends the search for
    // a weapon that has none, which then keeps class 1.
    for (int i = 0; i < 500; ++i) {
      const int terrain = NextRandom() % 21;
      if (w.GetMoveCost(terrain) != 0) {
        side->terrain = terrain;
        break;
      }
    }
  } else {
    side->terrain = 25;
  }
  return 1;
}

// Filling the first side also seeds the generator that the search for an opponent draws from. If
// 1000 draws find no weapon with a unit class, weapon 1 is the opponent.
void StartDemoBattle(win::Hwnd dialog, int weapon) {
  FillRandomBattleSide(weapon, &g_side_a);
  int other = 1;
  for (int i = 0; i < 1000; ++i) {
    const int id = NextRandom() % 300;
    Weapon w;
    if (w.Attach(id) && w.GetUnitClass() != UNIT_CLASS_NONE) {
      other = id;
      break;
    }
  }
  FillRandomBattleSide(other, &g_side_b);
  StartBattle(dialog, nullptr, kOpenOneSided);
}

void SetupBattleScene(win::Hwnd dialog, CombatRecord* record) {
  uint16_t a_hex = record->AttackerHex();
  uint16_t d_hex = record->DefenderHex(0);
  // A hex packs one coordinate in each byte: 0x0503 is passed as 3 and 5. Only a distance of 2 or
  // more counts as range.
  const bool at_range = HexDistance(a_hex & 0xFF, a_hex >> 8, d_hex & 0xFF, d_hex >> 8) > 1;
  g_side_a = BattleSide{};
  g_side_a.projectile_type = record->GetAttackerSlot();
  g_side_a.destroyed = record->GetDefenderKills(0);
  g_side_a.terrain = TerrainOf(a_hex);
  // An area hit outranks distance: adjacent troops with one get class 2, not 0.
  g_side_a.range_class = record->GetAreaHitCount() != 0 ? 2 : at_range ? 1 : 0;
  g_side_b = BattleSide{};
  g_side_b.projectile_type = record->GetDefenderSlot(0);
  g_side_b.destroyed = record->GetDefenderLosses(0);
  g_side_b.terrain = TerrainOf(d_hex);
  g_side_b.range_class = record->GetDefenderAreaHitCount(0) != 0 ? 2 : at_range ? 1 : 0;
  if (!FillBattleSideFromTroop(record->GetAttacker(), &g_side_a) ||
      !FillBattleSideFromTroop(record->GetDefender(0), &g_side_b)) {
    // Nobody may be there to click the empty dialog away (the computer's turn).
    win::EndDialog(dialog, win::IDOK);
    return;
  }
  StartBattle(dialog, record, g_open_mode);
}

intptr_t BattleSceneDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  switch (msg) {
    case win::WM_INITDIALOG: {
      // This call also moves the dialog to the corner, so it must come before the centring, which
      // keeps the size set here.
      win::MoveWindow(dialog, 0, 0, kSceneWidth, kSceneHeight, false);
      CentreOnDesktop(dialog);
      auto* record = reinterpret_cast<CombatRecord*>(lp);
      if (record != nullptr)
        SetupBattleScene(dialog, record);
      else
        StartDemoBattle(dialog, g_demo_weapon);
      return 1;
    }
    case win::WM_COMMAND:
      if ((wp & 0xFFFF) == win::IDOK || (wp & 0xFFFF) == win::IDCANCEL) {
        win::EndDialog(dialog, win::IDOK);
        return 1;
      }
      return 0;
    case win::WM_LBUTTONDOWN:
      // The viewer is hosted by this dialog, so it is closed before its host ends.
      CloseRealFight();
      win::EndDialog(dialog, win::IDOK);
      return 1;
    case UM_REALFIGHT_CLOSED:
      if (wp == 0) win::EndDialog(dialog, win::IDOK);
      return 1;
    default:
      return 0;
  }
}

// DialogBoxParam returns only after EndDialog, so the record has to live through this call, and
// the open mode must be set before it.
int ShowBattleScene(win::Hwnd owner, CombatRecord* record, int kind) {
  const win::Hwnd frame = PeekFrameWindow();
  if (frame == nullptr || win::IsIconic(frame)) return 0;
  g_open_mode = kind == 5 ? kOpenSwapped : kOpenNormal;
  win::DialogBoxParam(GetAppInstance(), IDD_VIEWER_HOST, owner, BattleSceneDlgProc,
                      reinterpret_cast<win::LParam>(record));
  return 1;
}

BattleSide* GetSceneSideA() { return &g_side_a; }
BattleSide* GetSceneSideB() { return &g_side_b; }
int GetSceneOpenMode() { return g_open_mode; }

namespace {
const StateReset kRealfightBattleSceneReset(ResetStage::kAreas, [] {
  g_side_a = BattleSide{};
  g_side_b = BattleSide{};
  g_open_mode = 0;
  g_demo_weapon = 0xFFFF;
});
}  // namespace
