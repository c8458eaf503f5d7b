/*
 * Runs the file dialogs for loading and saving and records the chosen folder and name; it neither
 * reads nor writes the saved game itself. Both dialogs back up the game image first and restore it
 * when the player backs out. Saving restores it on success too, while a successful load leaves the
 * backup unrestored.
 */
#include <cstdio>
#include <cstring>

#include "campaign/system_menu.h"
#include "core/chosen_file.h"
#include "core/data_file_kind.h"
#include "core/data_paths.h"
#include "core/disk_file.h"
#include "core/game_file_dialog.h"
#include "core/settings.h"
#include "core/stand_in_log.h"
#include "core/window_registry.h"
#include "model/campaign_progress.h"
#include "model/game_image.h"
#include "model/scenario.h"
#include "ui/confirmation_box.h"
#include "ui/message_box_dialog.h"
#include "ui/save_load_dialogs.h"

// Stand-ins until the load and save dialogs land: the layer's own file dialogs with the game's
// titles, filter, proposed name and overwrite question, without the preview panel.
namespace {

// Label and pattern each end in a NUL; the literal's own terminator adds the second one that
// closes the list.
constexpr char kFilter[] = "ｹﾞｰﾑﾌｧｲﾙ(*.vkg)\0*.vkg\0";

int AskOverwrite() {
  // Static, so the pointer handed to SetConfirmation stays valid after this function returns.
  static ConfirmationText text;
  std::snprintf(text.lines[0], sizeof text.lines[0], "データを上書き保存します。");
  std::snprintf(text.lines[1], sizeof text.lines[1], "よろしいですか？");
  std::snprintf(text.lines[2], sizeof text.lines[2], " ");
  SetConfirmation(&text);
  win::Hwnd owner = GetSystemMenuWindow() ? GetSystemMenuWindow() : PeekFrameWindow();
  return RunConfirmationBox(owner);
}

void TakeChosenFolderAndName() {
  char folder[kPathBytes];
  std::snprintf(folder, sizeof folder, "%s", GetChosenFileFolder());
  SetCGameFolder(folder);
  SetSavePath(GetChosenFileName());
}

}  // namespace

int ShowLoadGameDialog(win::Hwnd owner) {
  GameImage image;
  image.SaveBackup();
  const int chosen = ChooseGameFile(owner, "ﾃﾙｻﾞｰﾝ2ｹﾞｰﾑﾃﾞｰﾀの読み込み", kFilter, nullptr, GetCGameFolder(), 0);
  RecordStandInCall("ShowLoadGameDialog", chosen);
  if (chosen != 1) {
    image.RestoreBackup();
    return 0;
  }
  // The filter does not stop a player from typing another name, so the extension is checked again.
  if (CompareFileExtension(GetChosenFilePath(), ".vkg") != 0) {
    ShowMessageBox(owner, "選択されたファイルはﾃﾞｰﾀﾌｧｲﾙではありません。");
    image.RestoreBackup();
    return 0;
  }
  TakeChosenFolderAndName();
  return 1;
}

int ShowSaveGameDialog(win::Hwnd owner) {
  const uint8_t kind = GetDataFileKind();
  // Leaves before a backup is taken, so there is nothing to restore.
  if (kind == 0 || kind == 255) return 0;
  CampaignProgress progress;
  int played = 0;
  for (int i = 0; i < 60; ++i) {
    progress.SelectEntry(i);
    // The comparison adds 0 or 1: three entries with turns make `played` 3, and a mode 1 name ends
    // in "3.vkg".
    played += progress.GetEntryTurns() != 0;
  }
  char name[kPathBytes];
  if (progress.GetMode() == 1) {
    std::snprintf(name, sizeof name, "「%s」ｸﾘｱﾏｯﾌﾟ%d.vkg", "作戦画面", played);
  } else {
    Scenario scenario;
    std::snprintf(name, sizeof name, "「%s」%dﾀｰﾝ.vkg", scenario.GetMapName(), scenario.GetTurn());
  }
  GameImage image;
  image.SaveBackup();
  const int chosen = ChooseGameFile(owner, "ﾃﾙｻﾞｰﾝ2ｹﾞｰﾑﾃﾞｰﾀの保存", kFilter, name, GetCGameFolder(), 1);
  RecordStandInCall("ShowSaveGameDialog", chosen);
  if (chosen != 1) {
    image.RestoreBackup();
    return 0;
  }
  // The question comes up only for an existing file; a new name goes straight on.
  if (FileExists(GetChosenFilePath()) && !AskOverwrite()) {
    image.RestoreBackup();
    return 0;
  }
  TakeChosenFolderAndName();
  image.RestoreBackup();
  return 1;
}

int ConfirmOverwriteSave(int only_if_exists) {
  RecordStandInCall("ConfirmOverwriteSave", only_if_exists);
  // With flag 0 the question is asked even when the file does not exist.
  if (only_if_exists && !FileExists(GetChosenFilePath())) return 1;
  if (AskOverwrite()) return 1;
  // No backup is taken here, so the caller must have made one before asking.
  GameImage().RestoreBackup();
  return 0;
}
