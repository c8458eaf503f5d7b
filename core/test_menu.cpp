/*
 * Keeps a menu handle with its first sub-menu, looked up once on setting, so null clears both
 * together.
 */
#include "core/test_menu.h"

#include "platform/win/menu.h"

namespace {
win::Hmenu g_test_menu = nullptr;
win::Hmenu g_test_sub_menu = nullptr;
}  // namespace

void SetTestMenu(win::Hmenu menu) {
  g_test_menu = menu;
  g_test_sub_menu = menu ? win::GetSubMenu(menu, 0) : nullptr;
}

win::Hmenu GetTestMenu() { return g_test_menu; }
win::Hmenu GetTestSubMenu() { return g_test_sub_menu; }
