// Notices the rules show: a technology obtained, a base occupied, the start of a turn, and the
// count reported by the next replenishment notice.
#pragma once

#include "platform/win/win_types.h"

// The modal notice (template 181, "Partget.bmp") that the player obtained the technology.
int ShowTechAcquiredDialog(win::Hwnd owner, int technology);
intptr_t TechAcquiredDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
// The occupation announcement for the building the country took, unless the frame is
// minimised (then 0): the announcement's result.
int ShowOccupationNotice(win::Hwnd owner, int country, int building);
// 1: unless the frame is minimised, flashes the frame while a person plays the current country
// and shows the turn-start banner of the current country; 0: nothing.
void NotifyTurnStart(int show);
// The number of machines the next small event notice of kind 5 reports as added.
void SetEventPreviousCount(int count);
