/*
 * Turns game paths into host files and reads or stamps them. Reading goes through ResolveHostPath,
 * while stamping resolves the path itself because it needs the stat result too. Both accept
 * regular files only, so a directory counts as missing.
 */
#include "platform/av/host_file.h"

#include <sys/stat.h>

#include <cstdio>

#include "platform/os/path.h"

namespace av {

std::string ResolveHostPath(const std::string& game_path) {
  if (game_path.empty()) return {};
  std::optional<std::string> host = os::ResolvePath(game_path);
  if (!host) return {};
  struct stat st;
  if (::stat(host->c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  return *host;
}
bool ReadHostFile(const std::string& game_path, std::vector<uint8_t>* out, size_t max_bytes) {
  std::string path = ResolveHostPath(game_path);
  if (path.empty()) return false;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  bool ok = std::fseek(f, 0, SEEK_END) == 0;
  long size = ok ? std::ftell(f) : -1;
  // The size is checked before the buffer is touched, so a file over the limit leaves `out` as it
  // was. A read that falls short leaves it already resized.
  ok = ok && size >= 0 && static_cast<size_t>(size) <= max_bytes && std::fseek(f, 0, SEEK_SET) == 0;
  if (ok) {
    out->resize(static_cast<size_t>(size));
    ok = size == 0 || std::fread(out->data(), 1, out->size(), f) == out->size();
  }
  std::fclose(f);
  return ok;
}

bool StampHostFile(const std::string& game_path, HostFileStamp* out) {
  if (out == nullptr || game_path.empty()) return false;
  std::optional<std::string> host = os::ResolvePath(game_path);
  struct stat st;
  if (!host || ::stat(host->c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  out->device = static_cast<uint64_t>(st.st_dev);
  out->inode = static_cast<uint64_t>(st.st_ino);
  out->size = static_cast<uint64_t>(st.st_size);
  // Seconds and nanoseconds become one number: 2 s and 5 ns give 2000000005.
  out->written_ns = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  return true;
}

}  // namespace av
