#include "core/data_paths.h"

#include <cstring>
#include <string>

#include "core/settings.h"
#include "core/state_resets.h"
#include "platform/os/path.h"
#include "platform/win/message_box.h"

namespace {
char g_program_folder[kPathBytes] = "";
}

int InitProgramFolder(win::Hinstance) {
  os::SplitPathParts parts = os::SplitPath(os::GetModuleFileName());
  std::string folder = parts.drive + parts.dir;
  // A folder that does not fit is not cut (it would be another folder), nor dropped (the
  // settings file and the data would then be looked for in the current folder): the game says
  // so and does not start.
  if (folder.size() > kMaxProgramFolderBytes) {
    g_program_folder[0] = '\0';
    std::string text = "ゲームのフォルダの名前が長すぎます（" + std::to_string(folder.size()) +
                       " バイト）。\n" + std::to_string(kMaxProgramFolderBytes) +
                       " バイトまでのフォルダに移してから起動してください。\n" +
                       os::PathForDisplay(folder);
    win::MessageBox(nullptr, text, "ヴァルコンテルザーン２", win::MB_OK | win::MB_ICONHAND);
    return 0;
  }
  std::memcpy(g_program_folder, folder.c_str(), folder.size() + 1);
  return 1;
}

const char* GetProgramFolder() { return g_program_folder; }

void ResetProgramFolder() { g_program_folder[0] = '\0'; }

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
