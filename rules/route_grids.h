// The two route work grids of the movement flood, obtained with the game-data blocks.
#pragma once

void AllocRouteGrids();
void FreeRouteGrids();
