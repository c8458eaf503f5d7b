// The LISTBOX and COMBOBOX classes (a drop-down list of texts with one selection). A list box
// with LBS_OWNERDRAWFIXED asks its parent for the item height once (WM_MEASUREITEM) and has
// every visible item drawn by it (WM_DRAWITEM); below the last item it shows the parent's
// WM_CTLCOLORLISTBOX brush.
#include <algorithm>
#include <cstring>

#include "platform/cp932.h"
#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/window_state.h"

namespace win::detail {
namespace {

constexpr int kItemHeight = 16;
constexpr int kFieldHeight = 20;
constexpr int kWheelRows = 3;  // rows a notch of the wheel scrolls

struct Item {
  std::string text;
  uintptr_t data = 0;
};

struct ListState : ControlState {
  std::vector<Item> items;
  int sel = -1;
  int top = 0;
  int item_height = kItemHeight;
  int wheel = 0;           // the wheel's turn not yet scrolled (less than a notch)
  int list_height = 0;     // combo: height of the dropped list
  Hwnd dropped = nullptr;  // combo: the open list window
  int drop_top = 0;        // combo: the first item the open list shows
};

ListState* StateOf(Hwnd hwnd) {
  Window* w = Find(hwnd);
  if (!w) return nullptr;
  if (!w->control) w->control = std::make_unique<ListState>();
  return static_cast<ListState*>(w->control.get());
}

bool LessNoCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    auto l = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return static_cast<uint8_t>(l(x)) < static_cast<uint8_t>(l(y));
  });
}

// The selection after the up or down arrow key `key` in a list of `n` items, kept inside the
// list; -1 for any other key or an empty list.
int ArrowKeySelection(int sel, int n, WParam key) {
  if (n == 0) return -1;
  if (key == static_cast<WParam>(VK_UP)) return std::max(0, sel - 1);
  if (key == static_cast<WParam>(VK_DOWN)) return std::min(n - 1, sel + 1);
  return -1;
}

