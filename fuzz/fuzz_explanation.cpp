// The weapon explanation files: the input as "unitmsg.dat" read through the short-message
// service for a run of weapons, and as any container through the reader's search and lines.
// Every line handed out lies in the text copy; no block or file changes.
#include <cstring>

#include "fuzz/fuzz_env.h"
#include "info/explanation_file.h"
#include "info/weapon_messages.h"

namespace {
constexpr const char* kTarget = "explanation";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Begin();
  const std::string path = fuzz::PutInput("DATA1/unitmsg.dat", data, size);
  const auto files = fuzz::FolderSnapshot();
  fuzz::BlockSnapshot before;
  ResetWeaponMessages();
  for (int weapon = 0; weapon < 8; ++weapon) {
    const int lines = LoadWeaponExplanation(weapon);
    fuzz::Check(lines >= 0, kTarget, "a negative line count");
    for (int n = 0; n < 3; ++n) {
      const char* line = WeaponExplanationLine(n);
      fuzz::Check(line != nullptr, kTarget, "a line 0 to 2 came back null");
      fuzz::Check(n < lines || std::strcmp(line, "  ") == 0, kTarget,
                  "a line past the count is not blank");
    }
    fuzz::Check(WeaponExplanationLine(3) == nullptr, kTarget, "line 3 came back");
  }
  FreeExplanationFile();
  if (LoadExplanationFile(path.c_str(), true)) {
    for (int key = 0; key < 32; ++key) {
      const int lines = FindExplanation(static_cast<uint16_t>(key));
      for (int n = 0; n < lines; ++n)
        fuzz::Check(ExplanationTextLine(n) != nullptr, kTarget, "a counted line is missing");
    }
  }
  FreeExplanationReader();
  fuzz::CheckOnlyBlocks(kTarget, before, 0, "reading an explanation file");
  fuzz::Check(files == fuzz::FolderSnapshot(), kTarget, "a read changed the files on disk");
  return 0;
}
