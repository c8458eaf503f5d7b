// Mouse interaction on the map: what a left click on a hex means, the selection of troops (by
// click, by the cargo menu, by the next-troop command and from the unit list), and the troop
// tooltip. Every selection and every target goes to the order executor.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gdi/gdi_types.h"
#include "platform/win/win_types.h"
#include "rules/hex_info.h"

// A left press on hex `place` (x low byte, y high byte) of the map view at client point (x, y),
// where the cargo menu is shown; 1 when the click was used (no drag, no enemy range).
int OnMapHexClick(win::Hwnd view, uint16_t place, int x, int y);
// Makes the troop the clicked one (place x 0xFF keeps the clicked place, troop 0xFFFF its
// troop); go non-zero runs the selection.
void SelectTroopAt(uint16_t troop, uint16_t place, int go);
// Selects a troop of the current country from outside the map (the next-troop command, the
// unit list): the order in progress is cancelled and the view centres on it. A troop that
// cannot act now is ignored.
void SelectTroop(uint16_t troop);
// The next troop of the current country that can act, searched after the cursor (which moves
// on by one), or 0xFFFF.
uint16_t FindNextIdleTroop();

// Shows the tooltip of the troop on the hex at (x, y) of the owner; 1 when shown.
int UpdateTroopTip(win::Hwnd owner, uint16_t place, int x, int y);
// Paints the troop tooltip's contents into the tooltip's device context.
void DrawTroopTip(gdi::Hdc dc);
// The clicked hex, the next-troop cursor and the tooltip troop as at start (tests between cases).
void ResetMapInteraction();
// The tooltip's text for the troop: its weapon's name and unit class, at most 63 bytes.
std::string TroopTipText(uint16_t troop);
