/*
 * Draws and runs the scroll bars of two list windows: for each, a bar window holding two arrow
 * buttons and a thumb, with one state set behind them. The list control's top index is the real
 * position. A click on the track sets it and then places the thumb from it, while a drag moves the
 * thumb and its WM_MOVE sets the index; the arrows ask the list window to step by a line. The
 * dragging, moving and updating flags keep these two directions from driving each other. The
 * window classes must be registered before a bar is created.
 */
#include "info/list_scroll_bar.h"

#include <algorithm>
#include <memory>

#include "core/app_instance.h"
#include "core/data_paths.h"
#include "core/state_resets.h"
#include "info/image_button.h"
#include "info/list_helpers.h"
#include "info/list_window_kit.h"
#include "info/table_bitmap.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/win.h"

namespace {

constexpr int kBarWidth = 20;
constexpr int kArrowHeight = 20;

// Filled while the bar handles WM_CREATE and cleared on its WM_DESTROY, except for the item count.
struct ScrollSetState {
  win::Hwnd bar = nullptr;
  win::Hwnd list_window = nullptr;
  win::Hwnd thumb = nullptr;
  std::unique_ptr<ImageButton> up, down;
  // The arrows' own button procedures, which the repeat procedure calls and OnBarDestroy puts
  // back.
  win::WndProc previous_up = nullptr, previous_down = nullptr;
  std::unique_ptr<TableBitmap> strip, bar_back, thumb_back;
  int item_count = 0;
  bool up_timer = false, down_timer = false;
  // Timer ticks since the arrow was pressed; 0 means the long first wait is still running.
  int repeat = 0;
  bool dragging = false;
  // Where in the thumb the button went down, in the thumb's client coordinates.
  win::Point grab;
  bool moving = false;    // UpdateScrollThumb itself moves the thumb
  bool updating = false;  // UpdateScrollThumb is running
};

ScrollSetState g_sets[2];

ScrollSetState& Set(ListScrollSet set) { return g_sets[set == SCROLL_SET_WEAPON_LIST ? 1 : 0]; }
// The set is recognised by its address, so s must be an element of g_sets and not a copy.
ListScrollSet IdOf(const ScrollSetState& s) {
  return &s == &g_sets[1] ? SCROLL_SET_WEAPON_LIST : SCROLL_SET_UNIT_LIST;
}

// Looked up at each use and null while there is no bar, so callers have to allow for a missing
// list.
win::Hwnd ListControl(const ScrollSetState& s) {
  return s.list_window != nullptr ? win::GetDlgItem(s.list_window, kListControlId) : nullptr;
}

int ClientHeight(win::Hwnd w) {
  int h = 0;
  GetClientSize(w, nullptr, &h);
  return h;
}

// The highest top index (0 or more) and the thumb's travel (0 or less when there is none).
int Range(const ScrollSetState& s) {
  // 100 items with 10 visible rows give 90; a list that fits in its window gives 0.
  return std::max(0, s.item_count - VisibleListRows(ListControl(s)));
}
int Travel(const ScrollSetState& s) {
  // A bar of 200 with a thumb of 20 leaves 140 pixels between the arrows.
  return ClientHeight(s.bar) - ClientHeight(s.thumb) - 2 * kArrowHeight;
}

// The track into the bar's back buffer: the fill piece at every y from 20 to height - 21, then
// the top cap at 20 and the bottom cap at height - 36.
void DrawTrack(ScrollSetState& s) {
  if (!s.bar_back || !s.strip) return;
  const int height = ClientHeight(s.bar);
  gdi::MemoryDc dc(nullptr);
  gdi::Selection picked(dc.get(), s.bar_back->GetHandle());
  // The caps come last because the fill would cover them. The last fill pieces run past the track
  // into the place of the down arrow, which is a child window of its own there; the bottom cap
  // ends exactly above it, at height - 20.
  for (int y = kArrowHeight; y <= height - 21; ++y)
    s.strip->Blit(dc.get(), 0, y, kBarWidth, 16, 0, 2);
  s.strip->Blit(dc.get(), 0, kArrowHeight, kBarWidth, 16, 0, 0);
  s.strip->Blit(dc.get(), 0, height - 36, kBarWidth, 16, 0, 16);
}

// The thumb into its back buffer: fill pieces down its height, the top and the bottom edge.
void DrawThumb(ScrollSetState& s) {
  if (!s.thumb_back || !s.strip) return;
  const int height = ClientHeight(s.thumb);
  gdi::MemoryDc dc(nullptr);
  gdi::Selection picked(dc.get(), s.thumb_back->GetHandle());
  // The last piece may reach past the bottom, where the bitmap clips it: a height of 20 is filled
  // from 0, 8 and 16. The edges are drawn over the fill.
  for (int y = 0; y < height; y += 8) s.strip->Blit(dc.get(), 0, y, kBarWidth, 8, 0, 36);
  s.strip->Blit(dc.get(), 0, 0, kBarWidth, 2, 0, 34);
  s.strip->Blit(dc.get(), 0, height - 2, kBarWidth, 2, 0, 44);
}

void SetTopIndex(ScrollSetState& s, int top) {
  if (win::Hwnd list = ListControl(s))
    win::SendMessage(list, win::LB_SETTOPINDEX, static_cast<win::WParam>(top), 0);
}

// The top index the thumb's place stands for, kept within 0 and the range.
void TopFromThumb(ScrollSetState& s) {
  const int travel = Travel(s), range = Range(s);
  win::Rect r;
  win::GetWindowRect(s.thumb, &r);
  int y = r.top;
  ScreenToClientXY(s.bar, nullptr, &y);
  // The inverse of the placement in UpdateScrollThumb: with travel 140 and range 90, a thumb at y
  // 90 gives 90 * 70 / 140 = 45. Testing both values first avoids a division by zero and sends a
  // list that fits to row 0.
  const int top =
      travel > 0 && range > 0 ? std::clamp(range * (y - kArrowHeight) / travel, 0, range) : 0;
  SetTopIndex(s, top);
}

// Pages the list by its visible rows towards the click, not past the first row or the last
// full page.
void PageTowards(ScrollSetState& s, win::LParam lp) {
  const win::Hwnd list = ListControl(s);
  if (s.bar == nullptr || s.list_window == nullptr || s.thumb == nullptr || list == nullptr) return;
  int x = win::GetXParam(lp), y = win::GetYParam(lp);
  // The thumb's rectangle is in screen coordinates, so the click has to be converted before they
  // are compared.
  ClientToScreenXY(s.bar, &x, &y);
  win::Rect thumb;
  win::GetWindowRect(s.thumb, &thumb);
  const int rows = VisibleListRows(list);
  const int top = static_cast<int>(win::SendMessage(list, win::LB_GETTOPINDEX, 0, 0));
  // With 10 rows, top 40 and range 90, a click above the thumb gives 30 and one below gives 50;
  // from top 85 a click below stops at 90. Clicks on the thumb go to its own window and do not
  // arrive here.
  const int next = y < thumb.top ? std::max(0, top - rows) : std::min(top + rows, Range(s));
  SetTopIndex(s, std::max(0, next));
  UpdateScrollThumb(IdOf(s));
}

// Starts the repeat of an arrow on the owner-draw request that shows it pressed, and stops it
// on the one that shows it released.
void FollowArrow(ScrollSetState& s, const win::DrawItemStruct* item) {
  const bool up = item->CtlID == static_cast<uint32_t>(kScrollUpArrowId);
  if (!up && item->CtlID != static_cast<uint32_t>(kScrollDownArrowId)) return;
  // A button can ask to be drawn several times in the same state. The flag lets only a change of
  // state act, so one press starts one timer and sends one immediate step.
  bool& running = up ? s.up_timer : s.down_timer;
  const uintptr_t timer = up ? TIMER_SCROLL_UP : TIMER_SCROLL_DOWN;
  const bool pressed = (item->itemState & win::ODS_SELECTED) != 0;
  if (!running && pressed) {
    s.repeat = 0;
    running = true;
    // The timer belongs to the arrow window, so its ticks reach ScrollArrowRepeatProc. The first
    // comes after 500 ms, the later ones every 100 ms.
    win::SetTimer(item->hwndItem, timer, 500, nullptr);
    if (s.list_window != nullptr)
      win::SendMessage(s.list_window, up ? UM_LIST_LINE_UP : UM_LIST_LINE_DOWN, 0, 0);
  } else if (running && !pressed) {
    win::KillTimer(item->hwndItem, timer);
    running = false;
  }
}

// Finds the set through the arrow's parent, which works because OnBarCreate records the bar before
// it makes the arrows.
ScrollSetState* SetOfArrow(win::Hwnd arrow) {
  const win::Hwnd bar = win::GetParent(arrow);
  for (ScrollSetState& s : g_sets)
    if (s.bar != nullptr && s.bar == bar) return &s;
  return nullptr;
}

// Both arrows keep their button procedure; this one only adds the repeat on their timers.
win::LResult ScrollArrowRepeatProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  ScrollSetState* s = SetOfArrow(hwnd);
  if (s == nullptr) return win::DefWindowProc(hwnd, msg, wp, lp);
  const bool up = s->up && s->up->GetWindow() == hwnd;
  const win::WndProc own = up ? s->previous_up : s->previous_down;
  if (msg == win::WM_TIMER && (wp == TIMER_SCROLL_UP || wp == TIMER_SCROLL_DOWN)) {
    // The first tick replaces the 500 ms wait by the 100 ms rate under the same timer id, so
    // FollowArrow's KillTimer still stops it.
    if (s->repeat == 0) {
      win::KillTimer(hwnd, wp);
      win::SetTimer(hwnd, wp, 100, nullptr);
    }
    if (s->list_window != nullptr)
      win::SendMessage(s->list_window, wp == TIMER_SCROLL_UP ? UM_LIST_LINE_UP : UM_LIST_LINE_DOWN,
                       0, 0);
    ++s->repeat;
  }
  return own != nullptr ? win::CallWindowProc(own, hwnd, msg, wp, lp)
                        : win::DefWindowProc(hwnd, msg, wp, lp);
}

