// What the combat result box on the map and the battle report over the viewer draw alike for
// each side of a combat: the sheet of machine icons, one icon per machine in the country's
// colours, the places of the machine rows and the side's texts.
#pragma once

#include <cstdint>

#include "platform/gdi/gdi_types.h"

constexpr int kCombatIconSheet = 189;  // bitmap resource, 640 x 640 of 32 x 32 icons

// The rows of machines, in box and report coordinates.
constexpr int kResultMachineY = 72;
constexpr int kResultAttackerMachineX = 4;
constexpr int kResultDefenderMachineX = 352;
constexpr int kResultMachineStep = 28;
constexpr int kCombatIconSize = 32;

// The machine icons: loaded by whoever shows machines, freed when it closes.
void LoadCombatIcons();
void FreeCombatIcons();
// One 32 x 32 machine icon of the map icon in the country's colours, black transparent: side 1
// the attacker's (facing the other way), alive 0 a lost machine.
void DrawCombatIcon(gdi::Hdc dc, int x, int y, int map_icon, int country, int side, int alive);
// The map icon of the troop's weapon (0 for none).
int CombatMapIconOf(uint16_t troop);
// The icon's cell in the sheet (for the battle report and tests).
void CombatIconCell(int map_icon, int country, int side, int alive, int* sx, int* sy);

// Where one side's texts go, and how they look: its name and "Lv." at y 12, its unit class and
// corps at y 40.
struct CombatSideTextPlaces {
  int name_x, level_x, class_x, corps_x;
  int size, style;
};
// The texts of a side's troop at those places (nothing for no troop or one without a weapon).
void DrawCombatSideTexts(gdi::Hdc dc, uint16_t troop, const CombatSideTextPlaces& places);
