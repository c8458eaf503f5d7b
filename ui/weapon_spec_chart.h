// The weapon and troop windows' bar chart of a weapon's strength: for each of the five target
// categories (aircraft, helicopter, ground, ship, submarine) an attack bar and a defence bar
// whose pieces show the base value and the gain or loss that modifications (or a troop's own
// bonuses) bring, with the resulting numbers. The modification screen adds the list of a
// modified weapon's effects and its fuel bar. Everything is drawn into the caller's working
// picture (the canvas), which its window shows 1:1.
//
// The chart also picks, per category, the arm that attacks it best; the weapon list asks for
// that value.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

class DibPicture;

constexpr int kSpecCategoryCount = 5;
// Bar values are drawn capped at this.
constexpr int kSpecBarCap = 207;
// The y that selects the troop chart, and the place of the modification screen's chart, whose
// columns stand 64 pixels apart instead of 60.
constexpr int kTroopChartY = 391;
constexpr int kModificationChartX = 304;
constexpr int kModificationChartY = 331;

// For each category, the armament set and slot of the weapon's arm with the highest base attack
// against it (the first in set and slot order on a tie); set 0, slot 0 for a category no arm
// attacks.
void ComputeBestArmament(int weapon);
// The same over the arms of one armament set, writing only the slots; answers the slot table.
const int* ComputeWeaponMaxima(int weapon, int set);
// The base attack of the weapon's best arm against the category (0 to 4); 0 when no arm of the
// weapon attacks it.
uint16_t BestArmamentValue(int weapon, int category);

// (b x a) / 100 with a and b taken as signed 16-bit values, truncating toward zero.
int ScalePercent(int a, int b);

// Draws the chart with (x, y) the top-left corner of the lowest piece of the first attack bar:
// at y = 391 the troop chart of troop `id`, elsewhere the weapon chart of weapon `id`.
void DrawWeaponSpecChart(win::Hwnd window, DibPicture* canvas, int id, int x, int y);
// The modification screen's part: the effect list of the modified weapon, its chart at
// (304, 331) and its fuel bar (the share the modification took away marked at its end).
void DrawModificationSpecBars(win::Hwnd window, DibPicture* canvas, int weapon);

// Every table entry 0, as at start (tests between cases).
void ResetWeaponSpecChart();
