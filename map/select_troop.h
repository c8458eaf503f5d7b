// Selecting a troop on the map from outside it (the next-troop command, the unit list).
#pragma once

// Selects a troop of the current country: cancels an order in progress, centres the view on it
// and updates the troop windows. Nothing for 0xFFFF (or -1), a troop of another country, an
// empty row or an undeployed troop.
void SelectTroop(int troop);
