// Generates the sample data set into the program folder given as the only argument.
// The same bytes on every run: nothing here reads the clock or any other outside state.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/sampledata/data_samples.h"
#include "tools/sampledata/media_samples.h"
#include "tools/sampledata/pixel_font.h"
#include "tools/sampledata/shell_samples.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sampledata PROGRAM_FOLDER\n");
    return 2;
  }
  std::string folder = argv[1];
  if (!folder.empty() && folder.back() != '/') folder += '/';
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    std::fprintf(stderr, "sampledata: cannot create %s: %s\n", folder.c_str(),
                 ec.message().c_str());
    return 1;
  }
  if (!GenerateGameData(folder)) return 1;
  if (!GenerateMediaSamples(folder)) return 1;
  if (!GenerateShellSamples(folder)) return 1;
  return LabelMissedAGlyph() ? 1 : 0;
}
