// The list refreshes of the map interaction.
#pragma once

// Redraws the open troop lists after a turn change.
void RefreshTroopLists();
