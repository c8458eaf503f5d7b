// The facade of the information windows of an operation: the thinking indicator, the
// owned-technology list, the terrain and the troop windows, created when an operation starts
// and destroyed when it ends; the computer player's thinking-window operations; the frame's
// toggles; and the hex and troop selections forwarded to the terrain and troop windows.
#pragma once

#include <cstdint>

#include "info/info_classes.h"
#include "info/info_launchers.h"
#include "platform/win/win_types.h"
#include "rules/hex_info.h"

// Creates, in this order, the thinking window (a hidden pop-up owned by the MDI client), the
// technology list, the terrain window and the troop window, and keeps them. 1.
int CreateMapInfoWindows(win::Hwnd mdi_client);
// Saves the troop window's placement (entry 20) and the terrain window's (entry 19), destroys
// the four windows and the launchers' windows, and forgets them (the argument is not read). 1.
int DestroyMapInfoWindows(int unused = 0);
// Forgets the thinking, technology list and terrain windows without destroying anything. 1.
int ForgetMapInfoWindows();

void SetThinkingTimeWindow(win::Hwnd window);
win::Hwnd GetThinkingTimeWindow();
void SetTechListWindow(win::Hwnd window);
win::Hwnd GetTechListWindow();

// The offsets (dx, dy) that centre the window's client area in the frame's client area, or on
// the desktop: half the difference where the window is narrower (lower), else 0; (0, 0) for a
// null window.
win::Point CenterOffsetInFrame(win::Hwnd window);
win::Point CenterOffsetOnDesktop(win::Hwnd window);

// The computer player's thinking window. With show 1 the window shows the corps (placed on the
// troop window's corner first when hidden or off the desktop); with show 0 its strip runs to
// its end, which closes it.
void UpdateThinkingWindow(int corps, int show);
// One 2-pixel step of the strip with the run flag cleared.
void StopThinkingProgress();
// Clears the computer-turn flag and lets the strip jump to its end.
void CancelComputerThinking();

// Hides a visible window; otherwise shows it (sound effect 49) and, for the troop window, posts
// it UM_TROOP_UPDATE with 0xFFFF (empty until a troop is chosen). Nothing without the window.
void ToggleTroopWindow();
void ToggleLandFormWindow();
// Hides a visible technology list, otherwise posts it UM_TECH_LIST_UPDATE, which shows it.
void ToggleTechListWindow();
int IsTechListWindowVisible();
// Posts UM_TROOP_UPDATE with -1 (redraw the troop shown) to a visible troop window.
void RefreshTroopWindow();

// Tells the terrain window what lies on the hex: the 24-byte display name (the building's, or
// the terrain class's) and, when the window is visible, UM_LANDFORM_UPDATE with (terrain class
// << 16) | victory mark. An unseen headquarters is reported as a city. 0 without a terrain
// window or while it is hidden, else whether the message was posted.
int ShowHexTerrainInfo(HexInfo hex);

// The lists and their launcher are in info/list_windows.h.
