// The campaign event engine: between operations the 500 campaign events release weapons, make
// corps available, grant technologies, set campaign flags and speak through the talk dialog when
// their conditions hold at fixed points of the campaign. Like scenario events they form chains.
#pragma once

#include "platform/win/win_types.h"

// The type a new chapter passes (matched by events of type 0 with a value).
constexpr int CAMPAIGN_TYPE_NEW_CHAPTER = 12;

void RunCampaignEvents(win::Hwnd owner, int type);
// Maps a campaign-screen message to its type and runs the events; other messages do nothing.
void RunStageEvents(win::Hwnd owner, unsigned message);
// The events of the campaign's end (the table read from the ending's event file).
void RunEndingEvents(win::Hwnd owner);
void UnlockWeapons(int country, int w1, int w2, int w3, int w4);
void CampaignAssignCommander(int country, int corps_plus_one, int kind);
// The campaign map entries that have a result.
int CountPlayedMaps();
