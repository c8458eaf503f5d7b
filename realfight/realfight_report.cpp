// The viewer's reporters, its error mode and its 20-line message log.
#include "realfight/realfight_report.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/state_resets.h"
#include "platform/cp932.h"
#include "platform/win/message_box.h"
#include "realfight/debug_windows.h"
#include "realfight/viewer_context.h"

namespace {

constexpr size_t kTextBytes = 511;
constexpr const char* kCaption = "DureZezud 3ZAdir ERROR ";

// A ring of lines: write is the slot for the next line, first the oldest stored one, count how
// many are filled.
struct ReportState {
  int mode = 0;
  char log[kLogLines][kLogLineBytes + 1] = {};
  int write = 0;
  int first = 0;
  int count = 0;
};

// Built on first use, so a report made while other static objects are still being constructed
// finds it ready.
ReportState& R() {
  static ReportState state;
  return state;
}

// The two texts joined and cut at 511 bytes, never inside a character.
std::string Joined(const char* a, const char* b) {
  // A null text counts as empty, so callers can pass on a path that was never set.
  std::string text = std::string(a ? a : "") + (b ? b : "");
  text.resize(plat::Cp932CutLength(text, kTextBytes));
  return text;
}

int Box(const std::string& text) {
  return win::MessageBox(GetViewerContext().viewer_window, text, kCaption, win::MB_OK);
}

void Report(const std::string& text) {
  // Only 1 means a box; every other mode value goes to the log.
  if (R().mode == 1)
    Box(text);
  else
    LogDebugMessage(text.c_str());
}

}  // namespace

void ShowRealFightMessageBox(const char* text) { Box(Joined(text, nullptr)); }
void ReportRealFightMessage(const char* text) { Report(Joined(text, nullptr)); }
void ReportRealFightError(const char* text, const char* detail) { Report(Joined(text, detail)); }

void ReportRealFightCode(const char* text, uint32_t code) {
  char number[24];
  // The code takes at least eight places: 0x1f gives seven spaces, 1f and a closing space.
  std::snprintf(number, sizeof number, " %8x ", code);
  Report(Joined(text, number));
}

void ReportRealFightValue(const char* text, int value) {
  char number[24];
  std::snprintf(number, sizeof number, " %8d ", value);
  Report(Joined(text, number));
}

void ShowRealFightValueBox(const char* text, int value) {
  char number[24];
  std::snprintf(number, sizeof number, " %8d ", value);
  Box(Joined(text, number));
}

int ShowRealFightErrorBox(const char* text, const char* detail) {
  return Box(Joined(text, detail));
}

int ForceErrorBoxes() { return RestoreErrorMode(1); }

int RestoreErrorMode(int mode) {
  const int previous = R().mode;
  R().mode = mode;
  return previous;
}

int GetErrorMode() { return R().mode; }

void LogDebugMessage(const char* text) {
  ReportState& r = R();
  const std::string_view t(text ? text : "");
  const size_t n = plat::Cp932CutLength(t, kLogLineBytes);
  std::memcpy(r.log[r.write], t.data(), n);
  r.log[r.write][n] = 0;
  r.write = (r.write + 1) % kLogLines;
  // With 20 lines stored, first and write are equal: the 21st line overwrites slot 0, write moves
  // to 1 and first follows, making slot 1 the oldest.
  if (r.count < kLogLines)
    ++r.count;
  else
    r.first = (r.first + 1) % kLogLines;
  DrawDebugLog();
}

// The pointers lead into the ring itself, so a later LogDebugMessage can change the text behind
// them.
std::vector<const char*> GetDebugLogLines() {
  const ReportState& r = R();
  std::vector<const char*> lines;
  for (int i = 0; i < r.count; ++i) lines.push_back(r.log[(r.first + i) % kLogLines]);
  return lines;
}

// The log window is not redrawn here.
void ResetRealFightReports() { R() = ReportState{}; }

namespace {
const StateReset kRealfightRealfightReportReset(ResetStage::kAreas, ResetRealFightReports);
}  // namespace
