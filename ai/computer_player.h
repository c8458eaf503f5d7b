// What the rest of the game uses of the computer player: its two idle steps and their flags.
#pragma once

// True while the computer player plays the current country.
bool IsComputerTurn();
// Sets (non-zero) or clears (0) the computer-turn flag.
void SetComputerTurn(int on);
// One idle step of the computer's turn; the main loop runs it while no message waits.
int ComputerIdleStep();

// True while the player's corps are being deployed automatically.
bool IsAutoDeploying();
void SetAutoDeploying(int flag);
// One step of the automatic deployment; clears the flag itself when nothing is left to deploy.
int AutoDeployIdleStep();
// Clears both flags, as at start (tests between cases).
void ResetComputerPlayerFlags();
