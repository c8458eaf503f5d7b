#include "ui/game_file_dialog.h"

#include <cstring>
#include <string>
#include <string_view>

#include "core/chosen_file.h"
#include "core/data_paths.h"
#include "core/state_resets.h"
#include "core/window_registry.h"
#include "platform/cp932.h"
#include "platform/os/host_names.h"
#include "platform/win/file_dialog.h"
#include "platform/win/message_box.h"
#include "platform/win/win.h"

namespace {

constexpr const char kSaveExtension[] = ".vkg";
constexpr const char kTooLong[] = "ファイル名が長すぎます。";
// A save is written first to a file of its name and this ending, then renamed into place.
constexpr size_t kTemporaryEndingBytes = 4;  // ".tmp"
// The longest file name the disk takes, in bytes of its name there (UTF-8).
constexpr size_t kHostNameBytes = 255;
// The dialog's own buffer is larger than a chosen file can be, so that a name too long for the
// game reaches the check below with the dialog still open, instead of ending the dialog.
constexpr size_t kDialogBufferBytes = 4 * kPathBytes;

struct DialogAdditions {
  win::DlgProc hook = nullptr;
  int template_id = 0;
  int save = 0;
};

DialogAdditions g_additions;

bool HasSaveExtension(const char* path) {
  return CompareFileExtension(path, kSaveExtension) == 0 || CompareFileExtension(path, ".VKG") == 0;
}

// True when the chosen path cannot be a game file: with the extension a save is given it does not
// fit the chosen file, or its name on the disk, with the temporary ending, is longer than the
// disk takes.
bool NameTooLong(const char* path, bool save) {
  const std::string_view chosen(path);
  const size_t extension = save && !HasSaveExtension(path) ? sizeof kSaveExtension - 1 : 0;
  if (chosen.size() + extension > kPathBytes - 1) return true;
  const size_t slash = chosen.find_last_of("/\\");
  const std::string_view name = slash == std::string_view::npos ? chosen : chosen.substr(slash + 1);
  const size_t on_disk =
      os::HostNameOfGameName(name).size() + extension + (save ? kTemporaryEndingBytes : 0);
  return on_disk > kHostNameBytes;
}

}  // namespace

void SetFileDialogHook(win::DlgProc hook, int template_id) {
  g_additions.hook = hook;
  g_additions.template_id = template_id;
}

intptr_t ChooseGameFileHookProc(win::Hwnd dialog, win::Msg message, win::WParam wp,
                                win::LParam lp) {
  // A name too long is refused with its message, and the dialog stays open for another.
  if (message == win::WM_NOTIFY && lp != 0) {
    const auto* note = reinterpret_cast<const win::OfNotify*>(lp);
    if (note->hdr.code == win::CDN_FILEOK && note->lpOFN && note->lpOFN->lpstrFile &&
        NameTooLong(note->lpOFN->lpstrFile, g_additions.save != 0)) {
      win::MessageBox(note->hdr.hwndFrom, kTooLong, GetProgramTitle(),
                      win::MB_OK | win::MB_ICONEXCLAMATION);
      win::SetWindowLong(dialog, win::DWL_MSGRESULT, 1);
      return 1;
    }
  }
  if ((message == win::WM_NOTIFY || g_additions.template_id != 0) && g_additions.hook)
    return g_additions.hook(dialog, message, wp, lp);
  return 0;
}

int ChooseGameFile(win::Hwnd owner, const char* title, const char* filter, const char* initial_name,
                   const char* initial_folder, int save) {
  char file[kDialogBufferBytes] = "";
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
  // The hook checks every chosen name's length, and passes the rest to the screen's own hook.
  g_additions.save = save;
  ofn.Flags |= win::OFN_ENABLEHOOK;
  ofn.lpfnHook = ChooseGameFileHookProc;
  if (g_additions.template_id) {
    ofn.Flags |= win::OFN_ENABLETEMPLATE;
    ofn.lpTemplateName = g_additions.template_id;
  }
  bool chosen = save ? win::GetSaveFileName(&ofn) : win::GetOpenFileName(&ofn);
  // A failed dialog is a dialog that chose nothing; a path longer than even the dialog's buffer
  // (which the check above never saw) is told as too long.
  if (win::CommDlgExtendedError() == win::FNERR_BUFFERTOOSMALL)
    win::MessageBox(owner, kTooLong, GetProgramTitle(), win::MB_OK | win::MB_ICONEXCLAMATION);
  g_additions.save = 0;
  if (!chosen) return 0;
  if (NameTooLong(file,
                  save != 0)) {  // refused by the check; only a screen's own hook could pass it
    win::MessageBox(owner, kTooLong, GetProgramTitle(), win::MB_OK | win::MB_ICONEXCLAMATION);
    return 0;
  }
  // A saved game carries its extension; a game to load is taken as the user chose it, so that
  // the load screen can tell a file that is no saved game.
  if (save && !HasSaveExtension(file)) std::strcat(file, kSaveExtension);
  g_additions = {};
  SetChosenFileFromDialog(file, ofn.nFileOffset);
  return 1;
}

namespace {
const StateReset kUiGameFileDialogReset(ResetStage::kAreas,
                                        [] { g_additions = DialogAdditions{}; });
}  // namespace
