// The game's data files of the sample set: base data files, maps and the folder layout.
#pragma once

#include <string>

// Writes them under `program_folder` (a POSIX path ending in '/'); false after printing why.
bool GenerateGameData(const std::string& program_folder);

// How the sample set spells the data folder whose marker file is `marker`.dir ("Data1" ->
// "DATA1", as the default settings name it): every generator writes into that one folder.
std::string SampleFolderName(const std::string& marker);
