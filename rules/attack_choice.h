// The weapon the computer player chose for the attack it ordered.
#pragma once

#include <cstdint>

// The arm slot 0 to 3, or 0xFF for none; with an output, also the target place (x, y).
uint8_t GetComputerAttackChoice(uint16_t* place);
// The driver's record of the attack it clicks: the slot and the target hex.
void SetAttackChoice(int slot, int x, int y);
// No slot and no target.
void ClearAttackChoice();
