// Generates the sample data set into the program folder given as the only argument.
#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sampledata PROGRAM_FOLDER\n");
    return 2;
  }
  std::filesystem::create_directories(argv[1]);
  return 0;
}
