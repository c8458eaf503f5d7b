// Clearing the order marks of the map and marking where troops may be deployed.
#pragma once

// Clears the order marks of the playable hexes: always hover, capture, supply, attack, target
// code, skill target, blocked and multi-attack target; with keep 0 also highlight, reach and board.
void ClearHexMarks(int keep);
// Highlights every hex where the current country may deploy.
void MarkDeployableHexes();
