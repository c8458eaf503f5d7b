// What the map-clear report's dialog, its child window and its pages share.
#pragma once

#include <memory>

#include "media/dib_picture.h"
#include "platform/win/win.h"

// Asks the child to take the page's picture and place itself, and the dialog to repaint.
constexpr win::Msg UM_CLEAR_REPORT_LAYOUT = win::WM_USER + 33;  // 1057
constexpr uintptr_t TIMER_REWARD_COUNT = 1000;

// The next mark's looks.
constexpr int kMarkNormal = 0, kMarkPressed = 1, kMarkGreyed = 2;

struct ReportState {
  explicit ReportState(win::LParam) {}
  std::unique_ptr<DibPicture> background;  // "clear.mbm" with the portrait and the next mark
  std::unique_ptr<DibPicture> page_picture;
  win::Hwnd child = nullptr;
  int page = 0;
  bool ready = false;    // the page was painted: a click may go on
  bool drawing = false;  // a notice of the page runs over the report
  int counter = 0;       // the funds shown while the reward is counted up
  bool count_done = false;
  int capped_reward = 0;
};

// The state of the report dialog (null for another window).
ReportState* ReportOf(win::Hwnd dialog);
// Draws the page into the child and moves the report on as the page asks (pages 3 to 8 run their
// notices and go on by themselves to the next page that waits for a click).
void DrawClearReportPage(win::Hwnd dialog, win::Hwnd child, int page);
// The next mark into the report's picture in one of its looks.
void DrawReportMark(win::Hwnd dialog, ReportState* s, int look);
