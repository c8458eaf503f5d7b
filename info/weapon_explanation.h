// The weapon explanation dialog "兵器解説": the weapon's model turning in the viewer panel, its
// name and its long explanation from "unitpara.dat", four lines at a time with two scroll
// buttons and a close button.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// Runs the dialog modally over the owner (template 163); it closes at once when the weapon has
// no explanation or the viewer is in use. The dialog's result, which its callers leave unused.
intptr_t ShowWeaponExplanation(win::Hwnd owner, int weapon);
intptr_t WeaponExplanationDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam wp,
                                     win::LParam lp);

// The dialog's commands: 1, 2 and 306 end it with 6; 300, 301, 302 and 304 with 0, 1, 2 and 4;
// 307 scrolls a line down, 308 a line up.
constexpr int kExplanationLineDown = 307;
constexpr int kExplanationLineUp = 308;
// The dialog's result when it closes without showing anything, and on its close button.
constexpr intptr_t kExplanationClosed = 6;

// What the open dialog shows, for the tests: the line count, the first line shown and the button
// states (0 normal, 1 pressed, 2 disabled); all 0 when none is open.
struct ExplanationView {
  int lines = 0;
  int first_line = 0;
  int close_state = 0, up_state = 0, down_state = 0;
  int name_x = 0;
};
