// The talk dialogs (template 156) that show the queued event messages.
#pragma once

#include "platform/win/win_types.h"

// The event talk of a map event run (EventDlgProc), modal over the owner.
int ShowEventTalkDialog(win::Hwnd owner);
// The situation talk of a commander (SituationTalkDlgProc), modal over the owner.
int ShowSituationTalkDialog(win::Hwnd owner);
// The event talk of the campaign screens over the background picture, modal.
int ShowEventTalk(win::Hwnd owner, const char* picture, int parameter);
// The army-registration talk over the background picture, modal.
int ShowArmyRegistration(win::Hwnd owner, const char* picture, int parameter);

// Stand-in record until the talk dialogs land: how often each was shown.
struct TalkDialogCounts {
  int event_talk;
  int situation_talk;
  int campaign_talk;
};
TalkDialogCounts GetTalkDialogCounts();
void ClearTalkDialogCounts();
