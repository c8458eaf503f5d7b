// The technology windows: the list of the modification technologies the campaign has acquired
// (TechListWindow, "所得改造技術一覧ウィンドウ"), 60 icons to a page with a panel describing the
// one clicked, and the details of one technology (TechDetailsWindow, "改造技術詳細ウィンドウ").
#pragma once

#include "platform/win/win_types.h"

win::LResult TechListWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);
win::LResult TechDetailsWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);

namespace tech_windows {
constexpr int kPerPage = 60;
constexpr int kMaxIds = 1024;
// Pages enough for every id (the last page is the listed count div 60).
constexpr int kMaxPages = kMaxIds / kPerPage + 1;
// The listed id of an entry, -1 past the listed ones.
int ListedId(int entry);
// The cell's click rectangle (right and bottom exclusive) of grid row r and column c.
win::Rect CellRect(int row, int column);
constexpr win::Rect kPanelIcon{20, 20, 52, 52};
constexpr win::Rect kPageUp{452, 182, 476, 230};
constexpr win::Rect kPageDown{452, 236, 476, 284};
constexpr win::Rect kListCloseStrip{488, 0, 528, 304};
}  // namespace tech_windows

// The list's pages freed and its selection forgotten, as at start (tests between cases).
void ResetTechWindows();
