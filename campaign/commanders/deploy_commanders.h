// The commander deployment screen of an operation with more than one human country: the player
// hands the sortie commanders to the human sides, two at most to each; each side's share becomes
// that country's corps.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// Runs the screen (template 152) over the owner. On a result other than 0 every human country's
// commanders go into its first free corps slots (one with no free slot is dropped). Answers 1
// for confirm, 0 for cancel and 255 when the screen was closed with the right button, which
// counts as confirm.
int ShowDeployCommanders(win::Hwnd owner);
intptr_t DeployCommandersDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);

// The side tab strip: country c's 24 x 16 tab at x 106 + 24 (c - 1), y 224.
constexpr int kDeployTabX = 106, kDeployTabY = 224;
