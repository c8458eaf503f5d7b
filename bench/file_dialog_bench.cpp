// Listing a folder of 500 saves with Japanese names: the folder read alone, and the open dialog
// filling its list with them and closing.
#include "bench/bench_case.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/cp932.h"
#include "platform/headless/file_dialog_player.h"
#include "platform/headless/headless.h"
#include "platform/os/folder_list.h"
#include "platform/win/file_dialog.h"
#include "platform/win/file_dialog_log_probe.h"

namespace {

// A folder of 500 saves named like the game's proposals, stored in UTF-8, removed at exit.
struct SavesFolder {
  // mkdtemp writes the final name into tmpl, so path is taken from it afterwards. If that fails,
  // path stays empty, and both benchmarks test for this before they use the folder.
  SavesFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "tz2-bench-XXXXXX").string();
    if (mkdtemp(tmpl.data()) == nullptr) return;
    path = tmpl;
    for (int i = 0; i < 500; ++i) {
      char name[64];
      // The three-digit number keeps the names distinct while the turn repeats after 30: i = 499
      // gives 499 % 30 + 1 = 20.
      std::snprintf(name, sizeof name, "「作戦%03d」%dﾀｰﾝ.vkg", i, i % 30 + 1);
      std::ofstream(path + "/" + plat::Cp932ToUtf8(name)) << "save";
    }
  }
  ~SavesFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
  std::string path;
};

const std::string& SaveFolder() {
  // Built on the first call and shared by both benchmarks, so the 500 files are written once and
  // outside the timed loops.
  static const SavesFolder folder;
  return folder.path;
}

void BM_ListFolderOf500Saves(benchmark::State& state) {
  const std::string& folder = SaveFolder();
  if (folder.empty()) return state.SkipWithError("no folder of saves");
  for (auto _ : state) {
    auto entries = os::ListFolder(folder);
    benchmark::DoNotOptimize(entries);
  }
}
TZ2_BENCHMARK(BM_ListFolderOf500Saves)->Unit(benchmark::kMillisecond);

void BM_OpenDialogOn500Saves(benchmark::State& state) {
  const std::string& folder = SaveFolder();
  if (folder.empty()) return state.SkipWithError("no folder of saves");
  win::headless::Init();
  char file[260];
  for (auto _ : state) {
    // The buffer carries the initial name in and the chosen one out, so it is emptied before each
    // call.
    file[0] = '\0';
    win::OpenFileName ofn;
    ofn.lpstrFilter = "saves\0*.vkg\0";
    ofn.lpstrFile = file;
    ofn.nMaxFile = sizeof file;
    ofn.lpstrInitialDir = folder.c_str();
    ofn.Flags = win::OFN_EXPLORER | win::OFN_FILEMUSTEXIST;
    // Queued again for each call, since the dialog is modal and nobody is there to close it.
    win::headless::PlayFileDialog({win::headless::FileDialogAction::Cancel()});
    benchmark::DoNotOptimize(win::GetOpenFileName(&ofn));
    win::ClearFileDialogLog();
  }
  win::headless::ClearFileDialogActions();
  win::ShutdownPlatform();
}
TZ2_BENCHMARK(BM_OpenDialogOn500Saves)->Unit(benchmark::kMillisecond);

}  // namespace