win::LResult OnBarCreate(win::Hwnd hwnd, ScrollSetState& s) {
  // The bar must be recorded first: the thumb's WM_CREATE arrives inside its CreateWindowEx call
  // below and accepts the window only if its parent is s.bar.
  s.bar = hwnd;
  s.list_window = win::GetParent(hwnd);
  int width = 0, height = 0;
  GetClientSize(hwnd, &width, &height);
  s.bar_back = TableBitmap::CreateBlank(hwnd, width, height);
  char path[kPathBytes];
  // Loaded before the children, since both arrows are given this picture and the thumb draws
  // itself from it while being created.
  s.strip = TableBitmap::Load(MakeDataPath("butai\\sbparts.bmp", path));
  const win::Hinstance instance = GetAppInstance();
  s.up = std::make_unique<ImageButton>();
  s.down = std::make_unique<ImageButton>();
  s.up->Create(instance, hwnd, kScrollUpArrowId, 0, 0, kBarWidth, kArrowHeight, s.strip.get(), 20,
               0);
  s.down->Create(instance, hwnd, kScrollDownArrowId, 0, height - kArrowHeight, kBarWidth,
                 kArrowHeight, s.strip.get(), 40, 0);
  // SetWindowLong returns the procedure it replaces, which is kept so that the button's normal
  // behaviour can be called and later restored.
  for (auto [button, previous] :
       {std::pair{s.up.get(), &s.previous_up}, std::pair{s.down.get(), &s.previous_down}})
    if (button->GetWindow() != nullptr)
      *previous = reinterpret_cast<win::WndProc>(
          win::SetWindowLong(button->GetWindow(), win::GWL_WNDPROC,
                             reinterpret_cast<intptr_t>(&ScrollArrowRepeatProc)));
  // By the time this returns, the thumb's own WM_CREATE has already set s.thumb and drawn its back
  // buffer.
  s.thumb =
      win::CreateWindowEx(0, ScrollThumbClassName(IdOf(s)), "", win::WS_CHILD | win::WS_VISIBLE, 0,
                          kArrowHeight, kBarWidth, 20, hwnd, nullptr, instance, nullptr);
  if (s.thumb != nullptr) {
    win::ShowWindow(s.thumb, win::SW_SHOW);
    win::UpdateWindow(s.thumb);
  }
  DrawTrack(s);
  return 0;
}

