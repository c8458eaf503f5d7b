// What the menu bar's tests see of its pull-downs: the toolkit's own menu, a modal menu on the
// desktop, answered by a click of the test's script. The tests ask only through these functions.
#pragma once

#include <functional>
#include <string>

#include "platform/headless/headless.h"
#include "platform/win/win.h"
#include "ui/popup_menu.h"

#include "ui/popup_menu_list.h"

namespace shell_test {

inline int PulldownItemCount() { return ThePopupMenu().shown; }
inline const PopupMenuItem& PulldownItem(int i) { return ThePopupMenu().items[i]; }
inline std::string PulldownPicture() { return ThePopupMenu().frame_picture; }
inline win::Point PulldownPoint(win::Hwnd owner) {
  win::Point p{ThePopupMenu().x, ThePopupMenu().y};
  win::ScreenToClient(owner, &p);
  return p;
}
// The menu on show: the visible dialog without a caption.
inline win::Hwnd ShownPulldown() {
  win::Hwnd menu = win::FindWindow("#32770", "");
  return menu != nullptr && win::IsWindowVisible(menu) ? menu : nullptr;
}
// A click on the item of `command` in the open menu, or the right button (no choice) for 0.
inline void AnswerShownPulldown(int command) {
  win::Hwnd menu = ShownPulldown();
  ASSERT_NE(menu, nullptr) << "no pull-down is open";
  win::Rect r;
  win::GetWindowRect(menu, &r);
  constexpr int kTopEdge = 8;
  int y = kTopEdge;
  for (int i = 0; i < PulldownItemCount(); ++i) {
    const PopupMenuItem& item = PulldownItem(i);
    const int height = item.separator ? kPopupFramedSeparatorHeight : kPopupFramedItemHeight;
    if (command != 0 && item.command == command) {
      win::headless::Click(r.left + 40, r.top + y + height / 2);
      return;
    }
    y += height;
  }
  win::headless::Click(r.left + 40, r.top + 12, win::input::Button::kRight);
}
// Plans the answer of the next pull-down: a step of the world's script that clicks it.
inline void AnswerNextPulldown(const std::function<void(std::function<void()>)>& then,
                               int command) {
  then([command] { AnswerShownPulldown(command); });
}

}  // namespace shell_test
