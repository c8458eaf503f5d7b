// The files of the shell's screens in the sample set: the country colour tiles of the saved-game
// preview, and two saved games in "GData\" written by the game's own writer.
#pragma once

#include <string>

// Writes them under `program_folder` (a POSIX path ending in '/'); false after printing why.
bool GenerateShellSamples(const std::string& program_folder);