// The item messages shared by both classes; answers true when `message` was one of them.
bool ItemMessage(Hwnd hwnd, ListState* st, bool sorted, Msg message, WParam wp, LParam lp,
                 LResult* result, bool combo, bool data_items = false) {
  const Msg add = combo ? CB_ADDSTRING : LB_ADDSTRING;
  const Msg insert = combo ? CB_INSERTSTRING : LB_INSERTSTRING;
  const Msg del = combo ? CB_DELETESTRING : LB_DELETESTRING;
  const Msg reset = combo ? CB_RESETCONTENT : LB_RESETCONTENT;
  const Msg count = combo ? CB_GETCOUNT : LB_GETCOUNT;
  const Msg setsel = combo ? CB_SETCURSEL : LB_SETCURSEL;
  const Msg getsel = combo ? CB_GETCURSEL : LB_GETCURSEL;
  const Msg gettext = combo ? CB_GETLBTEXT : LB_GETTEXT;
  const Msg gettextlen = combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN;
  const Msg setdata = combo ? CB_SETITEMDATA : LB_SETITEMDATA;
  const Msg getdata = combo ? CB_GETITEMDATA : LB_GETITEMDATA;
  const LResult err = -1;
  auto valid = [&](WParam i) { return static_cast<size_t>(i) < st->items.size(); };
  if (message == add || message == insert) {
    // Items without texts keep what was passed as their item data.
    const char* text = data_items ? nullptr : reinterpret_cast<const char*>(lp);
    Item item{text ? text : "", data_items ? static_cast<uintptr_t>(lp) : 0};
    size_t at = st->items.size();
    if (message == insert && static_cast<intptr_t>(wp) >= 0) {
      if (static_cast<size_t>(wp) > st->items.size()) return *result = err, true;
      at = static_cast<size_t>(wp);
    } else if (message == add && sorted && !data_items) {
      at = 0;
      while (at < st->items.size() && !LessNoCase(item.text, st->items[at].text)) ++at;
    }
    st->items.insert(st->items.begin() + static_cast<std::ptrdiff_t>(at), item);
    if (st->sel >= static_cast<int>(at)) ++st->sel;
    InvalidateRect(hwnd, nullptr, true);
    *result = static_cast<LResult>(at);
    return true;
  }
  if (message == del) {
    if (!valid(wp)) return *result = err, true;
    st->items.erase(st->items.begin() + static_cast<std::ptrdiff_t>(wp));
    if (st->sel == static_cast<int>(wp))
      st->sel = -1;
    else if (st->sel > static_cast<int>(wp))
      --st->sel;
    InvalidateRect(hwnd, nullptr, true);
    *result = static_cast<LResult>(st->items.size());
    return true;
  }
  if (message == reset) {
    st->items.clear();
    st->sel = -1;
    st->top = 0;
    InvalidateRect(hwnd, nullptr, true);
    *result = 0;
    return true;
  }
  if (message == count) return *result = static_cast<LResult>(st->items.size()), true;
  if (message == setsel) {
    auto i = static_cast<intptr_t>(wp);
    if (i < 0 || !valid(wp)) {
      st->sel = -1;
      InvalidateRect(hwnd, nullptr, true);
      *result = i < 0 ? 0 : err;
      return true;
    }
    st->sel = static_cast<int>(i);
    InvalidateRect(hwnd, nullptr, true);
    *result = i;
    return true;
  }
  if (message == getsel) return *result = st->sel, true;
  if (message == gettext) {
    if (!valid(wp) || !lp) return *result = err, true;
    const std::string& t = st->items[wp].text;
    std::memcpy(reinterpret_cast<char*>(lp), t.c_str(), t.size() + 1);
    *result = static_cast<LResult>(t.size());
    return true;
  }
  if (message == gettextlen)
    return *result = valid(wp) ? static_cast<LResult>(st->items[wp].text.size()) : err, true;
  if (message == setdata) {
    if (!valid(wp)) return *result = err, true;
    st->items[wp].data = static_cast<uintptr_t>(lp);
    return *result = 0, true;
  }
  if (message == getdata)
    return *result = valid(wp) ? static_cast<LResult>(st->items[wp].data) : err, true;
  return false;
}

void PaintItems(Hwnd hwnd, Hdc dc, const ListState* st, int first, int highlight, Rect area) {
  gdi::Hgdiobj old = gdi::SelectObject(dc, ControlFont(hwnd));
  gdi::SetBkMode(dc, gdi::TRANSPARENT);
  uint32_t normal = gdi::GetTextColor(dc);
  for (int i = first, y = area.top; i < static_cast<int>(st->items.size()) && y < area.bottom;
       ++i, y += kItemHeight) {
    Rect r{area.left, y, area.right, y + kItemHeight};
    if (i == highlight) FillSolid(dc, r, gdi::Rgb(0, 0, 128));
    gdi::SetTextColor(dc, i == highlight ? gdi::Rgb(255, 255, 255) : normal);
    const std::string& t = st->items[static_cast<size_t>(i)].text;
    gdi::TextOut(dc, r.left + 2, r.top + 2, t.data(), static_cast<int32_t>(t.size()));
  }
  gdi::SetTextColor(dc, normal);
  if (old) gdi::SelectObject(dc, old);
}

void CloseDropDown(Hwnd combo) {
  ListState* st = StateOf(combo);
  if (!st || !st->dropped) return;
  Hwnd list = st->dropped;
  st->dropped = nullptr;
  DestroyWindow(list);
}

void ChooseInCombo(Hwnd combo, int index) {
  ListState* st = StateOf(combo);
  if (!st) return;
  bool changed = index >= 0 && index != st->sel;
  if (index >= 0) st->sel = index;
  CloseDropDown(combo);
  InvalidateRect(combo, nullptr, true);
  if (changed) NotifyParent(combo, CBN_SELCHANGE);
}

