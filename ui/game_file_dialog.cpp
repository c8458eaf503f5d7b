#include "ui/game_file_dialog.h"

#include <cstring>

#include "core/chosen_file.h"
#include "core/data_paths.h"
#include "core/window_registry.h"
#include "platform/cp932.h"
#include "platform/win/file_dialog.h"
#include "platform/win/message_box.h"

namespace {

constexpr const char kSaveExtension[] = ".vkg";

struct DialogAdditions {
  win::DlgProc hook = nullptr;
  int template_id = 0;
};

DialogAdditions g_additions;

}  // namespace

void SetFileDialogHook(win::DlgProc hook, int template_id) { g_additions = {hook, template_id}; }

intptr_t ChooseGameFileHookProc(win::Hwnd dialog, win::Msg message, win::WParam wp, win::LParam lp) {
  if ((message == win::WM_NOTIFY || g_additions.template_id != 0) && g_additions.hook)
    return g_additions.hook(dialog, message, wp, lp);
  return 0;
}

int ChooseGameFile(win::Hwnd owner, const char* title, const char* filter, const char* initial_name,
                   const char* initial_folder, int save) {
  char file[kPathBytes] = "";
  if (initial_name) {
    std::string_view name(initial_name, strnlen(initial_name, kPathBytes));
    size_t n = plat::Cp932CutLength(name, kPathBytes - 1);
    std::memcpy(file, name.data(), n);
    file[n] = '\0';
  }
  win::OpenFileName ofn;
  ofn.hwndOwner = owner;
  ofn.lpstrFilter = filter;
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = file;
  ofn.nMaxFile = sizeof file;
  ofn.lpstrInitialDir = initial_folder && *initial_folder ? initial_folder : GetProgramFolder();
  ofn.lpstrTitle = title && *title ? title : "ファイル選択";
  // A name to save under need not exist yet; a game to load must.
  ofn.Flags = win::OFN_EXPLORER | win::OFN_HIDEREADONLY | win::OFN_PATHMUSTEXIST |
              win::OFN_NOTESTFILECREATE | (save ? 0 : win::OFN_FILEMUSTEXIST);
  if (g_additions.hook) {
    ofn.Flags |= win::OFN_ENABLEHOOK;
    ofn.lpfnHook = ChooseGameFileHookProc;
  }
  if (g_additions.template_id) {
    ofn.Flags |= win::OFN_ENABLETEMPLATE;
    ofn.lpTemplateName = g_additions.template_id;
  }
  bool chosen = save ? win::GetSaveFileName(&ofn) : win::GetOpenFileName(&ofn);
  win::CommDlgExtendedError();  // a failed dialog is a dialog that chose nothing
  if (!chosen) return 0;
  // A saved game carries its extension; a game to load is taken as the user chose it, so that
  // the load screen can tell a file that is no saved game.
  if (save && CompareFileExtension(file, kSaveExtension) != 0 && CompareFileExtension(file, ".VKG") != 0) {
    size_t n = std::strlen(file);
    if (n + sizeof kSaveExtension > sizeof file) {
      win::MessageBox(owner, "ファイル名が長すぎます。", GetProgramTitle(), win::MB_OK | win::MB_ICONEXCLAMATION);
      return 0;
    }
    std::memcpy(file + n, kSaveExtension, sizeof kSaveExtension);
  }
  g_additions = {};
  SetChosenFileFromDialog(file, ofn.nFileOffset);
  return 1;
}
