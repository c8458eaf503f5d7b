/*
 * Builds one temporary program folder and one game state per process, then checks reads by
 * comparing memory and disk with earlier copies. Begin comes first: it creates the shared g_env,
 * which the folder functions dereference unchecked, and on later calls copies the baseline back
 * into the blocks. Files, settings and the host window carry over from one input to the next.
 * Failed checks end in Fail, which does not return.
 */
#include "fuzz/fuzz_env.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/data_paths.h"
#include "core/settings.h"
#include "platform/av/audio_backend.h"
#include "platform/headless/headless.h"
#include "platform/os/path.h"
#include "platform/win/message_box.h"
#include "platform/win/message_box_log_probe.h"
#include "platform/win/win.h"
#include "shell/frame_window.h"
#include "shell/screen_seams.h"

namespace fuzz {
namespace {

struct Surroundings {
  // Ends in '/', so names are appended directly; empty until the folder exists, which RemoveFolder
  // tests.
  std::string folder;
  GameBlocks* blocks = nullptr;
  BlockSnapshot* baseline = nullptr;
};

Surroundings* g_env = nullptr;

// Runs at normal exit only: abort() skips atexit handlers, so a broken contract leaves the folder
// behind. The error_code form reports a failed removal without throwing.
void RemoveFolder() {
  if (g_env == nullptr || g_env->folder.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(g_env->folder, ec);
}

// Order-sensitive. Empty input returns the non-zero start value, which keeps an empty file
// distinct from the 0 that FolderSnapshot gives a directory.
uint64_t HashBytes(const std::string& bytes) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  return h;
}

void SetUp() {
  g_env = new Surroundings;
  std::string tmpl = (std::filesystem::temp_directory_path() / "tz2-fuzz-XXXXXX").string();
  // mkdtemp replaces the X's in place, so tmpl holds the real name afterwards.
  if (mkdtemp(tmpl.data()) == nullptr) Fail("set-up", "no temporary folder");
  g_env->folder = tmpl + "/";
  std::atexit(RemoveFolder);

  win::headless::Init();
  os::ClearDriveMappings();
  os::SetProgramFolderOverride(g_env->folder);
  InitProgramFolder(nullptr);
  // The data folders are found by their marker files, as on a real installation.
  for (const char* f : {"Data1", "Data2", "Data3", "Data4", "Data5", "Data6", "Data7", "Midi",
                        "Avi", "Wall", "Terrain"}) {
    std::filesystem::create_directories(g_env->folder + f);
    std::ofstream(g_env->folder + f + "/" + f + ".dir");
  }
  g_env->blocks = new GameBlocks;
  LoadSettings();
  // Disk errors are not retried; every other box is closed at once. A refused file shows the
  // box the game shows, as with a frame (the sound player's through the viewer's reports).
  win::SetMessageBoxPolicy(win::AnswerAlways(win::IDABORT));
  InstallFileMessages();
  InstallScreenSeams();
  av::SetAudioBackend(nullptr);
  av::SetHeadlessMidiDeviceCount(1);
  // Taken last, so the baseline includes whatever the steps above did to the blocks.
  g_env->baseline = new BlockSnapshot;
}

}  // namespace

void Begin() {
  if (g_env == nullptr) {
    SetUp();
  } else {
    for (int id = 0; id < GAME_BLOCK_COUNT; ++id) {
      const std::vector<uint8_t>& saved = g_env->baseline->Block(static_cast<GameBlockId>(id));
      std::copy(saved.begin(), saved.end(), GetGameBlock(static_cast<GameBlockId>(id)));
    }
  }
  // Also runs after the first set-up, so boxes shown during it are not counted.
  win::ClearMessageBoxLog();
}

std::string PutInput(const std::string& name, const uint8_t* data, size_t size) {
  std::filesystem::path path = g_env->folder + name;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  // Closed before the test, so that a failed flush of buffered bytes is caught too.
  out.close();
  if (!out) Fail("set-up", "cannot write the input to " + path.string());
  return path.string();
}

win::Hwnd HostWindow() {
  static win::Hwnd window = [] {
    win::WndClass wc;
    wc.lpfnWndProc = win::DefWindowProc;
    wc.lpszClassName = "FuzzHost";
    win::RegisterClass(wc);
    return win::CreateWindowEx(0, "FuzzHost", "", win::WS_POPUP | win::WS_VISIBLE, 0, 0, 320, 200,
                               nullptr, nullptr, nullptr, nullptr);
  }();
  return window;
}

size_t BoxCount() { return win::MessageBoxLog().size(); }

void Fail(const char* target, const std::string& what) {
  std::fprintf(stderr, "fuzz %s: contract broken: %s\n", target, what.c_str());
  std::fflush(stderr);
  std::abort();
}

// Copies the bytes, so later writes to the live blocks leave the snapshot alone.
BlockSnapshot::BlockSnapshot() : blocks_(GAME_BLOCK_COUNT) {
  for (int id = 0; id < GAME_BLOCK_COUNT; ++id) {
    const uint8_t* b = GetGameBlock(static_cast<GameBlockId>(id));
    blocks_[id].assign(b, b + GetGameBlockSize(static_cast<GameBlockId>(id)));
  }
}

// Block ids must stay below 32 to fit the mask. Changes to blocks 0 and 3 give 1 | 8 = 9; a change
// undone before the call is not seen.
uint32_t BlockSnapshot::ChangedSince() const {
  uint32_t changed = 0;
  for (int id = 0; id < GAME_BLOCK_COUNT; ++id) {
    const uint8_t* b = GetGameBlock(static_cast<GameBlockId>(id));
    if (!std::equal(blocks_[id].begin(), blocks_[id].end(), b)) changed |= 1u << id;
  }
  return changed;
}

void CheckOnlyBlocks(const char* target, const BlockSnapshot& before, uint32_t allowed,
                     const char* what) {
  uint32_t changed = before.ChangedSince();
  // With changed 1010 and allowed 0010 in binary, 1000 remains and block 3 is reported. An allowed
  // block that did not change is no failure.
  if ((changed & ~allowed) == 0) return;
  std::string blocks;
  for (int id = 0; id < GAME_BLOCK_COUNT; ++id)
    if ((changed & ~allowed) & (1u << id)) {
      blocks += ' ';  // appended, not inserted before (GCC 12 at -O3 warns of that wrongly)
      blocks += std::to_string(id);
    }
  Fail(target, std::string(what) + " changed block(s)" + blocks);
}

std::map<std::string, uint64_t> FolderSnapshot() {
  std::map<std::string, uint64_t> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(g_env->folder)) {
    if (!entry.is_regular_file()) {
      // Directories are listed too, so a read that creates an empty one is noticed.
      files[entry.path().string()] = 0;
      continue;
    }
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().string()] = HashBytes({std::istreambuf_iterator<char>(in), {}});
  }
  return files;
}

}  // namespace fuzz

// The engines call this once before the first input (the replay driver does the same).
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Does the set-up ahead of the inputs, so the first target call already takes the restoring
  // branch.
  fuzz::Begin();
  return 0;
}
