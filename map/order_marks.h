// Order marks on the map: the reach, board and attack marks of the selected troop.
#pragma once

struct RouteRequest;

// Marks the hexes of the current route grid and fills the attack forecast.
void MarkAttackTargets(RouteRequest* request);

// How many times the marks were asked for (the map marks are not built yet).
int GetMarkAttackTargetsCallCount();
void ClearMarkAttackTargetsCallCount();
