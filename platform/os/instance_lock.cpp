#include "platform/os/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "platform/os/path.h"
#include "platform/os/user_folders.h"

namespace os {
namespace {

struct HeldLock {
  int fd = -1;
  std::string file;  // the lock file to remove at the end; empty for a socket
};

// Locks held by this process, by name; a forked child holds none of its own. At the end of the
// process each lock file is removed while it is still locked, so that none is left behind.
struct HeldLocks {
  pid_t owner = 0;
  std::map<std::string, HeldLock> locks;
  ~HeldLocks() {
    if (owner != getpid()) return;  // a forked child leaving: the locks are the parent's
    for (auto& [name, lock] : locks) {
      if (!lock.file.empty()) unlink(lock.file.c_str());
      close(lock.fd);
    }
  }
};

HeldLocks& Held() {
  static HeldLocks held;
  if (held.owner != getpid()) {
    held.owner = getpid();
    held.locks.clear();  // the parent's descriptors stay open; their locks are the parent's
  }
  return held;
}

std::string SafeName(std::string_view name) {
  std::string out;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-' || c == '.';
    out += ok ? c : '_';
  }
  return out.empty() ? std::string("tz2") : out;
}

// What names the program folder itself: its device and inode, or, for a folder that cannot be
// looked at, its path text.
std::string FolderKey(const std::string& folder) {
  struct stat st;
  if (stat(folder.empty() ? "." : folder.c_str(), &st) != 0) {
    std::string key = SafeName(folder);
    return key.size() > 80 ? key.substr(key.size() - 80) : key;
  }
  char text[48];
  std::snprintf(text, sizeof text, "%llx-%llx", static_cast<unsigned long long>(st.st_dev),
                static_cast<unsigned long long>(st.st_ino));
  return text;
}

// -1 when another process holds it, -2 when the file cannot be made, else the locked descriptor.
// A lock file is removed by its holder at the end: a process that opened it just before and
// then takes the lock finds its file gone (or another in its place), and tries again.
int LockFile(const std::string& path) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return -2;
    int r;
    do { r = flock(fd, LOCK_EX | LOCK_NB); } while (r != 0 && errno == EINTR);
    if (r != 0) {
      int err = errno;
      close(fd);
      return err == EWOULDBLOCK ? -1 : -2;
    }
    struct stat held, named;
    if (fstat(fd, &held) == 0 && stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino)
      return fd;
    close(fd);
  }
  return -2;
}

// The same rule on an abstract socket: binding its name fails while another process holds it.
// It is gone with the process that holds it.
int LockSocket(const std::string& key) {
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -2;
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  size_t n = std::min(key.size(), sizeof(addr.sun_path) - 1);
  std::memcpy(addr.sun_path + 1, key.data(), n);  // leading zero byte: the abstract namespace
  socklen_t len = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + n);
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), len) == 0) return fd;
  int err = errno;
  close(fd);
  return err == EADDRINUSE ? -1 : -2;
}

}  // namespace

bool AcquireInstanceLock(std::string_view name) {
  HeldLocks& held = Held();
  const std::string safe = SafeName(name);
  if (held.locks.count(safe)) return true;
  const std::string lock_name = safe + "-" + FolderKey(GetModuleFolder());
  HeldLock lock;
  const std::string runtime = UserRuntimeFolder();
  int fd = -2;
  if (!runtime.empty()) {
    lock.file = runtime + lock_name + ".lock";
    fd = LockFile(lock.file);
  }
  if (fd == -2) {
    lock.file.clear();
    fd = LockSocket("tz2-lock:" + std::to_string(getuid()) + ":" + lock_name);
  }
  if (fd == -1) return false;
  if (fd == -2) return true;  // no way to lock at all: do not keep the game from starting
  lock.fd = fd;
  held.locks[safe] = lock;
  return true;
}

}  // namespace os
