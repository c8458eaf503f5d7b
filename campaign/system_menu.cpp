#include "campaign/system_menu.h"

#include <cstring>

#include "core/game_flow_calls.h"
#include "core/stand_in_log.h"
#include "info/info_launchers.h"
#include "platform/cp932.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "ui/save_load_dialogs.h"

namespace {

char g_save_path[260] = "";

}  // namespace

// Stand-in until the system menu lands: the dialog runs its direct modes without the menu
// screen and ends at once. Save runs the save dialog and writes the game there; load runs the
// load dialog and loads what was chosen (a failed load leaves mode 0); the settings change
// nothing. The menu mode (0) shows nothing and ends with 0.
intptr_t SystemMenuDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam, win::LParam) {
  if (msg != win::WM_INITDIALOG) return 0;
  win::Hwnd owner = win::GetParent(dialog);
  const int mode = GetSystemMenuMode();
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
          SetSystemMenuMode(SYSTEM_MENU_MENU);
        }
      }
      break;
    case SYSTEM_MENU_SETTINGS:
      result = 1;
      break;
    default:
      break;
  }
  RecordStandInCall("SystemMenuDlgProc", mode, result);
  win::EndDialog(dialog, result);
  return 1;
}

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
  SetSystemMenuMode(SYSTEM_MENU_MENU);
  g_save_path[0] = '\0';
}
