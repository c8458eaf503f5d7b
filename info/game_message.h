// The face message box (template 535, "diarog4.bmp"): a text with a commander's face (the face
// of a corps' commander, or of the operation's advisor for -1).
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// The longest text the box keeps, in bytes (a longer one is cut between whole characters).
constexpr int kGameMessageTextBytes = 199;

// 1 at once while debug switch 3 is on, 0 at once while the frame is minimised; otherwise keeps
// the text and face and runs the box over the owner: 1 when closed by a click, else 0.
int ShowGameMessage(win::Hwnd owner, int face, const char* text);
// With the same two guards (doing nothing when either holds): keeps text and face and opens the
// box over the window 100 ms later (its TIMER_DEFERRED_ACTION, which a later request replaces).
void ShowGameMessageLater(win::Hwnd window, int face, const char* text);
void GameMessageTimerProc(win::Hwnd window, win::Msg msg, uintptr_t id, uint32_t time);
const char* GetGameMessageText();
int GetGameMessageFace();
intptr_t GameMessageDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
// No text and the advisor's face, as at start (tests between cases).
void ResetGameMessage();
