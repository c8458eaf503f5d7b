// The order marks of the selected troop: from a movement range or a target computation the
// reach, board, attack (with the forecast of its result), capture, supply and blocked marks of
// every hex, the attack forecast table and the comment window's legend; and what a click on a
// marked hex means.
#pragma once

#include <cstdint>

struct RouteRequest;

// Marks the hexes of the current route grid for the request's troop, fills the attack forecast
// and updates the legend.
void MarkAttackTargets(RouteRequest* request);
// The expected result of the attacker standing at attacker_hex against the troop on (x, y):
// machines destroyed and lost, and the evaluation code (FORECAST_NONE: no attack mark). The
// forecast cell of (x, y) is written unless the code is FORECAST_NONE.
void ForecastAttack(uint16_t attacker, uint16_t attacker_hex, int x, int y, int* kills, int* losses,
                    int* code);
// Sets the order code of the order context for a click on the place; 1 when the place is a
// target of the selected troop.
int ClassifyTarget(uint16_t place);
