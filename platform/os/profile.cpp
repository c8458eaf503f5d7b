#include "platform/os/profile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/os/path.h"

namespace os {
namespace {

constexpr bool IsTrailByte(uint8_t b) {
  return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// The first `c` in `s` that is a character of its own, not the second byte of a CP932 pair.
size_t FindChar(std::string_view s, char c) {
  for (size_t i = 0; i < s.size();) {
    if (plat::IsCp932LeadByte(static_cast<uint8_t>(s[i])) && i + 1 < s.size() &&
        IsTrailByte(static_cast<uint8_t>(s[i + 1]))) {
      i += 2;
      continue;
    }
    if (s[i] == c) return i;
    ++i;
  }
  return std::string_view::npos;
}

enum class LineKind { kOther, kSection, kKey };

struct Line {
  std::string_view text;  // as in the file, without the line break
  LineKind kind = LineKind::kOther;
  std::string_view name;   // section or key name
  std::string_view value;  // key value
};

Line ParseLine(std::string_view text) {
  Line line;
  line.text = text;
  if (text.size() > kMaxProfileLineBytes) return line;  // ignored, kept as it is
  std::string_view s = Trim(text);
  if (s.empty() || s[0] == ';') return line;
  if (s[0] == '[') {
    s.remove_prefix(1);
    size_t close = FindChar(s, ']');
    line.kind = LineKind::kSection;
    line.name = Trim(s.substr(0, close));
    return line;
  }
  size_t eq = FindChar(s, '=');
  if (eq == std::string_view::npos) return line;
  line.kind = LineKind::kKey;
  line.name = Trim(s.substr(0, eq));
  std::string_view v = Trim(s.substr(eq + 1));
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  line.value = v;
  return line;
}

std::vector<Line> ParseLines(std::string_view content) {
  std::vector<Line> lines;
  while (!content.empty()) {
    size_t nl = content.find('\n');
    std::string_view text = content.substr(0, nl);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    lines.push_back(ParseLine(text));
    if (nl == std::string_view::npos) break;
    content.remove_prefix(nl + 1);
  }
  return lines;
}

enum class ReadResult { kOk, kMissing, kTooLarge, kError };

// Reads a whole file of at most kMaxProfileFileBytes. The open does not wait: a FIFO or a device
// in the file's place is refused at once, like any other file that is not a regular one.
ReadResult ReadWhole(const std::string& host, std::string* out, mode_t* mode) {
  int fd = open(host.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errno == ENOENT ? ReadResult::kMissing : ReadResult::kError;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || fcntl(fd, F_SETFL, 0) != 0) {
    close(fd);
    return ReadResult::kError;
  }
  if (mode) *mode = st.st_mode & 07777;
  if (static_cast<uint64_t>(st.st_size) > kMaxProfileFileBytes) {
    close(fd);
    return ReadResult::kTooLarge;
  }
  out->clear();
  char buf[8192];
  for (;;) {
    ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      close(fd);
      return ReadResult::kError;
    }
    if (n == 0) break;
    out->append(buf, static_cast<size_t>(n));
    if (out->size() > kMaxProfileFileBytes) {  // grew while we read
      close(fd);
      return ReadResult::kTooLarge;
    }
  }
  close(fd);
  return ReadResult::kOk;
}

// The value of a key, if the file holds it.
std::optional<std::string> FindValue(std::string_view section, std::string_view key,
                                     std::string_view file) {
  std::optional<std::string> host = ResolvePath(file);
  if (!host) return std::nullopt;
  std::string content;
  if (ReadWhole(*host, &content, nullptr) != ReadResult::kOk) return std::nullopt;
  bool in_section = false;
  for (const Line& line : ParseLines(content)) {
    if (line.kind == LineKind::kSection) {
      in_section = NamesEqualIgnoreCase(line.name, section);
    } else if (line.kind == LineKind::kKey && in_section && NamesEqualIgnoreCase(line.name, key)) {
      return std::string(line.value);
    }
  }
  return std::nullopt;
}

bool HasLineBreakOrZero(std::string_view s) {
  return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// The value as it is written after "key=": the reader trims blanks and one pair of enclosing
// quotes, so a value that would lose either is written inside a pair of double quotes, which the
// reader takes off again.
std::string QuotedForReader(std::string_view value) {
  bool loses_blanks = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()));
  bool loses_quotes = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                      value.back() == value.front();
  if (!loses_blanks && !loses_quotes) return std::string(value);
  std::string quoted;  // appended, not inserted before (SectionHeader below)
  quoted.reserve(value.size() + 2);
  quoted += '"';
  quoted += value;
  quoted += '"';
  return quoted;
}

// A settings file the user may not write (no write permission, or no write bit at all, which is
// how a file marked read-only looks) is left as it is.
constexpr const char* kTwinEnding = ".tmp";

bool IsReadOnly(const std::string& host, mode_t mode) {
  return (mode & 0222) == 0 || access(host.c_str(), W_OK) != 0;
}

bool WriteAtomically(const std::string& host, const std::string& content, mode_t mode) {
  // "<name>.XXXXXX.tmp": the ending marks it as the writer's own, so that the start's sweep of a
  // killed write's twins never takes a file of the player's such as "VKTZ2.INI.backup".
  std::string tmpl = host + ".XXXXXX" + kTwinEnding;
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  int fd = mkostemps(name.data(), static_cast<int>(std::strlen(kTwinEnding)), O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = fchmod(fd, mode) == 0;
  size_t done = 0;
  while (ok && done < content.size()) {
    ssize_t n = write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      ok = false;
    else
      done += static_cast<size_t>(n);
  }
  if (close(fd) != 0) ok = false;
  if (ok && rename(name.data(), host.c_str()) != 0) ok = false;
  if (!ok) unlink(name.data());
  return ok;
}

}  // namespace

uint32_t GetPrivateProfileString(std::string_view section, std::string_view key,
                                 std::string_view def, char* out, uint32_t size,
                                 std::string_view file) {
  if (!out || size == 0) return 0;
  std::optional<std::string> value = FindValue(section, key, file);
  std::string_view v = value ? std::string_view(*value) : def;
  v = v.substr(0, v.find('\0'));
  size_t n = plat::Cp932CutLength(v, size - 1);
  std::memcpy(out, v.data(), n);
  out[n] = '\0';
  return static_cast<uint32_t>(n);
}

int32_t GetPrivateProfileInt(std::string_view section, std::string_view key, int32_t def,
                             std::string_view file) {
  std::optional<std::string> value = FindValue(section, key, file);
  if (!value || value->empty()) return def;
  std::string_view s = *value;
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  bool negative = false;
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  uint32_t v = 0;  // wraps like the system's reader on overlong digit runs
  while (!s.empty() && s.front() >= '0' && s.front() <= '9') {
    v = v * 10u + static_cast<uint32_t>(s.front() - '0');
    s.remove_prefix(1);
  }
  if (negative) v = 0u - v;
  return static_cast<int32_t>(v);
}

namespace {

// True when the key line "key=value" may be written into `section`: no line break or zero byte
// (it would change other keys of the file), and a line that the reader reads back as given (a
// key beginning with '[' or ';' reads as a section or a comment, an overlong line is ignored).
bool WritableKeyLine(std::string_view key, std::string_view value) {
  if (HasLineBreakOrZero(key) || HasLineBreakOrZero(value)) return false;
  if (key.empty() || FindChar(key, '=') != std::string_view::npos || Trim(key) != key) return false;
  const std::string text = std::string(key) + "=" + QuotedForReader(value);
  const Line line_read = ParseLine(text);  // views into `text`
  return line_read.kind == LineKind::kKey && line_read.name == key && line_read.value == value;
}

// "[section]", made by appending: GCC 12 at -O3 takes a string made by inserting before a
// moved one (`"[" + std::string(section)`) for a copy past any object's size, wrongly.
std::string SectionHeader(std::string_view section) {
  std::string header;
  header.reserve(section.size() + 2);
  header += '[';
  header += section;
  header += ']';
  return header;
}

// A section line reads back as the same name: no line break, no ']', no enclosing blanks, and
// not ending in the first byte of a double-byte character (it would take the ']' as its second).
bool WritableSection(std::string_view section) {
  if (HasLineBreakOrZero(section) || FindChar(section, ']') != std::string_view::npos) return false;
  const std::string header = SectionHeader(section);
  const Line header_read = ParseLine(header);  // views into `header`
  return header_read.kind == LineKind::kSection && header_read.name == section;
}

// Sets one key in the lines of a file, as WritePrivateProfileString describes.
void SetKeyLine(std::vector<std::string>* texts, std::string_view section, std::string_view key,
                std::string_view value) {
  const std::string header = SectionHeader(section);
  const std::string new_line = std::string(key) + "=" + QuotedForReader(value);
  bool in_section = false;
  int first_section = 0;  // 0 not met yet, 1 inside the first matching section, 2 past it
  std::optional<size_t> key_at;
  std::optional<size_t> insert_at;  // after the last non-blank line of the first matching section
  for (size_t i = 0; i < texts->size() && !key_at; ++i) {
    const Line l = ParseLine((*texts)[i]);
    if (l.kind == LineKind::kSection) {
      in_section = NamesEqualIgnoreCase(l.name, section);
      if (in_section && first_section == 0) {
        first_section = 1;
        insert_at = i + 1;
      } else if (first_section == 1) {
        first_section = 2;
      }
    } else if (in_section) {
      if (l.kind == LineKind::kKey && NamesEqualIgnoreCase(l.name, key))
        key_at = i;
      else if (first_section == 1 && !Trim(l.text).empty())
        insert_at = i + 1;
    }
  }
  if (key_at) {
    (*texts)[*key_at] = new_line;
  } else if (insert_at) {
    texts->insert(texts->begin() + static_cast<std::ptrdiff_t>(*insert_at), new_line);
  } else {
    if (!texts->empty() && !Trim(texts->back()).empty()) texts->emplace_back();
    texts->push_back(header);
    texts->push_back(new_line);
  }
}

// The temporary twin WriteAtomically makes: the file's name, a dot, six letters or digits and
// ".tmp".
bool IsTemporaryTwinName(std::string_view name, std::string_view file_name) {
  constexpr size_t kUnique = 6;  // "XXXXXX"
  const std::string_view ending = kTwinEnding;
  if (name.size() != file_name.size() + 1 + kUnique + ending.size() ||
      name[file_name.size()] != '.')
    return false;
  if (!NamesEqualIgnoreCase(name.substr(0, file_name.size()), file_name)) return false;
  if (!NamesEqualIgnoreCase(name.substr(name.size() - ending.size()), ending)) return false;
  for (char c : name.substr(file_name.size() + 1, kUnique))
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  return true;
}

}  // namespace

bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, std::string_view file) {
  const ProfileKey one[] = {{key, value}};
  return WritePrivateProfileKeys(section, one, file);
}

