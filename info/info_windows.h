// The information windows of an operation and the windows the frame's commands open: the troop
// and terrain information, the thinking indicator, the owned-technology list, the country and
// situation windows, the weapon detail window and the developer test window. The lists and their
// launcher are in info/list_windows.h.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// Creates the thinking window, the owned-technology list, the terrain and the troop information
// windows in the MDI client, hidden, and remembers them.
void CreateMapInfoWindows(win::Hwnd mdi_client);
// Stores the placements of the troop (entry 20) and terrain (entry 19) windows, destroys every
// information window of the operation and forgets them (the argument is not read).
void DestroyMapInfoWindows(int unused = 0);
// Forgets the thinking, technology list and terrain windows without destroying anything.
void ForgetMapInfoWindows();

// Hides the window when visible; otherwise shows it (sound effect 49) and asks it to redraw.
void ToggleTroopWindow();
void ToggleLandFormWindow();
// Hides the technology list when visible; otherwise posts it UM_TECH_LIST_UPDATE, which shows it.
void ToggleTechListWindow();
bool IsTechListWindowVisible();

// Creates the window under the parent when it does not exist and posts it its update message,
// which shows it and redraws it. 1.
int ShowCountryInfo(win::Hwnd parent);
int ShowSituationWindow(win::Hwnd parent);

// The weapon detail window for a troop (source 0) or a weapon (source 1). 1.
int ShowArmDetails(win::Hwnd owner, int source, int id);
// The computer player's thinking window. With show 1 the window shows the corps; with show 0
// its strip runs to its end, which closes it.
void UpdateThinkingWindow(int corps, int show);
// One 2-pixel step of the strip with the run flag cleared.
void StopThinkingProgress();
// Clears the computer-turn flag and lets the thinking window run to its end.
void CancelComputerThinking();

// The developer test window (class TestFrameWindow, "ロヴァ用テストウィンドウ").
win::Hwnd CreateTestFrameWindow(win::Hwnd owner);
// The stand-in windows' procedure: a plain MDI child that shows itself on its update message
// and clears its registry slot when destroyed.
win::LResult InfoWindowStandInProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);
// Every window forgotten, as at start (tests between cases).
void ResetInfoWindows();
