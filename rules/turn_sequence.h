// The turn sequence of an operation: within a turn the countries 1 to 5 move one after the other.
// Ending a country's turn checks the victory conditions and passes to the next country still in
// play; starting a country's turn charges interest on debt, credits income, resupplies its
// troops, writes the autosave and hands the turn to the player or the computer.
#pragma once

// The scenario's current country (0 before the first turn).
int GetCurrentCountry();
// Ends the current country's turn and starts the next one; 0 when the first turn cannot start yet
// (a sortie commander has not been placed), else 1.
int EndTurn();
// The map-side preparation of a country's turn.
void BeginCountryTurn();
// The same preparation for the current country of a loaded game, with the hand-over of control.
void ResumeCountryTurn();
// Clears the per-turn flags of the current country's troops and the per-turn counter of every
// corps with a commander.
void ResetTroopsForTurn();
// The statistics reset of a map's first turn.
void ResetMapStatistics();
// The end-of-turn fuel charge of the current country.
void BurnTurnFuel();
// Scrolls the map view for the side in play (the current country when a person plays it, else
// country 1): back to its remembered origin, or (in its first turn or forced) centred on its
// headquarters.
void ScrollToPlayerHq(int force);
void ForgetPlayerViewPosition();
// Forgets the remembered view origin and the new-turn mark, as at start (tests between cases).
void ResetTurnSequenceState();
