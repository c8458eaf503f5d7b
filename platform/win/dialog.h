// Dialogs from templates of the resource store, their modal loop, and the controls they hold
// (push buttons, owner-drawn buttons, check boxes, single-line edits, list and combo boxes,
// static texts).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/win/resources.h"
#include "platform/win/win.h"

namespace win {

// What WM_DRAWITEM carries in lParam (owner-drawn buttons, lists).
struct DrawItemStruct {
  uint32_t CtlType = 0;  // ODT_BUTTON ...
  uint32_t CtlID = 0;
  uint32_t itemID = 0;
  uint32_t itemAction = 0;  // ODA_DRAWENTIRE, ODA_SELECT, ODA_FOCUS
  uint32_t itemState = 0;   // ODS_SELECTED, ODS_FOCUS, ODS_DISABLED
  Hwnd hwndItem = nullptr;
  Hdc hDC = nullptr;
  Rect rcItem;
  uintptr_t itemData = 0;
};

// What WM_MEASUREITEM carries in lParam: the parent sets itemHeight (owner-drawn fixed lists
// ask once, at creation).
struct MeasureItemStruct {
  uint32_t CtlType = 0;  // ODT_LISTBOX
  uint32_t CtlID = 0;
  uint32_t itemID = 0;
  uint32_t itemWidth = 0;
  uint32_t itemHeight = 0;
  uintptr_t itemData = 0;
};

// Runs a modal dialog: the owner's top-level window is disabled, the dialog gets WM_INITDIALOG
// with `param`, is shown when the queue first runs empty (unless it ended already), and the
// loop runs until EndDialog; answers the EndDialog value (-1 when the template is missing or
// the creation failed). Enter sends WM_COMMAND IDOK (or the default button), Escape IDCANCEL.
// A WM_QUIT taken by the loop is posted again and ends it (answer 0).
// The dialog procedure answers true for handled messages; its result for messages that have
// one goes through SetWindowLong(DWL_MSGRESULT), except for WM_INITDIALOG and WM_CTLCOLOR*.
intptr_t DialogBoxParam(Hinstance instance, int template_id, Hwnd owner, DlgProc proc,
                        LParam param);
intptr_t DialogBoxIndirectParam(Hinstance instance, const DialogTemplate& dialog, Hwnd owner,
                                DlgProc proc, LParam param);

// A modeless dialog (shown when its template has WS_VISIBLE). A template with WS_CHILD makes a
// panel inside `owner` instead, placed at the template's position in the owner's client area.
Hwnd CreateDialogParam(Hinstance instance, int template_id, Hwnd owner, DlgProc proc, LParam param);
Hwnd CreateDialogIndirectParam(Hinstance instance, const DialogTemplate& dialog, Hwnd owner,
                               DlgProc proc, LParam param);
// Ends a modal dialog's loop with `result` (checked after each message) and hides the dialog.
bool EndDialog(Hwnd dialog, intptr_t result);
// Handles the dialog keys (Enter, Escape, Tab) and dispatches everything else meant for the
// dialog; answers false for messages of other windows.
bool IsDialogMessage(Hwnd dialog, Message* msg);
Hwnd GetNextDlgTabItem(Hwnd dialog, Hwnd control, bool previous);

LResult SendDlgItemMessage(Hwnd dialog, int id, Msg message, WParam wp, LParam lp);
bool SetDlgItemText(Hwnd dialog, int id, std::string_view text);
int GetDlgItemText(Hwnd dialog, int id, char* buffer, int max_count);
bool SetDlgItemInt(Hwnd dialog, int id, int value, bool is_signed);
int GetDlgItemInt(Hwnd dialog, int id, bool* ok, bool is_signed);
bool CheckDlgButton(Hwnd dialog, int id, unsigned check);  // BST_CHECKED / BST_UNCHECKED
unsigned IsDlgButtonChecked(Hwnd dialog, int id);

}  // namespace win
