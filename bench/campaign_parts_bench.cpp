// The campaign screens' drawing on the sample set, a new campaign started in the frame on a
// 1024 x 768 headless desktop: one frame of the start screen's animation (campaign map, the
// operation's mark, the map thumbnail in its frame, the line and the start plate) and the
// appointed commander's skill list with the mark on one skill, as the special orders and the
// appointment screens draw it on every hover.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "campaign/commander_drawing.h"
#include "campaign/screen_pictures.h"
#include "campaign/start_screen.h"
#include "core/data_paths.h"
#include "core/debug_flags.h"
#include "core/game_blocks.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/window_registry.h"
#include "map/hq_thumbnail.h"
#include "media/dib_picture.h"
#include "platform/headless/headless.h"
#include "platform/os/path.h"
#include "platform/win/message_box.h"
#include "platform/win/win.h"
#include "resources/game_resources.h"
#include "shell/game_flow.h"
#include "shell/window_classes.h"

namespace {

namespace fs = std::filesystem;

// The sample set in a folder of its own and a new campaign in the frame, made once.
class CampaignDesk {
 public:
  CampaignDesk() {
    root_ = fs::temp_directory_path() / ("tz2_campaign_bench_" + std::to_string(getpid()));
    fs::remove_all(root_);
    const std::string generator = std::string(TZ2_BINARY_DIR) + "/bin/sampledata";
    std::system((generator + " " + root_.string() + " > /dev/null").c_str());
    win::SetDesktopSize(1024, 768);
    win::headless::Init();
    os::SetProgramFolderOverride(root_.string() + "/");
    win::SetMessageBoxPolicy(win::AnswerAlways(win::IDOK));
    SetDebugFlag(3, 1);
    RegisterGameResources();
    RegisterMainWindowClasses();
    InitProgramFolder(nullptr);
    LoadSettings();
    frame_ = CreateMainFrame();
    SetFrameWindow(frame_);
    win::Message m;
    while (win::PeekMessage(&m, frame_, UM_GAME_FLOW, UM_GAME_FLOW, win::PM_REMOVE)) {
    }
    started_ = StartNewGame(frame_) != 0;
  }
  bool started() const { return started_; }
  win::Hwnd frame() const { return frame_; }

 private:
  fs::path root_;
  GameBlocks blocks_;
  win::Hwnd frame_ = nullptr;
  bool started_ = false;
};

CampaignDesk& Desk() {
  static CampaignDesk* desk = new CampaignDesk;
  return *desk;
}

void BM_DrawStartScreenFrame(benchmark::State& state) {
  CampaignDesk& desk = Desk();
  if (!desk.started()) return state.SkipWithError("no campaign");
  MakeHqThumbnail(desk.frame(), 0);
  std::unique_ptr<DibPicture> picture = MakeScreenPicture(desk.frame(), 640, 480);
  if (!picture) return state.SkipWithError("no picture");
  int frame = 0;
  for (auto _ : state) {
    DrawStartScreen(desk.frame(), picture.get(), 0, 0, frame);
    frame = (frame + 1) % 6;
  }
}
BENCHMARK(BM_DrawStartScreenFrame)->Unit(benchmark::kMicrosecond);

void BM_DrawSkillListWithMark(benchmark::State& state) {
  CampaignDesk& desk = Desk();
  if (!desk.started()) return state.SkipWithError("no campaign");
  std::unique_ptr<DibPicture> picture = MakeScreenPicture(desk.frame(), 640, 480);
  if (!picture) return state.SkipWithError("no picture");
  // The first corps whose commander has reached two skills.
  uint8_t skill = 255;
  int corps = 0;
  for (; corps < 255; ++corps) {
    if (DrawSkillListWithMark(desk.frame(), picture.get(), 100, 100, 300, 20, 12, 2, corps, 1, &skill) != nullptr &&
        skill != 255)
      break;
  }
  if (corps == 255) return state.SkipWithError("no commander with two skills");
  int marked = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        DrawSkillListWithMark(desk.frame(), picture.get(), 100, 100, 300, 20, 12, 2, corps, marked, &skill));
    marked = (marked + 1) % 2;
  }
}
BENCHMARK(BM_DrawSkillListWithMark)->Unit(benchmark::kMicrosecond);

}  // namespace
