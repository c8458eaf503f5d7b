// The media files of the sample set: palette, pictures, sounds, music and movies.
#pragma once

#include <string>

// Writes them under `program_folder` (a POSIX path ending in '/'); false after printing why.
bool GenerateMediaSamples(const std::string& program_folder);