void OnBarDestroy(ScrollSetState& s) {
  // A parent gets WM_DESTROY before its children do, so the arrows still exist here and can have
  // their timers stopped and their own procedures restored.
  for (auto [button, previous] :
       {std::pair{s.up.get(), &s.previous_up}, std::pair{s.down.get(), &s.previous_down}}) {
    if (button == nullptr || button->GetWindow() == nullptr || *previous == nullptr) continue;
    win::KillTimer(button->GetWindow(), TIMER_SCROLL_UP);
    win::KillTimer(button->GetWindow(), TIMER_SCROLL_DOWN);
    win::SetWindowLong(button->GetWindow(), win::GWL_WNDPROC,
                       reinterpret_cast<intptr_t>(*previous));
  }
  // The arrows were created with a pointer to s.strip, so they go before the reset below frees it.
  s.up.reset();
  s.down.reset();
  // The count comes from SetScrollItemCount and not from the window, so it outlives the bar and
  // serves the next one.
  const int count = s.item_count;
  s = ScrollSetState{};
  s.item_count = count;
}

void OnBarSize(win::Hwnd hwnd, ScrollSetState& s, int width, int height) {
  // The back buffer has the size of the bar, so a new size needs a new one with the track drawn
  // again. The up arrow stays at the top; only the down arrow follows the bottom edge, and the
  // thumb is placed anew because its travel has changed.
  s.bar_back = TableBitmap::CreateBlank(hwnd, width, height);
  DrawTrack(s);
  if (s.down && s.down->GetWindow() != nullptr) {
    win::MoveWindow(s.down->GetWindow(), 0, height - kArrowHeight, kBarWidth, kArrowHeight, false);
    win::InvalidateRect(s.down->GetWindow(), nullptr, false);
  }
  UpdateScrollThumb(IdOf(s));
  win::InvalidateRect(hwnd, nullptr, false);
}

