// The modal level-up notice of a troop (template 181, "levelup.bmp"): its new level, the attack
// and defence of the level before and now, and the movement points when they rose.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

int ShowLevelUpDialog(win::Hwnd owner, uint16_t troop);
intptr_t LevelUpDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
