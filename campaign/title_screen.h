// The title screen, where the player starts a new campaign, loads a saved one, opens the
// settings or quits.
#pragma once

#include "platform/win/win_types.h"

// Runs the modal title over the owner (BkWindow) and answers the command chosen:
// IDM_TITLE_START, IDM_TITLE_LOAD, UM_BK_SYSTEM_MENU (the settings) or IDM_TITLE_EXIT.
int ShowTitle(win::Hwnd owner, int mode);
// Deletes the palette built for the title, when there is one.
void DeleteTitlePalette();

// Stand-in until the title lands: the answers of the next titles, in order. A title with an
// answer queued shows and takes it at once; with none it waits for the player's choice.
void QueueTitleAnswer(int command);
// No queued answer, as at start (tests between cases).
void ClearTitleAnswers();
