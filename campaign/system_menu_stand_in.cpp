// Stand-in until the campaign's system menu lands: it never opens, so it has no window; the
// save name is kept as the menu keeps it.
#include <cstring>

#include "campaign/system_menu.h"
#include "platform/cp932.h"

namespace {
char g_save_path[260] = "";
}  // namespace

win::Hwnd GetSystemMenuWindow() { return nullptr; }

void SetSavePath(const char* path) {
  if (path == nullptr) {
    g_save_path[0] = '\0';
    return;
  }
  std::string_view t(path, strnlen(path, sizeof g_save_path));
  const size_t n = plat::Cp932CutLength(t, sizeof g_save_path - 1);
  std::memcpy(g_save_path, t.data(), n);
  g_save_path[n] = '\0';
}

const char* GetSavePath() { return g_save_path; }

void ResetSystemMenu() { g_save_path[0] = '\0'; }
