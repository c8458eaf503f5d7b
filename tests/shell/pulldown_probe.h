// What the menu bar's tests see of its pull-downs, whichever pop-up menu the build holds: the
// toolkit's own menu (a modal menu on the desktop, answered by a click of the test's script), or
// the stand-in that shows nothing and posts the choice it was given. The tests ask only through
// these functions.
#pragma once

#include <functional>
#include <string>

#include "platform/headless/headless.h"
#include "platform/win/win.h"
#include "ui/popup_menu.h"

#if __has_include("ui/popup_menu_list.h")
#include "ui/popup_menu_list.h"
#define TZ2_REAL_POPUP_MENU 1
#else
#include "ui/popup_menu_stand_in.h"
#define TZ2_REAL_POPUP_MENU 0
#endif

namespace shell_test {

#if TZ2_REAL_POPUP_MENU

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
inline void AnswerNextPulldown(const std::function<void(std::function<void()>)>& then, int command) {
  then([command] { AnswerShownPulldown(command); });
}

#else

inline int PulldownItemCount() { return GetPopupMenuStandInItemCount(); }
inline const PopupMenuItem& PulldownItem(int i) { return GetPopupMenuStandInItem(i); }
inline std::string PulldownPicture() { return GetPopupMenuStandInPicture(); }
inline win::Point PulldownPoint(win::Hwnd) { return GetPopupMenuStandInPoint(); }
inline void AnswerNextPulldown(const std::function<void(std::function<void()>)>&, int command) {
  SetPopupMenuStandInChoice(command);
}

#endif

}  // namespace shell_test
