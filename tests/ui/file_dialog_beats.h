// A player of the open and save dialogs for the preview tests: a list of beats, one played on
// each tick of the dialog's player timer, so that a test can look at the dialog and its panel
// between the user's actions (the layer's own player plays actions back to back).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/headless/file_dialog_player.h"
#include "platform/headless/headless.h"
#include "platform/win/file_dialog.h"
#include "platform/win/win.h"

namespace box_test {

using Beat = std::function<void(win::Hwnd dialog)>;

// Plays the beats into the next file dialogs, one per tick; the dialog still open once they ran
// out stops the program loudly.
inline void PlayBeats(std::vector<Beat> beats) {
  auto list = std::make_shared<std::vector<Beat>>(std::move(beats));
  auto next = std::make_shared<size_t>(0);
  win::SetFileDialogPlayer([list, next](win::Hwnd dialog) {
    if (*next >= list->size()) return false;
    (*list)[(*next)++](dialog);
    return true;
  });
}

inline void ClickControl(win::Hwnd dialog, int id) {
  win::Rect r;
  win::GetWindowRect(win::GetDlgItem(dialog, id), &r);
  win::headless::Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

inline Beat Select(std::string name) {
  return [name](win::Hwnd d) {
    const win::Point p = win::headless::FileDialogRowPoint(d, name);
    win::headless::Click(p.x, p.y);
  };
}
inline Beat Type(std::string text) {
  return [text](win::Hwnd d) {
    win::Hwnd edit = win::GetDlgItem(d, win::kFileDialogName);
    win::Rect r;
    win::GetWindowRect(edit, &r);
    win::headless::Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    win::headless::PressKey(win::VK_END);
    for (int n = win::GetWindowTextLength(edit); n > 0; --n) win::headless::PressKey(win::VK_BACK);
    win::headless::TypeText(text);
  };
}
inline Beat Ok() {
  return [](win::Hwnd d) { ClickControl(d, win::IDOK); };
}
inline Beat Cancel() {
  return [](win::Hwnd d) { ClickControl(d, win::IDCANCEL); };
}
// A look at the dialog between two actions.
inline Beat Look(std::function<void(win::Hwnd)> look) { return look; }

}  // namespace box_test
