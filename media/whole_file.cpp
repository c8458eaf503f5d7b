/*
 * Asks the size first, so an empty file or one over 64 MiB is refused before any allocation.
 */
#include "media/whole_file.h"

#include "core/disk_file.h"

bool ReadWholeFile(const char* path, std::vector<uint8_t>* out) {
  out->clear();
  DiskFile file;
  const uint32_t size = file.SizeOfFile(path);
  if (size == 0 || size > (64u << 20)) return false;
  out->assign(size, 0);
  if (file.LoadFile(path, out->data(), size)) return true;
  out->clear();
  return false;
}
