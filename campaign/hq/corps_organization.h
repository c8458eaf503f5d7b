// The corps organisation at headquarters: two of the player's corps side by side, each with its
// commander and up to 20 troops of the stored army; the player moves a selected troop to the
// other corps or exchanges two, and switches either panel to another corps through the corps
// picker. The visit is one transaction: the troop table and the campaign money are kept when the
// player executes and put back when they cancel.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// Recompose the screen after an action.
constexpr win::Msg UM_CORPS_ORG_REFRESH = win::WM_USER + 32;  // 1056

// The messages under the panels.
enum OrgMessage {
  ORG_MESSAGE_CHOOSE = 0,       // choose the troops to move or exchange
  ORG_MESSAGE_NONE_CHOSEN = 1,  // nothing to move
  ORG_MESSAGE_CORPS_FULL = 2,   // the corps has its 20 troops
  ORG_MESSAGE_EXCHANGED = 3,
  ORG_MESSAGE_MOVED = 4,
};

constexpr uint16_t kNoOrgTroop = 0xFFFF;
constexpr int kOrgTroopsPerCorps = 20;

// The screen: with fewer than two corps of the player it says so and answers 0. Otherwise it
// keeps the troop table and the money, runs the dialog (template 648) and puts both back when the
// player cancelled: 1 executed, 0 cancelled.
int ShowCorpsOrganization(win::Hwnd owner);
intptr_t CorpsOrganizationDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);

// Moves the one selected troop (kNoOrgTroop for the other side) into the other panel's corps, or
// exchanges the two: 1 when troops moved, 0 when refused (nothing selected, or a move into a
// corps that holds 20 stored troops already). The message to show goes to `message`.
int MoveOrExchangeTroops(win::Hwnd window, uint16_t left, uint16_t right, int left_corps,
                         int right_corps, int* message);

// The places of the screen, in client coordinates.
namespace corps_org {
constexpr int kLeftPanelX = 10, kRightPanelX = 366, kPanelY = 8;
constexpr int kLeftGridX = 32, kRightGridX = 388, kGridY = 184, kCellPitchX = 48, kCellPitchY = 44,
              kIcon = 40;
constexpr int kLeftInfoX = 20, kRightInfoX = 376;
constexpr win::Rect kLeftSwitch{113, 40, 168, 64}, kRightSwitch{469, 40, 524, 64};
constexpr int kLeftSwitchX = 112, kRightSwitchX = 468, kSwitchY = 40;
constexpr win::Rect kExchange{280, 140, 360, 180};
constexpr win::Rect kToRight{280, 184, 320, 252}, kToLeft{320, 184, 360, 252};
constexpr win::Rect kExecute{560, 368, 623, 411}, kCancel{560, 420, 623, 463};
constexpr win::Rect kLeftPortrait{20, 44, 112, 140}, kRightPortrait{376, 44, 468, 140};
constexpr win::Rect kLeftPortraitHover{20, 44, 104, 140}, kRightPortraitHover{376, 44, 460, 140};
constexpr int kMessageX = 120, kMessageY = 401, kMessageSecondY = 421;
// The picker opens with its corner at these points of the screen.
constexpr win::Point kLeftPickerAt{72, 64}, kRightPickerAt{432, 64};
// The top-left corner of troop cell i of a panel's grid.
constexpr win::Point CellAt(int side, int i) {
  return {(side == 0 ? kLeftGridX : kRightGridX) + kCellPitchX * (i % 5),
          kGridY + kCellPitchY * (i / 5)};
}
}  // namespace corps_org
