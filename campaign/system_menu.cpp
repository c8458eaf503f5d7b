#include "campaign/system_menu.h"

#include <cstring>

#include "core/game_flow_calls.h"
#include "core/stand_in_log.h"
#include "platform/cp932.h"
#include "ui/save_load_dialogs.h"

namespace {

int g_mode = SYSTEM_MENU_MENU;
char g_save_path[260] = "";

}  // namespace

// Stand-in until the system menu lands: its direct modes without the menu screen. Save runs the
// save dialog and writes the game there; load runs the load dialog and loads what was chosen;
// the settings change nothing. The menu mode (0) shows nothing and answers 0.
int ShowSystemMenu(win::Hwnd owner, int mode) {
  g_mode = mode;
  int result = 0;
  switch (mode) {
    case SYSTEM_MENU_SAVE:
      if (ShowSaveGameDialog(owner)) GetShellCalls().OverwriteSave();
      result = 1;
      break;
    case SYSTEM_MENU_LOAD:
      if (ShowLoadGameDialog(owner)) {
        if (GetShellCalls().LoadSavedGame()) {
          result = 1;
        } else {
          g_mode = SYSTEM_MENU_MENU;
        }
      }
      break;
    case SYSTEM_MENU_SETTINGS:
      result = 1;
      break;
    default:
      break;
  }
  RecordStandInCall("ShowSystemMenu", mode, result);
  return result;
}

int GetSystemMenuMode() { return g_mode; }
win::Hwnd GetSystemMenuWindow() { return nullptr; }

void SetSavePath(const char* path) {
  g_save_path[0] = '\0';
  if (path == nullptr) return;
  std::string_view text(path, strnlen(path, sizeof g_save_path));
  const size_t n = plat::Cp932CutLength(text, sizeof g_save_path - 1);
  std::memcpy(g_save_path, text.data(), n);
  g_save_path[n] = '\0';
}

const char* GetSavePath() { return g_save_path; }

void ResetSystemMenu() {
  g_mode = SYSTEM_MENU_MENU;
  g_save_path[0] = '\0';
}
