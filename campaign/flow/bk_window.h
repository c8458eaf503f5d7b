// BkWindow: the full-screen background of the campaign screens, over the frame between
// operations. It runs the campaign's stage machine: a stage message sets the stage and posts
// UM_NEXT_STEP to the window, whose handler runs the stage (its campaign events, its music, its
// modal screen) and posts the next stage message by the screen's answer, so that each screen
// has returned before the next opens. It closes when an operation starts, when the player goes
// back to the title and when a loaded game resumes an operation.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// The stages and their screens.
constexpr int BK_STAGE_TOP_MENU = 0;
constexpr int BK_STAGE_OPERATIONS = 1;
constexpr int BK_STAGE_HEADQUARTERS = 2;
constexpr int BK_STAGE_SYSTEM_MENU = 3;
constexpr int BK_STAGE_CORPS = 4;
constexpr int BK_STAGE_SELECT_OPERATION = 5;
constexpr int BK_STAGE_STRENGTHEN = 6;
constexpr int BK_STAGE_MODIFY = 7;
constexpr int BK_STAGE_BRIEFING = 8;
constexpr int BK_STAGE_APPOINT = 9;
constexpr int BK_STAGE_START = 10;
constexpr int BK_STAGE_REEQUIP = 11;

win::LResult BkWndProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);
// Lets the next left-button press close BkWindow (the caller's argument is not read).
void AllowBkWindowClose(int unused = 0);

// The number of final operations to choose (1 to 3), and entry i (0 to 2) of those chosen so
// far (stage indexes), for the operation selection of the final chapter.
int GetChosenOperationCount();
int GetChosenOperation(int i);
// The picture of the current stage (file name in the data folder): the campaign events show
// their talk over it. Null for the re-equipment stage, which has none.
const char* GetBkStagePictureName();
// Stage 0 and no choice, as at start (tests between cases).
void ResetBkFlow();
