// The troop detail dialog: the modal full sheet of one troop (template 534, "Detail3.bmp"), from
// which the player renames the troop, switches its armament set, deletes it (when the caller
// allows it) and opens the windows about it.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

class DibPicture;

// Modes of the next dialog: the close button only, the deploy button 5 too, the delete button 4.
constexpr int TROOP_DETAIL_CLOSE_ONLY = 0;
constexpr int TROOP_DETAIL_DEPLOY = 1;
constexpr int TROOP_DETAIL_DELETE = 2;

// Runs the dialog of the troop: 1 after the deploy button or a deletion, 0 when closed otherwise;
// with a troop detail dialog open already, the box "部隊詳細を２つ開くことはできません!!" and 255.
uint8_t ShowTroopDetails(win::Hwnd owner, int troop);
// The troop the dialog shows (low 16 bits).
int GetTroopDetailsSubject();
// The mode of the next dialog; the dialog sets it back to 0 when it closes.
void SetTroopDetailMode(int mode);
// Non-null while a troop detail dialog is open (its background picture).
DibPicture* IsTroopDetailOpen();
intptr_t TroopDetailDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
// The places of the dialog, in dialog coordinates, for its tests.
namespace troop_details {
constexpr int kOffsetFromParentX = 16, kOffsetFromParentY = 56;
constexpr win::Rect kCloseButtonArea{460, 400, 523, 443};
constexpr win::Rect kDeployButtonArea{384, 400, 447, 443};
constexpr win::Rect kCommanderButton{276, 16, 331, 39};
constexpr win::Rect kRenameButton{16, 16, 71, 39};
constexpr win::Rect kTerrainButton{20, 97, 75, 119};
constexpr win::Rect kArmDetailsButton{24, 200, 77, 223};
constexpr win::Rect kLoadListButton{24, 228, 77, 251};
constexpr win::Rect kFormationCorner{0, 0, 4, 4};
constexpr win::Rect kExplanationButton{492, 52, 515, 111};
constexpr win::Rect kAbilityGrid{324, 48, 383, 87};
constexpr int kSetRowX = 84, kSetRowY = 204, kSetTilePitch = 45;
constexpr int kTechIconX = 412, kTechIconY = 272, kTechIconPitch = 36;
constexpr int kBarStamps = 80;
// Bar length in stamps of value of maximum: 80 at a maximum of 0, none for a value of 0 or
// less, never more than 80.
int BarStamps(int value, int maximum);
}  // namespace troop_details
// Nothing open and mode 0, as at start (tests between cases).
void ResetTroopDetails();
