#include "platform/os/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <map>
#include <string>

#include "platform/os/path.h"

namespace os {
namespace {

// Locks held by this process, by name; a forked child holds none of its own.
struct HeldLocks {
  pid_t owner = 0;
  std::map<std::string, int> fds;
};

HeldLocks& Held() {
  static HeldLocks held;
  if (held.owner != getpid()) {
    held.owner = getpid();
    held.fds.clear();  // the parent's descriptors stay open; their locks are the parent's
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

// -1 when another process holds it, -2 when the file cannot be made, else the locked descriptor.
int LockFile(const std::string& path) {
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return -2;
  int r;
  do { r = flock(fd, LOCK_EX | LOCK_NB); } while (r != 0 && errno == EINTR);
  if (r == 0) return fd;
  int err = errno;
  close(fd);
  return err == EWOULDBLOCK ? -1 : -2;
}

// The same rule on an abstract socket: binding its name fails while another process holds it.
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
  std::string safe = SafeName(name);
  if (held.fds.count(safe)) return true;
  std::string folder = GetModuleFolder();
  int fd = LockFile(folder + safe + ".lock");
  if (fd == -2) {
    // The key is cut to the socket name's room; the end of the folder names it best.
    std::string key = "tz2:" + safe + ":" + folder;
    if (key.size() > 100) key = key.substr(0, 20) + key.substr(key.size() - 80);
    fd = LockSocket(key);
  }
  if (fd == -1) return false;
  if (fd == -2) return true;  // no way to lock at all: do not keep the game from starting
  held.fds[safe] = fd;
  return true;
}

}  // namespace os
