// The hint window: one small child window of the frame that shows a hint near the mouse when
// the player rests it over a button or a list row. It has no contents of its own: when it
// paints it asks the window the hint is about (its owner) to draw into it. An owner asks for a
// hint with ShowToolTip, which shows it half a second later, and takes it away with
// HideToolTip; meanwhile the owner holds the mouse capture, so that it sees the moves that tell
// it when to take the hint away.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// Sent to the owner while the hint paints: wParam 1, lParam the hint's device context (game
// palette selected). The owner draws the hint's contents into it.
constexpr win::Msg UM_TOOLTIP_PAINT = win::WM_USER + 7;  // 1031

// UM_TOOLTIP's sub-codes (wParam).
constexpr win::WParam TOOLTIP_ARM =
    1;  // lParam: a ToolTipRequest to take; the hint is placed, hidden
constexpr win::WParam TOOLTIP_RESIZE = 2;  // lParam: two int32_t, width and height; placed again
constexpr win::WParam TOOLTIP_HIDE = 3;
constexpr win::WParam TOOLTIP_SHOW = 4;  // the timer's step: shown and painted

// The hint's child id in the frame.
constexpr int kToolTipChildId = 6200;
// Time from ShowToolTip to the hint's showing.
constexpr uint32_t kToolTipDelayMs = 500;
// The hint sits this far below the mouse.
constexpr int kToolTipBelowMouse = 15;

// The hint the window shows, kept as its window data; x and y are in the owner's client
// coordinates.
struct ToolTipRequest {
  win::Hwnd owner;
  int32_t x, y;
  int32_t requested_x, requested_y;
  int32_t width, height;
};

// Registers "ToolTipClass": redrawn on resizing, arrow cursor, no background.
int RegisterToolTipClass();
// Creates the hidden hint window as child 6200 of the frame; the frame keeps it in the window
// registry (SetToolTipWindow).
win::Hwnd CreateToolTipWindow(win::Hwnd frame);
// Asks for a hint of width x height for the owner, shown at the mouse after half a second. Does
// nothing while a hint is shown, or when neither the owner nor the frame is the active window.
// x and y are kept in the request but do not decide the place.
void ShowToolTip(win::Hwnd owner, int x, int y, int width, int height);
// Takes the hint away (nothing when none is shown).
void HideToolTip(win::Hwnd owner);
// 1 while a hint is asked for or shown.
int IsToolTipShown();
win::LResult ToolTipClassProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);
// The hint's timer (TIMER_TOOLTIP): shows the hint when it fires.
void ToolTipTimerProc(win::Hwnd hwnd, win::Msg msg, uintptr_t id, uint32_t time);
