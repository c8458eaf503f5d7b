/*
 * Replays scripted user actions as input on open file dialogs. PlayFileDialog appends to one
 * shared queue and registers PlayOne as the dialog player; each call of PlayOne takes the front
 * action and turns it into clicks, keys or typed text. It answers false once the queue is empty.
 * Actions left over stay queued until they are played or ClearFileDialogActions drops them and
 * unregisters the player.
 */
#include "platform/headless/file_dialog_player.h"

#include <cstdio>
#include <cstdlib>
#include <deque>

#include "platform/headless/headless.h"
#include "platform/win/file_dialog.h"
#include "platform/win/win.h"

namespace win::headless {
namespace {

std::deque<FileDialogAction>& Pending() {
  static std::deque<FileDialogAction> actions;
  return actions;
}

[[noreturn]] void Refuse(const char* what, const std::string& name) {
  std::fprintf(stderr, "file dialog player: %s '%s'\n", what, name.c_str());
  std::abort();
}

Point CentreOf(Hwnd control) {
  Rect r;
  GetWindowRect(control, &r);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void ClickAt(Point p) { Click(p.x, p.y); }

}  // namespace

Point FileDialogRowPoint(Hwnd dialog, const std::string& name) {
  int row = FindFileDialogItem(dialog, name);
  if (row < 0) Refuse("the dialog shows no row named", name);
  Hwnd list = GetDlgItem(dialog, kFileDialogList);
  Rect c;
  GetClientRect(list, &c);
  int height = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
  // Only whole rows count: a list 100 high with rows of 16 shows 6, so with row 0 on top, row 6 is
  // scrolled to.
  int rows = height > 0 ? c.Height() / height : 1;
  int top = static_cast<int>(SendMessage(list, LB_GETTOPINDEX, 0, 0));
  if (row < top || row >= top + rows) {
    SendMessage(list, LB_SETTOPINDEX, static_cast<WParam>(row), 0);
    top = row;
  }
  // The point is the middle of the row: row 5 with row 2 on top and a height of 16 gives y = 48 +
  // 8 = 56.
  Point p{4, (row - top) * height + height / 2};
  ClientToScreen(list, &p);
  return p;
}

namespace {

bool PlayOne(Hwnd dialog) {
  auto& pending = Pending();
  if (pending.empty()) return false;
  FileDialogAction a = std::move(pending.front());
  // The action leaves the queue before it is played, so input that leads back into this function
  // cannot play it twice.
  pending.pop_front();
  switch (a.kind) {
    case FileDialogAction::Kind::kSelect:
      ClickAt(FileDialogRowPoint(dialog, a.text));
      break;
    case FileDialogAction::Kind::kOpenFolder: {
      Point p = FileDialogRowPoint(dialog, a.text);
      ClickAt(p);
      ClickAt(p);
      break;
    }
    case FileDialogAction::Kind::kType: {
      Hwnd edit = GetDlgItem(dialog, kFileDialogName);
      ClickAt(CentreOf(edit));
      PressKey(VK_END);
      // The length is read once, before the first key, and the caret was put at the end so that
      // each backspace has text before it.
      for (int n = GetWindowTextLength(edit); n > 0; --n) PressKey(VK_BACK);
      TypeText(a.text);
      break;
    }
    case FileDialogAction::Kind::kOk:
      ClickAt(CentreOf(GetDlgItem(dialog, IDOK)));
      break;
    case FileDialogAction::Kind::kCancel:
      ClickAt(CentreOf(GetDlgItem(dialog, IDCANCEL)));
      break;
    case FileDialogAction::Kind::kKey:
      PressKey(a.vk);
      break;
  }
  return true;
}

}  // namespace

void PlayFileDialog(std::vector<FileDialogAction> actions) {
  for (FileDialogAction& a : actions) Pending().push_back(std::move(a));
  SetFileDialogPlayer(PlayOne);
}

void ClearFileDialogActions() {
  Pending().clear();
  SetFileDialogPlayer(nullptr);
}
size_t PendingFileDialogActions() { return Pending().size(); }

}  // namespace win::headless
