// The load and save dialogs of saved games, with the preview of the selected file.
#pragma once

#include "platform/win/win_types.h"

// The open dialog: 1 when the player chose a saved game (it is then the chosen file, the CGame
// folder is its folder and its name the save path); 0 on Cancel or a file that is no saved
// game, with the game in play as before the dialog.
int ShowLoadGameDialog(win::Hwnd owner);
// The save dialog: 1 when the player chose a name (and accepted overwriting an existing file);
// 0 when nothing is loaded, on Cancel or on No. The game in play is as before in every case.
int ShowSaveGameDialog(win::Hwnd owner);
// The overwrite question: 1 to go on, 0 when the player declined (the backup is then put back).
// With a non-zero flag it asks only when the chosen file exists.
int ConfirmOverwriteSave(int only_if_exists);
