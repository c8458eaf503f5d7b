// The appointment of the commanders for the next operation: the nine corps of the army, at most
// three of them appointed into the sortie slots, the selected commander's portrait, level,
// skills and troops, the commander and troop details, the proceed plate and the return button.
// In the final chapter the appointed corps also record their operation.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// The modal appointment over the owner (template 160); every sortie slot is emptied when it
// opens. 1 when the player proceeds with at least one appointed, -1 when they return.
int ShowAppointCommanders(win::Hwnd owner);
// The same for an operation of the final chapter; on 1 every appointed corps records the stage
// and takes CORPS_APPOINTED.
int ShowAppointFinalCommanders(win::Hwnd owner, int stage);
intptr_t AppointCommandersDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);

// True for a corps of the list the player may appoint: the user's, with a commander and at least
// one troop waiting at headquarters.
bool CanAppointCorps(int corps);
// A click on the corps' row: an appointed corps leaves its slot, another goes into the first free
// one (with all three taken nothing changes). The corps, or 255 when it cannot be appointed.
int ToggleSortieCommander(int corps);
// The row of the corps list at window point y (0 to 8), or -1 outside the list.
int AppointRowAt(int x, int y);