void OpenDropDown(Hwnd combo) {
  ListState* st = StateOf(combo);
  if (!st || st->dropped || st->items.empty()) return;
  Rect r;
  GetWindowRect(combo, &r);
  int h = std::min(static_cast<int>(st->items.size()) * kItemHeight + 2,
                   std::max(st->list_height, kItemHeight * 3 + 2));
  Hwnd list = CreateWindowEx(WS_EX_TOPMOST, kComboListClass, "", WS_POPUP | WS_BORDER, r.left,
                             r.bottom, r.Width(), h, TopLevelOf(combo), nullptr, nullptr, nullptr);
  if (!list) return;
  if (!(st = StateOf(combo))) return;
  st->dropped = list;
  // The list opens with the selection in sight.
  const int rows = std::max(1, (h - 2) / kItemHeight);
  st->drop_top = std::max(0, st->sel - rows + 1);
  st->wheel = 0;
  SetWindowLong(list, GWL_USERDATA, reinterpret_cast<intptr_t>(combo));
  SetWindowLong(list, 0, -1);  // no item under the mouse yet
  ShowWindow(list, SW_SHOWNOACTIVATE);
  SetCapture(list);
}

bool OwnerDrawn(const Window* w) { return (w->style & LBS_OWNERDRAWFIXED) != 0; }
bool DataItems(const Window* w) { return OwnerDrawn(w) && (w->style & LBS_HASSTRINGS) == 0; }

// The rows the list shows whole, at least one.
int VisibleRows(Hwnd hwnd, const ListState* st) {
  Rect c;
  GetClientRect(hwnd, &c);
  return std::max(1, c.Height() / std::max(1, st->item_height));
}

// The highest top index that still shows a full page.
int LastFullPageTop(Hwnd hwnd, const ListState* st) {
  return std::max(0, static_cast<int>(st->items.size()) - VisibleRows(hwnd, st));
}

// Asks the parent how high the items are (owner-drawn lists, once at creation).
void MeasureItems(Hwnd hwnd) {
  MeasureItemStruct mis;
  mis.CtlType = ODT_LISTBOX;
  mis.CtlID = static_cast<uint32_t>(GetDlgCtrlID(hwnd));
  mis.itemHeight = kItemHeight;
  Rect c;
  GetClientRect(hwnd, &c);
  mis.itemWidth = static_cast<uint32_t>(c.Width());
  if (Hwnd parent = GetParent(hwnd))
    SendMessage(parent, WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LParam>(&mis));
  if (ListState* st = StateOf(hwnd); st && mis.itemHeight > 0)
    st->item_height = static_cast<int>(mis.itemHeight);
}

// Has the parent draw item `i` where it shows now; false when the list went away meanwhile.
bool DrawOwnerItem(Hwnd hwnd, Hdc dc, int i, uint32_t action) {
  ListState* st = StateOf(hwnd);
  Hwnd parent = GetParent(hwnd);
  if (!st || !parent || i < 0 || i >= static_cast<int>(st->items.size())) return st != nullptr;
  Rect c;
  GetClientRect(hwnd, &c);
  DrawItemStruct dis;
  dis.CtlType = ODT_LISTBOX;
  dis.CtlID = static_cast<uint32_t>(GetDlgCtrlID(hwnd));
  dis.itemID = static_cast<uint32_t>(i);
  dis.itemAction = action;
  dis.itemState = (i == st->sel ? ODS_SELECTED : 0) |
                  (i == st->sel && GetFocus() == hwnd ? ODS_FOCUS : 0) |
                  (IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED);
  dis.hwndItem = hwnd;
  dis.hDC = dc;
  const int y = (i - st->top) * st->item_height;
  dis.rcItem = {0, y, c.right, y + st->item_height};
  dis.itemData = st->items[static_cast<size_t>(i)].data;
  SendMessage(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LParam>(&dis));
  return Find(hwnd) != nullptr;
}

