// The ticks of the talking face: the talk screen that shows a face registers itself, and every
// TIMER_TALK_FACE tick (a timer on the frame window) sends it UM_TALK_ANIMATE.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// Remembers the window that receives UM_TALK_ANIMATE (the last talk screen opened).
void SetTalkAnimationTarget(win::Hwnd window);
win::Hwnd GetTalkAnimationTarget();
// Sends UM_TALK_ANIMATE (0, 0) to the remembered window.
void SendTalkAnimationTick();

// Starts (or restarts at another period) TIMER_TALK_FACE on the frame window; without a frame
// (a talk shown on its own) on the animation target. Each tick calls SendTalkAnimationTick.
void StartTalkFaceTimer(uint32_t period_ms);
// Kills TIMER_TALK_FACE where StartTalkFaceTimer set it.
void StopTalkFaceTimer();
// No target and no timer, as at start (tests between cases).
void ResetTalkAnimation();