win::LResult BarProc(ScrollSetState& s, win::Hwnd hwnd, win::Msg msg, win::WParam wp,
                     win::LParam lp) {
  switch (msg) {
    case win::WM_CREATE:
      // The only case that acts without comparing s.bar with hwnd, because it is the one that sets
      // s.bar.
      return OnBarCreate(hwnd, s);
    case win::WM_DESTROY:
      if (s.bar == hwnd) OnBarDestroy(s);
      return 0;
    case win::WM_SIZE:
      if (s.bar == hwnd)
        OnBarSize(hwnd, s, win::LoWord(static_cast<uintptr_t>(lp)),
                  win::HiWord(static_cast<uintptr_t>(lp)));
      return 0;
    case win::WM_PAINT:
      PaintListFromBack(hwnd, s.bar == hwnd ? s.bar_back.get() : nullptr);
      return 0;
    case win::WM_ERASEBKGND:
      // Reported as erased: the back buffer is painted over the area, and erasing first would
      // flicker.
      return 1;
    case win::WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const win::DrawItemStruct*>(lp);
      if (s.bar != hwnd || item == nullptr) return 1;
      // The arrows are owner-drawn, so their requests come here to the parent. The same request
      // also carries the pressed state, which FollowArrow turns into the repeat.
      if (s.up) s.up->DrawDown(item);
      if (s.down) s.down->DrawDown(item);
      FollowArrow(s, item);
      return 1;
    }
    case win::WM_LBUTTONDOWN:
      if (s.bar == hwnd) PageTowards(s, lp);
      return 0;
    default:
      return win::DefWindowProc(hwnd, msg, wp, lp);
  }
}

