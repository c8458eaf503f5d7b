// Files named by the game (Windows-style paths, any letter case) as the media services open them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace av {

// The POSIX path of an existing file for a game path ('\' separators, letter case ignored per
// component); empty when there is no such file.
std::string ResolveHostPath(const std::string& game_path);

// Reads a whole file of at most `max_bytes`; false when it is missing, unreadable or larger.
bool ReadHostFile(const std::string& game_path, std::vector<uint8_t>* out, size_t max_bytes);

// What tells one state of a file from another without reading it: which file it is (its device and
// inode: a file replaced by another is a new one), its size and its last write time. A sound read
// once is kept while the stamp stays the same. The change time is not part of it: a hard link to
// the file (a copied program folder) changes it without touching the sound.
struct HostFileStamp {
  uint64_t device = 0;
  uint64_t inode = 0;
  uint64_t size = 0;
  int64_t written_ns = 0;
  bool operator==(const HostFileStamp&) const = default;
};
// False (and the stamp left as it was) when there is no such file.
bool StampHostFile(const std::string& game_path, HostFileStamp* out);

}  // namespace av
