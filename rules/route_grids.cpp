#include "rules/route_grids.h"

// Stand-in until the movement rules land: the route grids hold nothing yet.
void AllocRouteGrids() {}
void FreeRouteGrids() {}
