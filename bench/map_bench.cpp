// The tactical map's hot paths on the exercise map of the sample set next to the program, in
// the framed map window filling a 1024 x 768 headless desktop, fog of war and hex lines on,
// about 40 troops in view: the full render at both hex sizes, the render while dragging, one
// edge-scroll step and one palette frame end to end, and the pixel search for a miss.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/app_instance.h"
#include "core/data_paths.h"
#include "core/game_blocks.h"
#include "core/messages.h"
#include "core/options.h"
#include "core/settings.h"
#include "core/window_registry.h"
#include "map/hex_geometry.h"
#include "map/map_graphics.h"
#include "map/map_render.h"
#include "map/map_view_state.h"
#include "map/view_commands.h"
#include "media/game_palette.h"
#include "media/palette_cycle.h"
#include "model/data_file.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "platform/headless/headless.h"
#include "platform/win/desktop.h"
#include "platform/win/mdi.h"
#include "platform/win/win.h"
#include "resources/game_resources.h"
#include "rules/sight.h"
#include "shell/window_classes.h"

namespace {

win::LResult FrameProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) { return win::DefWindowProc(h, m, wp, lp); }

// The exercise map open in its window, as the game flow opens it.
struct MapBenchWorld {
  MapBenchWorld() {
    win::SetDesktopSize(1024, 768);
    win::headless::Init();
    RegisterGameResources();
    InitProgramFolder(nullptr);
    LoadSettings();
    SetAppInstance(reinterpret_cast<win::Hinstance>(uintptr_t{0x400000}));
    win::WndClass wc;
    wc.lpfnWndProc = FrameProc;
    wc.lpszClassName = "BenchFrame";
    win::RegisterClass(wc);
    frame = win::CreateWindow("BenchFrame", "frame", win::WS_POPUP | win::WS_VISIBLE, 0, 0, 1024, 768, nullptr, nullptr,
                              nullptr, nullptr);
    SetFrameWindow(frame);
    char path[kPathBytes];
    LoadGamePalette(frame, MakeProgramPath("palette.mbm", path));
    RegisterMainWindowClasses();
    LoadScenarioDataFiles();
    ReadDataFile(DATA_KIND_MAP, MakeProgramPath("map000.map", path));
    Scenario scenario;
    scenario.SetCurrentCountry(1);
    scenario.SetTurn(1);
    GetScenarioBlock()[ScenarioHeader::kFogOfWar] = 1;
    SetDispHex(1);
    PlaceTroops();
    RebuildSight();
    win::ClientCreateStruct ccs;
    ccs.idFirstChild = 6100;
    client = win::CreateWindowEx(0, "MDICLIENT", "",
                                 win::WS_CHILD | win::WS_VISIBLE | win::WS_CLIPCHILDREN | win::MDIS_ALLCHILDSTYLES, 0, 0,
                                 1024, 768, frame, 6000, nullptr, &ccs);
    SetMdiClient(client);
    view = CreateMapViewWindow(client);
    SetMapViewWindow(view);
    win::SetActiveWindow(frame);
    win::MoveWindow(view, 0, 0, 1024, 768, true);
    child = win::GetDlgItem(view, 5000);
    win::SendMessage(view, UM_VIEW_COMMAND, VIEWCMD_SET_ORIGIN, 12 | (4 << 16));
    win::headless::RunUntilIdle();
  }
  ~MapBenchWorld() {
    win::ShutdownPlatform();
  }

  // About 40 troops of countries 1 and 2 spread over the view.
  static void PlaceTroops() {
    const int weapons[4] = {6, 11, 20, 24};  // tanks and infantry of both sides
    int index = 1000;
    for (int y = 6; y < 20; y += 2)
      for (int x = 13; x < 24; x += 2) {
        MapHex hex;
        hex.AttachPos(static_cast<uint16_t>(x | (y << 8)));
        if (hex.GetTroop() != 0xFFFF || hex.GetBuildingKind() != 255) continue;
        const int country = (x + y) % 4 == 1 ? 2 : 1;
        Troop t;
        t.Create(index, country, 255, weapons[(x + y) % 4]);
        t.RemoveStatus(TROOP_UNDEPLOYED);
        t.SetPosition(static_cast<uint16_t>(x | (y << 8)));
        hex.SetTroop(static_cast<uint16_t>(index));
        hex.SetTroopWeapon(static_cast<uint16_t>(weapons[(x + y) % 4]));
        hex.SetTroopCountry(country);
        ++index;
      }
  }

