// The weapon detail dialog.
#pragma once

#include "platform/win/win_types.h"

// Runs the modal weapon detail dialog for the weapon in the mode set beforehand.
void ShowWeaponDetails(win::Hwnd owner, int weapon);
// The mode of the next weapon detail dialog (3 while the map-clear report announces weapons).
void SetWeaponDetailMode(int mode);

// Stand-in record until the dialog lands: the weapons shown so far.
int GetWeaponDetailCount();
int GetWeaponDetail(int i);
void ClearWeaponDetails();
