// The layer's own message box and pop-up menu windows.
#include "platform/win/system_boxes.h"

#include <algorithm>
#include <vector>

#include "platform/cp932.h"
#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/resources.h"
#include "platform/win/window_state.h"

namespace win {
namespace {

constexpr int kTextId = 100;

struct BoxButtons {
  std::vector<std::pair<int, const char*>> buttons;
  int escape = 0;  // the answer to Escape and the close box; 0: neither closes the box
};

BoxButtons ButtonsFor(uint32_t type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
      return {{{IDOK, "OK"}, {IDCANCEL, "Cancel"}}, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
      return {{{IDABORT, "Abort"}, {IDRETRY, "Retry"}, {IDIGNORE, "Ignore"}}, 0};
    case MB_YESNOCANCEL:
      return {{{IDYES, "Yes"}, {IDNO, "No"}, {IDCANCEL, "Cancel"}}, IDCANCEL};
    case MB_YESNO:
      return {{{IDYES, "Yes"}, {IDNO, "No"}}, 0};
    case MB_RETRYCANCEL:
      return {{{IDRETRY, "Retry"}, {IDCANCEL, "Cancel"}}, IDCANCEL};
    default:
      return {{{IDOK, "OK"}}, IDOK};
  }
}

int g_escape_answer = 0;

// The boxes owned by the desktop now up, and what waits for them to be answered.
int g_desktop_boxes = 0;
struct WaitingMessage {
  Hwnd window;
  Msg message;
  WParam wp;
  LParam lp;
};
std::vector<WaitingMessage> g_waiting;

// The last box owned by the desktop was answered: what waited for it is posted.
void PostWaiting() {
  std::vector<WaitingMessage> waiting;
  waiting.swap(g_waiting);
  for (const WaitingMessage& w : waiting)
    if (IsWindow(w.window)) PostMessage(w.window, w.message, w.wp, w.lp);
}

intptr_t BoxProc(Hwnd dlg, Msg m, WParam wp, LParam) {
  if (m == WM_INITDIALOG) return 1;
  if (m == WM_COMMAND) {
    int id = LoWord(wp);
    if (id == IDCANCEL && GetDlgItem(dlg, IDCANCEL) == nullptr) {
      if (g_escape_answer) EndDialog(dlg, g_escape_answer);
      return 1;
    }
    if (GetDlgItem(dlg, id)) EndDialog(dlg, id);
    return 1;
  }
  return 0;
}

// Splits a text at CR LF or LF.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out(1);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') continue;
    if (text[i] == '\n')
      out.emplace_back();
    else
      out.back().push_back(text[i]);
  }
  return out;
}

// The width of a text in the box's font, in pixels.
int TextWidth(gdi::Hdc dc, std::string_view text) {
  gdi::Size sz;
  gdi::GetTextExtentPoint32(dc, text.data(), static_cast<int32_t>(text.size()), &sz);
  return sz.cx;
}

// Breaks one line into pieces of at most `max_width` pixels. A piece ends after the last path
// separator ('\' or '/', not the second byte of a double-byte character) or blank that still
// fits, so that a long folder name breaks between its folders; a run without either breaks
// between two characters.
std::vector<std::string> WrapLine(gdi::Hdc dc, const std::string& line, int max_width) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < line.size()) {
    size_t end = start, last_break = 0;
    while (end < line.size()) {
      const size_t n =
          plat::IsCp932LeadByte(static_cast<uint8_t>(line[end])) && end + 1 < line.size() ? 2 : 1;
      if (end > start &&
          TextWidth(dc, std::string_view(line).substr(start, end + n - start)) > max_width)
        break;
      end += n;
      if (n == 1 && (line[end - 1] == '\\' || line[end - 1] == '/' || line[end - 1] == ' '))
        last_break = end;
    }
    if (end < line.size() && last_break > start) end = last_break;
    out.push_back(line.substr(start, end - start));
    start = end;
  }
  if (out.empty()) out.emplace_back();
  return out;
}

// A box's text as it is shown: its lines, each at most `max_width` pixels wide in the box's font,
// at most `max_lines` of them; `text` is the lines joined with LF, `width` the widest line in
// pixels.
struct BoxTextLayout {
  std::vector<std::string> lines;
  std::string text;
  int width = 0;
};

// The last line of a text cut short: as much of it as fits `max_width` with "..." after it.
std::string CutWithEllipsis(gdi::Hdc dc, const std::string& line, int max_width) {
  std::vector<size_t> ends;  // where each character of the line ends
  for (size_t i = 0; i < line.size();) {
    i += plat::IsCp932LeadByte(static_cast<uint8_t>(line[i])) && i + 1 < line.size() ? 2 : 1;
    ends.push_back(i);
  }
  std::string cut = line + "...";
  while (!ends.empty() && TextWidth(dc, cut) > max_width) {
    ends.pop_back();
    cut = line.substr(0, ends.empty() ? 0 : ends.back()) + "...";
  }
  return cut;
}

