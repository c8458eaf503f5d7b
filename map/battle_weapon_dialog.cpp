/*
 * Runs a modal dialog over a state shared with the preview drawing: the record, the attacker, the
 * shown target and both weapon slots. ShowBattleWeaponDialog seeds that state before the window
 * exists, and OnInit loads the pictures, picks a first weapon and resolves the combat for it. Each
 * later pick of a weapon resolves the combat again, rereads the return-fire slot from the record
 * and composes a fresh back picture, which painting then copies to the window. A press and release
 * on the buttons closes the dialog, and the answer packs weapon slot and button into one number.
 */
#include "map/battle_weapon_dialog.h"

#include <memory>

#include "core/app_instance.h"
#include "core/state_resets.h"
#include "info/game_message.h"
#include "map/battle_preview.h"
#include "map/dialog_pictures.h"
#include "map/order_context.h"
#include "map/order_selection.h"
#include "media/dib_picture.h"
#include "media/sound_effects.h"
#include "model/troop.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "platform/win/window_calls.h"
#include "resources/map_dialog_templates.h"
#include "rules/combat_record.h"
#include "rules/combat_resolution.h"
#include "rules/troop_queries.h"
#include "rules/victory_texts.h"
#include "ui/center_window.h"
#include "ui/picture_copies.h"

