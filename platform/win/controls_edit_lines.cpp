// The multi-line EDIT control's drawing (ES_MULTILINE): the text broken into lines at CR LF,
// each line wrapped at the control's width unless ES_AUTOHSCROLL is set; lines below the bottom
// edge are cut. A read-only or disabled edit takes the parent's static colours, as the system's
// does.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"
#include "platform/win/window_state.h"

namespace win::detail {

std::vector<std::string> SplitEditLines(std::string_view text) {
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      lines.emplace_back();
      ++i;
    } else if (text[i] != '\r' && text[i] != '\n') {
      // A lone CR or LF breaks no line and shows nothing.
      lines.back().push_back(text[i]);
    }
  }
  return lines;
}

void PaintMultiLineEdit(Hwnd hwnd) {
  PaintStruct ps;
  Hdc dc = BeginPaint(hwnd, &ps);
  Window* w = Find(hwnd);
  Rect c;
  GetClientRect(hwnd, &c);
  bool static_look = (w->style & ES_READONLY) || !w->enabled;
  gdi::Hbrush brush =
      FillControlBackground(hwnd, dc, c, static_look ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT);
  gdi::Hgdiobj old = gdi::SelectObject(dc, ControlFont(hwnd));
  if (brush) gdi::SetBkMode(dc, gdi::TRANSPARENT);
  gdi::TextMetric tm;
  gdi::GetTextMetrics(dc, &tm);
  uint32_t format = gdi::DT_LEFT | gdi::DT_NOPREFIX | gdi::DT_EXPANDTABS;
  if (!(w->style & ES_AUTOHSCROLL)) format |= gdi::DT_WORDBREAK;
  int32_t y = 0;
  for (const std::string& line : SplitEditLines(Find(hwnd)->text)) {
    if (y >= c.bottom) break;
    Rect r{1, y, c.right - 1, c.bottom};
    int32_t height = tm.tmHeight;
    if (!line.empty()) {
      Rect measure = r;
      gdi::DrawText(dc, line.data(), static_cast<int32_t>(line.size()), &measure,
                    format | gdi::DT_CALCRECT);
      height = std::max<int32_t>(tm.tmHeight, measure.Height());
      gdi::DrawText(dc, line.data(), static_cast<int32_t>(line.size()), &r, format);
    }
    y += height;
  }
  if (old) gdi::SelectObject(dc, old);
  EndPaint(hwnd, &ps);
}

}  // namespace win::detail
