// Stand-in until the pop-up menu toolkit lands: what a test sets and reads of the one menu.
// The stand-in shows nothing; it keeps the items as the menu would show them, records each
// show, and posts the command the test chose (IDM_CANCEL_ACTION by default) to the owner.
#pragma once

#include "ui/popup_menu.h"

// The command the next menus answer: one of the shown items' ids, or 0 for none (the menu
// closed without a choice). A greyed item or a separator answers IDM_CANCEL_ACTION, as a click
// on it would.
void SetPopupMenuStandInChoice(int command);
// The items of the menu on show (or last shown), and their count.
int GetPopupMenuStandInItemCount();
const PopupMenuItem& GetPopupMenuStandInItem(int index);
// Where the last menu was asked for, in the owner's client coordinates, and its picture.
win::Point GetPopupMenuStandInPoint();
const char* GetPopupMenuStandInPicture();
// The number of menus shown since the last reset.
int GetPopupMenuStandInShowCount();
// Everything empty, as at start (tests between cases).
void ResetPopupMenuStandIn();
