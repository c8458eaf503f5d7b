// Speed of the game flow on the sample set: a new campaign from the base data and the exercise
// map (the title's start), and a saved game of the exercise loaded back into its windows.
#include "bench/bench_case.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "campaign/commanders/sortie_commanders.h"
#include "campaign/operations/operation_select.h"
#include "campaign/system/system_menu.h"
#include "core/app_instance.h"
#include "core/chosen_file.h"
#include "core/data_paths.h"
#include "core/debug_flags.h"
#include "core/game_blocks.h"
#include "core/settings.h"
#include "core/window_registry.h"
#include "model/campaign_progress.h"
#include "model/country.h"
#include "platform/headless/headless.h"
#include "platform/os/path.h"
#include "platform/win/dialog.h"
#include "platform/win/message_box.h"
#include "platform/win/win.h"
#include "resources/game_resources.h"
#include "resources/operation_templates.h"
#include "shell/game_flow.h"
#include "shell/window_classes.h"

namespace {

// The sample set in a folder of its own, the window system headless with the frame made.
class FlowBench {
 public:
  FlowBench() {
    root_ = std::filesystem::temp_directory_path() / ("tz2_flow_bench_" + std::to_string(getpid()));
    std::filesystem::remove_all(root_);
    const std::string generator = std::string(TZ2_BINARY_DIR) + "/bin/sampledata";
    std::system((generator + " " + root_.string() + " > /dev/null").c_str());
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
  }
  ~FlowBench() {
    win::headless::Init();
    std::filesystem::remove_all(root_);
  }
  win::Hwnd frame() const { return frame_; }

 private:
  std::filesystem::path root_;
  GameBlocks blocks_;
  win::Hwnd frame_ = nullptr;
};

void StartTheExercise() {
  Country player;
  player.Attach(1);
  for (int s = 0; s < 3; ++s) SetSortieCommander(s, player.GetCorpsSlot(s));
  CampaignProgress().SetMode(2);
  StartOperationFromStage(0);
}

void BM_StartNewGame(benchmark::State& state) {
  FlowBench world;
  for (auto _ : state) benchmark::DoNotOptimize(StartNewGame(world.frame()));
}
TZ2_BENCHMARK(BM_StartNewGame)->Unit(benchmark::kMillisecond);

void BM_LoadSavedGame(benchmark::State& state) {
  FlowBench world;
  StartNewGame(world.frame());
  StartTheExercise();
  SetSavePath("bench.vkg");
  OverwriteSave();
  char path[kPathBytes];
  MakeCGamePath("bench.vkg", path);
  for (auto _ : state) {
    SetChosenFile(path);
    benchmark::DoNotOptimize(LoadSavedGame());
  }
}
TZ2_BENCHMARK(BM_LoadSavedGame)->Unit(benchmark::kMillisecond);

// The operation selection opened and closed: its pictures, the 28 stage overviews and summaries
// of the table, the region pictures of the done stages.
void BM_OpenOperationSelection(benchmark::State& state) {
  FlowBench world;
  StartNewGame(world.frame());
  for (auto _ : state) {
    win::Hwnd d = win::CreateDialogParam(GetAppInstance(), IDD_SELECT_OPERATION, world.frame(),
                                         SelectOperationDlgProc, 0);
    benchmark::DoNotOptimize(d);
    win::DestroyWindow(d);
  }
}
TZ2_BENCHMARK(BM_OpenOperationSelection)->Unit(benchmark::kMillisecond);

// One tick of the live selection map: the marker and button sheets read again, the map, the
// markers, the cross-hair and the texts composed and shown.
void BM_OperationSelectionTick(benchmark::State& state) {
  FlowBench world;
  StartNewGame(world.frame());
  win::Hwnd d = win::CreateDialogParam(GetAppInstance(), IDD_SELECT_OPERATION, world.frame(),
                                       SelectOperationDlgProc, 0);
  for (int i = 0; i < 6; ++i) win::SendMessage(d, win::WM_TIMER, 1, 0);
  win::SendMessage(d, win::WM_MOUSEMOVE, 0, win::MakeLParam(300, 200));
  for (auto _ : state) win::SendMessage(d, win::WM_TIMER, 1, 0);
  win::DestroyWindow(d);
}
TZ2_BENCHMARK(BM_OperationSelectionTick)->Unit(benchmark::kMillisecond);

}  // namespace
