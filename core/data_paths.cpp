#include "core/data_paths.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "core/settings.h"
#include "core/state_resets.h"
#include "platform/os/folder_list.h"
#include "platform/os/path.h"
#include "platform/os/user_folders.h"
#include "platform/win/message_box.h"

namespace {
char g_program_folder[kPathBytes] = "";
char g_settings_folder[kPathBytes] = "";
char g_saves_folder[kPathBytes] = "";

constexpr const char* kTitle = "ヴァルコンテルザーン２";
// The name of the game's own folder under each of the player's folders.
constexpr const char* kUserFolderName = "tz2";

void KeepFolder(char* record, const std::string& folder) {
  std::memcpy(record, folder.c_str(), folder.size() + 1);
}

// A folder that does not fit is not cut (it would be another folder), nor dropped (the settings
// file and the data would then be looked for in the current folder): the game says so and does
// not start. `what` names the folder, `advice` says what to do.
bool FolderFits(const std::string& folder, const std::string& what, const std::string& advice) {
  if (folder.size() <= kMaxProgramFolderBytes) return true;
  std::string text = what + "の名前が長すぎます（" + std::to_string(folder.size()) +
                     " バイト）。\n" + std::to_string(kMaxProgramFolderBytes) +
                     " バイトまでのフォルダ" + advice + "\n" + os::PathForDisplay(folder);
  win::MessageBox(nullptr, text, kTitle, win::MB_OK | win::MB_ICONHAND);
  return false;
}

// The player's own folders for a program folder the player cannot write. False (after its box)
// when one of them is too long; when the player has no home, or a folder cannot be made, the
// program folder keeps the files, as in a folder the player can write, and the writes that
// then fail say so as they always have.
bool TakeUserFolders() {
  const std::string config = os::UserConfigFolder(kUserFolderName);
  const std::string data = os::UserDataFolder(kUserFolderName);
  if (config.empty() || data.empty()) {
    std::fprintf(stderr,
                 "tz2: the game's folder cannot be written and there is no home folder: "
                 "the settings and the saves cannot be kept\n");
    return true;
  }
  if (!FolderFits(config, "設定ファイルを置くフォルダ",
                  "を XDG_CONFIG_HOME で指定してから起動してください。") ||
      !FolderFits(data, "セーブデータを置くフォルダ",
                  "を XDG_DATA_HOME で指定してから起動してください。"))
    return false;
  const std::string saves = data + "GData/";
  const bool saves_made_now = os::GetPathKind(saves) != os::PathKind::kFolder;
  if (!os::MakeUserFolders(config) || !os::MakeUserFolders(saves)) {
    std::fprintf(stderr,
                 "tz2: the folders %s and %s cannot be made: the settings and the saves "
                 "cannot be kept\n",
                 config.c_str(), saves.c_str());
    return true;
  }
  // The saves the game comes with stay at hand in the load dialog: a new player's saves folder
  // starts with a copy of them (a sample the player deletes later stays deleted).
  if (saves_made_now) {
    if (std::optional<std::string> shipped =
            os::ResolvePath(std::string(g_program_folder) + "GData"))
      os::CopyFolderFiles(*shipped, saves);
  }
  KeepFolder(g_settings_folder, config);
  KeepFolder(g_saves_folder, saves);
  return true;
}

}  // namespace

int InitProgramFolder(win::Hinstance) {
  os::SplitPathParts parts = os::SplitPath(os::GetModuleFileName());
  std::string folder = parts.drive + parts.dir;
  g_program_folder[0] = g_settings_folder[0] = g_saves_folder[0] = '\0';
  if (!FolderFits(folder, "ゲームのフォルダ", "に移してから起動してください。")) return 0;
  KeepFolder(g_program_folder, folder);
  KeepFolder(g_settings_folder, folder);
  KeepFolder(g_saves_folder, folder + "GData\\");
  if (!os::IsFolderWritable(folder) && !TakeUserFolders()) {
    ResetProgramFolder();
    return 0;
  }
  return 1;
}

const char* GetProgramFolder() { return g_program_folder; }

const char* GetSettingsFolder() { return g_settings_folder; }
const char* GetDefaultSavesFolder() { return g_saves_folder; }

void ResetProgramFolder() { g_program_folder[0] = g_settings_folder[0] = g_saves_folder[0] = '\0'; }

char* JoinPath(const char* folder, const char* name, char* out) {
  if (!out) return out;
  if (!folder) folder = "";
  if (!name) name = "";
  size_t f = strnlen(folder, kPathBytes);
  size_t n = strnlen(name, kPathBytes);
  if (f + n >= kPathBytes) {
    out[0] = '\0';
    return out;
  }
  char joined[kPathBytes];  // the name may be the output buffer itself
  std::memcpy(joined, folder, f);
  std::memcpy(joined + f, name, n);
  joined[f + n] = '\0';
  std::memcpy(out, joined, f + n + 1);
  return out;
}

char* MakeProgramPath(const char* name, char* out) {
  return JoinPath(GetProgramFolder(), name, out);
}
char* MakeSettingsPath(const char* name, char* out) {
  return JoinPath(GetSettingsFolder(), name, out);
}
char* MakeDataPath(const char* name, char* out) { return JoinPath(GetBDataFolder(), name, out); }
char* MakeMapPath(const char* name, char* out) { return JoinPath(GetMapFolder(), name, out); }
char* MakeCGamePath(const char* name, char* out) { return JoinPath(GetCGameFolder(), name, out); }
char* MakeWallPath(const char* name, char* out) { return JoinPath(GetWallFolder(), name, out); }
char* MakeWavePath(const char* name, char* out) { return JoinPath(GetWaveFolder(), name, out); }
char* MakeUnitPath(const char* name, char* out) { return JoinPath(GetUnitFolder(), name, out); }
char* MakeWeaponPath(const char* name, char* out) { return JoinPath(GetWeaponFolder(), name, out); }
char* MakeAviPath(const char* name, char* out) { return JoinPath(GetAviFolder(), name, out); }

namespace {
const StateReset kCoreDataPathsReset(ResetStage::kCore, ResetProgramFolder);
}  // namespace
