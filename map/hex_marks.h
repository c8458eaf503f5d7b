// Clearing the order marks of the map and marking where troops may be deployed.
#pragma once

#include <cstdint>

// Clears the order marks of the playable hexes: always hover, capture, supply, attack, target
// code, skill target, blocked and multi-attack target; with keep 0 also highlight, reach and
// board.
void ClearHexMarks(int keep);
// True when a waiting troop of the country may be deployed on the place (x low byte, y high
// byte): at or next to one of the country's HQs whose corps still wait.
bool IsDeployableHex(int country, uint16_t place);
// Highlights every hex where the current country may deploy, and its legend.
void MarkDeployableHexes();