// Every visible item drawn entire, then the parent's brush below the last one.
void PaintOwnerItems(Hwnd hwnd, Hdc dc) {
  Rect c;
  GetClientRect(hwnd, &c);
  int y = 0;
  for (int i = StateOf(hwnd)->top;; ++i) {
    ListState* st = StateOf(hwnd);
    if (!st || i >= static_cast<int>(st->items.size()) || y >= c.bottom) break;
    if (!DrawOwnerItem(hwnd, dc, i, ODA_DRAWENTIRE)) return;
    y += st->item_height;
  }
  if (y < c.bottom) FillControlBackground(hwnd, dc, {0, y, c.right, c.bottom}, WM_CTLCOLORLISTBOX);
}

// Moves the selection; an owner-drawn list has the old and the new item drawn at once with
// ODA_SELECT, any other list repaints.
void ChangeSelection(Hwnd hwnd, int i) {
  ListState* st = StateOf(hwnd);
  const int old = st->sel;
  st->sel = i;
  Window* w = Find(hwnd);
  if (!OwnerDrawn(w) || !IsWindowVisible(hwnd)) {
    InvalidateRect(hwnd, nullptr, true);
    return;
  }
  const int rows = VisibleRows(hwnd, st) + 1;
  Hdc dc = GetDC(hwnd);
  bool alive = true;
  if (old != i && old >= st->top && old < st->top + rows)
    alive = DrawOwnerItem(hwnd, dc, old, ODA_SELECT);
  if (alive && (st = StateOf(hwnd)) && i >= st->top && i < st->top + rows)
    alive = DrawOwnerItem(hwnd, dc, i, ODA_SELECT);
  ReleaseDC(hwnd, dc);
}

}  // namespace

LResult ListBoxProc(Hwnd hwnd, Msg message, WParam wp, LParam lp) {
  ListState* st = StateOf(hwnd);
  Window* w = Find(hwnd);
  if (!st) return 0;
  LResult r = 0;
  if (ItemMessage(hwnd, st, (w->style & LBS_SORT) != 0, message, wp, lp, &r, false, DataItems(w)))
    return r;
  int rows = VisibleRows(hwnd, st);
  switch (message) {
    case WM_CREATE:
      if (OwnerDrawn(w)) MeasureItems(hwnd);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PaintStruct ps;
      Hdc dc = BeginPaint(hwnd, &ps);
      if (OwnerDrawn(w)) {
        PaintOwnerItems(hwnd, dc);
      } else {
        Rect c;
        GetClientRect(hwnd, &c);
        FillControlBackground(hwnd, dc, c, WM_CTLCOLORLISTBOX);
        PaintItems(hwnd, dc, st, st->top, st->sel, c);
      }
      if (Find(hwnd)) EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      if (GetFocus() != hwnd) SetFocus(hwnd);
      if (!(st = StateOf(hwnd))) return 0;
      int i = st->top + GetYParam(lp) / st->item_height;
      if (i >= 0 && i < static_cast<int>(st->items.size())) {
        bool changed = i != st->sel;
        if (changed) ChangeSelection(hwnd, i);
        if ((w = Find(hwnd)) && (w->style & LBS_NOTIFY)) {
          if (changed) NotifyParent(hwnd, LBN_SELCHANGE);
          if (message == WM_LBUTTONDBLCLK && Find(hwnd)) NotifyParent(hwnd, LBN_DBLCLK);
        }
      }
      return 0;
    }
    case WM_KEYDOWN: {
      int i = ArrowKeySelection(st->sel, static_cast<int>(st->items.size()), wp);
      if (i < 0 || i == st->sel) return 0;
      if (i < st->top || i >= st->top + rows) {
        st->top = i < st->top ? i : i - rows + 1;
        st->sel = i;
        InvalidateRect(hwnd, nullptr, true);
      } else {
        ChangeSelection(hwnd, i);
      }
      if ((w = Find(hwnd)) && (w->style & LBS_NOTIFY)) NotifyParent(hwnd, LBN_SELCHANGE);
      return 0;
    }
    case WM_MOUSEWHEEL: {
      // Three rows a notch (a page when fewer are shown), as the system's lists scroll; the
      // selection stays. Turns of less than a notch add up.
      const int notches = TakeWheelNotches(st->wheel, wp);
      const int top =
          std::clamp(st->top - notches * std::min(kWheelRows, rows), 0, LastFullPageTop(hwnd, st));
      if (top != st->top) {
        st->top = top;
        InvalidateRect(hwnd, nullptr, true);
      }
      return 0;
    }
    case LB_GETTOPINDEX:
      return st->top;
    case LB_GETITEMHEIGHT:
      return st->item_height;
    case LB_SETTOPINDEX:
      // Kept to the last full page, as the system's list does.
      if (static_cast<size_t>(wp) >= st->items.size() && !st->items.empty()) return LB_ERR;
      st->top = std::min(static_cast<int>(wp), LastFullPageTop(hwnd, st));
      InvalidateRect(hwnd, nullptr, true);
      return 0;
    case LB_FINDSTRING: {
      const char* prefix = reinterpret_cast<const char*>(lp);
      if (!prefix) return LB_ERR;
      size_t n = st->items.size(), len = std::strlen(prefix);
      size_t start = static_cast<intptr_t>(wp) < 0 ? 0 : static_cast<size_t>(wp) + 1;
      for (size_t k = 0; k < n; ++k) {
        size_t i = (start + k) % n;
        if (st->items[i].text.size() >= len &&
            NameEquals(std::string_view(st->items[i].text).substr(0, len), prefix))
          return static_cast<LResult>(i);
      }
      return LB_ERR;
    }
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default:
      return DefWindowProc(hwnd, message, wp, lp);
  }
}

