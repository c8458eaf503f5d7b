// Resetting the computer player before a computer country's turn, and its thinking-window step.
#pragma once

// Forgets the computer player's country, phase and flags, its return-distance map and its queue.
void ResetComputerPlayer();
// The thinking window's progress step: 160 divided by the country's deployed troops (160 with none).
void ResetThinkingStep(int country);
int GetThinkingStep();
// How often ResetComputerPlayer ran (stand-in record until the computer player lands).
int GetComputerResetCount();
// The step back to 160 and the count to 0, as at start (tests between cases).
void ClearComputerResets();
