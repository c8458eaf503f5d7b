// Reading the battle viewer's text tables line by line: lines of at most 511 characters (longer
// ones continue as the next line), tokens separated by tabs, blanks and commas, "/" starting a
// comment, numbers as decimal integers that saturate instead of overflowing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace table_lines {

constexpr size_t kLineChars = 511;
constexpr int kMaxTokens = 64;

// The tokens of one line.
struct Tokens {
  int count = 0;
  std::string text[kMaxTokens];
  // Token i as a number (0 when missing; the leading digits of the token, saturated).
  int32_t Number(int i) const;
  // Token i as a number kept within lo..hi (a value outside becomes the nearer end).
  int32_t NumberIn(int i, int32_t lo, int32_t hi) const;
  const char* Text(int i) const { return i < count ? text[i].c_str() : ""; }
};

// The number a token starts with, saturated to the 32-bit range; 0 for no digits.
int32_t ParseNumber(const std::string& token);
// Degrees to a 16-bit engine angle: degrees x 65536 / 360, truncated, modulo 65536.
int32_t DegreesToAngle(int32_t degrees);
// Splits a line; false for an empty or comment line.
bool Split(const std::string& line, Tokens* out);

// One table file read whole (tables are small: a file larger than 1 MB is refused).
class TableFile {
 public:
  enum class Status { kOk, kNotFound, kReadError };
  // Opens and reads `path`; `line_chars` the longest line read at once.
  explicit TableFile(const char* path, size_t line_chars = kLineChars);
  Status status() const { return status_; }
  // The next line (without its line feed); false at the end of the file.
  bool NextLine(std::string* line);

 private:
  Status status_ = Status::kOk;
  std::string text_;
  size_t at_ = 0;
  size_t line_chars_;
};

}  // namespace table_lines
