#include "campaign/talks/talk_animation.h"

#include "core/messages.h"
#include "core/state_resets.h"
#include "core/window_registry.h"
#include "platform/win/win.h"

namespace {

win::Hwnd g_target = nullptr;
win::Hwnd g_timer_window = nullptr;

// The application timer procedure does the same for TIMER_TALK_FACE; the campaign cannot
// reach it from below the shell, so the talk screens give the timer this one.
void TalkFaceTimerProc(win::Hwnd, win::Msg msg, uintptr_t, uint32_t) {
  if (msg == win::WM_TIMER) SendTalkAnimationTick();
}

}  // namespace

void SetTalkAnimationTarget(win::Hwnd window) { g_target = window; }
win::Hwnd GetTalkAnimationTarget() { return g_target; }

void SendTalkAnimationTick() {
  if (g_target != nullptr) win::SendMessage(g_target, UM_TALK_ANIMATE, 0, 0);
}

void StartTalkFaceTimer(uint32_t period_ms) {
  win::Hwnd owner = PeekFrameWindow() != nullptr ? PeekFrameWindow() : g_target;
  if (owner == nullptr) return;
  if (g_timer_window != nullptr && g_timer_window != owner)
    win::KillTimer(g_timer_window, TIMER_TALK_FACE);
  if (win::SetTimer(owner, TIMER_TALK_FACE, period_ms, TalkFaceTimerProc) != 0)
    g_timer_window = owner;
}

void StopTalkFaceTimer() {
  if (g_timer_window != nullptr) win::KillTimer(g_timer_window, TIMER_TALK_FACE);
  g_timer_window = nullptr;
}

void ResetTalkAnimation() {
  g_target = nullptr;
  g_timer_window = nullptr;
}

namespace {
const StateReset kCampaignTalksTalkAnimationReset(ResetStage::kAreas, ResetTalkAnimation);
}  // namespace