  GameBlocks blocks;
  win::Hwnd frame = nullptr, client = nullptr, view = nullptr, child = nullptr;
};

void BM_PaintMapView(benchmark::State& state) {
  MapBenchWorld world;
  if (state.range(0) == 16) {
    win::SendMessage(world.view, UM_VIEW_COMMAND, VIEWCMD_SET_HEX_SIZE, 16);
    win::MoveWindow(world.view, 0, 0, 920, 768, true);
    win::headless::RunUntilIdle();
  }
  MapGraphics* g = GetMapViewState()->graphics;
  for (auto _ : state) PaintMapView(world.child, g);
  SetHexSize(32);
}
BENCHMARK(BM_PaintMapView)->Arg(32)->Arg(16)->Unit(benchmark::kMicrosecond);

void BM_PaintMapViewWhileDragging(benchmark::State& state) {
  MapBenchWorld world;
  MapGraphics* g = GetMapViewState()->graphics;
  for (auto _ : state) PaintMapViewWhileDragging(world.child, g);
}
BENCHMARK(BM_PaintMapViewWhileDragging)->Unit(benchmark::kMicrosecond);

// A press on the left border and one on the right by turns: each scrolls one column, renders,
// copies the view to the window and composes the desktop.
void BM_EdgeScrollStep(benchmark::State& state) {
  MapBenchWorld world;
  bool left = true;
  for (auto _ : state) {
    const win::LParam point = win::MakeLParam(left ? 16 : 1024 - 16, 300);
    win::SendMessage(world.view, UM_VIEW_COMMAND, VIEWCMD_EDGE_SCROLL, point);
    win::InvalidateRect(world.child, nullptr, false);
    win::UpdateWindow(world.child);
    benchmark::DoNotOptimize(win::ComposeDesktop());
    left = !left;
  }
}
BENCHMARK(BM_EdgeScrollStep)->Unit(benchmark::kMicrosecond);

// One frame of the palette animation: the cycled colours into every picture, the render, the
// copy to the window and the desktop composed.
void BM_PaletteFrame(benchmark::State& state) {
  MapBenchWorld world;
  Options().SetBlinkEf(1);
  for (auto _ : state) {
    CyclePalette();
    win::SendMessage(world.view, UM_VIEW_COMMAND, VIEWCMD_PALETTE_FRAME,
                     reinterpret_cast<win::LParam>(GetAnimatedPaletteEntries()));
    benchmark::DoNotOptimize(win::ComposeDesktop());
  }
}
BENCHMARK(BM_PaletteFrame)->Unit(benchmark::kMicrosecond);

// The pixel search for a pixel no hex holds (the top left corner of hex space): the answer of a
// mouse move over the map's margin.
void BM_FindHexAtPixelMiss(benchmark::State& state) {
  ResetHexSize();
  for (auto _ : state) benchmark::DoNotOptimize(FindHexAtPixel(5, 2));
}
BENCHMARK(BM_FindHexAtPixelMiss)->Unit(benchmark::kNanosecond);

// The same miss by the whole scan in order, for comparison.
void BM_FindHexAtPixelMissByFullScan(benchmark::State& state) {
  ResetHexSize();
  for (auto _ : state) {
    uint16_t found = kNoHexAtPixel;
    for (int y = 0; y < 48 && found == kNoHexAtPixel; ++y)
      for (int x = 0; x < 48; ++x) {
        int bx = 0, by = 0;
        HexToPixel(x, y, &bx, &by);
        if (PointInHex(5, 2, bx, by)) {
          found = static_cast<uint16_t>(x | (y << 8));
          break;
        }
      }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_FindHexAtPixelMissByFullScan)->Unit(benchmark::kNanosecond);

}  // namespace
