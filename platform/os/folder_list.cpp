/*
 * Lists folders and classifies paths for the game. Both entry points resolve the game path to a
 * host path and share one stat-based check, which follows links, so a link counts as what it
 * points to and a broken one as missing.
 */
#include "platform/os/folder_list.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "platform/os/host_names.h"
#include "platform/os/path.h"

namespace os {
namespace {

PathKind KindOfHostPath(const std::string& host) {
  struct stat st;
  if (stat(host.c_str(), &st) != 0) return PathKind::kMissing;
  if (S_ISREG(st.st_mode)) return PathKind::kFile;
  if (S_ISDIR(st.st_mode)) return PathKind::kFolder;
  return PathKind::kOther;
}

}  // namespace

std::optional<std::vector<FolderEntry>> ListFolder(std::string_view folder) {
  std::optional<std::string> host = ResolvePath(folder);
  if (!host) return std::nullopt;
  // An empty host path stands for the current folder here, whereas GetPathKind answers kMissing
  // for it.
  std::string base = host->empty() ? std::string("./") : *host;
  if (base.back() != '/') base += '/';
  DIR* dir = opendir(base.c_str());
  if (!dir) return std::nullopt;
  std::vector<FolderEntry> entries;
  while (dirent* e = readdir(dir)) {
    std::string_view on_disk(e->d_name);
    if (on_disk == "." || on_disk == "..") continue;
    std::optional<std::string> name = GameNameOfHostName(on_disk);
    if (!name) continue;
    // The check needs the name as the disk spells it; the converted one may differ in its bytes.
    PathKind kind = KindOfHostPath(base + std::string(on_disk));
    if (kind != PathKind::kFile && kind != PathKind::kFolder) continue;
    entries.push_back({std::move(*name), kind == PathKind::kFolder});
  }
  closedir(dir);
  // readdir promises no order, so sorting makes the result repeatable.
  std::sort(entries.begin(), entries.end(),
            [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  return entries;
}

PathKind GetPathKind(std::string_view path) {
  std::optional<std::string> host = ResolvePath(path);
  if (!host || host->empty()) return PathKind::kMissing;
  return KindOfHostPath(*host);
}

}  // namespace os
