// What the information windows use of the info-window helpers of the common interface: deferred
// actions, the blinking rectangle, tiles and their press, labels, the troop collection's weapon
// lookups, the spec chart, the icon grid and the window snapping.
// Stand-in until the info-window helpers land in ui/: the same declarations they will make, each
// defined in ui/<helper>_stand_in.cpp.
#pragma once

#include <cstdint>

#include "platform/gdi/gdi_types.h"
#include "platform/win/win_types.h"

class DibPicture;

// ---- Deferred actions (TIMER_DEFERRED_ACTION) --------------------------------------------------

// Closes the window (WM_CLOSE sent) after `period_ms` (0: 500). A window that waits for its
// close already is closed at once instead, WM_CLOSE sent (not posted): 1; otherwise 0.
int StartAutoClose(win::Hwnd window, uint32_t period_ms);
// Redraws the rectangle of the window (no erase) after `period_ms` (0: 200); a top of -1 means
// the whole window. Replaces a close or redraw the window was waiting for.
void InvalidateDelayed(win::Hwnd window, uint32_t period_ms, int32_t left, int32_t top, int32_t right,
                       int32_t bottom);
void AutoCloseTimerProc(win::Hwnd window, win::Msg message, uintptr_t id, uint32_t time);
void DelayedInvalidateTimerProc(win::Hwnd window, win::Msg message, uintptr_t id, uint32_t time);
void ResetDeferredActions();

// ---- The blinking rectangle (TIMER_BLINK) -------------------------------------------------------

// Blinks the rectangle of `target` every `period_ms` (0: 500) between its own pixels and the
// pixels of `alternate` at the same place; the window shows the target 1:1 at its client origin.
void StartBlink(win::Hwnd window, uint32_t period_ms, int left, int top, int right, int bottom, DibPicture* target,
                DibPicture* alternate);
void StopBlink(win::Hwnd window);
void BlinkTimerProc(win::Hwnd window, win::Msg message, uintptr_t id, uint32_t time);
int GetBlinkPhase();
void ResetBlink();

// ---- Tiles --------------------------------------------------------------------------------------

constexpr int kUnitTileWidth = 80;
constexpr int kUnitTileHeight = 60;
constexpr int kPartIconSize = 32;
constexpr int UNIT_TILE_WEAPON = 1;

// The weapon's machine ("Unit_%03d.bmp" of the unit folder, 80 x 60, black transparent) at (x, y)
// of the canvas; the number is the base weapon type's id + 1. 1, or 0 for a number above 999.
int DrawUnitPicture(win::Hwnd window, DibPicture* canvas, int weapon, int x, int y);
// Part icon n (from 1) of "Parts.bmp", 32 x 32, twelve to a row, key 250, at (x, y). 1.
int DrawPartIcon(win::Hwnd window, DibPicture* canvas, int icon, int x, int y);
// Shows the unit tile pressed ("Op2_bt4.bmp" at (228, 0) over it) while the detail dialog runs
// (mode UNIT_TILE_WEAPON: the weapon detail of weapon `id`; any other: the troop detail of troop
// `id`), then puts the tile back.
void PressUnitTile(win::Hwnd window, win::Rect tile, DibPicture* canvas, int id, int mode);

// ---- Labels -------------------------------------------------------------------------------------

const char* GradeMark(int value);
const char* UnitClassLabel(int unit_class);
int UnitClassOrder(int unit_class);
const char* WeaponDisplayName(int weapon);
const char* TroopSerialLabel(int troop);
int TimesTen(int value);
int CountryFlagIndex(int country);
// "０" to "９" for 0 to 9, "Ａ" for 10, "－" for -1; null for any other value.
const char* FullWidthDigit(int n);

// ---- Weapon lookups -----------------------------------------------------------------------------

uint16_t BaseWeaponId(int weapon);
void EnsureUsableArmament(int troop);
void SetProductionPanelWeapon(int weapon);
int GetProductionPanelWeapon();

// ---- The spec chart -----------------------------------------------------------------------------

const int* ComputeWeaponMaxima(int weapon, int set);
void DrawWeaponSpecChart(win::Hwnd window, DibPicture* canvas, int id, int x, int y);

// ---- The icon grid and its hint -----------------------------------------------------------------

int IconGridHitTest(win::Hwnd window, win::LParam mouse, win::Rect grid, int count);
int GetHoveredIcon();
void DrawListRowBackground(gdi::Hdc dc, int row);
void ResetIconGrid();

// ---- Snapping -----------------------------------------------------------------------------------

void SnapWindowToNeighbours(win::Hwnd window, win::LParam position);
