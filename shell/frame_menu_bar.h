// The drawn menu bar along the frame's top edge: six titles from "menubar.mbm", the one under
// the mouse lit, and on a click the title's pull-down menu; the command chosen goes on to the
// frame. Title 0 is disabled while the turn is 0, title 3 while the computer plays.
#pragma once

#include "platform/win/win_types.h"

class DibPicture;

constexpr int kMenuBarHeight = 24;
constexpr int kMenuTitleWidth = 92;
constexpr int kMenuTitleCount = 6;
// Where the titles end and the filler tiles begin.
constexpr int kMenuBarTilesX = kMenuTitleCount * kMenuTitleWidth;  // 552
constexpr int kMenuBarTileWidth = 24;

// Looks of a title: the row of "menubar.mbm" it is copied from is 24 x the look.
constexpr int MENU_TITLE_NORMAL = 0;
constexpr int MENU_TITLE_PRESSED = 1;
constexpr int MENU_TITLE_DISABLED = 2;
constexpr int MENU_TITLE_HOVER = 3;

// Registers the class "FrameMenuWindow": the class atom, 0 on failure.
int RegisterFrameMenuWindowClass();
// The bar: a visible child of the frame titled "フレームメニュー"; null when its pictures cannot
// be made (no "menubar.mbm"): the frame then goes on without a bar.
win::Hwnd CreateFrameMenuWindow(win::Hwnd frame);
win::LResult FrameMenuWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);

// Takes the title states from the game, composes the titles and the tiles into the back
// picture, moves the bar to the top of the frame's client area and repaints it at once.
void LayoutFrameMenuBar(win::Hwnd bar, DibPicture* back, DibPicture* bar_picture);
// Lights the title under the mouse (bar coordinates) in its pressed or hover look and answers
// its index; -1 over no title that is enabled. Below the bar or right of the titles the capture
// is given back; over the titles the bar takes it.
int HotTrackFrameMenuBar(win::Hwnd bar, win::Point mouse, DibPicture* back, DibPicture* bar_picture,
                         int pressed);
// Shows the pull-down menu of a title at (x, y) of the bar; the choice comes back to the bar
// as a posted command.
void ShowFrameMenuPulldown(win::Hwnd bar, int x, int y, int title);
// When the bar exists: lays it out again (WM_DISPLAYCHANGE) and repaints it at once. The
// screens call it when the turn or the computer's turn may have changed which titles are
// disabled.
void RefreshFrameMenuBar();
// 1 when the command's item is shown checked: its window exists and is visible, or for the map's
// hex lines and simple map, that setting is on.
int IsFrameMenuItemChecked(int command);

// The look each title was last laid out or lit with (tests and the debug of the bar); -1 without
// a bar.
int GetFrameMenuTitleLook(win::Hwnd bar, int title);