namespace {

enum class Rewrite { kReady, kRefused, kTooLargeToRead, kTooLargeToKeep };

// The file's new content with the keys set, every line ending in CR LF (`out`), the mode the
// file keeps and its host path. Without `keep_lines` the file's own lines are dropped: the
// content is the section and the keys alone.
Rewrite PrepareRewrite(std::string_view section, std::span<const ProfileKey> keys,
                       std::string_view file, bool keep_lines, std::string* host_out,
                       std::string* out, mode_t* mode) {
  if (!WritableSection(section)) return Rewrite::kRefused;
  for (const ProfileKey& k : keys)
    if (!WritableKeyLine(k.key, k.value)) return Rewrite::kRefused;
  std::optional<std::string> host = ResolvePath(file);
  if (!host || host->empty()) return Rewrite::kRefused;
  std::string content;
  *mode = 0644;
  ReadResult r = ReadWhole(*host, &content, mode);
  if (r == ReadResult::kError) return Rewrite::kRefused;
  if (r == ReadResult::kTooLarge && keep_lines) return Rewrite::kTooLargeToRead;
  if (r != ReadResult::kMissing && IsReadOnly(*host, *mode)) return Rewrite::kRefused;
  *host_out = *host;
  std::vector<std::string> texts;
  if (keep_lines)
    for (const Line& l : ParseLines(content)) texts.emplace_back(l.text);
  for (const ProfileKey& k : keys) SetKeyLine(&texts, section, k.key, k.value);
  out->clear();
  for (const std::string& t : texts) {
    *out += t;
    *out += "\r\n";
  }
  if (out->size() > kMaxProfileFileBytes) return Rewrite::kTooLargeToKeep;
  return Rewrite::kReady;
}

}  // namespace

