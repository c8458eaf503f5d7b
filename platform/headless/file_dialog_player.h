// Plays a user's actions into the file dialogs the program opens (platform/win/file_dialog.h),
// so that a hook sees the notifications of a real run. Each action is input at desktop points
// (clicks on the list, the name line and the buttons, typed text, keys), played one at a time
// while the dialog waits; a dialog still open when the actions run out stops the program loudly.
#pragma once

#include <string>
#include <vector>

#include "platform/win/win_types.h"

namespace win::headless {

struct FileDialogAction {
  enum class Kind { kSelect, kOpenFolder, kType, kOk, kCancel, kKey };
  Kind kind = Kind::kOk;
  std::string text;  // the name (CP932) for kSelect, kOpenFolder and kType
  int vk = 0;        // kKey

  // A click on the row of a file or a folder ("..": the parent folder).
  static FileDialogAction Select(std::string name) { return {Kind::kSelect, std::move(name), 0}; }
  // A double click on a folder's row ("..": the parent folder), or on a file's (it is taken).
  static FileDialogAction OpenFolder(std::string name) {
    return {Kind::kOpenFolder, std::move(name), 0};
  }
  // The name line emptied and the text typed into it.
  static FileDialogAction Type(std::string text) { return {Kind::kType, std::move(text), 0}; }
  static FileDialogAction Ok() { return {Kind::kOk, {}, 0}; }
  static FileDialogAction Cancel() { return {Kind::kCancel, {}, 0}; }
  // One key pressed and released (VK_RETURN, VK_ESCAPE, VK_DOWN ...).
  static FileDialogAction Key(int vk) { return {Kind::kKey, {}, vk}; }
};

// Adds actions for the next file dialogs, in order: a dialog takes actions until it ends, and
// the rest wait for the next one.
void PlayFileDialog(std::vector<FileDialogAction> actions);
// Forgets the actions not played yet; file dialogs are left to the test's own script again.
void ClearFileDialogActions();
size_t PendingFileDialogActions();

// The desktop point a click on the list row of `name` goes to (the row scrolled into sight
// first, as the arrows would); a name the dialog does not show stops the program loudly.
Point FileDialogRowPoint(Hwnd dialog, const std::string& name);

}  // namespace win::headless