LResult ComboBoxProc(Hwnd hwnd, Msg message, WParam wp, LParam lp) {
  ListState* st = StateOf(hwnd);
  Window* w = Find(hwnd);
  if (!st) return 0;
  LResult r = 0;
  if (ItemMessage(hwnd, st, (w->style & 0x0100) != 0 /* CBS_SORT */, message, wp, lp, &r, true))
    return r;
  switch (message) {
    case WM_CREATE:
      // The window keeps the height of the selection field; the rest is the list's.
      st->list_height = std::max(0, w->rect.Height() - kFieldHeight);
      w->rect.bottom = w->rect.top + kFieldHeight;
      return 0;
    case WM_DESTROY:
      CloseDropDown(hwnd);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PaintStruct ps;
      Hdc dc = BeginPaint(hwnd, &ps);
      Rect c;
      GetClientRect(hwnd, &c);
      FillControlBackground(hwnd, dc, c, WM_CTLCOLOREDIT);
      DrawEdge3d(dc, c, true);
      Rect arrow{c.right - 16, c.top + 1, c.right - 1, c.bottom - 1};
      FillSolid(dc, arrow, gdi::Rgb(192, 192, 192));
      DrawEdge3d(dc, arrow, false);
      for (int i = 0; i < 4; ++i)
        FillSolid(
            dc, {arrow.left + 4 + i, arrow.top + 7 + i, arrow.right - 4 - i, arrow.top + 8 + i}, 0);
      if (st->sel >= 0 && st->sel < static_cast<int>(st->items.size())) {
        gdi::Hgdiobj old = gdi::SelectObject(dc, ControlFont(hwnd));
        gdi::SetBkMode(dc, gdi::TRANSPARENT);
        const std::string& t = st->items[static_cast<size_t>(st->sel)].text;
        gdi::TextOut(dc, 3, (c.Height() - 12) / 2, t.data(), static_cast<int32_t>(t.size()));
        if (old) gdi::SelectObject(dc, old);
      }
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_LBUTTONDOWN:
      if (GetFocus() != hwnd) SetFocus(hwnd);
      if (!(st = StateOf(hwnd))) return 0;
      if (st->dropped)
        CloseDropDown(hwnd);
      else
        OpenDropDown(hwnd);
      return 0;
    case CB_SHOWDROPDOWN:
      if (wp)
        OpenDropDown(hwnd);
      else
        CloseDropDown(hwnd);
      return 1;
    case WM_KEYDOWN: {
      int i = ArrowKeySelection(st->sel, static_cast<int>(st->items.size()), wp);
      if (i >= 0) ChooseInCombo(hwnd, i);
      return 0;
    }
    case WM_MOUSEWHEEL: {
      // Over the closed box each notch chooses the next item (towards the player) or the one
      // before, as the arrow keys do, kept inside the list.
      const int notches = TakeWheelNotches(st->wheel, wp);
      const int n = static_cast<int>(st->items.size());
      if (notches != 0 && n > 0) ChooseInCombo(hwnd, std::clamp(st->sel - notches, 0, n - 1));
      return 0;
    }
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default:
      return DefWindowProc(hwnd, message, wp, lp);
  }
}

