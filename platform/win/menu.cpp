// Menus, pop-up menus and accelerators.
#include "platform/win/menu.h"

#include <cstdio>
#include <map>
#include <memory>

#include "platform/win/resources.h"
#include "platform/win/window_state.h"

namespace win {
namespace {

// An entry with a sub-menu holds the handle of another menu in the same table, not the menu
// itself. Dropping the item therefore does not destroy that menu; DestroyMenu does it.
struct MenuItem {
  std::string text;
  int id = 0;
  uint32_t flags = 0;
  Hmenu submenu = nullptr;
};

struct MenuData {
  std::vector<MenuItem> items;
  bool popup = false;
};

struct MenuTables {
  std::map<uintptr_t, std::unique_ptr<MenuData>> menus;
  std::map<uintptr_t, std::vector<Accel>> accels;
  // Menus and accelerator tables draw their handles from this one counter. It only goes up, so the
  // handle of a destroyed menu is not given out again and lookups with it answer null.
  uintptr_t next = 0x20000;
  PopupMenuPolicy policy;
  PopupMenuPolicy presenter;
  std::vector<PopupMenuCall> log;
};

MenuTables& T() {
  static MenuTables t;
  return t;
}

// Turns a handle into its data, or null for an unknown one. The data sits behind a unique_ptr, so
// the pointer stays good while other menus are added and ends only when this menu is erased.
MenuData* FindMenu(Hmenu menu) {
  auto it = T().menus.find(reinterpret_cast<uintptr_t>(menu));
  return it == T().menus.end() ? nullptr : it->second.get();
}

Hmenu NewMenu(bool popup) {
  uintptr_t id = T().next++;
  auto data = std::make_unique<MenuData>();
  data->popup = popup;
  T().menus.emplace(id, std::move(data));
  return reinterpret_cast<Hmenu>(id);
}

// Builds a menu depth first: the handle exists before its items, and each sub-menu is complete
// before the item that refers to it is added.
Hmenu BuildMenu(const std::vector<MenuItemTemplate>& items, bool popup) {
  Hmenu h = NewMenu(popup);
  for (const MenuItemTemplate& t : items) {
    MenuItem item;
    item.text = t.text;
    item.id = t.id;
    item.flags = t.flags & ~MF_POPUP;
    // Nested entries or the flag alone make a sub-menu. An entry flagged MF_POPUP without nested
    // entries gets an empty one, and one with nested entries gains the flag even if the template
    // left it out.
    if (!t.popup.empty() || (t.flags & MF_POPUP)) {
      item.submenu = BuildMenu(t.popup, true);
      item.flags |= MF_POPUP;
    }
    FindMenu(h)->items.push_back(std::move(item));
  }
  return h;
}

// The item an (item, flags) pair names: by position, or by command id searched through
// sub-menus.
MenuItem* Locate(Hmenu menu, unsigned item, uint32_t flags) {
  // By position only this menu's own items count, separators included. By command the search goes
  // depth first and the first match wins, so an id used twice finds the earlier item. The pointer
  // points into the items vector and does not outlive a change to it.
  MenuData* m = FindMenu(menu);
  if (!m) return nullptr;
  if (flags & MF_BYPOSITION) {
    if (item >= m->items.size()) return nullptr;
    return &m->items[item];
  }
  for (MenuItem& it : m->items) {
    // An item that opens a sub-menu is searched through but does not match by its own id.
    if (it.submenu) {
      if (MenuItem* found = Locate(it.submenu, item, flags)) return found;
    } else if (static_cast<unsigned>(it.id) == item && !(it.flags & MF_SEPARATOR)) {
      return &it;
    }
  }
  return nullptr;
}

// MF_POPUP decides whether the number is read as a menu handle or as a command id. MF_BYPOSITION
// is dropped because it says how ModifyMenu finds the item and is no state of the item. A
// separator keeps no text.
MenuItem MakeItem(uint32_t flags, uintptr_t id_or_submenu, std::string_view text) {
  MenuItem item;
  item.flags = flags & ~(MF_BYPOSITION);
  if (flags & MF_POPUP) {
    item.submenu = reinterpret_cast<Hmenu>(id_or_submenu);
  } else {
    item.id = static_cast<int>(id_or_submenu);
  }
  if (!(flags & MF_SEPARATOR)) item.text = std::string(text);
  return item;
}

}  // namespace

Hmenu LoadMenu(Hinstance, int id) {
  const MenuTemplate* t = FindMenuTemplate(id);
  return t ? BuildMenu(t->items, false) : nullptr;
}

Hmenu CreateMenu() { return NewMenu(false); }
Hmenu CreatePopupMenu() { return NewMenu(true); }

bool DestroyMenu(Hmenu menu) {
  MenuData* m = FindMenu(menu);
  if (!m) return false;
  // The handles are copied first because erasing the menu frees its items. Erasing before
  // descending also means that a sub-menu leading back to this menu finds it gone, and the
  // recursion ends.
  std::vector<Hmenu> subs;
  for (MenuItem& it : m->items)
    if (it.submenu) subs.push_back(it.submenu);
  T().menus.erase(reinterpret_cast<uintptr_t>(menu));
  for (Hmenu s : subs) DestroyMenu(s);
  return true;
}

bool IsMenu(Hmenu menu) { return FindMenu(menu) != nullptr; }

Hmenu GetSubMenu(Hmenu menu, int position) {
  MenuData* m = FindMenu(menu);
  if (!m || position < 0 || static_cast<size_t>(position) >= m->items.size()) return nullptr;
  return m->items[static_cast<size_t>(position)].submenu;
}

int GetMenuItemCount(Hmenu menu) {
  MenuData* m = FindMenu(menu);
  return m ? static_cast<int>(m->items.size()) : -1;
}

int GetMenuItemID(Hmenu menu, int position) {
  MenuData* m = FindMenu(menu);
  if (!m || position < 0 || static_cast<size_t>(position) >= m->items.size()) return -1;
  const MenuItem& it = m->items[static_cast<size_t>(position)];
  return it.submenu ? -1 : it.id;
}

int GetMenuState(Hmenu menu, unsigned item, uint32_t flags) {
  MenuItem* it = Locate(menu, item, flags);
  return it ? static_cast<int>(it->flags) : -1;
}

// An empty answer can mean a missing menu, a bad position or an item without text, such as a
// separator.
std::string GetMenuItemText(Hmenu menu, int position) {
  MenuData* m = FindMenu(menu);
  if (!m || position < 0 || static_cast<size_t>(position) >= m->items.size()) return {};
  return m->items[static_cast<size_t>(position)].text;
}

bool AppendMenu(Hmenu menu, uint32_t flags, uintptr_t id_or_submenu, std::string_view text) {
  MenuData* m = FindMenu(menu);
  if (!m) return false;
  m->items.push_back(MakeItem(flags, id_or_submenu, text));
  return true;
}

// Replaces the whole item, so a check mark or greyed state is lost unless the new flags carry it.
// The flags do two jobs: they say how to find the old item and what the new one is.
bool ModifyMenu(Hmenu menu, unsigned item, uint32_t flags, uintptr_t new_id,
                std::string_view text) {
  MenuItem* it = Locate(menu, item, flags);
  if (!it) return false;
  *it = MakeItem(flags, new_id, text);
  return true;
}

int CheckMenuItem(Hmenu menu, unsigned item, uint32_t flags) {
  MenuItem* it = Locate(menu, item, flags);
  if (!it) return -1;
  int old = static_cast<int>(it->flags & MF_CHECKED);
  // Only the check bit changes. A greyed, checked item called with flags 0 stays greyed, loses its
  // mark and answers MF_CHECKED.
  it->flags = (it->flags & ~MF_CHECKED) | (flags & MF_CHECKED);
  return old;
}

// The menu is built at the first request and kept with the window, so changes a program makes to
// it last. Reverting destroys that menu, builds a fresh one at once and answers null; handles
// taken earlier are then dead.
Hmenu GetSystemMenu(Hwnd hwnd, bool revert) {
  detail::Window* w = detail::Find(hwnd);
  if (!w) return nullptr;
  if (revert && w->sys_menu) {
    DestroyMenu(w->sys_menu);
    w->sys_menu = nullptr;
  }
  if (!w->sys_menu) {
    Hmenu m = CreatePopupMenu();
    AppendMenu(m, MF_STRING, SC_RESTORE, "Restore");
    AppendMenu(m, MF_STRING, SC_MOVE, "Move");
    AppendMenu(m, MF_STRING, SC_SIZE, "Size");
    AppendMenu(m, MF_STRING, SC_MINIMIZE, "Minimize");
    AppendMenu(m, MF_STRING, SC_MAXIMIZE, "Maximize");
    AppendMenu(m, MF_SEPARATOR, 0, "");
    AppendMenu(m, MF_STRING, SC_CLOSE, "Close");
    w->sys_menu = m;
  }
  return revert ? nullptr : w->sys_menu;
}

Hmenu GetMenu(Hwnd hwnd) {
  detail::Window* w = detail::Find(hwnd);
  // The same field holds a control id for a child window, so it may be read as a menu only for
  // other windows.
  if (!w || w->is_child()) return nullptr;
  return reinterpret_cast<Hmenu>(w->menu_or_id);
}

// ---- Pop-up menus -----------------------------------------------------------------------------

namespace {

// Shows a menu through the test's policy or the backend's presenter, logs it, and answers the
// command chosen (0 for none: nothing chosen, or a greyed item).
int RunPopupMenu(Hmenu menu, uint32_t flags, Point at, Hwnd owner, std::string_view bar_title) {
  // A result of -1 means the menu could not be shown, which callers must keep apart from 0, no
  // command.
  MenuData* m = FindMenu(menu);
  if (!m || !IsWindow(owner)) return -1;
  SendMessage(owner, WM_INITMENUPOPUP, reinterpret_cast<WParam>(menu), 0);
  // The owner may change or destroy the menu while it handles WM_INITMENUPOPUP. The old pointer is
  // not used again, and the items are copied only now, so they show those changes.
  m = FindMenu(menu);
  if (!m) return -1;
  PopupMenuCall call;
  call.owner = owner;
  call.screen_point = at;
  call.flags = flags;
  call.bar_title = std::string(bar_title);
  for (const MenuItem& it : m->items)
    call.items.push_back({it.text, it.id, it.flags, it.submenu != nullptr});
  MenuTables& t = T();
  if (t.policy)
    call.answer = t.policy(call);
  else if (t.presenter)
    call.answer = t.presenter(call);
  else
    detail::Fatal("pop-up menu without a policy or a presenter (owner %p, %zu items)",
                  static_cast<void*>(owner), call.items.size());
  if (call.answer != 0) {
    // The search includes sub-menus, so a command from a nested menu is accepted as well. An id
    // found nowhere stops the program.
    MenuItem* chosen = Locate(menu, static_cast<unsigned>(call.answer), MF_BYCOMMAND);
    if (!chosen)
      detail::Fatal("pop-up menu answered with command %d, which the menu does not have",
                    call.answer);
    if (chosen->flags & (MF_GRAYED | MF_DISABLED)) call.answer = 0;
  }
  // The answer is saved first because the record is moved into the log. It is logged as settled,
  // so choosing a greyed item is recorded as 0.
  const int answer = call.answer;
  if (detail::S().keep_call_logs) t.log.push_back(std::move(call));
  return answer;
}

}  // namespace

int TrackPopupMenu(Hmenu menu, uint32_t flags, int32_t x, int32_t y, int, Hwnd owner, const Rect*) {
  const int answer = RunPopupMenu(menu, flags, {x, y}, owner, {});
  if (answer < 0) return 0;
  // If command 40 is chosen, TPM_RETURNCMD answers 40 and posts nothing. Without it the answer is
  // 1 and WM_COMMAND with 40 in the low word is posted, unless TPM_NONOTIFY is set. Closing the
  // menu without a choice also answers 1 there.
  if (flags & TPM_RETURNCMD) return answer;
  if (answer != 0 && !(flags & TPM_NONOTIFY))
    PostMessage(owner, WM_COMMAND, MakeWParam(answer, 0), 0);
  return 1;
}

int TrackMenuBarPullDown(Hmenu pull_down, int32_t x, int32_t y, Hwnd owner,
                         std::string_view bar_title) {
  const int answer = RunPopupMenu(pull_down, TPM_LEFTALIGN, {x, y}, owner, bar_title);
  if (answer > 0) PostMessage(owner, WM_COMMAND, MakeWParam(answer, 0), 0);
  // Here a menu that could not be shown and one closed without a choice both answer 0.
  return answer > 0 ? answer : 0;
}

// An empty function removes the policy, and menus go to the presenter again.
void SetPopupMenuPolicy(PopupMenuPolicy policy) { T().policy = std::move(policy); }
void SetPopupMenuPresenter(PopupMenuPolicy presenter) { T().presenter = std::move(presenter); }
const std::vector<PopupMenuCall>& PopupMenuLog() { return T().log; }
void ClearPopupMenuLog() { T().log.clear(); }

// ---- Accelerators -----------------------------------------------------------------------------

Haccel LoadAccelerators(Hinstance, int id) {
  const std::vector<Accel>* table = FindAcceleratorTable(id);
  if (!table) return nullptr;
  uintptr_t h = T().next++;
  // The table is copied under a new handle, so loading the same id twice gives two independent
  // handles.
  T().accels[h] = *table;
  return reinterpret_cast<Haccel>(h);
}

bool TranslateAccelerator(Hwnd hwnd, Haccel table, const Message* msg) {
  if (!msg || !IsWindow(hwnd)) return false;
  auto it = T().accels.find(reinterpret_cast<uintptr_t>(table));
  if (it == T().accels.end()) return false;
  bool key = msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN;
  bool chr = msg->message == WM_CHAR || msg->message == WM_SYSCHAR;
  if (!key && !chr) return false;
  bool shift = GetKeyState(VK_SHIFT) < 0;
  bool ctrl = GetKeyState(VK_CONTROL) < 0;
  bool alt = GetKeyState(VK_MENU) < 0;
  for (const Accel& a : it->second) {
    bool virt = (a.fVirt & FVIRTKEY) != 0;
    // Virtual-key entries are compared only with key presses, the others only with character
    // messages.
    if (virt != key) continue;
    if (a.key != static_cast<uint16_t>(msg->wParam)) continue;
    // The modifiers must match exactly: an entry for Ctrl+S does not fire on Ctrl+Shift+S.
    // Character entries skip this test.
    if (virt && (shift != ((a.fVirt & FSHIFT) != 0) || ctrl != ((a.fVirt & FCONTROL) != 0) ||
                 alt != ((a.fVirt & FALT) != 0)))
      continue;
    // While the top-level window is disabled, as under a modal dialog, the shortcut does nothing
    // and the key goes back to the caller untranslated.
    if (!IsWindowEnabled(detail::TopLevelOf(hwnd))) return false;
    // Sent, not posted, so the command has been handled by the time true is answered.
    SendMessage(hwnd, WM_COMMAND, MakeWParam(a.cmd, 1), 0);
    return true;
  }
  return false;
}

}  // namespace win
