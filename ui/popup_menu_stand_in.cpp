// Stand-in until the pop-up menu toolkit lands: the one item list with its refusals, and a
// show that draws nothing and posts the command a test chose.
#include <cstdio>
#include <cstring>

#include "core/stand_in_log.h"
#include "core/window_registry.h"
#include "platform/win/win.h"
#include "ui/message_box_dialog.h"
#include "ui/popup_menu.h"
#include "ui/popup_menu_stand_in.h"

namespace {

// The one menu's state. `added` counts the items being collected and `shown` those of the last
// menu; both index the same array, so adding for the next menu overwrites the shown items from
// slot 0.
struct StandInMenu {
  PopupMenuItem items[kPopupMenuMaxItems] = {};
  int added = 0;
  int shown = 0;
  win::Point point{};
  char picture[260] = {};
  int choice = 0;
  int shows = 0;
};

StandInMenu g_menu;

}  // namespace

// Keeps the chosen answer and the show count, so a test can set its choice before the code under
// test clears and fills the menu.
void ClearPopupMenu() {
  const int choice = g_menu.choice;
  const int shows = g_menu.shows;
  g_menu = StandInMenu{};
  g_menu.choice = choice;
  g_menu.shows = shows;
}

int AddPopupItemEx(int command, const char* text, int state, int separator) {
  const char* t = text ? text : "";
  // A text of 25 bytes still fits with its terminator; 26 is refused before the copy below.
  if (std::strlen(t) >= static_cast<size_t>(kPopupItemTextBytes)) {
    ShowMessageBox(PeekFrameWindow(), "セットする文字列が長すぎます（popup）");
    return 0;
  }
  if (g_menu.added >= kPopupMenuMaxItems) {
    ShowMessageBox(PeekFrameWindow(), "DORVANE用ﾎﾟｯﾌﾟｱｯﾌﾟは２4列までです（popup）");
    return 0;
  }
  // The count moves only after both refusals, so a refused item takes no slot.
  PopupMenuItem& item = g_menu.items[g_menu.added++];
  item.separator = static_cast<uint8_t>(separator || command == IDM_SEPARATOR ? 1 : 0);
  item.state = static_cast<uint8_t>(state);
  item.command = command;
  std::strcpy(item.text, t);
  RecordStandInCall("AddPopupItem", command, state, item.separator);
  return 1;
}

int AddPopupItem(int command, const char* text, int state) {
  return AddPopupItemEx(command, text, state, command == IDM_SEPARATOR);
}

int TrackPopupMenuAt(win::Hwnd owner, int x, int y, const char* frame_picture, int look) {
  // After three additions this leaves shown 3 and added 0, and the next item goes to slot 0.
  g_menu.shown = g_menu.added;
  g_menu.added = 0;
  g_menu.point = win::Point{x, y};
  std::snprintf(g_menu.picture, sizeof g_menu.picture, "%s", frame_picture ? frame_picture : "");
  ++g_menu.shows;
  RecordStandInCall("TrackPopupMenuAt", x, y, look, g_menu.shown);
  int answer = IDM_CANCEL_ACTION;
  // There is no early exit: with duplicate command ids any usable match gives the same answer.
  // Without a match the cancel command stays.
  for (int i = 0; i < g_menu.shown; ++i) {
    const PopupMenuItem& item = g_menu.items[i];
    if (g_menu.choice != 0 && item.command == g_menu.choice && !item.separator &&
        item.state != POPUP_ITEM_GREYED) {
      answer = item.command;
    }
  }
  // Posted rather than sent, so the owner handles the command from its message queue, not inside
  // this call.
  win::PostMessage(owner, win::WM_COMMAND, static_cast<win::WParam>(answer), 0);
  return 0;
}

int DrawPopupMenuItems(win::Hwnd, win::Point, DibPicture*, DibPicture*) { return kPopupNoItem; }

// Uses the framed heights whatever look was asked for: two items and a separator give 32 + 24 + 24
// + 12 = 92, an empty menu 32.
int PopupMenuHeight() {
  int height = kPopupFramedEdges;
  for (int i = 0; i < g_menu.shown; ++i)
    height += g_menu.items[i].separator ? kPopupFramedSeparatorHeight : kPopupFramedItemHeight;
  return height;
}

intptr_t PopupMenuDialogProc(win::Hwnd, win::Msg, win::WParam, win::LParam) { return 0; }

void SetPopupMenuStandInChoice(int command) { g_menu.choice = command; }
int GetPopupMenuStandInItemCount() { return g_menu.shown; }
const PopupMenuItem& GetPopupMenuStandInItem(int index) { return g_menu.items[index]; }
win::Point GetPopupMenuStandInPoint() { return g_menu.point; }
const char* GetPopupMenuStandInPicture() { return g_menu.picture; }
int GetPopupMenuStandInShowCount() { return g_menu.shows; }
void ResetPopupMenuStandIn() { g_menu = StandInMenu{}; }
