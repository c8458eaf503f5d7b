// The window plumbing both lists share, built one way for both: the messages they answer alike,
// their settings file and pictures, the opening, the row snap of their heights, the placing of
// their list control and scroll bar, and one-row scrolls.
#pragma once

#include <memory>

#include "info/list_scroll_bar.h"
#include "info/list_window_kit.h"
#include "platform/win/dialog.h"
#include "platform/win/mdi.h"
#include "platform/win/win.h"

class ImageButton;
class TableBitmap;
class TableIni;
class SortedTextList;

// The full-screen width is above 640: the wide columns fit.
bool ListWideScreen();
// A list window's settings file in the settings folder (GetSettingsFolder), and a picture of
// the data folder.
std::unique_ptr<TableIni> MakeListSettings(const char* file_name);
std::unique_ptr<TableBitmap> LoadListPicture(const char* name);
// Invalidates and updates a button at once.
void RepaintImageButton(ImageButton& button);

// What the lists' own messages need besides their state.
struct ListParts {
  const TableBitmap* back;
  ListTracking* tracking;
  gdi::Hbrush brush;
  int min_width, min_height, max_width;
};
// WM_PAINT, WM_ERASEBKGND, WM_GETMINMAXINFO, WM_MEASUREITEM of the list control, WM_NCHITTEST
// (top and bottom edges resize, the body drags) and WM_CTLCOLORLISTBOX: true with the answer in
// `result` when the message was one of them.
bool AnswerListMessage(win::Hwnd hwnd, win::Msg msg, win::LParam lp, const ListParts& parts,
                       win::LResult* result);

// Opens a list of the class at the place its settings give (defaults and limits as given),
// registers it (or null) with `keep`, then shows and activates it; the window or null. The
// settings are handed to the window's creation through `handover`, which WM_CREATE takes.
win::Hwnd OpenListAt(const char* class_name, win::Hinstance instance,
                     std::unique_ptr<TableIni>* handover, void (*keep)(win::Hwnd),
                     int default_width, int default_height, int min_width, int min_height,
                     int max_width);

// The row snap of WM_SIZE: heights of the form base + 24n. True when the window was resized
// to the nearest smaller such height (its WM_SIZE then does the work).
bool SnapListHeight(win::Hwnd window, int client_height, int base);
// After a snapped size: the close button at (w - 32, h - 92), the list as high as the window
// less `below` with its width kept, the scroll bar as high, both repainted.
void FitListToHeight(win::Hwnd window, ImageButton& close, win::Hwnd list, ListScrollSet set,
                     int list_top, int below);
// After a column layout: the list `list_width` wide with its height kept, the window
// `window_width` wide with its height kept, the bar at (window_width - 52, list_top), and the
// list moved left when it no longer fits the client.
void ApplyListWidths(win::Hwnd window, win::Hwnd list, win::Hwnd bar, int list_top, int list_width,
                     int window_width);
// The rows ordered by the direction (0 ascending, 1 descending) and the list repainted at once.
void SortAndRepaintRows(SortedTextList* rows, int direction, win::Hwnd list);
// Flips a toggle: sound 39 when it was pressed (its column goes), 42 when it was released.
void FlipToggle(ImageButton& toggle);

// One row up (-1) or down (1), within 0 and the last full page of `item_count` rows; then the
// thumb follows.
void ScrollListOneRow(win::Hwnd list, int item_count, int step, ListScrollSet set);

// The window procedure both lists share. `Hooks` names the list's state (`State`, with `ready`,
// `back`, `tracking`, `brush` and `list`), finds it for a window (`Find`, or null), and gives its
// handlers: `Create` (WM_CREATE), `Destroy` (which forgets the state), `Size`, `DrawItem`,
// `Command` (false for an id that is not the list's), `Rows` (the list control's item count),
// and its `kScrollSet` and tracking limits. Until the state is ready only WM_MEASUREITEM and
// WM_DESTROY reach it.
template <class Hooks>
win::LResult ListWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  if (msg == win::WM_CREATE) return Hooks::Create(hwnd);
  typename Hooks::State* s = Hooks::Find(hwnd);
  if (s == nullptr || (!s->ready && msg != win::WM_MEASUREITEM && msg != win::WM_DESTROY))
    return win::DefMDIChildProc(hwnd, msg, wp, lp);
  win::LResult answer = 0;
  const ListParts parts{s->back.get(),    &s->tracking,      s->brush.get(),
                        Hooks::kMinWidth, Hooks::kMinHeight, Hooks::kMaxWidth};
  if (AnswerListMessage(hwnd, msg, lp, parts, &answer)) return answer;
  switch (msg) {
    case win::WM_DESTROY:
      Hooks::Destroy(*s);
      return 0;
    case win::WM_SIZE:
      Hooks::Size(*s, win::LoWord(static_cast<uintptr_t>(lp)),
                  win::HiWord(static_cast<uintptr_t>(lp)));
      break;
    case win::WM_DRAWITEM:
      Hooks::DrawItem(*s, reinterpret_cast<const win::DrawItemStruct*>(lp));
      return 1;
    case win::WM_COMMAND:
      if (!Hooks::Command(*s, win::LoWord(wp), win::HiWord(wp))) break;
      return 0;
    case UM_LIST_LINE_UP:
    case UM_LIST_LINE_DOWN:
      ScrollListOneRow(s->list, Hooks::Rows(*s), msg == UM_LIST_LINE_UP ? -1 : 1,
                       Hooks::kScrollSet);
      return 0;
    default:
      break;
  }
  return win::DefMDIChildProc(hwnd, msg, wp, lp);
}
