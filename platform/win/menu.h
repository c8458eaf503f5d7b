// Menus (from the resource store or built at run time), pop-up menus and accelerator tables.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/win.h"
#include "platform/win/win_types.h"

namespace win {

// ---- Menus ------------------------------------------------------------------------------------

Hmenu LoadMenu(Hinstance instance, int id);  // null when the store has no such menu
Hmenu CreateMenu();
Hmenu CreatePopupMenu();
bool DestroyMenu(Hmenu menu);  // sub-menus go with it
bool IsMenu(Hmenu menu);
Hmenu GetSubMenu(Hmenu menu, int position);
int GetMenuItemCount(Hmenu menu);  // -1 for a menu that does not exist
// The command id at a position; -1 for a sub-menu or a bad position.
int GetMenuItemID(Hmenu menu, int position);
// MF_ flags of an item (by command or by position); -1 when there is no such item.
int GetMenuState(Hmenu menu, unsigned item, uint32_t flags);
std::string GetMenuItemText(Hmenu menu, int position);
// flags: MF_STRING, MF_SEPARATOR, MF_POPUP (id_or_submenu is then an Hmenu), MF_GRAYED ...
bool AppendMenu(Hmenu menu, uint32_t flags, uintptr_t id_or_submenu, std::string_view text);
bool ModifyMenu(Hmenu menu, unsigned item, uint32_t flags, uintptr_t new_id, std::string_view text);
// Answers the previous state (the MF_CHECKED bit), -1 when there is no such item.
int CheckMenuItem(Hmenu menu, unsigned item, uint32_t flags);
// The window's system menu (Move, Size, Close ...); revert true restores the default one.
Hmenu GetSystemMenu(Hwnd hwnd, bool revert);
Hmenu GetMenu(Hwnd hwnd);

// One item of a menu as a pop-up shows it.
struct PopupMenuItem {
  std::string text;  // CP932
  int id = 0;
  uint32_t flags = 0;
  bool has_submenu = false;
};

// A pop-up menu as the program asked for it; `answer` is the command chosen (0 for none).
struct PopupMenuCall {
  Hwnd owner = nullptr;
  Point screen_point;
  uint32_t flags = 0;
  std::vector<PopupMenuItem> items;
  int answer = 0;
  std::string
      bar_title;  // the menu-bar title whose pull-down this is (without '&'); empty for a pop-up
};

// Shows a pop-up menu at a desktop point and waits for a choice. The chosen command is posted
// to `owner` as WM_COMMAND, or answered with TPM_RETURNCMD. In the headless backend the menu
// is answered by the policy a test sets (every menu shown is logged); without a policy the
// program stops loudly. The interactive backend installs a presenter that shows a real menu.
int TrackPopupMenu(Hmenu menu, uint32_t flags, int32_t x, int32_t y, int reserved, Hwnd owner,
                   const Rect* ignored);
// The pull-down of a menu-bar title, dropped under it: shown, answered and logged as a pop-up
// menu is (with the title in `bar_title`); the choice is posted to `owner` as WM_COMMAND.
// Closing it without a choice sends nothing.
int TrackMenuBarPullDown(Hmenu pull_down, int32_t x, int32_t y, Hwnd owner,
                         std::string_view bar_title);
using PopupMenuPolicy = std::function<int(const PopupMenuCall&)>;
void SetPopupMenuPolicy(PopupMenuPolicy policy);
void SetPopupMenuPresenter(PopupMenuPolicy presenter);
// Empties the log of menus shown, which the window system keeps only while a script drives it
// (the tests read it through platform/win/popup_menu_log_probe.h).
void ClearPopupMenuLog();

// ---- Accelerators -----------------------------------------------------------------------------

Haccel LoadAccelerators(Hinstance instance, int id);  // null when the store has no such table
// A key press (WM_KEYDOWN / WM_SYSKEYDOWN) that matches an entry, with the Shift, Ctrl and Alt
// state it asks for, is sent to `hwnd` as WM_COMMAND (high word 1, the id in the low word);
// answers true then, and the caller does not dispatch the key.
bool TranslateAccelerator(Hwnd hwnd, Haccel table, const Message* msg);

}  // namespace win
