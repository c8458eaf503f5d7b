// The deployment dialog: waiting troops of a corps are chosen from a grid and deployed on the
// hex the player clicked; and the small services around it (the announcement that a corps has
// nothing left to deploy, a troop's weapon picture).
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

class DibPicture;

// End codes of the dialog besides a troop slot.
constexpr uint16_t DEPLOY_RESULT_AUTO = 60000;
constexpr uint16_t DEPLOY_RESULT_NONE = 0xFFFF;

// Places of the dialog (client coordinates, the size of "haichi1.mbm").
namespace deployment {
constexpr win::Rect kPortrait{20, 56, 102, 150};
constexpr win::Rect kUnitPicture{146, 92, 228, 150};
constexpr win::Rect kAutoButton{332, 292, 416, 336};
constexpr win::Rect kCloseButton{428, 292, 492, 336};
constexpr int kGridX = 15, kGridY = 195, kCell = 48, kCellsPerRow = 10, kCells = 20;
}  // namespace deployment

// Runs the dialog for the target hex (x low byte, y high byte) and the corps: the troop slot to
// place there (its cost already taken from the funds), or 0xFFFF for none (the automatic
// deployment included, which then runs in the idle steps). x and y are not used.
uint16_t ShowDeployment(win::Hwnd owner, int x, int y, uint16_t target_hex, int corps);
intptr_t DeploymentDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
// 1 when the troop may be deployed on the target hex: the funds allow it (down to -10000) and
// its weapon can enter the hex's terrain; else 0 with the reason shown.
int CheckDeploymentHex(win::Hwnd owner, uint16_t troop);
// The troop slot of the grid cell under the point, 0xFFFF for none or an empty cell.
uint16_t DeploymentListHitTest(win::Hwnd window, win::Point point);
// The unit picture shown pressed while the troop detail dialog runs; the dialog's answer.
int PressAndShowTroopDetails(win::Hwnd window, win::Rect rect, DibPicture* picture, uint16_t troop);
// The colour style of a troop's texts for its deployment cost against the funds: 2 affordable,
// 13 affordable on credit (down to -10000), 5 not affordable.
int DeploymentCostStyle(int32_t funds, int32_t cost);
// The troop's unit picture (its base type's for a modified weapon) into the picture at (x, y).
void DrawTroopWeaponPicture(win::Hwnd window, DibPicture* picture, int x, int y, uint16_t troop);
// After a deployment: when no troop of the country's corps waits any more, the commander says
// so.
void AnnounceCorpsDeployed(int country, int corps);
