// The typewriter on arbitrary CP932 bytes. The first three input bytes give the page (lines and
// line length) and the writing direction, the fourth picks the line-break marker, the rest is
// the text. The run always ends; every character lies on a line of the page; and the characters
// typed are exactly the text's printable characters in order (line-break markers and control
// bytes are not typed; a lead byte without its second byte ends the text).
#include <string>

#include "fuzz/fuzz_env.h"
#include "media/typewriter.h"
#include "platform/win/win.h"

namespace {

constexpr const char* kTarget = "typewriter";

struct Run {
  std::string typed;
  int lines = 1;
  bool vertical = false;
  size_t notices = 0;
  size_t limit = 0;
};
Run g_run;

win::LResult HostProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  if (msg != UM_TYPEWRITER) return win::DefWindowProc(hwnd, msg, wp, lp);
  if (++g_run.notices > g_run.limit) fuzz::Fail(kTarget, "the typewriter runs on without end");
  if (wp == TYPEWRITER_CHAR) {
    const auto* c = reinterpret_cast<const TypewriterChar*>(lp);
    g_run.typed.append(c->text, c->length);
    const int line = g_run.vertical ? c->column : c->row;
    fuzz::Check(line < g_run.lines, kTarget, "a character was typed below the page");
  }
  return 0;
}

bool IsLead(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool IsPrintable(uint8_t b) { return (b >= 0x20 && b <= 0x7E) || (b >= 0xA1 && b <= 0xDF); }

// The characters the typewriter is to type from `text` (zero-terminated).
std::string Expected(const std::string& text, const std::string& marker) {
  std::string out;
  for (size_t i = 0; i < text.size() && text[i] != 0;) {
    const auto b = static_cast<uint8_t>(text[i]);
    if (IsLead(b)) {
      if (i + 1 >= text.size() || text[i + 1] == 0) break;
      out.append(text, i, 2);
      i += 2;
    } else if (IsPrintable(b)) {
      out += text[i++];
    } else if (!marker.empty() && text.compare(i, marker.size(), marker) == 0) {
      i += marker.size();
    } else {
      ++i;
    }
  }
  return out;
}

win::Hwnd Host() {
  static win::Hwnd host = [] {
    win::WndClass wc;
    wc.lpfnWndProc = HostProc;
    wc.lpszClassName = "FuzzTypewriterHost";
    win::RegisterClass(wc);
    return win::CreateWindowEx(0, "FuzzTypewriterHost", "", win::WS_POPUP | win::WS_VISIBLE, 0, 0,
                               200, 100, nullptr, nullptr, nullptr, nullptr);
  }();
  return host;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Begin();
  if (size < 4) return 0;
  static const char* const kMarkers[] = {nullptr, "\r\n", "\n", "\\n", ""};
  TypewriterRequest request;
  request.rows = data[0];
  request.columns = data[1];
  request.flags = static_cast<uint8_t>((data[2] & TYPEWRITER_VERTICAL) | TYPEWRITER_NO_WAIT);
  request.marker = kMarkers[data[3] % std::size(kMarkers)];
  const std::string text(reinterpret_cast<const char*>(data + 4), size - 4);
  request.text = text.c_str();
  const bool vertical = (request.flags & TYPEWRITER_VERTICAL) != 0;
  const int page = vertical ? request.columns : request.rows;

  g_run = Run{};
  g_run.vertical = vertical;
  g_run.lines = page > 0 ? page : 1;
  g_run.limit = 8 * text.size() + 16;
  fuzz::Check(RunTypewriter(Host(), &request, static_cast<int>(text.size())) == 1, kTarget,
              "the run did not start");
  const std::string marker = request.marker != nullptr ? request.marker : "\r\r";
  fuzz::Check(g_run.typed == Expected(text, marker), kTarget,
              "the characters typed are not the text's");
  return 0;
}
