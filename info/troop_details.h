// The troop detail dialog.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// Runs the modal troop detail dialog (template 534) of the troop: 1 when the player pressed its
// deploy button, 0 when it was closed otherwise, 0xFF when a troop detail dialog is open already.
uint8_t ShowTroopDetails(win::Hwnd owner, int troop);
// Modes of the next dialog: the close button only, the deploy button 5 too.
constexpr int TROOP_DETAIL_CLOSE_ONLY = 0;
constexpr int TROOP_DETAIL_DEPLOY = 1;
// The mode of the next dialog; the dialog sets it back to 0 when it closes.
void SetTroopDetailMode(int mode);
int GetTroopDetailMode();

// Stand-in record until the dialog lands: the troops shown so far.
int GetTroopDetailCount();
int GetTroopDetail(int i);
void ClearTroopDetails();