BoxTextLayout LayOutBoxText(const std::string& text, int max_width, int max_lines) {
  BoxTextLayout layout;
  gdi::Hdc dc = gdi::CreateCompatibleDC(nullptr);
  gdi::Hgdiobj old = gdi::SelectObject(dc, detail::ControlFont(nullptr));
  for (const std::string& line : Lines(text))
    for (std::string& piece : WrapLine(dc, line, max_width))
      layout.lines.push_back(std::move(piece));
  // Lines beyond the most the desktop holds are left out, the last one shown ending in "..."
  // within the same width.
  if (max_lines > 0 && static_cast<int>(layout.lines.size()) > max_lines) {
    layout.lines.resize(static_cast<size_t>(max_lines));
    layout.lines.back() = CutWithEllipsis(dc, layout.lines.back(), max_width);
  }
  for (const std::string& line : layout.lines)
    layout.width = std::max(layout.width, TextWidth(dc, line));
  gdi::SelectObject(dc, old);
  gdi::DeleteDC(dc);
  for (size_t i = 0; i < layout.lines.size(); ++i) layout.text += (i ? "\n" : "") + layout.lines[i];
  return layout;
}

// Pixels as dialog units, rounded down (room) or up (a width that must hold its text).
int RoomInDialogUnitsX(int px) { return px * 4 / 6; }
int RoomInDialogUnitsY(int px) { return px * 8 / 12; }
int WidthInDialogUnitsX(int px) { return (px * 4 + 5) / 6; }

}  // namespace

int ShowSystemMessageBox(const MessageBoxCall& call) {
  BoxButtons b = ButtonsFor(call.type);
  DialogTemplate t;
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
  t.caption = call.caption;
  // The box fits the desktop: its frame and margins (10 dialog units each side, 40 for the
  // buttons' row below) leave the room the text may take; a longer line wraps, and lines beyond
  // the height are left out. A line is 10 dialog units high (15 pixels).
  Rect frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, t.style, false, WS_EX_DLGMODALFRAME);
  const Size d = GetDesktopSize();
  // The widest text place in dialog units, and the widest line it holds in pixels: a line of
  // w pixels takes w + 1 rounded up to dialog units, and so fits exactly when w + 1 is at most
  // the place's width in pixels.
  const int room_du = RoomInDialogUnitsX(d.cx - frame.Width()) - 20;
  const int room_w = DialogUnitsToPixelsX(room_du) - 1;
  const int room_h = RoomInDialogUnitsY(d.cy - frame.Height()) - 40;
  const BoxTextLayout layout = LayOutBoxText(call.text, room_w, std::max(1, room_h / 10));
  int buttons_w = static_cast<int>(b.buttons.size()) * 54 - 4;
  int text_w = std::max(WidthInDialogUnitsX(layout.width + 1), 60);
  int text_h = static_cast<int>(layout.lines.size()) * 10;
  t.cx = std::max(text_w, buttons_w) + 20;
  t.cy = text_h + 40;
  t.items.push_back({"STATIC", layout.text, kTextId, SS_LEFT, 10, 8, text_w, text_h});
  int x = (t.cx - buttons_w) / 2;
  for (size_t i = 0; i < b.buttons.size(); ++i) {
    uint32_t style = (i == 0 ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | WS_TABSTOP;
    t.items.push_back(
        {"BUTTON", b.buttons[i].second, b.buttons[i].first, style, x, text_h + 16, 50, 14});
    x += 54;
  }
  g_escape_answer = b.escape;
  if (call.owner == GetDesktopWindow()) {
    // A box owned by the desktop belongs to no window of the program, and there is no task bar
    // to find it again behind one: it stays in front of every window until it is answered, and
    // none of them takes a click or a key meanwhile. Each window it held gets its input back
    // afterwards; one that took none before (under a dialog of its own) still takes none.
    const Hwnd was_active = GetActiveWindow();
    std::vector<Hwnd> held;
    for (Hwnd h : detail::S().top_levels)
      if (IsWindowEnabled(h)) held.push_back(h);
    for (Hwnd h : held) EnableWindow(h, false);
    t.ex_style |= WS_EX_TOPMOST;
    ++g_desktop_boxes;
    intptr_t r = DialogBoxIndirectParam(nullptr, t, nullptr, BoxProc, 0);
    --g_desktop_boxes;
    for (Hwnd h : held)
      if (IsWindow(h)) EnableWindow(h, true);
    if (was_active != nullptr && IsWindow(was_active) && IsWindowVisible(was_active) &&
        IsWindowEnabled(was_active))
      SetActiveWindow(was_active);
    if (g_desktop_boxes == 0) PostWaiting();
    return r > 0 ? static_cast<int>(r) : b.buttons.front().first;
  }
  // A box asked for without an owner comes over the window that is active as it is raised (the
  // screen that raised it): it stays in front of that window, which takes no click or key until
  // the box is answered, and is active again afterwards.
  const Hwnd owner = call.owner != nullptr ? call.owner : GetActiveWindow();
  intptr_t r = DialogBoxIndirectParam(nullptr, t, owner, BoxProc, 0);
  return r > 0 ? static_cast<int>(r) : b.buttons.front().first;
}

