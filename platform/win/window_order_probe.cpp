/*
 * Answers z-order questions straight from the window system's records and changes nothing in them.
 * Sibling lists are kept top first, so the front is the topmost window and a step towards the end
 * goes one window down.
 */
#include "platform/win/window_order_probe.h"

#include <algorithm>

#include "platform/win/win.h"
#include "platform/win/window_state.h"

namespace win {

Hwnd GetWindow(Hwnd hwnd, unsigned relation) {
  detail::Window* w = detail::Find(hwnd);
  if (!w) return nullptr;
  if (relation == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
  if (relation == GW_OWNER) return GetWindowOwner(hwnd);
  // A child is looked up among its parent's children, any other window among the top-level ones.
  const auto& list = w->is_child() ? detail::Find(w->parent)->children : detail::S().top_levels;
  auto it = std::find(list.begin(), list.end(), hwnd);
  switch (relation) {
    case GW_HWNDFIRST:
      return list.front();
    case GW_HWNDLAST:
      return list.back();
    case GW_HWNDNEXT:
      // Null for the bottom window, which has nothing below it.
      return (it != list.end() && it + 1 != list.end()) ? *(it + 1) : nullptr;
    case GW_HWNDPREV:
      return (it != list.begin() && it != list.end()) ? *(it - 1) : nullptr;
    default:
      detail::Unsupported("GetWindow relation");
  }
}

Hwnd GetTopWindow(Hwnd parent) {
  if (!parent || parent == GetDesktopWindow())
    return detail::S().top_levels.empty() ? nullptr : detail::S().top_levels.front();
  detail::Window* w = detail::Find(parent);
  return w && !w->children.empty() ? w->children.front() : nullptr;
}

}  // namespace win
