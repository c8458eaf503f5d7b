// The EDIT class: one line of CP932 text with a byte limit, a caret, the parent's colours, and
// the input method's composition shown underlined at the caret while it has the focus (the
// multi-line edit draws its lines in controls_edit_lines.cpp).
#include <algorithm>

#include "platform/cp932.h"
#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"
#include "platform/win/window_state.h"

namespace win::detail {
namespace {

struct EditState : ControlState {
  size_t limit = 0x7FFFFFFE;  // bytes
  size_t caret = 0;           // byte offset, always on a character boundary
  int pending_lead = -1;      // first byte of a double-byte character typed in two WM_CHARs
  EditLinesView lines;        // the multi-line edit's first row shown and its rows
  int wheel = 0;              // the wheel's turn not yet a whole notch
};

constexpr int kWheelRows = 3;  // rows a notch of the wheel scrolls, as the lists do

EditState* StateOf(Hwnd hwnd) {
  Window* w = Find(hwnd);
  if (!w) return nullptr;
  if (!w->control) w->control = std::make_unique<EditState>();
  return static_cast<EditState*>(w->control.get());
}

// The start of the character before byte offset `pos`.
size_t PrevBoundary(const std::string& t, size_t pos) {
  size_t i = 0, last = 0;
  while (i < pos) {
    last = i;
    i += (plat::IsCp932LeadByte(static_cast<uint8_t>(t[i])) && i + 1 < t.size()) ? 2 : 1;
  }
  return last;
}

size_t NextBoundary(const std::string& t, size_t pos) {
  if (pos >= t.size()) return t.size();
  return pos +
         ((plat::IsCp932LeadByte(static_cast<uint8_t>(t[pos])) && pos + 1 < t.size()) ? 2 : 1);
}

void Changed(Hwnd hwnd) {
  InvalidateRect(hwnd, nullptr, true);
  NotifyParent(hwnd, EN_CHANGE);
}

void Insert(Hwnd hwnd, std::string_view bytes) {
  Window* w = Find(hwnd);
  EditState* st = StateOf(hwnd);
  if (w->style & ES_READONLY) return;
  if (w->text.size() + bytes.size() > st->limit) {
    NotifyParent(hwnd, EN_MAXTEXT);
    return;
  }
  if ((w->style & ES_NUMBER) && !(bytes.size() == 1 && bytes[0] >= '0' && bytes[0] <= '9')) return;
  w->text.insert(st->caret, bytes);
  st->caret += bytes.size();
  Changed(hwnd);
}

void Paint(Hwnd hwnd) {
  PaintStruct ps;
  Hdc dc = BeginPaint(hwnd, &ps);
  Window* w = Find(hwnd);
  EditState* st = StateOf(hwnd);
  Rect c;
  GetClientRect(hwnd, &c);
  gdi::Hbrush brush = FillControlBackground(hwnd, dc, c, WM_CTLCOLOREDIT);
  gdi::Hgdiobj old = gdi::SelectObject(dc, ControlFont(hwnd));
  if (brush) gdi::SetBkMode(dc, gdi::TRANSPARENT);
  std::string shown = (w->style & ES_PASSWORD) ? std::string(w->text.size(), '*') : w->text;
  const bool focused = GetFocus() == hwnd;
  // What the input method composes stands at the caret until it is committed.
  const std::string composing =
      focused && !(w->style & ES_READONLY) ? GetImeComposition() : std::string();
  shown.insert(st->caret, composing);
  const size_t caret = st->caret + composing.size();
  gdi::TextMetric tm;
  gdi::GetTextMetrics(dc, &tm);
  int y = std::max(0, (c.Height() - tm.tmHeight) / 2);
  gdi::Size before, start;
  gdi::GetTextExtentPoint32(dc, shown.data(), static_cast<int32_t>(caret), &before);
  gdi::GetTextExtentPoint32(dc, shown.data(), static_cast<int32_t>(st->caret), &start);
  // Keep the caret in sight: the text scrolls left when it runs past the right edge.
  int shift = std::max(0, before.cx + 2 - c.Width());
  gdi::TextOut(dc, 1 - shift, y, shown.data(), static_cast<int32_t>(shown.size()));
  if (!composing.empty()) {
    Rect underline{1 - shift + start.cx, y + tm.tmHeight - 1, 1 - shift + before.cx,
                   y + tm.tmHeight};
    FillSolid(dc, underline, gdi::GetTextColor(dc));
  }
  if (focused) {
    Rect caret_box{1 - shift + before.cx, y, 2 - shift + before.cx, y + tm.tmHeight};
    FillSolid(dc, caret_box, gdi::GetTextColor(dc));
  }
  if (old) gdi::SelectObject(dc, old);
  EndPaint(hwnd, &ps);
}

}  // namespace

LResult EditProc(Hwnd hwnd, Msg message, WParam wp, LParam lp) {
  EditState* st = StateOf(hwnd);
  Window* w = Find(hwnd);
  if (!st) return 0;
  switch (message) {
    case WM_CREATE:
      st->caret = w->text.size();
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      if (w->style & ES_MULTILINE)
        PaintMultiLineEdit(hwnd, st->lines);
      else
        Paint(hwnd);
      return 0;
    case WM_CHAR: {
      auto ch = static_cast<uint8_t>(wp);
      if (st->pending_lead >= 0) {
        char both[2] = {static_cast<char>(st->pending_lead), static_cast<char>(ch)};
        st->pending_lead = -1;
        Insert(hwnd, std::string_view(both, 2));
        return 0;
      }
      if (ch == 8) {
        if (st->caret > 0 && !(w->style & ES_READONLY)) {
          size_t from = PrevBoundary(w->text, st->caret);
          w->text.erase(from, st->caret - from);
          st->caret = from;
          Changed(hwnd);
        }
        return 0;
      }
      if (ch < 0x20) return 0;
      if (plat::IsCp932LeadByte(ch)) {
        st->pending_lead = ch;
        return 0;
      }
      char one = static_cast<char>(ch);
      Insert(hwnd, std::string_view(&one, 1));
      return 0;
    }
    case WM_KEYDOWN:
      switch (static_cast<int>(wp)) {
        case VK_LEFT:
          st->caret = PrevBoundary(w->text, st->caret);
          break;
        case VK_RIGHT:
          st->caret = NextBoundary(w->text, st->caret);
          break;
        case VK_HOME:
          st->caret = 0;
          break;
        case VK_END:
          st->caret = w->text.size();
          break;
        case VK_DELETE:
          if (st->caret < w->text.size() && !(w->style & ES_READONLY)) {
            w->text.erase(st->caret, NextBoundary(w->text, st->caret) - st->caret);
            Changed(hwnd);
          }
          break;
        default:
          return 0;
      }
      InvalidateRect(hwnd, nullptr, true);
      return 0;
    case WM_SETTEXT: {
      LResult r = DefWindowProc(hwnd, message, wp, lp);
      if ((st = StateOf(hwnd))) {
        st->caret = Find(hwnd)->text.size();
        st->pending_lead = -1;
        st->lines.top = 0;  // a new text shows from its first line
        st->wheel = 0;
      }
      InvalidateRect(hwnd, nullptr, true);
      return r;
    }
    case WM_IME_COMPOSITION:
      InvalidateRect(hwnd, nullptr, true);
      return 0;
    case EM_LIMITTEXT:
      st->limit = wp == 0 ? 0x7FFFFFFE : static_cast<size_t>(wp);
      return 0;
    case EM_GETLIMITTEXT:
      return static_cast<LResult>(st->limit);
    case EM_SETSEL: {
      auto end = static_cast<intptr_t>(lp);
      size_t pos = end < 0 || static_cast<size_t>(end) > w->text.size() ? w->text.size()
                                                                        : static_cast<size_t>(end);
      size_t at = 0;
      while (at < pos && NextBoundary(w->text, at) <= pos) at = NextBoundary(w->text, at);
      st->caret = at;
      InvalidateRect(hwnd, nullptr, true);
      return 0;
    }
    case EM_GETSEL:
      return MakeLParam(static_cast<int>(st->caret), static_cast<int>(st->caret));
    case WM_LBUTTONDOWN:
      if (GetFocus() != hwnd) SetFocus(hwnd);
      if ((st = StateOf(hwnd))) st->caret = Find(hwnd)->text.size();
      InvalidateRect(hwnd, nullptr, true);
      return 0;
    case WM_SETFOCUS:
      InvalidateRect(hwnd, nullptr, true);
      NotifyParent(hwnd, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      InvalidateRect(hwnd, nullptr, true);
      NotifyParent(hwnd, EN_KILLFOCUS);
      return 0;
    case WM_MOUSEWHEEL: {
      // A one-line edit has nothing to scroll and passes the wheel on. The multi-line edit
      // scrolls three rows a notch (a page when fewer show) within the rows its last painting
      // measured, turns of less than a notch adding up, and keeps the wheel even at its ends.
      if (!(w->style & ES_MULTILINE)) return DefWindowProc(hwnd, message, wp, lp);
      const int notches = TakeWheelNotches(st->wheel, wp);
      const int step = std::min(kWheelRows, st->lines.shown);
      const int top = std::clamp(st->lines.top - notches * step, 0,
                                 std::max(0, st->lines.rows - st->lines.shown));
      if (top != st->lines.top) {
        st->lines.top = top;
        InvalidateRect(hwnd, nullptr, true);
      }
      return 0;
    }
    case WM_GETDLGCODE:
      return DLGC_WANTCHARS | DLGC_WANTARROWS | ((w->style & ES_MULTILINE) ? DLGC_WANTALLKEYS : 0);
    default:
      return DefWindowProc(hwnd, message, wp, lp);
  }
}

}  // namespace win::detail