bool DesktopBoxUp() { return g_desktop_boxes > 0; }

void PostOnceDesktopBoxesAnswered(Hwnd window, Msg message, WParam wp, LParam lp) {
  if (g_desktop_boxes == 0) {
    PostMessage(window, message, wp, lp);
    return;
  }
  // The same request made twice under the box (two clicks on the close box) is one question.
  for (const WaitingMessage& w : g_waiting)
    if (w.window == window && w.message == message && w.wp == wp && w.lp == lp) return;
  g_waiting.push_back({window, message, wp, lp});
}

// ---- Pop-up menus -----------------------------------------------------------------------------

namespace {

constexpr int kRow = 18;
constexpr int kSeparatorRow = 8;
constexpr int kColumnWidth = 160;  // at least; a wider text widens its column
constexpr int kDividerGap = 4;     // between two columns; the divider line in its middle

struct MenuRun {
  const PopupMenuCall* call = nullptr;
  std::vector<Rect> rows;     // each item's place in the menu's client area
  std::vector<int> dividers;  // the x of each divider between two columns
  Size size;                  // of the whole menu
  int hover = -1;
  int answer = 0;
  bool done = false;
};
MenuRun* g_menu = nullptr;

// Lays the items out in columns: an item marked MF_MENUBARBREAK starts a new column, with a
// divider before it. Texts are measured with the menu window's font.
void LayOut(MenuRun* run, Hwnd window) {
  const auto& items = run->call->items;
  Hdc dc = GetDC(window);
  gdi::Hgdiobj old = dc ? gdi::SelectObject(dc, detail::ControlFont(window)) : nullptr;
  std::vector<int> column_of(items.size(), 0);
  std::vector<int> widths(1, kColumnWidth);
  std::vector<int> heights(1, 2);
  std::vector<int> tops(items.size(), 0);
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0 && (items[i].flags & MF_MENUBARBREAK)) {
      widths.push_back(kColumnWidth);
      heights.push_back(2);
    }
    const int c = static_cast<int>(widths.size()) - 1;
    column_of[i] = c;
    tops[i] = heights[static_cast<size_t>(c)];
    heights[static_cast<size_t>(c)] += (items[i].flags & MF_SEPARATOR) ? kSeparatorRow : kRow;
    if (dc && !(items[i].flags & MF_SEPARATOR)) {
      gdi::Size sz;
      gdi::GetTextExtentPoint32(dc, items[i].text.data(),
                                static_cast<int32_t>(items[i].text.size()), &sz);
      widths[static_cast<size_t>(c)] = std::max(widths[static_cast<size_t>(c)], sz.cx + 28);
    }
  }
  if (old) gdi::SelectObject(dc, old);
  if (dc) ReleaseDC(window, dc);
  std::vector<int> lefts(widths.size(), 0);
  int x = 0;
  for (size_t c = 0; c < widths.size(); ++c) {
    if (c > 0) {
      run->dividers.push_back(x + kDividerGap / 2);
      x += kDividerGap;
    }
    lefts[c] = x;
    x += widths[c];
  }
  run->rows.clear();
  for (size_t i = 0; i < items.size(); ++i) {
    const size_t c = static_cast<size_t>(column_of[i]);
    const int h = (items[i].flags & MF_SEPARATOR) ? kSeparatorRow : kRow;
    run->rows.push_back({lefts[c], tops[i], lefts[c] + widths[c], tops[i] + h});
  }
  run->size = {x, *std::max_element(heights.begin(), heights.end()) + 2};
}

int ItemAt(Point p) {
  for (size_t i = 0; i < g_menu->rows.size(); ++i)
    if (g_menu->rows[i].Contains(p)) return static_cast<int>(i);
  return -1;
}

