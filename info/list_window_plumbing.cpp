/*
 * Carries out what both lists do alike: answering common messages, opening, resizing, sorting and
 * scrolling. The functions hold no state and work on the handles and parts passed in. A new height
 * goes through SnapListHeight first, and FitListToHeight lays out the children once no remainder
 * is left; a new width goes through ApplyListWidths. The ListScrollSet argument picks the scroll
 * bar that has to follow the list.
 */
#include "info/list_window_plumbing.h"

#include <algorithm>

#include "core/data_paths.h"
#include "info/image_button.h"
#include "info/list_helpers.h"
#include "info/sorted_text_list.h"
#include "info/table_bitmap.h"
#include "info/table_ini.h"
#include "media/sound_effects.h"
#include "platform/win/dialog.h"
#include "ui/picture_window.h"

bool ListWideScreen() { return win::GetSystemMetrics(win::SM_CXFULLSCREEN) > 640; }

std::unique_ptr<TableIni> MakeListSettings(const char* file_name) {
  char path[kPathBytes];
  return std::make_unique<TableIni>(MakeSettingsPath(file_name, path));
}

std::unique_ptr<TableBitmap> LoadListPicture(const char* name) {
  char path[kPathBytes];
  return TableBitmap::Load(MakeDataPath(name, path));
}

void RepaintImageButton(ImageButton& button) {
  if (button.GetWindow() == nullptr) return;
  win::InvalidateRect(button.GetWindow(), nullptr, false);
  win::UpdateWindow(button.GetWindow());
}

// `result` is written only when the return is true; on false the caller must handle the message
// itself.
bool AnswerListMessage(win::Hwnd hwnd, win::Msg msg, win::LParam lp, const ListParts& parts,
                       win::LResult* result) {
  switch (msg) {
    case win::WM_PAINT:
      PaintListFromBack(hwnd, parts.back);
      *result = 0;
      return true;
    // Claims the background as erased without drawing, as WM_PAINT copies the back buffer over the
    // invalid area; erasing first would flicker.
    case win::WM_ERASEBKGND:
      *result = 1;
      return true;
    case win::WM_GETMINMAXINFO:
      ApplyListTracking(parts.tracking, reinterpret_cast<win::MinMaxInfo*>(lp), parts.min_width,
                        parts.min_height, parts.max_width);
      *result = 0;
      return true;
    case win::WM_MEASUREITEM: {
      auto* m = reinterpret_cast<win::MeasureItemStruct*>(lp);
      // Another control's request is left unanswered, so the row height applies to the list
      // control alone.
      if (m == nullptr || m->CtlID != kListControlId) return false;
      m->itemHeight = kListRowHeight;
      *result = 1;
      return true;
    }
    case win::WM_NCHITTEST:
      *result = HitTestResizeBorder(hwnd, lp, RESIZE_TOP_AND_BOTTOM);
      return true;
    case win::WM_CTLCOLORLISTBOX:
      *result = reinterpret_cast<win::LResult>(parts.brush);
      return true;
    default:
      return false;
  }
}

win::Hwnd OpenListAt(const char* class_name, win::Hinstance instance,
                     std::unique_ptr<TableIni>* handover, void (*keep)(win::Hwnd),
                     int default_width, int default_height, int min_width, int min_height,
                     int max_width) {
  // Read before the window is created, because WM_CREATE takes the settings out of `handover`,
  // which must therefore be filled on entry.
  const ListPlacement place = ReadListPlacement(handover->get(), default_width, default_height,
                                                min_width, min_height, max_width);
  const win::Hwnd window = CreateListWindow(class_name, instance, place);
  // Drops settings that creation did not take, for instance when it failed. `keep` then runs with
  // null too, so the caller learns of the failure.
  handover->reset();
  keep(window);
  if (window == nullptr) return nullptr;
  win::ShowWindow(window, win::SW_SHOWNORMAL);
  ActivateListWindow(window);
  win::UpdateWindow(window);
  return window;
}

