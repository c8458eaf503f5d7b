// Whether the computer plays the current country. The rules read it to show the computer nothing
// (no level-up, no critical-hit notice) and to take its weapon choice instead of asking.
#pragma once

bool IsComputerTurn();
// The flag alone; the computer player sets it with the rest of its turn's start
// (SetComputerTurn, ai/computer_player.h).
void SetComputerTurnFlag(bool on);
