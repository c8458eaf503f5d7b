// The few windows with a standard frame get a plain one: border, caption with the title and a
// close box (which sinks while the button holds it), and the bar of a resource menu.
#include "platform/gdi/gdi.h"
#include "platform/win/menu.h"
#include "platform/win/window_state.h"

namespace win::detail {
namespace {

// The window whose close box the left button holds down right now (only while TrackCloseBox runs).
Hwnd g_held_close_box = nullptr;
// The window and bar title whose pull-down is open right now (only while TrackMenuBar runs).
Hwnd g_held_title_window = nullptr;
int g_held_title = -1;

gdi::Hfont CaptionFont() {
  static gdi::Hfont font = [] {
    gdi::LogFont lf;
    lf.height = -12;
    lf.weight = gdi::FW_BOLD;
    return gdi::CreateFontIndirect(lf);
  }();
  return font;
}

gdi::Hfont MenuFont() {
  static gdi::Hfont font = [] {
    gdi::LogFont lf;
    lf.height = -12;
    return gdi::CreateFontIndirect(lf);
  }();
  return font;
}

void Fill(Hdc dc, Rect r, gdi::ColorRef color) {
  if (r.IsEmpty()) return;
  gdi::Hbrush b = gdi::CreateSolidBrush(color);
  gdi::FillRect(dc, &r, b);
  gdi::DeleteObject(b);
}

void Text(Hdc dc, gdi::Hfont font, int x, int y, std::string_view text, gdi::ColorRef color) {
  if (text.empty()) return;
  gdi::Hgdiobj old = font ? gdi::SelectObject(dc, font) : nullptr;
  gdi::SetBkMode(dc, gdi::TRANSPARENT);
  gdi::SetTextColor(dc, color);
  gdi::TextOut(dc, x, y, text.data(), static_cast<int32_t>(text.size()));
  if (old) gdi::SelectObject(dc, old);
}

// The close box: a grey face with a cross; held down, its edges sink (dark above and to the
// left, light below and to the right) and the cross moves one pixel down and to the right.
void DrawCloseBox(Hdc dc, Rect box, bool held) {
  const gdi::ColorRef face = gdi::Rgb(192, 192, 192);
  Fill(dc, box, face);
  if (held) {
    const gdi::ColorRef shadow = gdi::Rgb(64, 64, 64), light = gdi::Rgb(255, 255, 255);
    Fill(dc, {box.left, box.top, box.right, box.top + 1}, shadow);
    Fill(dc, {box.left, box.top, box.left + 1, box.bottom}, shadow);
    Fill(dc, {box.left + 1, box.bottom - 1, box.right, box.bottom}, light);
    Fill(dc, {box.right - 1, box.top + 1, box.right, box.bottom}, light);
  }
  int o = held ? 1 : 0;
  gdi::Hgdiobj pen = gdi::GetStockObject(gdi::BLACK_PEN);
  gdi::Hgdiobj old = gdi::SelectObject(dc, pen);
  for (int d = 0; d < 2; ++d) {
    gdi::MoveToEx(dc, box.left + 4 + d + o, box.top + 3 + o, nullptr);
    gdi::LineTo(dc, box.right - 4 + d + o, box.bottom - 3 + o);
    gdi::MoveToEx(dc, box.right - 5 + d + o, box.top + 3 + o, nullptr);
    gdi::LineTo(dc, box.left + 3 + d + o, box.bottom - 3 + o);
  }
  gdi::SelectObject(dc, old);
}

void ShowCloseBoxHeld(Hwnd h, bool held) {
  if ((g_held_close_box == h) == held) return;
  g_held_close_box = held ? h : nullptr;
  if (Window* w = Find(h)) DrawNonClient(w);
}

bool OverCloseBox(Hwnd h, Point desktop_point) {
  return SendMessage(h, WM_NCHITTEST, 0, MakeLParam(desktop_point.x, desktop_point.y)) == HTCLOSE;
}

// The titles of a resource menu's bar, without their '&' marks, laid out from the left.
struct MenuBarTitle {
  std::string text;
  int left, right;  // window coordinates; the title is drawn 6 pixels in
};
std::vector<MenuBarTitle> MenuBarTitles(Window* w, Hdc dc) {
  std::vector<MenuBarTitle> titles;
  Hmenu menu = reinterpret_cast<Hmenu>(w->menu_or_id);
  int x = NonClientInsets(w).left;
  const int n = GetMenuItemCount(menu);
  for (int i = 0; i < n; ++i) {
    std::string shown;
    for (char c : GetMenuItemText(menu, i))
      if (c != '&') shown.push_back(c);
    gdi::Size sz;
    gdi::Hgdiobj old = MenuFont() ? gdi::SelectObject(dc, MenuFont()) : nullptr;
    gdi::GetTextExtentPoint32(dc, shown.data(), static_cast<int32_t>(shown.size()), &sz);
    if (old) gdi::SelectObject(dc, old);
    titles.push_back({shown, x, x + sz.cx + 14});
    x += sz.cx + 14;
  }
  return titles;
}

}  // namespace

int MenuBarTitleAt(Window* w, Point screen_point, Rect* title) {
  if (w->is_child() || !w->menu_or_id) return -1;
  const Insets in = NonClientInsets(w);
  const int bar_bottom = in.top, bar_top = in.top - GetSystemMetrics(SM_CYMENU);
  const int x = screen_point.x - w->rect.left, y = screen_point.y - w->rect.top;
  if (y < bar_top || y >= bar_bottom) return -1;
  Hwnd h = w->handle();
  Hdc dc = GetWindowDC(h);
  if (!dc) return -1;
  const std::vector<MenuBarTitle> titles = MenuBarTitles(w, dc);
  ReleaseDC(h, dc);
  for (size_t i = 0; i < titles.size(); ++i) {
    if (x < titles[i].left || x >= titles[i].right) continue;
    if (title)
      *title = Rect{w->rect.left + titles[i].left, w->rect.top + bar_top,
                    w->rect.left + titles[i].right, w->rect.top + bar_bottom};
    return static_cast<int>(i);
  }
  return -1;
}

void TrackMenuBar(Window* w, int place, const Rect& title) {
  Hwnd h = w->handle();
  Hmenu bar = reinterpret_cast<Hmenu>(w->menu_or_id);
  Hmenu pull_down = GetSubMenu(bar, place);
  if (!pull_down) {
    if (const int id = GetMenuItemID(bar, place); id >= 0)
      PostMessage(h, WM_COMMAND, static_cast<WParam>(id), 0);
    return;
  }
  std::string shown;
  for (char c : GetMenuItemText(bar, place))
    if (c != '&') shown.push_back(c);
  g_held_title_window = h;
  g_held_title = place;
  DrawNonClient(w);
  TrackMenuBarPullDown(pull_down, title.left, title.bottom, h, shown);
  g_held_title_window = nullptr;
  g_held_title = -1;
  if (Window* still = Find(h)) DrawNonClient(still);
}

bool TrackCloseBox(Hwnd h) {
  if (!Find(h)) return false;
  SetCapture(h);
  ShowCloseBoxHeld(h, true);
  bool released_over = false;
  Message m;
  while (Find(h) && GetCapture() == h && PumpOne(&m)) {
    if (m.message == WM_MOUSEMOVE && m.hwnd == h) {
      ShowCloseBoxHeld(h, OverCloseBox(h, m.pt));
      continue;
    }
    if (m.message == WM_LBUTTONUP && m.hwnd == h) {
      released_over = OverCloseBox(h, m.pt);
      break;
    }
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
  if (GetCapture() == h) ReleaseCapture();
  ShowCloseBoxHeld(h, false);
  return released_over && Find(h);
}

void DrawNonClient(Window* w) {
  Insets in = NonClientInsets(w);
  if (!in.left && !in.top && !in.right && !in.bottom) return;
  Hwnd h = w->handle();
  Hdc dc = GetWindowDC(h);
  if (!dc) return;
  Rect r{0, 0, w->rect.Width(), w->rect.Height()};
  int b = in.left;
  const gdi::ColorRef face = gdi::Rgb(192, 192, 192);
  bool thick = (w->style & (WS_THICKFRAME | WS_DLGFRAME)) || (w->ex_style & WS_EX_DLGMODALFRAME);
  // Border.
  Fill(dc, {r.left, r.top, r.right, r.top + b}, thick ? face : 0);
  Fill(dc, {r.left, r.bottom - b, r.right, r.bottom}, thick ? face : 0);
  Fill(dc, {r.left, r.top, r.left + b, r.bottom}, thick ? face : 0);
  Fill(dc, {r.right - b, r.top, r.right, r.bottom}, thick ? face : 0);
  if (thick && b > 1) {
    gdi::Hbrush dark = gdi::CreateSolidBrush(gdi::Rgb(64, 64, 64));
    gdi::FrameRect(dc, &r, dark);
    gdi::DeleteObject(dark);
  }
  int y = b;
  if ((w->style & WS_CAPTION) == WS_CAPTION) {
    int ch = GetSystemMetrics(SM_CYCAPTION);
    bool active = S().active == TopLevelOf(h) && (!w->is_child() || true);
    Rect cap{b, y, r.right - b, y + ch - 1};
    Fill(dc, cap, active ? gdi::Rgb(0, 0, 128) : gdi::Rgb(128, 128, 128));
    Fill(dc, {b, y + ch - 1, r.right - b, y + ch}, face);
    Text(dc, CaptionFont(), cap.left + 4, cap.top + 3, w->text, gdi::Rgb(255, 255, 255));
    if (w->style & WS_SYSMENU)
      DrawCloseBox(dc, {cap.right - 18, cap.top + 2, cap.right - 2, cap.bottom - 2},
                   g_held_close_box == h);
    y += ch;
  }
  if (!w->is_child() && w->menu_or_id) {
    int mh = GetSystemMetrics(SM_CYMENU);
    Fill(dc, {b, y, r.right - b, y + mh}, face);
    const std::vector<MenuBarTitle> titles = MenuBarTitles(w, dc);
    for (size_t i = 0; i < titles.size(); ++i) {
      const MenuBarTitle& t = titles[i];
      // The title whose pull-down is open sinks: dark above and to the left, light below and
      // to the right, its text one pixel down and to the right.
      const bool held = g_held_title_window == h && g_held_title == static_cast<int>(i);
      if (held) {
        const gdi::ColorRef shadow = gdi::Rgb(128, 128, 128), light = gdi::Rgb(255, 255, 255);
        Fill(dc, {t.left, y, t.right, y + 1}, shadow);
        Fill(dc, {t.left, y, t.left + 1, y + mh}, shadow);
        Fill(dc, {t.left + 1, y + mh - 1, t.right, y + mh}, light);
        Fill(dc, {t.right - 1, y + 1, t.right, y + mh}, light);
      }
      Text(dc, MenuFont(), t.left + 6 + (held ? 1 : 0), y + 3 + (held ? 1 : 0), t.text,
           gdi::Rgb(0, 0, 0));
    }
  }
  ReleaseDC(h, dc);
}

}  // namespace win::detail
