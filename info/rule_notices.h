// Notices the rules show: a technology obtained, a base occupied, the start of a turn, and the
// count reported by the next replenishment notice.
#pragma once

#include "platform/win/win_types.h"

// Modal notice that the player obtained the technology.
int ShowTechAcquiredDialog(win::Hwnd owner, int technology);
// The occupation announcement for the building the country took.
void ShowOccupationNotice(win::Hwnd owner, int country, int building);
// 1 shows the turn-start notice of the current country, 0 hides it.
void NotifyTurnStart(int show);
// The number of machines the next small event notice of kind 5 reports.
void SetEventPreviousCount(int count);
int GetEventPreviousCount();

// Stand-in records until the notices land.
int GetTechNoticeCount();
int GetTechNotice(int i);
int GetOccupationNoticeCount();
int GetTurnStartNoticeCount();
void ClearRuleNotices();
