// Services of the headquarters screens that the game flow calls between operations: the
// strengthening screens' first-visit state, the map-clear report, the ending window and the
// chapters the campaign plays.
#pragma once

#include "campaign/hq/strengthen_frame.h"
#include "platform/win/win_types.h"

// ResetStrengthenState: campaign/hq/strengthen_frame.h.
// Runs the modal map-clear report over the owner, then adds the map's reward money to country
// 1's funds (kept at most 999999).
void ShowClearReport(win::Hwnd owner);
// Creates and shows the ending window, a pop-up of class EndWindow owned by the given window.
void CreateEndWindow(win::Hwnd owner);
// True for a chapter of 5 or lower, one the campaign still plays (the window is not read).
bool IsCampaignChapter(win::Hwnd owner, int chapter);
