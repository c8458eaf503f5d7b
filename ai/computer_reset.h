// Resetting the computer player before a computer country's turn, and its thinking-window step.
#pragma once

// Forgets the computer player's country, phase and flags, its return-distance map and its queue,
// and everything it kept by the map's state (rules/kept_ranges.h): a new turn, a loaded game.
void ResetComputerPlayer();
// The thinking window's progress step: 160 divided by the country's deployed troops (160 with
// none).
void ResetThinkingStep(int country);
int GetThinkingStep();
