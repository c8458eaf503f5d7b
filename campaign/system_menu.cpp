/*
 * Opens the system menu as a modal dialog and keeps its mode and save name between runs.
 * ShowSystemMenu stores the mode before the dialog starts, and the value the dialog leaves there
 * is what GetSystemMenuMode returns afterwards.
 */
#include "campaign/system_menu.h"

#include <cstring>

#include "core/app_instance.h"
#include "core/stand_in_log.h"
#include "platform/win/dialog.h"
#include "resources/box_templates.h"

namespace {

int g_mode = SYSTEM_MENU_MENU;
char g_save_path[260] = "";

}  // namespace

// Stand-in until the information-window launchers land: the launcher of the system menu, which
// records its calls.
int ShowSystemMenu(win::Hwnd owner, int mode) {
  g_mode = mode;
  EnsureBoxTemplates();
  const intptr_t result = win::DialogBoxParam(GetAppInstance(), IDD_PICTURE_BOX, owner, SystemMenuDlgProc, 0);
  RecordStandInCall("ShowSystemMenu", mode, static_cast<int>(result));
  return static_cast<int>(result);
}

int GetSystemMenuMode() { return g_mode; }
void SetSystemMenuMode(int mode) { g_mode = mode; }

void SetSavePath(const char* path) {
  g_save_path[0] = '\0';
  if (path == nullptr) return;
  const size_t n = strnlen(path, sizeof g_save_path);
  // With no terminator in 260 bytes the name stays empty instead of being cut.
  if (n >= sizeof g_save_path) return;
  std::memcpy(g_save_path, path, n + 1);
}

const char* GetSavePath() { return g_save_path; }

void ResetSystemMenu() {
  g_mode = SYSTEM_MENU_MENU;
  g_save_path[0] = '\0';
}
