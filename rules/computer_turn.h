// Whether the computer plays the current country, and whether the player's corps are being
// deployed automatically. The rules read the first to show the computer nothing (no level-up, no
// critical-hit notice) and to take its weapon choice instead of asking; the map and the
// information windows read both to leave the mouse alone while the computer moves the troops.
#pragma once

bool IsComputerTurn();
// The flag alone; the computer player sets it with the rest of its turn's start
// (SetComputerTurn, ai/computer_player.h).
void SetComputerTurnFlag(bool on);

// True while the player's corps are being deployed automatically.
bool IsAutoDeploying();
// The flag alone; the computer player sets it with its deployment plan
// (SetAutoDeploying, ai/computer_player.h).
void SetAutoDeployingFlag(bool on);
