// The special orders and deployment dialogs' work on a mouse move, on the sample set next to
// the program: a skill row pointed at (the column drawn again with its line and description
// over the restored background), the skill line alone, and a hovered troop's unit picture.
#include "bench/bench_case.h"

#include <memory>

#include "core/app_instance.h"
#include "core/data_paths.h"
#include "core/game_blocks.h"
#include "core/settings.h"
#include "core/window_registry.h"
#include "map/deployment_dialog.h"
#include "map/dialog_pictures.h"
#include "map/special_orders.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "model/data_file.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "platform/headless/headless.h"
#include "platform/win/desktop.h"
#include "platform/win/win.h"
#include "resources/game_resources.h"

namespace {

win::LResult FrameProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  return win::DefWindowProc(h, m, wp, lp);
}

// The exercise's data read, a frame for the pictures and the special orders' two pictures.
struct OrdersBenchWorld {
  OrdersBenchWorld() {
    win::SetDesktopSize(1024, 768);
    win::headless::Init();
    RegisterGameResources();
    InitProgramFolder(nullptr);
    LoadSettings();
    SetAppInstance(reinterpret_cast<win::Hinstance>(uintptr_t{0x400000}));
    win::WndClass wc;
    wc.lpfnWndProc = FrameProc;
    wc.lpszClassName = "OrdersBenchFrame";
    win::RegisterClass(wc);
    frame = win::CreateWindow("OrdersBenchFrame", "frame", win::WS_POPUP | win::WS_VISIBLE, 0, 0,
                              1024, 768, nullptr, nullptr, nullptr, nullptr);
    SetFrameWindow(frame);
    char path[kPathBytes];
    LoadGamePalette(frame, MakeProgramPath("palette.mbm", path));
    LoadScenarioDataFiles();
    ReadDataFile(DATA_KIND_MAP, MakeProgramPath("map000.map", path));
    Scenario().SetCurrentCountry(1);
    background = LoadMapPicture("sp_com.mbm");
    back = LoadMapPicture("sp_com.mbm");
    unit = MakeBlankMapPicture(frame, 80, 60);
    Troop t;
    t.Create(1100, 1, 0, 6);
  }
  ~OrdersBenchWorld() { win::ShutdownPlatform(); }
  GameBlocks blocks;
  win::Hwnd frame = nullptr;
  std::unique_ptr<DibPicture> background, back, unit;
};

void BM_SpecialOrdersSkillHover(benchmark::State& state) {
  OrdersBenchWorld w;
  const win::Point p{special_orders::kColumnX + 20, special_orders::kRowsTop + 4};
  for (auto _ : state) {
    CopyPixels(w.back.get(), w.background.get());
    benchmark::DoNotOptimize(DrawCommanderSkillColumn(
        w.frame, w.back.get(), special_orders::kColumnX, special_orders::kPortraitY, 0, &p));
  }
}
TZ2_BENCHMARK(BM_SpecialOrdersSkillHover);

void BM_FormatSpecialOrderLine(benchmark::State& state) {
  OrdersBenchWorld world;
  for (auto _ : state) benchmark::DoNotOptimize(FormatSpecialOrderLine(1));
}
TZ2_BENCHMARK(BM_FormatSpecialOrderLine);

void BM_DeploymentTroopPicture(benchmark::State& state) {
  OrdersBenchWorld w;
  for (auto _ : state) DrawTroopWeaponPicture(w.frame, w.unit.get(), 0, 0, 1100);
}
TZ2_BENCHMARK(BM_DeploymentTroopPicture);

}  // namespace