win::LResult ThumbProc(ScrollSetState& s, win::Hwnd hwnd, win::Msg msg, win::WParam wp,
                       win::LParam lp) {
  // False once OnBarDestroy has cleared the set, so the messages the thumb gets after that leave
  // the state alone.
  const bool ours = s.bar != nullptr && win::GetParent(hwnd) == s.bar;
  switch (msg) {
    case win::WM_CREATE:
    case win::WM_SIZE: {
      if (!ours) return 0;
      int width = 0, height = 0;
      GetClientSize(hwnd, &width, &height);
      s.thumb = hwnd;
      // Rebuilt on creation and on a change of size. Scrolling and dragging keep the thumb's size,
      // so they do not come through here.
      s.thumb_back = TableBitmap::CreateBlank(hwnd, width, height);
      DrawThumb(s);
      if (msg == win::WM_SIZE) win::InvalidateRect(hwnd, nullptr, false);
      return 0;
    }
    case win::WM_DESTROY:
      if (ours) s.thumb_back.reset();
      return 0;
    case win::WM_PAINT:
      PaintListFromBack(hwnd, ours ? s.thumb_back.get() : nullptr);
      return 0;
    case win::WM_ERASEBKGND:
      return 1;
    case win::WM_LBUTTONDOWN:
      if (ours && !s.dragging) {
        s.dragging = true;
        s.grab = {win::GetXParam(lp), win::GetYParam(lp)};
        // With the capture the thumb keeps getting mouse moves when the cursor leaves it during a
        // drag.
        win::SetCapture(hwnd);
      }
      return 0;
    case win::WM_MOUSEMOVE: {
      if (!ours || !s.dragging) return 0;
      win::Point cursor{win::GetXParam(lp), win::GetYParam(lp)};
      win::ClientToScreen(hwnd, &cursor);
      win::Rect bar, thumb;
      win::GetWindowRect(s.bar, &bar);
      win::GetWindowRect(hwnd, &thumb);
      // The max keeps the upper bound from falling below the lower one in a bar too short for the
      // thumb, which std::clamp does not allow.
      const int lowest =
          std::max(bar.top + kArrowHeight, bar.bottom - thumb.Height() - kArrowHeight);
      // All in screen coordinates: with the bar from 100 to 300 and a thumb of 20, y stays within
      // 120 and 260. A cursor at 210 that grabbed the thumb at 5 gives 205, which is 105 in the
      // bar.
      int y = std::clamp(cursor.y - s.grab.y, bar.top + kArrowHeight, lowest);
      int x = thumb.left;
      ScreenToClientXY(s.bar, &x, &y);
      // The move sends WM_MOVE, and that is what scrolls the list during a drag.
      win::MoveWindow(hwnd, x, y, thumb.Width(), thumb.Height(), true);
      return 0;
    }
    case win::WM_MOVE:
      // Moves made by UpdateScrollThumb must not set the list, because rounding would shift it:
      // with travel 140 and range 90, row 7 puts the thumb 10 pixels down, and 10 pixels read back
      // as row 6.
      if (ours && !s.moving) TopFromThumb(s);
      return 0;
    case win::WM_LBUTTONUP:
      if (ours && s.dragging) {
        // Cleared before the release, since ReleaseCapture itself sends WM_CAPTURECHANGED.
        s.dragging = false;
        win::ReleaseCapture();
      }
      return 0;
    case win::WM_CAPTURECHANGED:
      // A drag whose capture was taken away ends, so the thumb follows the list again.
      if (ours) s.dragging = false;
      return 0;
    default:
      return win::DefWindowProc(hwnd, msg, wp, lp);
  }
}

// A window procedure is not told which set it serves, so each set has its own bar class and thumb
// class, and these four wrappers tie them to g_sets[0] or g_sets[1].
win::LResult ScrollBarWindowProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  return BarProc(g_sets[0], h, m, wp, lp);
}
win::LResult ScrollBar2WindowProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  return BarProc(g_sets[1], h, m, wp, lp);
}
win::LResult ScrollThumbWindowProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  return ThumbProc(g_sets[0], h, m, wp, lp);
}
win::LResult ScrollThumb2WindowProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  return ThumbProc(g_sets[1], h, m, wp, lp);
}

}  // namespace

