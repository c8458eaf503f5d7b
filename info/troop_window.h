// The troop information window (TroopWindow, "部隊基本情報ウィンドウ"): the troop selected on the
// map during an operation, with hot spots that show hints, open the troop and commander details,
// switch the armament set and toggle the multi-attack mode.
#pragma once

#include "platform/win/win_types.h"

win::LResult TroopWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);
// True while a button of the window is drawn pressed (cleared by the next redraw); the map
// animation tick then asks the window to redraw.
int IsTroopWindowButtonPressed();
// Copies the window's whole back picture to it at (0, 0).
void RepaintTroopWindow(win::Hwnd window);

// The window's own troop; the map's order selection has a GetSelectedTroop of its own.
namespace troop_window {
// The troop shown, or -1 for none.
int GetSelectedTroop();

// Hot spots (right and bottom exclusive) in the window's client coordinates.
constexpr win::Rect kUnitPicture{8, 60, 87, 119};
constexpr win::Rect kCommanderFace{192, 60, 239, 127};
constexpr win::Rect kArmamentButton{40, 136, 107, 155};
constexpr win::Rect kMultiAttackButton{176, 136, 239, 155};
constexpr win::Rect kActiveArea{8, 30, 244, 190};
constexpr int kBarX = 40, kFuelBarY = 116, kExperienceBarY = 124, kBarMaxStamps = 144;
constexpr int kArmRowY = 228, kArmRowStep = 20;
constexpr int kCleanRows = 160;
// The fuel bar's length in stamps: none for a fuel or maximum of 0, never past 144.
int FuelBarStamps(int fuel, int max_fuel);
// The experience bar's length within the level: none when the level has no width (its next
// threshold not above the last) or nothing is gained, never past 144.
int ExperienceBarStamps(int experience, int level);
// The strength icon shown: the machines left, 0 to 10.
int StrengthShown(int machines);
// The fuel's colour code: 0 at half the maximum or more, 5 from 30 percent, 2 below or at 0.
int FuelColor(int fuel, int max_fuel);
// The hint of the armament button.
const char* ArmamentHint(int usable_sets, int can_change);
}  // namespace troop_window
// No troop and nothing pressed, as at start (tests between cases).
void ResetTroopWindow();
