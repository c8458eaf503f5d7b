// The game's data files of the sample set: base data files, maps and the folder layout.
#pragma once

#include <string>

// Writes them under `program_folder` (a POSIX path ending in '/'); false after printing why.
bool GenerateGameData(const std::string& program_folder);
