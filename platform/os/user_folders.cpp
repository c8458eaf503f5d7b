/*
 * Builds the paths of a user's folders from environment variables, falling back on the home
 * folder, and tests, makes and fills folders. Building a path touches no folder on disk, so
 * MakeUserFolders has to run before CopyFolderFiles, which does not create its target. An empty
 * path means that no absolute base was found; a file name appended to it would land in the current
 * directory.
 */
#include "platform/os/user_folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace os {
namespace {

std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

// The value of a variable that names a folder: only an absolute path counts (a relative one is
// to be ignored, as the base directories' rules say).
std::string AbsoluteFolderVariable(const char* name) {
  const char* value = std::getenv(name);
  if (!value || value[0] != '/') return {};
  return WithSlash(value);
}

// HOME wins over the user database. The entry's strings lie in `buf`, so the folder is copied out
// before returning.
std::string HomeFolder() {
  std::string home = AbsoluteFolderVariable("HOME");
  if (!home.empty()) return home;
  std::vector<char> buf(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buf.data(), buf.size(), &found) != 0 || !found ||
      !found->pw_dir || found->pw_dir[0] != '/')
    return {};
  return WithSlash(found->pw_dir);
}

// `under_home` must end in '/', as nothing is put between it and the program: with the variable
// unset and HOME "/home/a", ".config/" and "game" give "/home/a/.config/game/".
std::string BaseFolder(const char* variable, const char* under_home, std::string_view program) {
  std::string base = AbsoluteFolderVariable(variable);
  if (base.empty()) {
    const std::string home = HomeFolder();
    if (home.empty()) return {};
    base = home + under_home;
  }
  return base + std::string(program) + "/";
}

bool IsFolder(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Copies one regular file into `to_path` through its twin; false (and no twin left) on failure.
bool CopyFile(const std::string& from_path, const std::string& to_path) {
  int in = open(from_path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (in < 0) return false;
  struct stat st;
  if (fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(in);
    return false;
  }
  const std::string twin = to_path + ".tmp";
  int out = open(twin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (out < 0) {
    close(in);
    return false;
  }
  bool ok = true;
  char buf[65536];
  for (;;) {
    ssize_t n = read(in, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    // A write may take only part of the buffer; `done` carries on from where it stopped.
    for (ssize_t done = 0; ok && done < n;) {
      ssize_t w = write(out, buf + done, static_cast<size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0)
        ok = false;
      else
        done += w;
    }
    if (!ok) break;
  }
  close(in);
  // The data is flushed before the rename, so that the final name does not appear ahead of its
  // contents.
  if (fsync(out) != 0) ok = false;
  if (close(out) != 0) ok = false;
  if (ok && rename(twin.c_str(), to_path.c_str()) != 0) ok = false;
  if (!ok) unlink(twin.c_str());
  return ok;
}

}  // namespace

std::string UserConfigFolder(std::string_view program) {
  return BaseFolder("XDG_CONFIG_HOME", ".config/", program);
}

std::string UserDataFolder(std::string_view program) {
  return BaseFolder("XDG_DATA_HOME", ".local/share/", program);
}

std::string UserStateFolder(std::string_view program) {
  return BaseFolder("XDG_STATE_HOME", ".local/state/", program);
}

std::string UserRuntimeFolder() { return AbsoluteFolderVariable("XDG_RUNTIME_DIR"); }

bool IsFolderWritable(const std::string& folder) {
  struct stat st;
  if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return true;
  if ((st.st_mode & 0222) == 0) return false;
  // Making an entry needs search permission as well as write. Errors other than these two count as
  // writable.
  return access(folder.c_str(), W_OK | X_OK) == 0 || (errno != EACCES && errno != EROFS);
}

bool MakeUserFolders(const std::string& folder) {
  if (folder.empty() || folder[0] != '/') return false;
  // The search starts at 1 to skip the root: "/a/b/c" makes "/a" and "/a/b" here, and the last
  // folder below.
  for (size_t slash = folder.find('/', 1); slash != std::string::npos;
       slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  const std::string whole = folder.back() == '/' ? folder : folder + "/";
  if (mkdir(whole.c_str(), 0700) != 0 && errno != EEXIST) return false;
  // EEXIST also comes back when a plain file holds the name, hence this last test.
  return IsFolder(whole);
}

int CopyFolderFiles(const std::string& from, const std::string& to) {
  DIR* dir = opendir(from.c_str());
  if (!dir) return 0;
  std::vector<std::string> names;
  // Names are gathered before any copying, so files made by the copy cannot turn up in the
  // listing.
  while (dirent* e = readdir(dir)) {
    const std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(dir);
  const std::string source = WithSlash(from), target = WithSlash(to);
  int copied = 0;
  for (const std::string& name : names) {
    struct stat st;
    // With lstat, even a dangling link counts as present and is not replaced by the rename.
    if (lstat((target + name).c_str(), &st) == 0) continue;  // the user's own stays
    if (CopyFile(source + name, target + name)) ++copied;
  }
  return copied;
}

}  // namespace os
