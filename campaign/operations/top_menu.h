// The top menu of the headquarters: a full picture screen with three large buttons (operations,
// headquarters, system) and one back to the title. It opens with an intro of picture wipes (the
// long one after the program's start, a new game or a load), highlights the button under the
// mouse, and blinks an animation picture after a choice before it closes.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// The menu's results (its dialog's end value).
constexpr int TOP_MENU_OPERATIONS = 1;
constexpr int TOP_MENU_HEADQUARTERS = 2;
constexpr int TOP_MENU_SYSTEM = 3;
constexpr int TOP_MENU_TITLE = 4;

// The dialog procedure (template 534); the dialog ends with the action 1 to 4.
intptr_t TopMenuDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
// With on = 1 sets TIMER_MENU_ANIMATION (400 ms, TopMenuAnimationProc) on the window.
void StartTopMenuAnimation(win::Hwnd window, int on);
// One tick of the closing animation.
void TopMenuAnimationProc(win::Hwnd window, win::Msg msg, uintptr_t id, uint32_t time);

// The flag of the long intro: 1 at the program's start; the menu clears it when it plays the
// long intro, a new game or a load sets it again.
void SetTopMenuIntroFlag(int flag);
