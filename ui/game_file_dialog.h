// The open and save dialogs for game files: the user's choice becomes the chosen file
// (chosen_file.h). The load and save screens put a preview panel into the dialog with a hook
// procedure and a child template, given just before the dialog.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// Runs the save dialog when `save` is non-zero, else the open dialog. `filter` holds pairs of
// texts in the dialog's form ("ｹﾞｰﾑﾌｧｲﾙ(*.vkg)\0*.vkg\0"); a null or empty title shows
// "ファイル選択"; without an initial folder the dialog starts in the program folder. The save
// dialog gives ".vkg" to a name without that extension; the open dialog keeps the name as
// chosen. Answers 1 when the user chose a file (it is then the chosen file, and the hook and the
// template are forgotten); otherwise 0, and the chosen file, the hook and the template stay as
// they were.
int ChooseGameFile(win::Hwnd owner, const char* title, const char* filter, const char* initial_name,
                   const char* initial_folder, int save);

// The hook procedure and the child template (its id in the resource store, 0 for none) of the
// next ChooseGameFile only.
void SetFileDialogHook(win::DlgProc hook, int template_id);

// The hook the dialog is given: WM_NOTIFY, or every message when a template is set, goes to the
// hook procedure set by SetFileDialogHook, whose answer is returned; otherwise 0.
intptr_t ChooseGameFileHookProc(win::Hwnd dialog, win::Msg message, win::WParam wp, win::LParam lp);
