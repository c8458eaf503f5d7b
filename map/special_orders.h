// The special orders dialog of the commanders: each corps commander's portrait, name and learnt
// skills in a column; pointing at a skill shows its line and description, clicking it makes it
// the pending commander skill, clicking a portrait opens the commander's details.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win/win_types.h"

class DibPicture;

// Places of the dialog (pixels of "sp_com.mbm"); column i stands at x = kColumnX + kColumnStep i.
namespace special_orders {
constexpr int kColumnX = 24, kColumnStep = 140, kColumnWidth = 110;
constexpr int kPortraitY = 44, kPortraitBottom = 140;
constexpr int kRowsTop = 172, kRowsBottom = 312, kRowHeight = 14;
constexpr int kLineX = 48, kLineY = 332, kDescriptionY = 352;
constexpr int kCloseX = 360, kCloseY = 348, kCloseW = 68, kCloseH = 44;
}  // namespace special_orders

// The special orders of the corps (255: the country's three corps slots); 1 when a skill was
// chosen and carried out or marked, 0 when the dialog was closed.
int ShowSpecialOrders(win::Hwnd owner, int corps, int country);
intptr_t SpecialOrderDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
// Draws one column (portrait at (x, y), name, skill list) into the picture; with a point the
// skill row under it is marked and its line and description drawn. The marked skill's id, 255
// for none.
int DrawCommanderSkillColumn(win::Hwnd window, DibPicture* picture, int x, int y, int corps,
                             const win::Point* point);
// The close button at (x, y): state 0 up, 1 pressed, any other the third look.
void DrawOrdersCloseButton(win::Hwnd window, DibPicture* picture, int x, int y, int state);
// Shows the portrait pressed while the commander's detail dialog runs, then restores it.
void PressCommanderPortrait(win::Hwnd window, win::Rect rect, DibPicture* picture, int corps,
                            int country);
// "categories／kind･duration" of the skill; empty for skill 255 or a skill that does not exist.
std::string FormatSpecialOrderLine(int skill);
