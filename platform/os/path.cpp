#include "platform/os/path.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/cp932.h"
#include "platform/os/host_names.h"

namespace os {
namespace {

constexpr bool IsTrailByte(uint8_t b) {
  return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

// Length of the character that starts at text[i]: 2 for a lead byte followed by a trail byte.
size_t CharLength(std::string_view text, size_t i) {
  if (plat::IsCp932LeadByte(static_cast<uint8_t>(text[i])) && i + 1 < text.size() &&
      IsTrailByte(static_cast<uint8_t>(text[i + 1])))
    return 2;
  return 1;
}

char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char UpperLetter(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

struct DriveTable {
  bool loaded = false;
  std::map<char, std::string> folders;
};

DriveTable& Drives() {
  static DriveTable table;
  if (!table.loaded) {
    table.loaded = true;
    if (const char* env = std::getenv("TZ2_DRIVES")) {
      std::string_view s(env);
      while (!s.empty()) {
        size_t end = s.find(';');
        std::string_view item = s.substr(0, end);
        if (item.size() >= 3 && IsDriveLetter(item[0]) && item[1] == '=')
          table.folders[UpperLetter(item[0])] = std::string(item.substr(2));
        if (end == std::string_view::npos) break;
        s.remove_prefix(end + 1);
      }
    }
  }
  return table;
}

std::string& ProgramFolderOverride() {
  static std::string folder = [] {
    const char* env = std::getenv("TZ2_PROGRAM_DIR");
    return std::string(env ? env : "");
  }();
  return folder;
}

// The folder of an installed game's data, as the build names it from the executable's folder
// (games/ and share/games/tz2/ under one prefix); none in a build that does not say.
#ifdef TZ2_INSTALLED_DATA_FOLDER
constexpr const char* kInstalledDataFolder = TZ2_INSTALLED_DATA_FOLDER;
#else
constexpr const char* kInstalledDataFolder = "";
#endif

std::string ExecutablePath() {
  std::vector<char> buf(4096);
  ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return "tz2";
  return std::string(buf.data(), static_cast<size_t>(n));
}

bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

// The entry of `folder` whose name, as it is on disk or as the game spells it (host_names.h),
// equals `name` ignoring case; the first in byte order when several do; empty when none does.
std::string FindIgnoringCase(const std::string& folder, std::string_view name) {
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return {};
  std::string best;
  while (dirent* e = readdir(dir)) {
    std::string_view entry(e->d_name);
    if (entry == "." || entry == "..") continue;
    bool same = NamesEqualIgnoreCase(entry, name);
    if (!same) {
      std::optional<std::string> spelled = GameNameOfHostName(entry);
      same = spelled && NamesEqualIgnoreCase(*spelled, name);
    }
    if (same && (best.empty() || entry < best)) best = entry;
  }
  closedir(dir);
  return best;
}

// What tells one state of a folder's entries from another: which folder it is and the last
// change of its entries (an entry added, removed or renamed changes it).
struct FolderStamp {
  dev_t device = 0;
  ino_t inode = 0;
  timespec changed{};
};

bool StampFolder(const std::string& folder, FolderStamp* out) {
  struct stat st;
  if (stat(folder.empty() ? "." : folder.c_str(), &st) != 0) return false;
  out->device = st.st_dev;
  out->inode = st.st_ino;
  out->changed = st.st_mtim;
  return true;
}

bool SameStamp(const FolderStamp& a, const FolderStamp& b) {
  return a.device == b.device && a.inode == b.inode && a.changed.tv_sec == b.changed.tv_sec &&
         a.changed.tv_nsec == b.changed.tv_nsec;
}

// A path resolved before, with every component found on disk. A component found as written is
// found again while it exists, so only the folders where a name was looked up in another case or
// spelling are stamped: a fresh lookup there could choose otherwise only once their entries
// changed. Checking those stamps and that the whole path still exists costs a call or two where
// resolving walks and stats every component again (the sounds resolve their files at each play).
struct ResolvedPath {
  std::string host;
  std::vector<std::pair<std::string, FolderStamp>> searched;
};

// No reset (cache): every entry is checked against the disk before it is used.
std::unordered_map<std::string, ResolvedPath>& ResolvedPaths() {
  static std::unordered_map<std::string, ResolvedPath> paths;
  return paths;
}
constexpr size_t kMaxResolvedPaths = 1024;

// Whether a folder's stamp can vouch for its entries: a file system that keeps times to the
// second or coarser could give an entry added in the same second the same stamp, so a folder
// changed within the last two seconds is looked up again next time.
bool StampIsSettled(const FolderStamp& stamp) {
  timespec now{};
  if (clock_gettime(CLOCK_REALTIME, &now) != 0) return false;
  return now.tv_sec - stamp.changed.tv_sec >= 2;
}

std::optional<std::string> CachedResolution(const std::string& mapped) {
  auto& paths = ResolvedPaths();
  auto it = paths.find(mapped);
  if (it == paths.end()) return std::nullopt;
  bool valid = Exists(it->second.host);
  for (const auto& [folder, stamp] : it->second.searched) {
    FolderStamp now;
    valid = valid && StampFolder(folder, &now) && SameStamp(now, stamp);
  }
  if (!valid) {
    paths.erase(it);
    return std::nullopt;
  }
  return it->second.host;
}

void KeepResolution(const std::string& mapped, ResolvedPath resolved) {
  for (const auto& [folder, stamp] : resolved.searched)
    if (!StampIsSettled(stamp)) return;
  auto& paths = ResolvedPaths();
  if (paths.size() >= kMaxResolvedPaths) paths.clear();
  paths[mapped] = std::move(resolved);
}

}  // namespace

void SetDriveMapping(char letter, std::string folder) {
  if (IsDriveLetter(letter)) Drives().folders[UpperLetter(letter)] = std::move(folder);
}

void ClearDriveMappings() { Drives().folders.clear(); }

std::optional<std::string> GetDriveMapping(char letter) {
  auto& f = Drives().folders;
  auto it = f.find(UpperLetter(letter));
  if (it == f.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> MapPath(std::string_view path) {
  std::string out;
  if (path.size() >= 2 && IsDriveLetter(path[0]) && path[1] == ':') {
    std::optional<std::string> folder = GetDriveMapping(path[0]);
    if (!folder || folder->empty()) return std::nullopt;
    out = *folder;
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    path.remove_prefix(2);
    if (out != "/") out += '/';
    while (!path.empty() && (path[0] == '\\' || path[0] == '/')) path.remove_prefix(1);
  }
  out.reserve(out.size() + path.size());
  for (size_t i = 0; i < path.size();) {
    size_t n = CharLength(path, i);
    if (n == 1 && path[i] == '\\')
      out += '/';
    else
      out.append(path.substr(i, n));
    i += n;
  }
  return out;
}

std::optional<std::string> ResolvePath(std::string_view path) {
  std::optional<std::string> mapped = MapPath(path);
  if (!mapped) return std::nullopt;
  const std::string& m = *mapped;
  if (std::optional<std::string> kept = CachedResolution(m)) return kept;
  ResolvedPath resolved;
  std::string out;
  size_t i = 0;
  if (!m.empty() && m[0] == '/') {
    out = "/";
    i = 1;
  }
  bool lost = false;  // once a folder is missing, the rest is kept as written
  while (i <= m.size()) {
    size_t end = m.find('/', i);
    if (end == std::string::npos) end = m.size();
    std::string_view comp(m.data() + i, end - i);
    bool last = end == m.size();
    if (!comp.empty()) {
      // As written first (ASCII, a folder the system named, a name stored in CP932 by an
      // earlier build), then as stored now (UTF-8), then in another case; a name found in none
      // of these is given its UTF-8 spelling, so a file made there is stored that way.
      std::string candidate = out + std::string(comp);
      if (comp != "." && comp != ".." && (lost || !Exists(candidate))) {
        FolderStamp stamp;
        if (!lost && StampFolder(out, &stamp)) resolved.searched.emplace_back(out, stamp);
        std::string host = HostNameOfGameName(comp);
        if (!lost && host != comp && Exists(out + host)) {
          candidate = out + host;
        } else {
          std::string found = lost ? std::string() : FindIgnoringCase(out, comp);
          lost = found.empty();
          candidate = out + (lost ? host : found);
        }
      }
      out = candidate;
      if (!last) out += '/';
    } else if (!last && !out.empty() && out.back() != '/') {
      out += '/';
    }
    if (last) break;
    i = end + 1;
  }
  if (!lost && resolved.searched.size() < 8) {
    resolved.host = out;
    KeepResolution(m, std::move(resolved));
  }
  return out;
}

bool NamesEqualIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size();) {
    size_t n = CharLength(a, i);
    if (n == 2) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
    } else if (FoldAscii(a[i]) != FoldAscii(b[i])) {
      return false;
    }
    i += n;
  }
  return true;
}

SplitPathParts SplitPath(std::string_view path) {
  SplitPathParts parts;
  if (path.size() >= 2 && IsDriveLetter(path[0]) && path[1] == ':') {
    parts.drive = std::string(path.substr(0, 2));
    path.remove_prefix(2);
  }
  size_t name_start = 0;
  size_t dot = std::string_view::npos;
  for (size_t i = 0; i < path.size();) {
    size_t n = CharLength(path, i);
    if (n == 1 && (path[i] == '\\' || path[i] == '/')) {
      name_start = i + 1;
      dot = std::string_view::npos;
    } else if (n == 1 && path[i] == '.') {
      dot = i;
    }
    i += n;
  }
  parts.dir = std::string(path.substr(0, name_start));
  std::string_view rest = path.substr(name_start);
  if (dot != std::string_view::npos) {
    parts.fname = std::string(rest.substr(0, dot - name_start));
    parts.ext = std::string(rest.substr(dot - name_start));
  } else {
    parts.fname = std::string(rest);
  }
  return parts;
}

std::string InstalledProgramFolder(std::string_view executable, std::string_view data_folder) {
  if (data_folder.empty()) return "";
  SplitPathParts p = SplitPath(executable);
  std::string candidate = data_folder.front() == '/' ? std::string(data_folder)
                                                     : p.drive + p.dir + std::string(data_folder);
  char* real = realpath(candidate.c_str(), nullptr);
  if (real == nullptr) return "";
  std::string folder(real);
  std::free(real);
  struct stat st;
  if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return "";
  if (folder.back() != '/') folder += '/';
  return folder;
}

std::string GetModuleFileName() {
  std::string exe = ExecutablePath();
  std::string folder = ProgramFolderOverride();
  if (folder.empty()) folder = InstalledProgramFolder(exe, kInstalledDataFolder);
  if (folder.empty()) return exe;
  SplitPathParts p = SplitPath(exe);
  std::string out = folder;
  if (out.back() != '/') out += '/';
  return out + p.fname + p.ext;
}

std::string GetModuleFolder() {
  SplitPathParts p = SplitPath(GetModuleFileName());
  return p.drive + p.dir;
}

void SetProgramFolderOverride(std::string folder) { ProgramFolderOverride() = std::move(folder); }

std::string PathForDisplay(std::string_view path) {
  // A folder of the host ("/home/...") with the game's names joined to it by '\' is shown with
  // the host's separator throughout, as the file layer reads it.
  std::string host;
  if (!path.empty() && path[0] == '/') {
    host = *MapPath(path);
    path = host;
  }
  std::string out;
  size_t start = 0;
  for (;;) {
    const size_t slash = path.find('/', start);
    const std::string_view name =
        path.substr(start, slash == std::string_view::npos ? slash : slash - start);
    if (std::optional<std::string> game = GameNameOfHostName(name))
      out += *game;
    else
      out += plat::Utf8ToCp932(name);  // characters CP932 lacks, or stray bytes: '?'
    if (slash == std::string_view::npos) break;
    out += '/';
    start = slash + 1;
  }
  return out;
}

}  // namespace os