const char* ScrollBarClassName(ListScrollSet set) {
  return set == SCROLL_SET_WEAPON_LIST ? "VeskScroll2WndClass" : "VeskScrollWndClass";
}
const char* ScrollThumbClassName(ListScrollSet set) {
  return set == SCROLL_SET_WEAPON_LIST ? "veskSB2BoxClass" : "veskSBBoxClass";
}

// Each procedure has to be registered under the class name of the same set; crossed over, a window
// would work on the other list's state.
win::WndProc ScrollBarProcOf(ListScrollSet set) {
  return set == SCROLL_SET_WEAPON_LIST ? ScrollBar2WindowProc : ScrollBarWindowProc;
}

win::WndProc ScrollThumbProcOf(ListScrollSet set) {
  return set == SCROLL_SET_WEAPON_LIST ? ScrollThumb2WindowProc : ScrollThumbWindowProc;
}

win::Hwnd CreateListScrollBar(ListScrollSet set, win::Hinstance instance, win::Hwnd list_window) {
  // The state is filled during this call by OnBarCreate. The bar starts at (0, 0) with a height of
  // 64, so the caller still has to place it and give it its height.
  const win::Hwnd bar =
      win::CreateWindowEx(0, ScrollBarClassName(set), "", win::WS_CHILD | win::WS_VISIBLE, 0, 0,
                          kBarWidth, 64, list_window, nullptr, instance, nullptr);
  if (bar == nullptr) return nullptr;
  win::ShowWindow(bar, win::SW_SHOW);
  win::UpdateWindow(bar);
  return bar;
}

// Only stores the number; the thumb takes it into account at the next UpdateScrollThumb.
void SetScrollItemCount(ListScrollSet set, int count) { Set(set).item_count = count; }

int SetScrollBarHeight(ListScrollSet set, int height) {
  ScrollSetState& s = Set(set);
  if (s.bar == nullptr) return 0;
  // A changed height makes the bar receive WM_SIZE, where OnBarSize redraws the track and moves
  // the down arrow and the thumb.
  win::SetWindowPos(s.bar, nullptr, 0, 0, kBarWidth, height,
                    win::SWP_NOMOVE | win::SWP_NOZORDER | win::SWP_NOACTIVATE | win::SWP_NOREDRAW);
  return 1;
}

void UpdateScrollThumb(ListScrollSet set) {
  ScrollSetState& s = Set(set);
  // During a drag the mouse decides where the thumb is, so the list must not pull it back; the
  // updating flag stops a nested call from starting over.
  if (s.dragging || s.bar == nullptr || s.thumb == nullptr || s.updating) return;
  s.updating = true;
  const int travel = Travel(s), range = Range(s);
  const win::Hwnd list = ListControl(s);
  const int top =
      list != nullptr ? static_cast<int>(win::SendMessage(list, win::LB_GETTOPINDEX, 0, 0)) : 0;
  int y = kArrowHeight;
  if (travel > 0 && range > 0)
    y += top >= range ? travel
                      : static_cast<int>(static_cast<double>(std::max(0, top)) * travel / range);
  int width = 0, height = 0;
  GetClientSize(s.thumb, &width, &height);
  // MoveWindow delivers WM_MOVE before it returns, so setting the flag around the call is enough
  // to cover it.
  s.moving = true;
  win::MoveWindow(s.thumb, 0, y, width, height, true);
  s.moving = false;
  win::InvalidateRect(s.bar, nullptr, false);
  s.updating = false;
}

win::Hwnd GetScrollBar(ListScrollSet set) { return Set(set).bar; }
win::Hwnd GetScrollThumb(ListScrollSet set) { return Set(set).thumb; }

void ResetListScrollBars() {
  // Clears the item counts as well, which OnBarDestroy keeps.
  for (ScrollSetState& s : g_sets) s = ScrollSetState{};
}

namespace {
const StateReset kInfoListScrollBarReset(ResetStage::kAreas, ResetListScrollBars);
}  // namespace