namespace {

using namespace battle_layout;

constexpr int kUp = 0, kDown = 1;

// What the dialog owns from its start to its end.
struct BattleDialog {
  std::unique_ptr<DibPicture> clean, back;
  std::unique_ptr<DibPicture> buttons, badges, machines, terrain;
  int flags[4] = {0, 0, 0, 0};
  bool held = false;
  int arrows[2] = {2, 2};
  // State both arrows return to on release. 0 can be pressed, 1 is pressed, and 2, kept when there
  // is no second target, fails the == 0 test in OnButtonDown.
  int arrow_start = 2;
};
BattleDialog g_dialog;

BattlePreviewState& State() { return *GetBattlePreviewState(); }

bool In(int x, int y, int left, int top, int right, int bottom) {
  return x >= left && x < right && y >= top && y < bottom;
}

// The return-fire slot belongs to the shown defender, so it must be reread after both a new
// resolution and a change of target. 0xFF stands for no slot, also when there is no record.
void ReadReturnFire() {
  State().defender_slot =
      State().record != nullptr ? State().record->GetDefenderSlot(State().shown) : 0xFF;
}

// Starts again from the clean picture, so that marks of an earlier weapon or target do not stay
// behind.
void Compose(win::Hwnd dialog) {
  BattleDialog& d = g_dialog;
  CopyImageOverClient(dialog, d.back.get(), d.clean.get());
  State().multi_attack = GetMultiAttackState()->selecting != 0;
  if (State().multi_attack) {
    // The sheet holds the arrow states side by side from x 192 in cells 20 wide, the up arrow
    // above the down arrow: a pressed down arrow is cut from x 212, y 36.
    BlitKeyed(d.back.get(), kArrowX, 125, 20, 36, d.buttons.get(), 192 + 20 * d.arrows[kUp], 0, 0);
    BlitKeyed(d.back.get(), kArrowX, 168, 20, 36, d.buttons.get(), 192 + 20 * d.arrows[kDown], 36,
              0);
  }
  DrawBattlePreview(dialog, d.back.get(), State().attacker_slot, State().defender_slot);
  DrawBattleButtons(dialog, d.back.get(), d.flags);
  ShowNow(dialog);
}

void FreeAll() {
  BattleDialog& d = g_dialog;
  d.clean.reset();
  d.back.reset();
  d.buttons.reset();
  d.badges.reset();
  d.machines.reset();
  d.terrain.reset();
  // The drawing code was handed plain pointers to these sheets, so they are withdrawn together
  // with the pictures.
  SetBattleSheets(BattleSheets{});
}

intptr_t OnInit(win::Hwnd dialog) {
  BattleDialog& d = g_dialog;
  d.clean = LoadMapPicture("battl.mbm");
  if (IsUsable(d.clean)) d.back = LoadMapPicture("battl.mbm");
  if (!IsUsable(d.back)) {
    FreeAll();
    return -1;
  }
  d.buttons = LoadMapPicture("batl_bt1.mbm");
  d.badges = LoadMapPicture("Basicbt1.mbm");
  d.machines = LoadMapPicture("batl_uni.mbm");
  d.terrain = LoadMapPicture("batl_mk1.mbm");
  // A sheet that cannot be read raises a box, under which the game may close the dialog: its
  // pictures stay until this returns, and the attack goes no further.
  if (!win::IsWindow(dialog)) return 0;
  SetBattleSheets({d.buttons.get(), d.badges.get(), d.machines.get(), d.terrain.get()});
  win::MoveWindow(dialog, 0, 0, d.clean->GetWidth(), d.clean->GetHeight(), false);
  CenterWindowOn(win::GetDesktopWindow(), dialog, 1);
  CombatRecord* r = State().record;
  State().attacker_slot = ChooseBestWeapon(State().attacker, State().attacker_hex,
                                           r->GetDefender(0), r->DefenderHex(0), GetOrderedTroop());
  d.arrow_start = CountMultiAttackTargets() > 1 ? 0 : 2;
  d.arrows[kUp] = d.arrows[kDown] = d.arrow_start;
  // With no usable slot no row is marked and the combat is not resolved for one.
  if (State().attacker_slot != 0xFF) ResolveCombat(r, State().attacker_slot);
  ReadReturnFire();
  for (int& f : d.flags) f = 0;
  d.held = false;
  Compose(dialog);
  return 1;
}

void OnButtonDown(win::Hwnd dialog, int x, int y) {
  BattleDialog& d = g_dialog;
  int hit[4] = {0, 0, 0, 0};
  if (BattlePreviewHitTest(dialog, win::Point{x, y}, hit)) {
    // With no weapon that can fire, only cancel closes the dialog.
    const bool needs_slot = hit[3] == 0;
    if (needs_slot && State().attacker_slot == 0xFF) return;
    for (int i = 0; i < 4; ++i) d.flags[i] = hit[i];
    PlaySoundEffect(hit[3] ? 10 : 38);
    DrawBattleButtons(dialog, d.back.get(), d.flags);
    ShowNow(dialog);
    // The capture brings the release here even when the mouse has left the dialog, so the button
    // does not stay drawn as pressed.
    d.held = true;
    win::SetCapture(dialog);
    return;
  }
  const int slot =
      PickAttackWeapon(dialog, win::Point{x, y}, State().attacker, State().attacker_hex);
  if (slot != 0xFF) {
    State().attacker_slot = slot;
    PlaySoundEffect(35);
    ResolveCombat(State().record, slot);
    ReadReturnFire();
    Compose(dialog);
    return;
  }
  if (GetMultiAttackState()->selecting == 0) return;
  if (In(x, y, kArrowX, kUpPressTop, kArrowX + kArrowW, kUpPressBottom) && d.arrows[kUp] == 0) {
    d.arrows[kUp] = 1;
  } else if (In(x, y, kArrowX, kDownPressTop, kArrowX + kArrowW, kDownPressBottom) &&
             d.arrows[kDown] == 0) {
    d.arrows[kDown] = 1;
  } else {
    return;
  }
  PlaySoundEffect(13);
  Compose(dialog);
}

void OnButtonUp(win::Hwnd dialog, int x, int y) {
  BattleDialog& d = g_dialog;
  int hit[4] = {0, 0, 0, 0};
  if (BattlePreviewHitTest(dialog, win::Point{x, y}, hit) && d.held) {
    DrawBattleButtons(dialog, d.back.get(), hit);
    ShowNow(dialog);
    d.held = false;
    win::ReleaseCapture();
    // The button under the release decides, even if another one was pressed. Slot 2 with button 1
    // gives 2 << 16 | 1 = 0x20001.
    for (int n = 0; n < 4; ++n) {
      if (hit[n] == 0) continue;
      const int slot = State().attacker_slot == 0xFF ? 0 : State().attacker_slot;
      win::EndDialog(dialog, n == 3 ? BATTLE_SHOW_CANCEL : static_cast<intptr_t>(slot) << 16 | n);
      return;
    }
  }
  if (GetMultiAttackState()->selecting != 0) {
    if (In(x, y, kArrowX, kUpReleaseTop, kArrowX + kArrowW, kUpReleaseBottom) &&
        d.arrows[kUp] == 1) {
      CycleShownTarget(0);
      ReadReturnFire();
    } else if (In(x, y, kArrowX, kDownReleaseTop, kArrowX + kArrowW, kDownReleaseBottom) &&
               d.arrows[kDown] == 1) {
      CycleShownTarget(1);
      ReadReturnFire();
    }
  }
  // A release anywhere else ends here and puts buttons and arrows back to rest without closing the
  // dialog.
  win::ReleaseCapture();
  d.held = false;
  d.arrows[kUp] = d.arrows[kDown] = d.arrow_start;
  for (int& f : d.flags) f = 0;
  Compose(dialog);
}

}  // namespace

void DrawBattleButtons(win::Hwnd /*window*/, DibPicture* picture, const int states[4]) {
  for (int b = 0; b < 4; ++b)
    BlitKeyed(picture, kButtonX[b], kButtonY[b], kButtonW, kButtonH, g_dialog.buttons.get(),
              64 * (states[b] ? 1 : 0), 20 * b, 0);
}

// Flags of the other buttons are left untouched, so callers pass a zeroed array.
int BattlePreviewHitTest(win::Hwnd /*window*/, win::Point p, int flags[4]) {
  for (int b = 0; b < 4; ++b) {
    if (In(p.x, p.y, kButtonX[b], kButtonY[b], kButtonX[b] + kButtonW, kButtonY[b] + kButtonH)) {
      flags[b] = 1;
      return 1;
    }
  }
  return 0;
}

