// The line and token reader of the battle tables.
#include "realfight/table_lines.h"

#include <algorithm>
#include <climits>

#include "platform/os/file.h"

namespace table_lines {

namespace {

constexpr uint32_t kMaxTableBytes = 1u << 20;

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == ','; }
// A slash ends a token even with no blank before it, so "12/note" yields 12 and the rest of the
// line is a comment.
bool EndsToken(char c) { return c == 0 || IsSeparator(c) || c == '\n' || c == '\r' || c == '/'; }

}  // namespace

int32_t ParseNumber(const std::string& token) {
  size_t i = 0;
  bool negative = false;
  if (i < token.size() && (token[i] == '-' || token[i] == '+')) negative = token[i++] == '-';
  int64_t v = 0;
  for (; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i) {
    v = v * 10 + (token[i] - '0');
    // Capping at 2147483648 after each digit keeps the next multiplication by ten far inside 64
    // bits, however long the digit run. The cap is one above INT32_MAX so that "-2147483648"
    // survives exactly; a positive value comes down to 2147483647 below.
    if (v > int64_t{INT32_MAX} + 1) v = int64_t{INT32_MAX} + 1;
  }
  if (negative) v = -v;
  if (v > INT32_MAX) v = INT32_MAX;
  if (v < INT32_MIN) v = INT32_MIN;
  return static_cast<int32_t>(v);
}

int32_t DegreesToAngle(int32_t degrees) {
  // The mask folds negative angles into the same turn: -90 gives -16384, which becomes 49152,
  // while 90 gives 16384.
  return static_cast<int32_t>((int64_t{degrees} * 65536 / 360) & 0xFFFF);
}

int32_t Tokens::Number(int i) const { return i < count ? ParseNumber(text[i]) : 0; }

int32_t Tokens::NumberIn(int i, int32_t lo, int32_t hi) const {
  // A missing token counts as 0 before the clamp, so it yields lo when lo is above 0.
  return std::clamp(Number(i), lo, hi);
}

// Runs of separators collapse, so an empty column holds no place: "7,,9" gives two tokens. Strings
// beyond count keep the text of an earlier line, so readers must go by count.
bool Split(const std::string& line, Tokens* out) {
  out->count = 0;
  size_t i = 0;
  while (i < line.size() && IsSeparator(line[i])) ++i;
  if (i >= line.size() || line[i] == 0 || line[i] == '\n' || line[i] == '\r' || line[i] == '/')
    return false;
  while (i < line.size() && out->count < kMaxTokens) {
    while (i < line.size() && IsSeparator(line[i])) ++i;
    if (i >= line.size() || EndsToken(line[i])) break;  // the end of the line, or a comment
    size_t start = i;
    while (i < line.size() && !EndsToken(line[i])) ++i;
    out->text[out->count++].assign(line, start, i - start);
    if (i < line.size() && !IsSeparator(line[i])) break;
  }
  return out->count > 0;
}

TableFile::TableFile(const char* path, size_t line_chars) : line_chars_(line_chars) {
  os::FileHandle file = os::CreateFile(path ? path : "", os::FileOpen::kReadExisting);
  if (file == os::kInvalidFile) {
    status_ = Status::kNotFound;
    return;
  }
  const uint32_t size = os::GetFileSize(file);
  uint32_t done = 0;
  bool ok = size != os::kInvalidFileSize && size <= kMaxTableBytes;
  if (ok) {
    text_.assign(size, '\0');
    ok = os::ReadFile(file, text_.data(), size, &done) && done == size;
  }
  os::CloseHandle(file);
  if (!ok) {
    text_.clear();
    status_ = Status::kReadError;
  }
}

bool TableFile::NextLine(std::string* line) {
  if (status_ != Status::kOk || at_ >= text_.size()) return false;
  const size_t end = text_.find('\n', at_);
  size_t length = (end == std::string::npos ? text_.size() : end + 1) - at_;
  // The cut-off rest stays in text_ and comes back as the next line; a line of exactly line_chars_
  // characters leaves its line feed behind, which then reads as an empty line.
  if (length > line_chars_) length = line_chars_;
  line->assign(text_, at_, length);
  at_ += length;
  // A string end inside the line ends it, as a line feed does.
  const size_t cut = line->find_first_of(std::string("\n\0", 2));
  if (cut != std::string::npos) line->resize(cut);
  return true;
}

}  // namespace table_lines
