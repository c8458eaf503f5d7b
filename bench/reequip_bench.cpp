// Speed of the re-equipment tab on the sample set, a new campaign's first corps holding 20 troops
// of one tank: opening the tab to its first paint, a hover that enters a weapon cell in
// all-troops mode (the grid put back and every matching cell marked), and the re-equipment of
// the whole corps with its redraw.
#include "bench/bench_case.h"

#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "campaign/hq/reequip_tab_probe.h"
#include "campaign/hq/strengthen_frame.h"
#include "campaign/hq/weapon_list.h"
#include "core/data_paths.h"
#include "core/debug_flags.h"
#include "core/game_blocks.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/window_registry.h"
#include "info/weapon_details.h"
#include "model/campaign_progress.h"
#include "model/carry_over.h"
#include "model/troop.h"
#include "platform/headless/headless.h"
#include "platform/os/path.h"
#include "platform/win/dialog.h"
#include "platform/win/message_box.h"
#include "platform/win/win.h"
#include "resources/game_resources.h"
#include "shell/game_flow.h"
#include "shell/window_classes.h"
#include "tools/sampledata/data_builders.h"

namespace {

double Seconds() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The sample set in a folder of its own, a new campaign on the frame, the first user corps
// holding 20 troops of the light tank and both tanks listed.
class ReequipBench {
 public:
  ReequipBench() {
    root_ =
        std::filesystem::temp_directory_path() / ("tz2_reequip_bench_" + std::to_string(getpid()));
    std::filesystem::remove_all(root_);
    const std::string generator = std::string(TZ2_BINARY_DIR) + "/bin/sampledata";
    std::system((generator + " " + root_.string() + " > /dev/null").c_str());
    win::headless::Init();
    os::SetProgramFolderOverride(root_.string() + "/");
    win::SetMessageBoxPolicy(win::AnswerAlways(win::IDOK));
    SetDebugFlag(3, 1);  // no face messages
    RegisterGameResources();
    RegisterMainWindowClasses();
    InitProgramFolder(nullptr);
    LoadSettings();
    frame_ = CreateMainFrame();
    SetFrameWindow(frame_);
    win::Message m;  // the title the frame asked for is not wanted here
    while (win::PeekMessage(&m, frame_, UM_GAME_FLOW, UM_GAME_FLOW, win::PM_REMOVE)) {}
    StartNewGame(frame_);
    for (int hint = 0; hint < kStrengthenHintCount; ++hint) SetStrengthenHint(hint, 0);
    Fill();
  }
  ~ReequipBench() {
    win::headless::SetIdleScript(nullptr);
    win::headless::Init();
    std::filesystem::remove_all(root_);
  }
  win::Hwnd frame() const { return frame_; }
  // The corps back to 20 light tanks and plenty of money.
  void Fill() {
    const int corps = GetStrengthenCorps(nullptr);
    Troop t;
    for (int row = 0; row < kTroopCount; ++row)
      if (t.Attach(row) && t.GetWeaponId() != TROOP_NONE && t.GetCorps() == corps) t.Clear(row);
    for (int i = 0; i < 20; ++i) t.Create(900 + i, 7, corps, W_TANK);
    CampaignCarryOver carry;
    carry.SetWeaponState(W_TANK, 1);
    carry.SetWeaponState(W_HEAVY_TANK, 1);
    SetCampaignMoney(900000);
  }

 private:
  std::filesystem::path root_;
  GameBlocks blocks_;
  win::Hwnd frame_ = nullptr;
};

win::Hwnd OpenTab() { return GetStrengthenWindow(); }

// The centre of page slot s.
win::LParam SlotPoint(int slot) {
  const win::Point o = WeaponCellOrigin(slot);
  return win::MakeLParam(o.x + 76, o.y + 30);
}

void BM_ReequipTabOpenToFirstPaint(benchmark::State& state) {
  ReequipBench world;
  double painted = 0;
  win::headless::SetIdleScript([&painted] {
    painted = Seconds();
    win::EndDialog(OpenTab(), 0);
    return true;
  });
  for (auto _ : state) {
    const double start = Seconds();
    ShowReequip(world.frame());
    state.SetIterationTime(painted - start);
  }
}
TZ2_BENCHMARK(BM_ReequipTabOpenToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ReequipAllTroopsHover(benchmark::State& state) {
  ReequipBench world;
  bool done = false;
  win::headless::SetIdleScript([&state, &done] {
    if (done) return false;
    done = true;
    win::Hwnd tab = OpenTab();
    win::SendMessage(tab, win::WM_LBUTTONDOWN, 0,
                     win::MakeLParam(reequip::kAllTroopsButton.left + 50, 254));
    int slot = 0;
    for (auto _ : state) {
      // Entering a cell of the other column each time: a new highlight and the marks anew.
      win::SendMessage(tab, win::WM_MOUSEMOVE, 0, SlotPoint(slot));
      slot = 1 - slot;
    }
    win::EndDialog(tab, 0);
    return true;
  });
  ShowReequip(world.frame());
}
TZ2_BENCHMARK(BM_ReequipAllTroopsHover)->Unit(benchmark::kMicrosecond);

void BM_ReequipWholeCorps(benchmark::State& state) {
  ReequipBench world;
  bool in_detail = false, done = false;
  win::headless::SetIdleScript([&state, &world, &in_detail, &done] {
    if (in_detail) {  // the weapon detail dialog, opened only to name the new weapon
      win::EndDialog(win::GetActiveWindow(), 0);
      return true;
    }
    if (done) return false;
    done = true;
    win::Hwnd tab = OpenTab();
    win::SendMessage(tab, win::WM_LBUTTONDOWN, 0,
                     win::MakeLParam(reequip::kAllTroopsButton.left + 50, 254));
    in_detail = true;
    ShowWeaponDetails(tab, W_HEAVY_TANK);
    in_detail = false;
    for (auto _ : state) {
      state.PauseTiming();
      world.Fill();
      DrawReequipCorps(tab, GetStrengthenCorps(tab));
      state.ResumeTiming();
      benchmark::DoNotOptimize(ExecuteReequip());
    }
    win::EndDialog(tab, 0);
    return true;
  });
  ShowReequip(world.frame());
}
TZ2_BENCHMARK(BM_ReequipWholeCorps)->Unit(benchmark::kMicrosecond);

}  // namespace
