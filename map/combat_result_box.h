// The combat result box: both sides with their machines, the lost ones marked one by one; it
// closes itself one second after it is first painted.
#pragma once

#include <cstdint>

#include "platform/gdi/gdi_types.h"
#include "platform/win/win_types.h"

class CombatRecord;

constexpr int kCombatResultBackground = 188;  // bitmap resource, 640 x 108
constexpr int kCombatIconSheet = 189;         // bitmap resource, 640 x 640 of 32 x 32 icons
constexpr uintptr_t TIMER_COMBAT_RESULT = 300;
// Sent by the box to itself after its first paint: starts the closing timer.
constexpr win::Msg UM_RESULT_PAINTED = win::WM_USER + 100;  // 1124

// Places of the box's contents, in box coordinates.
constexpr int kResultMachineY = 72;
constexpr int kResultAttackerMachineX = 4;
constexpr int kResultDefenderMachineX = 352;
constexpr int kResultMachineStep = 28;
constexpr int kCombatIconSize = 32;

// Shows the box modally over the owner and answers its result (1); 0 at once while the frame
// is minimised, or when there is no frame to show it over.
int ShowCombatResult(win::Hwnd owner, CombatRecord* record);

// The machine icons, shared with the battle report.
void LoadCombatIcons();
void FreeCombatIcons();
// One 32 x 32 machine icon of the map icon in the country's colours, black transparent: side 1
// the attacker's (facing the other way), alive 0 a lost machine.
void DrawCombatIcon(gdi::Hdc dc, int x, int y, int map_icon, int country, int side, int alive);
// Where one side's texts go, and how they look: its name and "Lv." at y 12, its unit class and
// corps at y 40.
struct CombatSideTextPlaces {
  int name_x, level_x, class_x, corps_x;
  int size, style;
};
// The texts of a side's troop (nothing for no troop or one without a weapon); shared with the
// battle report.
void DrawCombatSideTexts(gdi::Hdc dc, uint16_t troop, const CombatSideTextPlaces& places);
// The map icon of the troop's weapon (0 for none).
int CombatMapIconOf(uint16_t troop);
// The icon's cell in the sheet (for the battle report and tests).
void CombatIconCell(int map_icon, int country, int side, int alive, int* sx, int* sy);
