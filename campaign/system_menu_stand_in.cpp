// Stand-in until the campaign's system menu lands: it never opens, so it has no window; the
// save name is kept as the menu keeps it.
#include <cstring>

#include "campaign/system_menu.h"
#include "platform/cp932.h"

namespace {
char g_save_path[260] = "";
}  // namespace

win::Hwnd GetSystemMenuWindow() { return nullptr; }

void SetSavePath(const char* text) {
  if (text == nullptr) {
    g_save_path[0] = '\0';
    return;
  }
  std::string_view t(text, strnlen(text, sizeof g_save_path));
  const size_t n = plat::Cp932CutLength(t, sizeof g_save_path - 1);
  std::memcpy(g_save_path, t.data(), n);
  g_save_path[n] = '\0';
}

const char* GetSavePath() { return g_save_path; }

void ResetSystemMenuState() { g_save_path[0] = '\0'; }
