#include "info/weapon_messages.h"

#include "core/data_paths.h"
#include "core/state_resets.h"
#include "info/explanation_file.h"

namespace {

int g_line_count = 0;
// Set once "unitmsg.dat" was missing or damaged: the advice window asks on every hover, and one
// box in a run is enough.
bool g_reported = false;

}  // namespace

int LoadWeaponExplanation(int weapon) {
  g_line_count = 0;
  char path[kPathBytes];
  MakeDataPath("unitmsg.dat", path);
  if (!LoadExplanationFile(path, g_reported)) {
    g_reported = true;
    return 0;
  }
  g_line_count = FindExplanation(static_cast<uint16_t>(weapon + 1));
  return g_line_count;
}

const char* WeaponExplanationLine(int n) {
  if (n < 0 || n > 2) return nullptr;
  if (n >= g_line_count) return "  ";
  const char* line = ExplanationTextLine(n);
  return line != nullptr ? line : "  ";
}

void FreeExplanationFile() {
  FreeExplanationReader();
  g_line_count = 0;
}

void ResetWeaponMessages() {
  FreeExplanationFile();
  g_reported = false;
}

namespace {
const StateReset kInfoWeaponMessagesReset(ResetStage::kAreas, ResetWeaponMessages);
}  // namespace
