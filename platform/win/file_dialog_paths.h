// The file dialogs' folder paths and filters (the layer's own sources include this).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace win::detail {

// A game path made absolute and tidy: a relative path is taken inside `base` (itself absolute);
// separators become '\' on a drive letter and '/' otherwise; empty parts and "." go, ".." takes
// the part before it (never above the root). A folder keeps no separator at its end, except the
// root ("/", "E:\").
std::string NormalisePath(std::string_view path, std::string_view base);
// `name` (a name, a relative path or an absolute one) inside `folder`.
std::string JoinPath(std::string_view folder, std::string_view name);
// True for "/" and "E:\".
bool IsRootPath(std::string_view path);
// Where the last part of a path starts.
size_t NameOffsetOf(std::string_view path);
// Where the extension of the last part starts (after its dot), else the path's length.
size_t ExtensionOffsetOf(std::string_view path);

struct FileFilter {
  std::string description;
  std::vector<std::string> patterns;  // "*.vkg"; empty: every file
};
// The pairs of a filter text (texts ended by '\0', the list by one more); none for null.
std::vector<FileFilter> ParseFileFilters(const char* pairs);
// Wildcards '*' and '?' over whole characters, ASCII letters without regard to case; "*.*"
// takes every name, with or without a dot.
bool MatchesPattern(std::string_view name, std::string_view pattern);
bool MatchesFilter(std::string_view name, const FileFilter& filter);
// Orders names without regard to ASCII case.
bool NameLess(std::string_view a, std::string_view b);

}  // namespace win::detail
