// The game's frame on a 1024 x 768 headless desktop over a sample set generated into a folder
// of its own, as the benchmarks of whole screens need it: resources, window classes, folders and
// settings as the program starts them, and the title the frame asks for taken off the queue.
// The set is generated once for the whole program (it takes seconds) and removed at exit; each
// case makes its own desk on it, and the desk's windows go with it.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/app_instance.h"
#include "core/data_paths.h"
#include "core/game_blocks.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/window_registry.h"
#include "platform/headless/headless.h"
#include "platform/os/path.h"
#include "platform/win/desktop.h"
#include "platform/win/message_box.h"
#include "platform/win/win.h"
#include "realfight/realfight_classes.h"
#include "resources/game_resources.h"
#include "shell/window_classes.h"

// The sample set generated into a folder of its own, which goes when the program ends.
struct GeneratedSampleSet {
  GeneratedSampleSet()
      : folder(std::filesystem::temp_directory_path() /
               ("tz2_bench_sample_set_" + std::to_string(getpid()))) {
    std::filesystem::remove_all(folder);
    const std::string generator = std::string(TZ2_BINARY_DIR) + "/bin/sampledata";
    std::system((generator + " " + folder.string() + " > /dev/null").c_str());
  }
  ~GeneratedSampleSet() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  std::filesystem::path folder;
};

// The folder of the sample set, generated on the first call.
inline const std::filesystem::path& SampleSetFolder() {
  static const GeneratedSampleSet set;
  return set.folder;
}

class SampleFrameDesk {
 public:
  SampleFrameDesk() : root_(SampleSetFolder()) {
    win::SetDesktopSize(1024, 768);
    win::headless::Init();
    os::SetProgramFolderOverride(root_.string() + "/");
    win::SetMessageBoxPolicy(win::AnswerAlways(win::IDOK));
    RegisterGameResources();
    RegisterMainWindowClasses();
    RegisterRealFightClasses(GetAppInstance());
    InitProgramFolder(nullptr);
    LoadSettings();
    frame_ = CreateMainFrame();
    SetFrameWindow(frame_);
    win::Message m;
    while (win::PeekMessage(&m, frame_, UM_GAME_FLOW, UM_GAME_FLOW, win::PM_REMOVE)) {}
  }
  // The windows get their last messages while the game blocks are still there.
  ~SampleFrameDesk() {
    win::headless::SetIdleScript(nullptr);
    win::headless::Init();
  }
  SampleFrameDesk(const SampleFrameDesk&) = delete;
  SampleFrameDesk& operator=(const SampleFrameDesk&) = delete;

  const std::filesystem::path& root() const { return root_; }
  win::Hwnd frame() const { return frame_; }

 private:
  std::filesystem::path root_;
  GameBlocks blocks_;
  win::Hwnd frame_ = nullptr;
};