LResult PopupProc(Hwnd h, Msg m, WParam wp, LParam lp) {
  if (!g_menu) return DefWindowProc(h, m, wp, lp);
  const auto& items = g_menu->call->items;
  switch (m) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PaintStruct ps;
      Hdc dc = BeginPaint(h, &ps);
      Rect c;
      GetClientRect(h, &c);
      detail::FillSolid(dc, c, gdi::Rgb(192, 192, 192));
      detail::DrawEdge3d(dc, c, false);
      gdi::Hgdiobj old = gdi::SelectObject(dc, detail::ControlFont(h));
      gdi::SetBkMode(dc, gdi::TRANSPARENT);
      for (int x : g_menu->dividers) {
        detail::FillSolid(dc, {x - 1, 3, x, c.bottom - 3}, gdi::Rgb(128, 128, 128));
        detail::FillSolid(dc, {x, 3, x + 1, c.bottom - 3}, gdi::Rgb(255, 255, 255));
      }
      // Nothing is painted before the items are laid out.
      for (size_t i = 0; i < items.size() && i < g_menu->rows.size(); ++i) {
        const Rect& row = g_menu->rows[i];
        const int top = row.top;
        const PopupMenuItem& it = items[i];
        if (it.flags & MF_SEPARATOR) {
          detail::FillSolid(dc, {row.left + 4, top + 3, row.right - 4, top + 4},
                            gdi::Rgb(128, 128, 128));
          continue;
        }
        bool grey = (it.flags & (MF_GRAYED | MF_DISABLED)) != 0;
        if (static_cast<int>(i) == g_menu->hover && !grey)
          detail::FillSolid(dc, {row.left + 2, top, row.right - 2, top + kRow},
                            gdi::Rgb(0, 0, 128));
        gdi::SetTextColor(dc, grey                                   ? gdi::Rgb(128, 128, 128)
                              : static_cast<int>(i) == g_menu->hover ? gdi::Rgb(255, 255, 255)
                                                                     : gdi::Rgb(0, 0, 0));
        if (it.flags & MF_CHECKED) gdi::TextOut(dc, row.left + 4, top + 3, "v", 1);
        std::string shown;
        for (char ch : it.text)
          if (ch != '&') shown.push_back(ch);
        gdi::TextOut(dc, row.left + 16, top + 3, shown.data(), static_cast<int32_t>(shown.size()));
      }
      if (old) gdi::SelectObject(dc, old);
      EndPaint(h, &ps);
      return 0;
    }
    case WM_MOUSEMOVE: {
      Rect c;
      GetClientRect(h, &c);
      int i =
          c.Contains({GetXParam(lp), GetYParam(lp)}) ? ItemAt({GetXParam(lp), GetYParam(lp)}) : -1;
      if (i != g_menu->hover) {
        g_menu->hover = i;
        InvalidateRect(h, nullptr, false);
      }
      return 0;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_LBUTTONDOWN: {
      Rect c;
      GetClientRect(h, &c);
      bool inside = c.Contains({GetXParam(lp), GetYParam(lp)});
      if (m == WM_LBUTTONUP && !inside) return 0;
      int i = inside && m != WM_RBUTTONDOWN ? ItemAt({GetXParam(lp), GetYParam(lp)}) : -1;
      if (i >= 0) {
        const PopupMenuItem& it = items[static_cast<size_t>(i)];
        if (it.flags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED)) return 0;
        g_menu->answer = it.id;
      }
      g_menu->done = true;
      return 0;
    }
    case WM_KEYDOWN:
      if (wp == static_cast<WParam>(VK_ESCAPE)) g_menu->done = true;
      return 0;
    case WM_CAPTURECHANGED:
      g_menu->done = true;
      return 0;
    default:
      return DefWindowProc(h, m, wp, lp);
  }
}

}  // namespace

int ShowSystemPopupMenu(const PopupMenuCall& call) {
  if (!GetClassInfo(nullptr, "Tz2PopupMenu", nullptr)) {
    WndClass wc;
    wc.lpfnWndProc = PopupProc;
    wc.lpszClassName = "Tz2PopupMenu";
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    RegisterClass(wc);
  }
  MenuRun run;
  run.call = &call;
  MenuRun* outer = g_menu;
  g_menu = &run;
  Hwnd h = CreateWindowEx(WS_EX_TOPMOST, "Tz2PopupMenu", "", WS_POPUP, call.screen_point.x,
                          call.screen_point.y, kColumnWidth, kRow, call.owner, nullptr, nullptr,
                          nullptr);
  if (!h) {
    g_menu = outer;
    return 0;
  }
  // Placed once its columns are measured: kept on the desktop, above the point when it does
  // not fit below it.
  LayOut(&run, h);
  const int width = run.size.cx, height = run.size.cy;
  Size d = GetDesktopSize();
  int x = std::max(0, std::min(call.screen_point.x, d.cx - width));
  int y = call.screen_point.y + height > d.cy ? call.screen_point.y - height : call.screen_point.y;
  SetWindowPos(h, nullptr, x, std::max(0, y), width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(h, SW_SHOWNOACTIVATE);
  SetCapture(h);
  Message m;
  while (!run.done && IsWindow(h) && detail::PumpOne(&m)) {
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
  if (GetCapture() == h) ReleaseCapture();
  run.done = true;
  DestroyWindow(h);
  g_menu = outer;
  return run.answer;
}

}  // namespace win
