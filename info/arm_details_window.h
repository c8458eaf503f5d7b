// The arm details window (ArmDetailsWindow, "武装詳細ウィンドウ"): one armament set of a troop or
// of a weapon type as four arm panels, with four set tabs. A troop that may change its armament
// where it stands switches its set (refilled) with the tabs and keeps it with the apply button;
// otherwise the tabs only browse. Page changes run two wipes.
#pragma once

#include "platform/win/win_types.h"

win::LResult ArmDetailsWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);

namespace arm_details {
constexpr int kSourceTroop = 0;
constexpr int kSourceWeapon = 1;
constexpr int kApplyButton = 0;
constexpr int kCloseButton = 1;
// The set tab i's rectangle (right and bottom exclusive).
win::Rect TabRect(int i);
// "通常", "広域" or "特殊" for an arm of the range: a weapon type's by its multi-attack or area
// arm, a troop's by its special and multi attack.
const char* WeaponAttackKind(int range, bool multi_or_area);
const char* TroopAttackKind(int range, bool special, bool multi);
}  // namespace arm_details

// Nothing shown, as at start (tests between cases).
void ResetArmDetails();