LResult ComboListProc(Hwnd hwnd, Msg message, WParam wp, LParam lp) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  Hwnd combo = reinterpret_cast<Hwnd>(w->user_data);
  ListState* st = combo ? StateOf(combo) : nullptr;
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PaintStruct ps;
      Hdc dc = BeginPaint(hwnd, &ps);
      Rect c;
      GetClientRect(hwnd, &c);
      FillSolid(dc, c, gdi::Rgb(255, 255, 255));
      if (st) {
        int hover = static_cast<int>(GetWindowLong(hwnd, 0));
        PaintItems(combo, dc, st, st->drop_top, hover >= 0 ? hover : st->sel, c);
      }
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_MOUSEMOVE: {
      Rect c;
      GetClientRect(hwnd, &c);
      int y = GetYParam(lp);
      int i = c.Contains({GetXParam(lp), y}) && st ? st->drop_top + y / kItemHeight : -1;
      SetWindowLong(hwnd, 0, i);
      InvalidateRect(hwnd, nullptr, false);
      return 0;
    }
    case WM_LBUTTONUP:
    case WM_LBUTTONDOWN: {
      Rect c;
      GetClientRect(hwnd, &c);
      Point p{GetXParam(lp), GetYParam(lp)};
      bool inside = c.Contains(p);
      if (message == WM_LBUTTONUP && !inside) return 0;  // the release of the opening click
      int i = inside && st ? st->drop_top + p.y / kItemHeight : -1;
      if (st && i >= static_cast<int>(st->items.size())) i = -1;
      if (combo && IsWindow(combo))
        ChooseInCombo(combo, i);
      else
        DestroyWindow(hwnd);
      return 0;
    }
    case WM_MOUSEWHEEL: {
      // The open list scrolls as a list box does: three items a notch (a page when fewer
      // show), within its last full page; the item under the mouse is found again at its move.
      if (!st) return 0;
      const int notches = TakeWheelNotches(st->wheel, wp);
      Rect c;
      GetClientRect(hwnd, &c);
      const int rows = std::max(1, c.Height() / kItemHeight);
      const int last = std::max(0, static_cast<int>(st->items.size()) - rows);
      const int top = std::clamp(st->drop_top - notches * std::min(kWheelRows, rows), 0, last);
      if (top != st->drop_top) {
        st->drop_top = top;
        SetWindowLong(hwnd, 0, -1);
        InvalidateRect(hwnd, nullptr, false);
      }
      return 0;
    }
    case WM_CAPTURECHANGED:
      if (combo && IsWindow(combo) && st && st->dropped == hwnd)
        PostMessage(combo, CB_SHOWDROPDOWN, 0, 0);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wp, lp);
  }
}

}  // namespace win::detail
