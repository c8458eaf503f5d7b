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

}  // namespace av
