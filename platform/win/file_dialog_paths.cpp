// Folder paths and filters of the file dialogs.
#include "platform/win/file_dialog_paths.h"

#include <algorithm>

#include "platform/cp932.h"

namespace win::detail {
namespace {

// Turns game paths and filter texts into tidy absolute paths, offsets and match answers. Paths and
// wildcards are walked by whole CP932 characters through CharLen, because the second byte of a
// two-byte character can equal '\' or a letter; a lead byte that ends the text counts as one byte.
// JoinPath is NormalisePath with its arguments swapped. MatchesFilter tries a parsed filter's
// patterns through MatchesPattern and MatchFrom. Nothing is kept between calls and the disk is not
// read.
size_t CharLen(std::string_view s, size_t i) {
  return (plat::IsCp932LeadByte(static_cast<uint8_t>(s[i])) && i + 1 < s.size()) ? 2 : 1;
}

bool IsSep(std::string_view s, size_t i) {
  return CharLen(s, i) == 1 && (s[i] == '\\' || s[i] == '/');
}

bool HasDrive(std::string_view p) {
  return p.size() >= 2 && p[1] == ':' &&
         ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z'));
}

char Fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Matches `name` from byte n against `pat` from byte p; both must be character starts, or CharLen
// would misread a second byte.
bool MatchFrom(std::string_view name, size_t n, std::string_view pat, size_t p) {
  while (p < pat.size()) {
    if (pat[p] == '*') {
      while (p < pat.size() && pat[p] == '*') ++p;
      if (p == pat.size()) return true;
      // Tries the rest of the pattern at each place the star could stretch to: "*.vkg" meets
      // "save1.vkg" at k = 5. At the name's end the step is 1, since CharLen would read past it.
      for (size_t k = n; k <= name.size(); k += (k < name.size() ? CharLen(name, k) : 1))
        if (MatchFrom(name, k, pat, p)) return true;
      return false;
    }
    if (n >= name.size()) return false;
    size_t nl = CharLen(name, n), pl = CharLen(pat, p);
    if (pat[p] == '?' && pl == 1) {
      n += nl;
      ++p;
      continue;
    }
    if (nl != pl) return false;
    if (nl == 2 ? (name[n] != pat[p] || name[n + 1] != pat[p + 1]) : Fold(name[n]) != Fold(pat[p]))
      return false;
    n += nl;
    p += pl;
  }
  return n == name.size();
}

}  // namespace

std::string NormalisePath(std::string_view path, std::string_view base) {
  std::string drive;
  if (HasDrive(path)) {
    drive = std::string(path.substr(0, 2));
    path.remove_prefix(2);
  }
  std::string whole;
  bool absolute = !path.empty() && IsSep(path, 0);
  if (!drive.empty() || absolute) {
    whole = std::string(path);
  } else {
    // The base is tidied against "/" first, so a relative base is taken from the root and the
    // recursion ends.
    std::string b = NormalisePath(base, "/");
    if (HasDrive(b)) {
      drive = b.substr(0, 2);
      b.erase(0, 2);
    }
    whole = b + "/" + std::string(path);
  }
  // "..\b" inside "E:\a\c" collects a and c, ".." drops c, b follows: "E:\a\b".
  std::vector<std::string> parts;
  std::string part;
  auto flush = [&] {
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    part.clear();
  };
  std::string_view w(whole);
  for (size_t i = 0; i < w.size();) {
    size_t n = CharLen(w, i);
    if (IsSep(w, i))
      flush();
    else
      part.append(w.substr(i, n));
    i += n;
  }
  // The last part has no separator after it to flush it.
  flush();
  char sep = drive.empty() ? '/' : '\\';
  std::string out = drive;
  out += sep;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out += sep;
    out += parts[i];
  }
  return out;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  return NormalisePath(name, folder);
}

bool IsRootPath(std::string_view path) {
  if (HasDrive(path)) path.remove_prefix(2);
  return path.size() == 1 && IsSep(path, 0);
}

size_t NameOffsetOf(std::string_view path) {
  size_t start = HasDrive(path) ? 2 : 0;
  // "E:\GData\save1.vkg" gives 9, the byte after the last separator; a path that ends in a
  // separator gives its length.
  for (size_t i = start; i < path.size(); i += CharLen(path, i))
    if (IsSep(path, i)) start = i + 1;
  return start;
}

size_t ExtensionOffsetOf(std::string_view path) {
  size_t dot = std::string_view::npos;
  // Starting at the name keeps a dot in a folder's name out; the last dot wins.
  for (size_t i = NameOffsetOf(path); i < path.size(); i += CharLen(path, i))
    if (path[i] == '.' && CharLen(path, i) == 1) dot = i;
  return dot == std::string_view::npos ? path.size() : dot + 1;
}

std::vector<FileFilter> ParseFileFilters(const char* pairs) {
  std::vector<FileFilter> out;
  if (!pairs) return out;
  const char* p = pairs;
  while (*p) {
    FileFilter f;
    f.description = p;
    p += f.description.size() + 1;
    // A description without its pattern text ends the list ("text\0\0").
    bool last = *p == '\0';
    std::string patterns = p;
    if (!last) p += patterns.size() + 1;
    std::string_view rest(patterns);
    while (!rest.empty()) {
      // A byte search is enough, as ';' cannot be the second byte of a CP932 character.
      size_t end = rest.find(';');
      std::string_view one = rest.substr(0, end);
      while (!one.empty() && one.front() == ' ') one.remove_prefix(1);
      while (!one.empty() && one.back() == ' ') one.remove_suffix(1);
      if (!one.empty()) f.patterns.emplace_back(one);
      if (end == std::string_view::npos) break;
      rest.remove_prefix(end + 1);
    }
    out.push_back(std::move(f));
    if (last) break;
  }
  return out;
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  // MatchFrom would ask "*.*" for a dot, so a name like "README" passes only here.
  if (pattern == "*.*" || pattern == "*") return true;
  return MatchFrom(name, 0, pattern, 0);
}

bool MatchesFilter(std::string_view name, const FileFilter& filter) {
  if (filter.patterns.empty()) return true;
  return std::any_of(filter.patterns.begin(), filter.patterns.end(),
                     [&](const std::string& p) { return MatchesPattern(name, p); });
}

bool NameLess(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // Compared unsigned, so bytes from 0x80 up sort after ASCII even where char is signed.
    return static_cast<uint8_t>(Fold(x)) < static_cast<uint8_t>(Fold(y));
  });
}

}  // namespace win::detail
