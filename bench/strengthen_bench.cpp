// Speed of the strengthening section on the sample set at 1024 x 768, with the production tab
// open on a new campaign's first corps and the tank list (nine weapons): one page of the weapon
// list drawn, a hover that moves the highlight to another cell, a switch of tabs (the open tab
// closed and the next one opened and drawn), and twenty troops produced at once.
#include "bench/bench_case.h"

#include "campaign/hq/production_tab.h"
#include "campaign/hq/strengthen_frame.h"
#include "campaign/hq/weapon_list.h"
#include "core/app_instance.h"
#include "core/data_paths.h"
#include "core/debug_flags.h"
#include "core/game_blocks.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/window_registry.h"
#include "info/weapon_details.h"
#include "model/campaign_progress.h"
#include "model/carry_over.h"
#include "model/corps.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/headless/headless.h"
#include "platform/win/desktop.h"
#include "platform/win/dialog.h"
#include "platform/win/dialog_log_probe.h"
#include "platform/win/message_box.h"
#include "platform/win/win.h"
#include "resources/game_resources.h"
#include "resources/info_resources.h"
#include "resources/screen_templates.h"
#include "shell/game_flow.h"
#include "shell/window_classes.h"

namespace {

constexpr int kTankClass = 5;

// The program's own folder holds the sample set; the frame, a new campaign, the tanks listed
// only, and the production tab open (modeless, as the benchmarks drive it by calls).
class StrengthenDesk {
 public:
  StrengthenDesk() {
    win::SetDesktopSize(1024, 768);
    win::headless::Init();
    win::SetMessageBoxPolicy(win::AnswerAlways(win::IDOK));
    SetDebugFlag(3, 1);
    RegisterGameResources();
    RegisterMainWindowClasses();
    InitProgramFolder(nullptr);
    LoadSettings();
    frame_ = CreateMainFrame();
    SetFrameWindow(frame_);
    win::Message m;  // the title the frame asks for is not shown
    while (win::PeekMessage(&m, frame_, UM_GAME_FLOW, UM_GAME_FLOW, win::PM_REMOVE)) {}
    StartNewGame(frame_);
    win::headless::RunUntilIdle();
    CampaignCarryOver store;
    Weapon w;
    for (int id = 0; id < 600; ++id)
      store.SetWeaponState(id, id < 500 && w.Attach(id) && w.GetUnitClass() == kTankClass);
    SetCampaignMoney(8000);
    // The weapon the production panel reads: the detail dialog opened and closed at once.
    win::headless::SetIdleScript([] {
      if (IsWeaponDetailOpen() == nullptr) return false;
      for (const win::DialogCall& d : win::DialogLog())
        if (d.open && d.proc == WeaponDetailDialogProc)
          win::PostMessage(d.dialog, win::WM_CLOSE, 0, 0);
      return true;
    });
    ShowWeaponDetails(frame_, 6);
    win::headless::SetIdleScript(nullptr);
    Open();
  }
  ~StrengthenDesk() { win::headless::Init(); }
  void Open() {
    EnsureScreenTemplates();
    tab_ =
        win::CreateDialogParam(GetAppInstance(), IDD_PICTURE_SCREEN, frame_, ProductionDlgProc, 0);
    win::ShowWindow(tab_, win::SW_SHOW);
    win::headless::RunUntilIdle();
  }
  void Close() {
    win::DestroyWindow(tab_);
    tab_ = nullptr;
  }
  win::Hwnd tab() const { return tab_; }

 private:
  GameBlocks blocks_;
  win::Hwnd frame_ = nullptr;
  win::Hwnd tab_ = nullptr;
};

void BM_DrawWeaponListPage(benchmark::State& state) {
  StrengthenDesk desk;
  for (auto _ : state) {
    SetWeaponListPageCursor(0);
    DrawWeaponListPage(desk.tab());
  }
}
TZ2_BENCHMARK(BM_DrawWeaponListPage)->Unit(benchmark::kMicrosecond);

void BM_WeaponListHover(benchmark::State& state) {
  StrengthenDesk desk;
  const win::Point a = WeaponCellOrigin(0), b = WeaponCellOrigin(3);
  bool first = true;
  for (auto _ : state) {
    const win::Point p = first ? a : b;
    benchmark::DoNotOptimize(
        HandleStrengthenHover(desk.tab(), {p.x + 20, p.y + 20}, GetStrengthenCorps(nullptr)));
    first = !first;
  }
}
TZ2_BENCHMARK(BM_WeaponListHover)->Unit(benchmark::kMicrosecond);

void BM_TabSwitch(benchmark::State& state) {
  StrengthenDesk desk;
  for (auto _ : state) {
    desk.Close();
    desk.Open();
  }
}
TZ2_BENCHMARK(BM_TabSwitch)->Unit(benchmark::kMillisecond);

void BM_ProduceTroops20(benchmark::State& state) {
  StrengthenDesk desk;
  const int corps = GetStrengthenCorps(nullptr);
  Troop t;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < kTroopCount; ++i)
      if (t.Attach(i) && t.GetWeaponId() != 0xFFFF && t.GetCorps() == corps) t.Clear(i);
    SetCampaignMoney(1000000);
    state.ResumeTiming();
    benchmark::DoNotOptimize(ProduceTroops(20));
  }
  (void)desk;
}
TZ2_BENCHMARK(BM_ProduceTroops20)->Unit(benchmark::kMicrosecond);

}  // namespace
