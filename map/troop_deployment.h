// Deploying waiting troops next to the player's own buildings: the candidate corps of a clicked
// empty hex, the corps choice (template 152, "dispose.mbm"), the troop put on the hex; and the
// small troop services the computer player and the headquarters screens share.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"
#include "rules/hex_info.h"

// The record the corps choice reads: three corps (0xFF empty), the country (1 to 5) and the
// place of the hex (x low byte, y high byte) where the troop is to be deployed.
struct DeployChoice {
  uint8_t corps[3];
  uint8_t country;
  uint16_t place;
};

// -1 when the clicked empty hex offers nothing to deploy, 0 when a deployment was offered and
// cancelled, 1 when a troop was deployed on the hex.
int DeployTroopAtHex(const HexInfo& hex);
// Chooses the corps among the candidates and the troop: the deployed troop or 0xFFFF.
uint16_t DeployTroop(int country, const HexInfo& hex, int count, const uint8_t* corps);
// The corps whose troop is deployed, or 255. x and y are not read: the dialog centres itself.
int SelectCommanderForDeployment(win::Hwnd parent, int x, int y, int country, const uint8_t* corps,
                                 uint16_t place);
// The waiting troops that could stand on the DeployChoice hex; writes the slot (0 to 2) of the
// corps of the last one counted.
int CountPlaceableTroops(int* slot);
// The corps choice (template 152): ends with the chosen corps or 255.
intptr_t CommanderSelectDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);

// The lowest free troop row, or 0xFFFF when the corps already has 20 troops or no row is free.
// The country is not read (the production screen passes 7).
uint16_t FindFreeTroopSlot(int country, int corps);
// Puts a waiting troop on the hex: it leaves the reserve, the hex records it, applause.
void PlaceTroopOnHex(uint16_t troop, uint16_t place);
// The troop has acted: its done flag, the sight again and the headquarters map redrawn.
void MarkTroopDone(uint16_t troop);
