// The game flow: the entry points that move the program between the title, the campaign
// headquarters and an operation on a map. A new campaign from the base data and the exercise
// map, the title's choices, the windows of an operation, the start of an operation from a stage
// of the campaign, saved games, and the campaign that follows a won operation.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// Resets the game and sets up a new campaign from the base data and "map000.map". 1; 0 when
// the base data cannot be read.
int StartNewGame(win::Hwnd frame);
// The exercise map becomes the player's army. 1; 0 when the map cannot be read.
int PrepareCampaign(win::Hwnd frame);
// The title loop over BkWindow (mode 0, 1 or 2), or, with mode 255, the given command at once.
// Returns once the player chose at the title and the next step is under way. 0.
int RunTitleFlow(win::Hwnd frame, int mode, int command);
// The map view, the comment window, the information windows and the HQ window of an operation. 1.
int OpenOperationWindows(win::Hwnd frame);
// Closes the operation's windows, resets the game and reloads the base data.
void CloseOperation(win::Hwnd frame);
// After a won operation and its report: carries the army over and decides the chapter that
// follows. 1 when the campaign goes on, 0 when it is over.
int StartNextOperation(win::Hwnd frame);

// The stage's map file becomes the chosen file and its overview is read; 1 when it was read.
int LoadStageMap(int stage_index);
// The named map file is read whole as the game image; 1 when it was read.
int LoadMapFile(const char* name);
// The path of a map file: the program folder when the file is there, else the Map folder.
// Written into `out` (kPathBytes) and answered.
char* FindMapFile(const char* name, char* out);

// After a map was read for an operation: hexes outside the map picture emptied, building
// counts, skill slots and skill turns set up, the computer's available corps moved up by 40.
void NormalizeMapAfterLoad();
// True when a waiting troop of that corps could stand on one of the six neighbours of the hex.
bool CanCorpsDeployAround(int country, int corps, uint16_t hex);
// Puts each corps of a computer country into the first free HQ of its country it can deploy at.
void AssignComputerHqCommanders();
// Starts the operation of the stage with the sortie corps. 1 when it started, 0 when it was
// refused (no human country, a map that cannot be read) or the deployment was cancelled.
int StartOperationFromStage(int stage_index);
// Loads the chosen file as a saved game and resumes it. 1 when loaded; 0 when the file was
// refused, and then the game in play is kept.
int LoadSavedGame();
// Writes the game under the remembered save name in the CGame folder. 1 when written.
int OverwriteSave();

// The music of the country whose turn it is starts again (UM_GAME_FLOW 3, then 4, to the frame).
void RestartCountryMusic(win::Hwnd frame);

// Makes the entry points above that the screens below the shell call known to them.
void InstallShellCalls();
