// What the rest of the game uses of the computer player: its two idle steps and their flags.
#pragma once

// The flags themselves are the rules' (IsComputerTurn, IsAutoDeploying).
#include "rules/computer_turn.h"

// Sets (non-zero) or clears (0) the computer-turn flag and, when set, readies the computer's
// deployment plan and its thinking window; the developer setting that lets the
// computer play the human countries keeps it set.
void SetComputerTurn(int on);
// One idle step of the computer's turn; the main loop runs it while no message waits.
int ComputerIdleStep();
// One step of play: 1 while the turn goes on, 0 when the country has finished.
int StepComputerPlayer();
// Hands the current order to the order executor: 1 done or nothing to do, 0 a click refused.
int ExecuteComputerOrder();

// Sets or clears the automatic deployment of the player's corps; the deployment plan is built
// afresh at its next step.
void SetAutoDeploying(int flag);
// One step of the automatic deployment; clears the flag itself when nothing is left to deploy.
int AutoDeployIdleStep();
// Clears the driver's counters, as at start (tests between cases).
void ResetComputerPlayerFlags();

// The driver's progress counters of the thinking window (tests and the viewer read them).
struct ComputerProgress {
  unsigned target, shown, ticks;
  bool waiting_for_turn_end;
};