bool SnapListHeight(win::Hwnd window, int client_height, int base) {
  const int r = ListHeightRemainder(client_height, base);
  if (r == 0) return false;
  int width = 0, height = 0;
  GetWindowSize(window, &width, &height);
  // The client's remainder is taken off the window's height: with base 100, a height of 130 has
  // remainder 6 and becomes 124. The WM_SIZE this causes finds remainder 0, which ends the
  // recursion.
  win::SetWindowPos(window, nullptr, 0, 0, width, height - r,
                    win::SWP_NOMOVE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
  return true;
}

void FitListToHeight(win::Hwnd window, ImageButton& close, win::Hwnd list, ListScrollSet set,
                     int list_top, int below) {
  int w = 0, h = 0, window_h = 0;
  GetClientSize(window, &w, &h);
  GetWindowSize(window, nullptr, &window_h);
  // The close button is drawn again where it goes: the parent's own paint leaves its place out.
  if (win::Hwnd c = close.GetWindow())
    win::SetWindowPos(c, nullptr, w - 32, h - 92, 0, 0,
                      win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
  // A window shorter than `below` gives height 0 instead of a negative one; 400 less 100 gives 300
  // for both list and bar.
  const int height = std::max(0, window_h - below);
  if (list != nullptr) {
    int list_w = 0;
    GetWindowSize(list, &list_w, nullptr);
    win::MoveWindow(list, 16, list_top, list_w, height, true);
  }
  SetScrollBarHeight(set, height);
  if (win::Hwnd bar = GetScrollBar(set)) win::InvalidateRect(bar, nullptr, false);
  win::InvalidateRect(window, nullptr, false);
}

void ApplyListWidths(win::Hwnd window, win::Hwnd list, win::Hwnd bar, int list_top, int list_width,
                     int window_width) {
  if (list != nullptr) {
    int height = 0;
    GetWindowSize(list, nullptr, &height);
    win::MoveWindow(list, 16, list_top, list_width, height, true);
    win::InvalidateRect(list, nullptr, false);
  }
  int window_height = 0;
  GetWindowSize(window, nullptr, &window_height);
  win::SetWindowPos(window, nullptr, 0, 0, window_width, window_height,
                    win::SWP_NOMOVE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
  // In a window 700 wide the bar, 20 wide, covers 648 to 668 and ends where the right frame
  // begins. KeepListInsideClient comes last because it measures the window's new width.
  if (bar != nullptr) MoveWindowTo(bar, window_width - 52, list_top);
  KeepListInsideClient(window);
}

// Any direction but 0 sorts descending. The rows are sorted even when there is no list control to
// repaint.
void SortAndRepaintRows(SortedTextList* rows, int direction, win::Hwnd list) {
  if (direction == 0)
    rows->SortAscending();
  else
    rows->SortDescending();
  if (list == nullptr) return;
  win::InvalidateRect(list, nullptr, false);
  win::UpdateWindow(list);
}

void FlipToggle(ImageButton& toggle) {
  const int was = toggle.SetPressed(toggle.IsPressed() ? 0 : 1);
  // The sound follows the value SetPressed returned, not the state just set.
  PlaySoundEffect(was ? 39 : 42);
}

void ScrollListOneRow(win::Hwnd list, int item_count, int step, ListScrollSet set) {
  if (list == nullptr) return;
  const int top = static_cast<int>(win::SendMessage(list, win::LB_GETTOPINDEX, 0, 0));
  // With 64 items and 10 visible rows the range is 54, so a step down from top 54 is refused. With
  // fewer items than visible rows it is 0 and the list stays put.
  const int range = std::max(0, item_count - VisibleListRows(list));
  const int next = top + step;
  if (next >= 0 && next <= range)
    win::SendMessage(list, win::LB_SETTOPINDEX, static_cast<win::WParam>(next), 0);
  UpdateScrollThumb(set);
}
