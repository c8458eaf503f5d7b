/*
 * Types a text in one blocking loop that sends the host a message for each character, line break
 * and full page. The loop tracks line and cell, and waits after a character in a nested message
 * pump, so windows keep working meanwhile. Pump and loop share one static state: a click or quit
 * message seen during a wait is noted there and acted on when the loop comes round. Pauses come
 * from the request's table, or from the built-in one followed by the caller's entries, which last
 * for one run.
 */
#include "media/typewriter.h"

#include "core/state_resets.h"

#include <algorithm>
#include <cstring>

namespace {

enum class State { kFinished, kRunning, kAborted };

constexpr int kBuiltIn = 11;
constexpr int kCallerMax = 20;

const TypewriterPause kBuiltInPauses[kBuiltIn] = {
    {"", 1, 0},   {"、", 2, 0}, {"。", 6, 0}, {"　", 1, 0}, {"・", 1, 0}, {"「", 1, 0},
    {"」", 1, 0}, {"！", 2, 0}, {"？", 2, 0}, {"）", 1, 0}, {"（", 1, 0},
};

// Characters that may hang into the last two cells of a line.
const char* const kClosingMarks[] = {"。", "』", "】", "」", "｝", "、", "！", "？", "）"};

struct TypewriterState {
  bool running = false;
  State state = State::kFinished;
  bool skip_click = false;
  bool waits_on = true;
  TypewriterPause table[kBuiltIn + kCallerMax];
  int caller_count = 0;
  int ticks = 0;
};

TypewriterState& S() {
  static TypewriterState state = [] {
    TypewriterState s;
    for (int i = 0; i < kBuiltIn; ++i) s.table[i] = kBuiltInPauses[i];
    return s;
  }();
  return state;
}

bool IsLeadByte(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool IsPrintableSingle(uint8_t b) { return (b >= 0x20 && b <= 0x7E) || (b >= 0xA1 && b <= 0xDF); }

bool IsClosingMark(const char* c, int bytes) {
  if (bytes != 2) return false;
  for (const char* m : kClosingMarks)
    if (std::memcmp(c, m, 2) == 0) return true;
  return false;
}

// The search starts at 1 because entry 0 is the pause for a character no other entry matches. The
// first match wins, so a caller entry behind the built-in table cannot override one in it.
const TypewriterPause* FindPause(const TypewriterPause* table, int count, const char* c,
                                 int bytes) {
  for (int i = 1; i < count; ++i) {
    const char* t = table[i].text;
    if (t != nullptr && std::strlen(t) >= static_cast<size_t>(bytes) &&
        std::memcmp(t, c, bytes) == 0)
      return &table[i];
  }
  return &table[0];
}

}  // namespace

int SetTypewriterPauses(const TypewriterPause* entries, int count) {
  TypewriterState& s = S();
  // Only the low byte counts: 300 becomes 44 and is then held to 20, while 256 becomes 0. The
  // entries are copied with their text pointers, not the strings, which must therefore last
  // through the next run.
  int n = count & 0xFF;
  if (n > kCallerMax) n = kCallerMax;
  if (entries == nullptr) n = 0;
  for (int i = 0; i < n; ++i) s.table[kBuiltIn + i] = entries[i];
  s.caller_count = n;
  return 1;
}

// RunTypewriter sets this again from the request's flags, so a call matters only while a run is in
// progress.
void SetTypewriterWaits(int on) { S().waits_on = on != 0; }

void ResetTypewriter() {
  TypewriterState& s = S();
  s = TypewriterState{};
  std::copy(kBuiltInPauses, kBuiltInPauses + kBuiltIn, s.table);
}

void TypewriterTimerProc(win::Hwnd, win::Msg, uintptr_t id, uint32_t) {
  if (id == TIMER_TYPEWRITER) ++S().ticks;
}

void TypewriterWait(win::Hwnd window, int ticks) {
  TypewriterState& s = S();
  if (ticks <= 0) return;
  s.ticks = 0;
  if (win::SetTimer(window, TIMER_TYPEWRITER, 16, TypewriterTimerProc) == 0) return;
  // The count must exceed ticks: a wait of 2 ends at the third timer call, nominally after 48 ms.
  // Those calls arrive through DispatchMessage below, so the loop has to keep pumping.
  while (s.ticks <= ticks && s.state != State::kAborted) {
    win::Message msg;
    if (!win::PeekMessage(&msg, nullptr, 0, 0, win::PM_REMOVE)) {
      if (!win::WaitMessage()) break;  // nothing can ever arrive: do not hang
      continue;
    }
    if (msg.message == win::WM_QUIT) {
      s.state = State::kAborted;
      // The main loop must still see the quit request.
      win::PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (msg.message == win::WM_LBUTTONDOWN && msg.hwnd == window && s.state == State::kRunning)
      s.skip_click = true;
    win::TranslateMessage(&msg);
    win::DispatchMessage(&msg);
  }
  win::KillTimer(window, TIMER_TYPEWRITER);
}

win::LResult DefTypewriterProc(win::Hwnd, win::Msg message, win::WParam, win::LParam) {
  return message == UM_TYPEWRITER ? 0 : -1;
}

int RunTypewriter(win::Hwnd host, TypewriterRequest* request, int length) {
  TypewriterState& s = S();
  // Messages dispatched during a wait can lead back here, so a second run is refused.
  if (s.running || request == nullptr) return 0;
  s.running = true;
  s.state = State::kRunning;
  s.skip_click = false;
  s.waits_on = (request->flags & TYPEWRITER_NO_WAIT) == 0;
  int line = 0, cell = 0;

  const TypewriterPause* table = request->pauses;
  int count = request->pause_count;
  if (table == nullptr) {
    table = s.table;
    count = kBuiltIn + s.caller_count;
    request->pause_count = static_cast<uint8_t>(count);
  }
  if (count < 1) {
    table = s.table;
    count = kBuiltIn;
  }
  const char* marker = request->marker != nullptr ? request->marker : "\r\r";
  const size_t marker_length = std::strlen(marker);
  const bool vertical = (request->flags & TYPEWRITER_VERTICAL) != 0;
  const int L = vertical ? request->rows : request->columns;
  // A page of no lines is typed as a page of one: the page-full test would otherwise hold for
  // ever and the text would never end.
  const int page_lines = vertical ? request->columns : request->rows;
  const int P = page_lines > 0 ? page_lines : 1;

  const char* pos = request->text != nullptr ? request->text : "";
  const char* end = length >= 0 ? pos + length : nullptr;
  const char* saved_pos = nullptr;
  const char* saved_end = nullptr;
  bool substituting = false;
  char glyph[3] = {};

  auto left = [&](const char* p) -> size_t {
    if (end == nullptr) return static_cast<size_t>(-1);
    return p < end ? static_cast<size_t>(end - p) : 0;
  };

  while (s.state != State::kAborted) {
    if (s.skip_click) {
      win::SendMessage(host, UM_TYPEWRITER, TYPEWRITER_SKIP, 0);
      s.skip_click = false;
    }
    uint8_t b = left(pos) > 0 ? static_cast<uint8_t>(*pos) : 0;
    // A lead byte without its second byte (a text cut by a byte limit) ends the text.
    bool cut_lead = b != 0 && IsLeadByte(b) && (left(pos) < 2 || pos[1] == 0);
    if (b == 0 || cut_lead) {
      if (substituting) {
        pos = saved_pos;
        end = saved_end;
        substituting = false;
        continue;
      }
      break;
    }
    int width = 0, bytes = 0;
    bool is_marker = false;
    if (IsLeadByte(b)) {
      width = vertical ? 1 : 2;
      bytes = 2;
    } else if (IsPrintableSingle(b)) {
      width = 1;
      bytes = 1;
    } else if (marker_length > 0 && left(pos) >= marker_length &&
               std::strncmp(pos, marker, marker_length) == 0) {
      is_marker = true;
      glyph[0] = marker[0];
      glyph[1] = marker_length > 1 ? marker[1] : 0;
      glyph[2] = 0;
      // A whole line's width makes the marker too wide at any cell, so it breaks even an empty
      // line. It is consumed before the page test, so filling a page does not bring it back.
      width = L;
      pos += marker_length;
    } else {
      ++pos;
      continue;
    }
    if (!is_marker) {
      glyph[0] = pos[0];
      glyph[1] = bytes == 2 ? pos[1] : 0;
      glyph[2] = 0;
    }
    bool crlf = glyph[0] == '\r' && glyph[1] == '\n';
    // A character wider than an empty line still goes on that line: breaking before it would
    // only give another empty line, for ever.
    bool too_wide = cell + width > L - 2 && (cell > 0 || is_marker);
    // With L = 40 a double-byte character at cell 36 ends at 38 and stays; at cell 38 it would end
    // at 40, over the limit of 38, and starts a new line, unless it is a closing mark, which then
    // takes the last two cells.
    if ((too_wide || crlf) && !IsClosingMark(glyph, bytes)) {
      ++line;
      cell = 0;
      win::SendMessage(host, UM_TYPEWRITER, TYPEWRITER_NEW_LINE, line);
    }
    if (line >= P) {
      win::SendMessage(host, UM_TYPEWRITER, TYPEWRITER_PAGE_FULL, 0);
      line = 0;
      continue;  // the character comes again, first on the new page
    }
    if (is_marker) continue;
    const TypewriterPause* pause = FindPause(table, count, glyph, bytes);
    pos += bytes;
    TypewriterChar c;
    // The glyph buffer is used again for the next character, so the host must copy the text to
    // keep it after the message.
    c.text = glyph;
    c.pause = pause;
    c.length = static_cast<uint8_t>(bytes);
    c.row = static_cast<uint8_t>(vertical ? cell : line);
    c.column = static_cast<uint8_t>(vertical ? line : cell);
    c.host_value = request->host_value;
    win::SendMessage(host, UM_TYPEWRITER, TYPEWRITER_CHAR, reinterpret_cast<win::LParam>(&c));
    // The replaced character takes no cell and no wait. The substitution runs to its terminating
    // zero, then the text resumes behind the character; a request made inside it is ignored, so
    // one saved position is enough.
    if (c.substitute && c.substitution != nullptr && !substituting) {
      saved_pos = pos;
      saved_end = end;
      pos = c.substitution;
      end = nullptr;
      substituting = true;
      continue;
    }
    if (s.waits_on) TypewriterWait(host, pause->wait);
    cell += vertical ? 1 : bytes;
  }
  win::SendMessage(host, UM_TYPEWRITER, TYPEWRITER_DONE, 0);
  s.caller_count = 0;
  s.state = State::kFinished;
  // Cleared only after TYPEWRITER_DONE, so a host that starts another run from that message gets
  // 0.
  s.running = false;
  return 1;
}

namespace {
const StateReset kMediaTypewriterReset(ResetStage::kMedia, ResetTypewriter);
}  // namespace
