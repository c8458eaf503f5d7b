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

void PaintMultiLineEdit(Hwnd hwnd, EditLinesView& view) {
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
  const int32_t row = std::max<int32_t>(1, tm.tmHeight);
  uint32_t format = gdi::DT_LEFT | gdi::DT_NOPREFIX | gdi::DT_EXPANDTABS;
  if (!(w->style & ES_AUTOHSCROLL)) format |= gdi::DT_WORDBREAK;
  // Each line's rows first, so that the first row shown can be kept within the text.
  const std::vector<std::string> lines = SplitEditLines(Find(hwnd)->text);
  std::vector<int32_t> heights;
  heights.reserve(lines.size());
  int32_t total = 0;
  for (const std::string& line : lines) {
    int32_t height = row;
    if (!line.empty()) {
      Rect measure{1, 0, c.right - 1, c.bottom};
      gdi::DrawText(dc, line.data(), static_cast<int32_t>(line.size()), &measure,
                    format | gdi::DT_CALCRECT);
      height = std::max<int32_t>(row, measure.Height());
    }
    heights.push_back(height);
    total += height;
  }
  view.rows = (total + row - 1) / row;
  view.shown = std::max(1, c.bottom / row);
  view.top = std::clamp(view.top, 0, std::max(0, view.rows - view.shown));
  int32_t y = -view.top * row;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (y >= c.bottom) break;
    if (y + heights[i] > 0 && !lines[i].empty()) {
      Rect r{1, y, c.right - 1, c.bottom};
      gdi::DrawText(dc, lines[i].data(), static_cast<int32_t>(lines[i].size()), &r, format);
    }
    y += heights[i];
  }
  if (old) gdi::SelectObject(dc, old);
  EndPaint(hwnd, &ps);
}

}  // namespace win::detail
