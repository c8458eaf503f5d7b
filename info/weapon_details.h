// The weapon detail dialog (template 534, "Detail2.bmp"): one weapon type or modified weapon in
// full, with the action its caller's mode adds (the production count, re-equipment, deleting a
// modified weapon, or the capture of the map-clear report).
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

class DibPicture;

constexpr int WEAPON_DETAIL_PLAIN = 0;
constexpr int WEAPON_DETAIL_PRODUCE = 1;
constexpr int WEAPON_DETAIL_REEQUIP = 2;
constexpr int WEAPON_DETAIL_ANNOUNCE = 3;
constexpr int WEAPON_DETAIL_DELETE = 4;
constexpr int WEAPON_DETAIL_NOT_MODIFIED = 5;

// Runs the dialog for the weapon in the mode set beforehand and answers its result (1); with a
// weapon detail dialog open already it opens nothing and answers 0.
int ShowWeaponDetails(win::Hwnd owner, int weapon);
// The weapon the dialog shows (low 16 bits).
int GetWeaponDetailsSubject();
// The mode of the next dialog; the dialog sets it back to 0 when it closes.
void SetWeaponDetailMode(int mode);
int GetWeaponDetailMode();
// Non-null while a weapon detail dialog is open (its background picture).
DibPicture* IsWeaponDetailOpen();
intptr_t WeaponDetailDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
// Asks twice when troops of the stored army use the modified weapon, then deletes them and the
// weapon, tells the owner and closes the dialog.
void DeleteModifiedWeapon(win::Hwnd dialog);

namespace weapon_details {
constexpr win::Rect kButtonAreas[2] = {{384, 324, 447, 367}, {460, 324, 523, 367}};
constexpr win::Rect kTerrainButton{20, 68, 75, 91};
constexpr win::Rect kArmsButton{24, 152, 79, 175};
constexpr win::Rect kExplanationButton{492, 24, 515, 83};
constexpr win::Rect kAbilityGrid{324, 20, 383, 59};
constexpr int kTechIconX = 412, kTechIconY = 228, kTechIconPitch = 36;
// The owner gets a left-button press here, outside all of its controls, after a deletion.
constexpr int kDeletedClickX = 4000, kDeletedClickY = 20;
}  // namespace weapon_details
// Nothing open and mode 0, as at start (tests between cases).
void ResetWeaponDetails();
