// Troop counts and list refreshes of the map interaction.
#pragma once

// The troops of the country and corps waiting for deployment (undeployed, with a weapon).
int CountUndeployedTroops(int country, int corps);
// Redraws the open troop lists after a turn change.
void RefreshTroopLists();