bool WritePrivateProfileKeys(std::string_view section, std::span<const ProfileKey> keys,
                             std::string_view file) {
  std::string host, out;
  mode_t mode = 0644;
  if (PrepareRewrite(section, keys, file, true, &host, &out, &mode) != Rewrite::kReady)
    return false;
  return WriteAtomically(host, out, mode);
}

bool IsWritableProfileValue(std::string_view value) { return WritableKeyLine("k", value); }

ProfileRoom CheckProfileRoom(std::string_view section, std::span<const ProfileKey> keys,
                             std::string_view file) {
  std::string host, out;
  mode_t mode = 0644;
  switch (PrepareRewrite(section, keys, file, true, &host, &out, &mode)) {
    case Rewrite::kTooLargeToRead:
      return ProfileRoom::kTooLargeToRead;
    case Rewrite::kTooLargeToKeep:
      return ProfileRoom::kTooLargeToKeep;
    default:
      return ProfileRoom::kFits;
  }
}

bool ReplacePrivateProfile(std::string_view section, std::span<const ProfileKey> keys,
                           std::string_view file) {
  std::string host, out;
  mode_t mode = 0644;
  const Rewrite kept = PrepareRewrite(section, keys, file, true, &host, &out, &mode);
  if (kept != Rewrite::kTooLargeToRead && kept != Rewrite::kTooLargeToKeep) return false;
  if (PrepareRewrite(section, keys, file, false, &host, &out, &mode) != Rewrite::kReady)
    return false;
  return WriteAtomically(host, out, mode);
}

int RemoveStaleProfileTwins(std::string_view file) {
  std::optional<std::string> host = ResolvePath(file);
  if (!host) return 0;
  const size_t slash = host->rfind('/');
  const std::string folder = slash == std::string::npos ? "." : host->substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? *host : host->substr(slash + 1);
  if (name.empty()) return 0;
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return 0;
  std::vector<std::string> twins;
  while (const dirent* e = readdir(dir))
    if (IsTemporaryTwinName(e->d_name, name)) twins.emplace_back(e->d_name);
  closedir(dir);
  int removed = 0;
  for (const std::string& twin : twins) {
    const std::string path = folder + twin;
    struct stat st;
    // Only a file is removed: a folder or a link of that name is not the writer's.
    if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && unlink(path.c_str()) == 0)
      ++removed;
  }
  return removed;
}

}  // namespace os
