// The talk dialogs (template 156): the queued event messages, one page each, with the
// speaker's talking face and typed text, until the record marked as the end. A click anywhere
// turns the page; the keyboard does not close them.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// The dialog procedures: an event's talk, a commander's situation talk (the second line in
// yellow; the page turns by itself after 21 ticks of the computer's turn), and the army
// registration (the army's name is asked after the first page). The parameter is the
// background picture's file name in the data folder, or null: the talk shows over what the
// screen showed.
intptr_t EventDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
intptr_t SituationTalkDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
intptr_t ArmyRegistrationDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);

// The talk of a map event run (EventDlgProc in the stippled style over the screen), modal.
int ShowEventTalkDialog(win::Hwnd owner);
// A commander's situation talk (SituationTalkDlgProc in the stippled style over the screen).
int ShowSituationTalkDialog(win::Hwnd owner);
// The talk of the campaign screens over the background picture, in the panel style given
// (0 stippled, other meshed); modal, 0.
int ShowEventTalk(win::Hwnd owner, const char* background, int style);
// The army registration over the background picture, in the panel style given; modal, 0.
int ShowArmyRegistration(win::Hwnd owner, const char* background, int style);
