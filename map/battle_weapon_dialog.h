// The battle weapon-selection dialog: before the player's attack is resolved it shows both sides
// with the forecast, and the player picks the attacker's weapon slot and how the battle is
// shown (viewer, map animation with result, quick, or cancel).
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"
#include "rules/presentation.h"

class CombatRecord;
class DibPicture;

// The presentation buttons are the rules' BATTLE_SHOW_* (rules/presentation.h).

// Places of the dialog's buttons and rows (picture coordinates of "battl.mbm").
namespace battle_layout {
constexpr int kButtonX[4] = {332, 412, 492, 412};
constexpr int kButtonY[4] = {384, 384, 384, 408};
constexpr int kButtonW = 64, kButtonH = 20;
constexpr int kRowX = 20, kRowW = 260, kRowY = 336, kRowStep = 24, kRowH = 20;
constexpr int kArrowX = 544, kArrowW = 20;
constexpr int kUpPressTop = 126, kUpPressBottom = 158, kUpReleaseTop = 129, kUpReleaseBottom = 165;
constexpr int kDownPressTop = 168, kDownPressBottom = 200, kDownReleaseTop = 172,
              kDownReleaseBottom = 208;
}  // namespace battle_layout

// The weapon slot in the high 16 bits, the presentation button in the low 16 bits.
uint32_t ShowBattleWeaponDialog(win::Hwnd owner, CombatRecord* record);
intptr_t BattleWeaponDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
// The four buttons in their states (0 up, 1 pressed).
void DrawBattleButtons(win::Hwnd window, DibPicture* picture, const int states[4]);
// Marks the button under the point (flag 1) and answers 1, or answers 0.
int BattlePreviewHitTest(win::Hwnd window, win::Point point, int flags[4]);
// The weapon slot of the row under the point when it can fire at the shown target; 0xFF
// otherwise, with the reason shown when a row was hit.
int PickAttackWeapon(win::Hwnd window, win::Point point, uint16_t attacker, uint16_t attacker_hex);
// Shows the next (1) or previous (0) filled defender slot 0..5 and answers its troop.
uint16_t CycleShownTarget(int direction);