int PickAttackWeapon(win::Hwnd window, win::Point p, uint16_t attacker, uint16_t attacker_hex) {
  if (p.x < kRowX || p.x >= kRowX + kRowW) return 0xFF;
  int b = -1;
  // Rows are 20 high at steps of 24, which leaves gaps of 4: y 365 falls in row 1 (360 to 379), y
  // 381 in none.
  for (int row = 0; row < 4; ++row)
    if (p.y >= kRowY + kRowStep * row && p.y < kRowY + kRowStep * row + kRowH) b = row;
  if (b < 0) return 0xFF;
  Troop a;
  if (attacker == 0xFFFF || !a.Attach(attacker) || !a.Weapon::Attach(a.GetWeaponId())) return 0xFF;
  const int set = a.GetArmamentSet();
  // The tests run from a usable arm to firepower to reach, and the first that fails chooses the
  // message.
  if (!a.CanUseArm(b)) {
    ShowGameMessage(
        window, -1,
        a.Weapon::HasArm(set, b) ? "この武器は弾を使い切っています。" : "武器がありません。");
    return 0xFF;
  }
  const uint16_t target = State().target;
  if (a.GetAttackVs(GetTroopCategory(target), set, b) == 0) {
    ShowGameMessage(window, -1, "この武器は敵兵器に対する火力を持っていません。");
    return 0xFF;
  }
  int range = 0, distance = 0;
  // 0 means the arm can be fired at the target and 2 that it cannot be used after a move; other
  // answers are reported as out of reach.
  switch (ArmReachProblem(attacker, attacker_hex, b, target, &range, &distance)) {
    case 0:
      return b;
    case 2:
      ShowGameMessage(window, -1, "この武器を移動後に使用することはできません。");
      return 0xFF;
    default:
      ShowGameMessage(window, -1, "この武器は敵兵器にとどきません。");
      return 0xFF;
  }
}

// Searches from the neighbour of the shown slot to the end and then wraps round, skipping empty
// slots (0xFFFF). With slots 0 and 2 filled and 2 shown, direction 1 tries 3, 4 and 5 and then
// takes 0.
uint16_t CycleShownTarget(int direction) {
  BattlePreviewState& s = State();
  if (s.record == nullptr) return s.target;
  auto take = [&](int d) {
    if (s.record->GetDefender(d) == 0xFFFF) return false;
    s.shown = d;
    s.target = s.record->GetDefender(d);
    return true;
  };
  if (direction == 1) {
    for (int d = s.shown + 1; d <= 5; ++d)
      if (take(d)) return s.target;
    for (int d = 0; d < s.shown; ++d)
      if (take(d)) return s.target;
  } else {
    for (int d = s.shown - 1; d >= 0; --d)
      if (take(d)) return s.target;
    for (int d = 5; d > s.shown; --d)
      if (take(d)) return s.target;
  }
  s.shown = 0;
  return s.target;
}

intptr_t BattleWeaponDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam /*wp*/,
                                win::LParam lp) {
  switch (msg) {
    case win::WM_INITDIALOG:
      if (OnInit(dialog) < 0) {
        // Nothing to show it on: the attack is cancelled.
        win::EndDialog(dialog, BATTLE_SHOW_CANCEL);
      }
      return 1;
    case win::WM_PAINT:
      PaintFromMapPicture(dialog, g_dialog.back.get());
      return 1;
    case win::WM_LBUTTONDOWN:
      if (g_dialog.back) OnButtonDown(dialog, win::GetXParam(lp), win::GetYParam(lp));
      return 1;
    case win::WM_LBUTTONUP:
      if (g_dialog.back) OnButtonUp(dialog, win::GetXParam(lp), win::GetYParam(lp));
      return 1;
    case win::WM_RBUTTONDOWN:
      win::EndDialog(dialog, BATTLE_SHOW_CANCEL);
      return 1;
    case win::WM_DESTROY:
      // The window may be destroyed while OnInit is still using the pictures, so freeing them
      // waits until the calls on the window have returned.
      win::ReleaseAfterWindowCalls(dialog, FreeAll);
      return 0;
    default:
      return 0;
  }
}

uint32_t ShowBattleWeaponDialog(win::Hwnd owner, CombatRecord* record) {
  if (record == nullptr) return BATTLE_SHOW_CANCEL;
  EnsureMapDialogResources();
  BattlePreviewState& s = State();
  // Cleared and filled before the dialog opens, because WM_INITDIALOG reads it. The record stays
  // the caller's and is dropped from the state afterwards.
  s = BattlePreviewState{};
  s.record = record;
  s.attacker = record->GetAttacker();
  s.attacker_hex = record->AttackerHex();
  s.shown = 0;
  s.target = record->GetDefender(0);
  const intptr_t result =
      win::DialogBoxParam(GetAppInstance(), IDD_BATTLE_WEAPON, owner, BattleWeaponDialogProc, 0);
  RefreshInfoWindows();
  s.record = nullptr;
  // A negative result, as when the dialog could not be created, counts as cancel.
  return result < 0 ? BATTLE_SHOW_CANCEL : static_cast<uint32_t>(result);
}

namespace {
const StateReset kMapBattleWeaponDialogReset(ResetStage::kAreas, [] { g_dialog = BattleDialog{}; });
}  // namespace
