// The section menu of the headquarters ("どのセクションにむかいますか？"): the strengthening
// section, the corps organisation or back to the headquarters screen, with the advisor's
// talking portrait describing the button under the mouse.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

class DibPicture;

// The menu's buttons.
constexpr int SECTION_BUTTON_STRENGTHEN = 9;
constexpr int SECTION_BUTTON_CORPS = 12;
constexpr int SECTION_BUTTON_RETURN = 13;
constexpr int SECTION_BUTTON_FOCUS = 14;

// Writes the guide lines into the event message table and runs the menu (template 157) over the
// owner; `value` is not read. Answers UM_BK_STRENGTHEN, UM_BK_CORPS, 0 for the return button, or
// -1 when the menu ended otherwise.
int ShowSectionMenu(win::Hwnd owner, int value);
// The dialog procedure; the picture name comes in the creation parameter ("Evet_win.bmp" when
// none is given).
intptr_t SectionMenuDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
// The label and the text of the current line into the picture, each row going on at the
// character where the last one ended.
void DrawSectionMenuLine(win::Hwnd window, DibPicture* picture);
// Chooses the line for the window under the cursor (null: the dialog itself).
void SectionMenuHover(win::Hwnd window, win::Hwnd under_cursor);
// The rows a text is shown in: up to three rows of at most 64 bytes, each ending before a
// character that would not fit whole. Answers the number of rows; `starts` gets their first
// byte and `lengths` their length.
int SplitSectionMenuText(const char* text, int starts[3], int lengths[3]);
