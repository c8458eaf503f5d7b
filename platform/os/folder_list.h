// What a folder holds, with names as the game spells them (CP932), and what a path names.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace os {

struct FolderEntry {
  std::string name;  // CP932
  bool is_folder = false;
};

// The files and folders inside `folder` (a game path, see path.h), in byte order of their
// names; "." and "..", entries that are neither a regular file nor a folder (devices, pipes,
// broken links) and names the game cannot spell (host_names.h) are left out. nullopt when the
// folder cannot be read.
std::optional<std::vector<FolderEntry>> ListFolder(std::string_view folder);

enum class PathKind { kMissing, kFile, kFolder, kOther };
// What a game path names (links followed).
PathKind GetPathKind(std::string_view path);

}  // namespace os
