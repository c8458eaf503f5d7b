/*
 * Keeps the save name in one static buffer, which the state reset empties while it sets the mode
 * back to 0.
 */
#include "campaign/system/system_menu.h"

#include "core/state_resets.h"

#include <cstring>

namespace {

char g_save_path[260] = "";

}  // namespace

void SetSavePath(const char* path) {
  g_save_path[0] = '\0';
  if (path == nullptr) return;
  // A result of 260 means no terminator was found in range; otherwise n + 1 copies it too.
  const size_t n = strnlen(path, sizeof g_save_path);
  if (n >= sizeof g_save_path) return;
  std::memcpy(g_save_path, path, n + 1);
}

const char* GetSavePath() { return g_save_path; }

void ResetSystemMenu() {
  SetSystemMenuMode(SYSTEM_MENU_MENU);
  g_save_path[0] = '\0';
}

namespace {
const StateReset kCampaignSystemSystemMenuReset(ResetStage::kAreas, ResetSystemMenu);
}  // namespace
