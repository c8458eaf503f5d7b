// The modification screens' technology grid on the sample set's pictures (headless desktop,
// 1024 x 768): a whole drawing of a class with 30 of its 42 technologies owned, and the hover
// moving from one grid place to the next (cursor frame and details).
#include "bench/bench_case.h"

#include <cstring>
#include <memory>

#include "campaign/hq/tech_grid.h"
#include "core/data_paths.h"
#include "core/field.h"
#include "core/game_blocks.h"
#include "core/settings.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "model/carry_over.h"
#include "model/technology.h"
#include "platform/headless/headless.h"
#include "platform/win/desktop.h"
#include "platform/win/win.h"
#include "resources/game_resources.h"
#include "ui/screen_pictures.h"

namespace {

win::LResult HostProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  return win::DefWindowProc(h, m, wp, lp);
}

// The members are constructed before the constructor body runs, so blocks exists by the time the
// body writes technology rows, and it is destroyed only after the destructor body has finished.
struct GridDesk {
  GridDesk() {
    win::SetDesktopSize(1024, 768);
    win::headless::Init();
    RegisterGameResources();
    InitProgramFolder(nullptr);  // the sample set lies next to the program
    LoadSettings();
    win::WndClass wc;
    wc.lpfnWndProc = HostProc;
    wc.lpszClassName = "BenchGridHost";
    win::RegisterClass(wc);
    host = win::CreateWindow("BenchGridHost", "host", win::WS_POPUP | win::WS_VISIBLE, 0, 0, 640,
                             480, nullptr, nullptr, nullptr, nullptr);
    char palette[kPathBytes];
    LoadGamePalette(host, MakeProgramPath("palette.mbm", palette));
    background = LoadDataPicture("Op2_3.bmp");
    work = MakeScreenPicture(host, 640, 480);
    // The grid gets plain pointers while this desk keeps ownership, so both pictures must outlive
    // the grid's use of them.
    SetTechGridPictures(background.get(), work.get());
    // 42 technologies of class 5 with three effects each, 30 of them owned.
    CampaignCarryOver store;
    for (int id = 0; id < 42; ++id) {
      uint8_t* row = GetTechnologyBlock() + TechnologyRecord::kSize * id;
      std::memset(row, 0, TechnologyRecord::kSize);
      model::SetText(row, TechnologyRecord::kName, TechnologyRecord::kNameLen, "高出力ｴﾝｼﾞﾝ");
      row[TechnologyRecord::kListKind] = 5;
      row[TechnologyRecord::kLevel] = 3;
      // All effect places are set to 255 first, so those after the three filled below keep 255.
      std::memset(row + TechnologyRecord::kEffectCodes, 255, TechnologyRecord::kEffectPlaces);
      row[TechnologyRecord::kEffectCodes] = 9;
      row[TechnologyRecord::kEffectCodes + 1] = 21;
      row[TechnologyRecord::kEffectCodes + 2] = 24;
      // Icon numbers run from 1 to 24 and then repeat: id 23 gives 24, id 24 gives 1 and id 41
      // gives 18.
      model::SetU16(row, TechnologyRecord::kIcon, static_cast<uint16_t>(1 + id % 24));
      store.SetTechAcquired(id, id < 30);
    }
    // The remaining rows get list kind 255, so that only the 42 rows above carry class 5, whatever
    // the block held before.
    for (int id = 42; id < 1024; ++id)
      GetTechnologyBlock()[TechnologyRecord::kSize * id + TechnologyRecord::kListKind] = 255;
    win::headless::RunUntilIdle();
  }
  ~GridDesk() {
    // The grid is reset before the pictures it was given are freed, and the platform is shut down
    // after both.
    ResetTechGrid();
    work.reset();
    background.reset();
    win::ShutdownPlatform();
  }
  GameBlocks blocks;
  win::Hwnd host = nullptr;
  std::unique_ptr<DibPicture> background, work;
};

void BM_DrawTechGrid(benchmark::State& state) {
  GridDesk desk;
  for (auto _ : state) {
    DrawTechGridOfClass(desk.host, 5);
    // Draining the queue inside the loop counts any work the drawing leaves pending in the same
    // pass.
    win::headless::RunUntilIdle();
  }
}
TZ2_BENCHMARK(BM_DrawTechGrid)->Unit(benchmark::kMicrosecond);

void BM_TechGridHoverToTheNextPlace(benchmark::State& state) {
  GridDesk desk;
  // The grid is drawn once, untimed, so the hover starts on a class already shown.
  DrawTechGridOfClass(desk.host, 5);
  int i = 0;
  for (auto _ : state) {
    // The first pass goes to place 1, and 29 wraps to 0, so no two passes in a row hover the same
    // place.
    i = (i + 1) % 30;
    const win::Point o = TechGridCell(i);
    HoverTechGrid(desk.host, win::MakeLParam(o.x + 8, o.y + 8));
    win::headless::RunUntilIdle();
  }
}
TZ2_BENCHMARK(BM_TechGridHoverToTheNextPlace)->Unit(benchmark::kMicrosecond);

}  // namespace
