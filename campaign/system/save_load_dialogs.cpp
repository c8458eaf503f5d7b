/*
 * Runs the load and save dialogs around a backup of the game image and records what the user
 * chose. Previews overwrite the live blocks, so each dialog saves the backup before it opens and
 * restores it on every later path that gives up. A successful save restores it too, a successful
 * load does not. An accepted choice ends in TakeChosenFile, which moves the CGame folder and the
 * save path.
 */
#include "campaign/system/save_load_dialogs.h"

#include <cstdio>
#include <cstring>

#include "campaign/system/file_preview_panel.h"
#include "campaign/system/system_menu.h"
#include "core/chosen_file.h"
#include "core/data_file_kind.h"
#include "core/data_paths.h"
#include "core/disk_file.h"
#include "core/settings.h"
#include "core/window_registry.h"
#include "model/campaign_progress.h"
#include "model/game_image.h"
#include "model/scenario.h"
#include "resources/shell_templates.h"
#include "ui/confirmation_box.h"
#include "ui/game_file_dialog.h"
#include "ui/message_box_dialog.h"

namespace {

constexpr char kLoadTitle[] = "ﾃﾙｻﾞｰﾝ2ｹﾞｰﾑﾃﾞｰﾀの読み込み";
constexpr char kSaveTitle[] = "ﾃﾙｻﾞｰﾝ2ｹﾞｰﾑﾃﾞｰﾀの保存";
// Label and pattern, closed by an empty string: the written zero and the literal's own terminator
// make the two zeros that end the list.
constexpr char kFilter[] = "ｹﾞｰﾑﾌｧｲﾙ(*.vkg)\0*.vkg\0";
constexpr char kSaveExtension[] = ".vkg";
constexpr int kHeadquartersMode = 1;
constexpr int kMapEntries = 60;
constexpr uint8_t kNoGame = 255;

// The overwrite question, owned by the system menu while it is open, else by the frame.
int AskOverwrite() {
  win::Hwnd owner = GetSystemMenuWindow();
  return AskConfirmation(owner ? owner : PeekFrameWindow(), "データを上書き保存します。",
                         "よろしいですか？", " ");
}

// The chosen folder becomes the CGame folder, the chosen name the save path.
void TakeChosenFile() {
  char folder[kPathBytes];
  std::snprintf(folder, sizeof folder, "%s", GetChosenFileFolder());
  SetCGameFolder(folder);
  SetSavePath(GetChosenFileName());
}

}  // namespace

std::string ProposedSaveName() {
  int with_turns = 0;
  CampaignProgress progress;
  for (int entry = 0; entry < kMapEntries; ++entry) {
    progress.SelectEntry(entry);
    // An entry counts once however many turns it holds: turns of 5, 0 and 12 give 2, and the
    // headquarters name then ends in ｸﾘｱﾏｯﾌﾟ2.vkg.
    if (progress.GetEntryTurns() != 0) ++with_turns;
  }
  char proposed[kPathBytes];
  if (progress.GetMode() == kHeadquartersMode) {
    std::snprintf(proposed, sizeof proposed, "「%s」ｸﾘｱﾏｯﾌﾟ%d%s", "作戦画面", with_turns,
                  kSaveExtension);
  } else {
    Scenario scenario;
    std::snprintf(proposed, sizeof proposed, "「%s」%dﾀｰﾝ%s", scenario.GetMapName(),
                  scenario.GetTurn(), kSaveExtension);
  }
  return proposed;
}

int ShowLoadGameDialog(win::Hwnd owner) {
  EnsureShellTemplates();
  GameImage image;
  image.SaveBackup();
  SetFileDialogMode(FILE_DIALOG_LOAD);
  SetFileDialogHook(FileDialogHookProc, IDD_FILE_PREVIEW);
  if (ChooseGameFile(owner, kLoadTitle, kFilter, nullptr, GetCGameFolder(), 0) != 1) {
    image.RestoreBackup();
    return 0;
  }
  if (CompareFileExtension(GetChosenFilePath(), kSaveExtension) != 0) {
    ShowMessageBox(owner, "選択されたファイルはﾃﾞｰﾀﾌｧｲﾙではありません。");
    image.RestoreBackup();
    return 0;
  }
  TakeChosenFile();
  return 1;
}

int ShowSaveGameDialog(win::Hwnd owner) {
  const uint8_t kind = GetDataFileKind();
  if (kind == 0 || kind == kNoGame) return 0;
  char name[kPathBytes];
  // Built before the dialog opens, because it reads the game in play, which the previews replace.
  std::snprintf(name, sizeof name, "%s", ProposedSaveName().c_str());
  EnsureShellTemplates();
  GameImage image;
  image.SaveBackup();
  SetFileDialogMode(FILE_DIALOG_SAVE);
  SetFileDialogHook(FileDialogHookProc, IDD_FILE_PREVIEW);
  if (ChooseGameFile(owner, kSaveTitle, kFilter, name, GetCGameFolder(), 1) != 1) {
    image.RestoreBackup();
    return 0;
  }
  if (FileExists(GetChosenFilePath()) && AskOverwrite() == 0) {
    image.RestoreBackup();
    return 0;
  }
  // Restored on success as well, so that the blocks hold the game in play again and not the last
  // file previewed.
  image.RestoreBackup();
  TakeChosenFile();
  return 1;
}

int ConfirmOverwriteSave(int only_if_exists) {
  if (only_if_exists != 0 && !FileExists(GetChosenFilePath())) return 1;
  if (AskOverwrite() == 1) return 1;
  // No backup is taken here: the restore relies on one saved earlier.
  GameImage image;
  image.RestoreBackup();
  return 0;
}
