// The tactical map's hot paths on the exercise map of the sample set next to the program, in
// the framed map window filling a 1024 x 768 headless desktop, fog of war and hex lines on,
// about 40 troops in view: the full render at both hex sizes, the render while dragging, one
// edge-scroll step and one palette frame end to end, the pixel search for a miss, and the
// orders: a selection click, the attack marks of a troop among enemies, one step of a move.
#include "bench/bench_case.h"

#include "bench/map_bench_world.h"

namespace {

using map_bench::MapBenchWorld;
using map_bench::MiddleTroop;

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
TZ2_BENCHMARK(BM_PaintMapView)->Arg(32)->Arg(16)->Unit(benchmark::kMicrosecond);

void BM_PaintMapViewWhileDragging(benchmark::State& state) {
  MapBenchWorld world;
  MapGraphics* g = GetMapViewState()->graphics;
  for (auto _ : state) PaintMapViewWhileDragging(world.child, g);
}
TZ2_BENCHMARK(BM_PaintMapViewWhileDragging)->Unit(benchmark::kMicrosecond);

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
TZ2_BENCHMARK(BM_EdgeScrollStep)->Unit(benchmark::kMicrosecond);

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
TZ2_BENCHMARK(BM_PaletteFrame)->Unit(benchmark::kMicrosecond);

// The pixel search for a pixel no hex holds (the top left corner of hex space): the answer of a
// mouse move over the map's margin.
void BM_FindHexAtPixelMiss(benchmark::State& state) {
  ResetHexSize();
  for (auto _ : state) benchmark::DoNotOptimize(FindHexAtPixel(5, 2));
}
TZ2_BENCHMARK(BM_FindHexAtPixelMiss)->Unit(benchmark::kNanosecond);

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
TZ2_BENCHMARK(BM_FindHexAtPixelMissByFullScan)->Unit(benchmark::kNanosecond);

// A troop of country 1 in the middle of the placed troops, and its hex.

// A left click on an own troop as the map view passes it on (range, marks, the troop window,
// the redraw), and the right click's take-back of the selection.
void BM_SelectionClickAndTakeBack(benchmark::State& state) {
  MapBenchWorld world;
  uint16_t place = 0;
  if (MiddleTroop(&place) == 0xFFFF) {
    state.SkipWithError("no troop of country 1 in view");
    return;
  }
  for (auto _ : state) {
    OnMapHexClick(world.child, place, 100, 100);
    if (GetOrderState() != ORDER_SELECTED) {
      state.SkipWithError("the click selected nothing");
      return;
    }
    CancelOrder();
  }
}
TZ2_BENCHMARK(BM_SelectionClickAndTakeBack)->Unit(benchmark::kMicrosecond);

// The marks and forecasts of a troop's range among the placed enemies.
void BM_MarkAttackTargets(benchmark::State& state) {
  MapBenchWorld world;
  uint16_t place = 0;
  const uint16_t troop = MiddleTroop(&place);
  // Six enemy tanks all round it.
  for (int d = 0; d < 6; ++d) {
    int nx = 0, ny = 0;
    HexNeighbour(place & 0xFF, place >> 8, d, &nx, &ny);
    MapHex hex;
    hex.AttachPos(static_cast<uint16_t>(nx | (ny << 8)));
    Troop t;
    t.Create(1100 + d, 2, 255, 20);
    t.RemoveStatus(TROOP_UNDEPLOYED);
    t.SetPosition(static_cast<uint16_t>(nx | (ny << 8)));
    hex.SetTroop(static_cast<uint16_t>(1100 + d));
    hex.SetTroopWeapon(20);
    hex.SetTroopCountry(2);
  }
  RebuildSight();
  ComputeMoveRange(troop, place & 0xFF, place >> 8, 1);
  int enemies = 0;
  for (auto _ : state) {
    MarkAttackTargets(GetRouteRequest());
    state.PauseTiming();
    enemies = 0;
    for (int i = 0; i < kMapHexCount; ++i) {
      MapHex hex;
      hex.Attach(i);
      enemies += hex.HasAttackMark() ? 1 : 0;
    }
    state.ResumeTiming();
  }
  state.counters["attack_marks"] = enemies;
}
TZ2_BENCHMARK(BM_MarkAttackTargets)->Unit(benchmark::kMicrosecond);

// One step of a move with its hex repaints: the troop selected, sent to the farthest reached
// hex, stepped; at the end of the way the move is taken back and started again (not timed).
void BM_StepMoveAnimation(benchmark::State& state) {
  MapBenchWorld world;
  uint16_t place = 0;
  const uint16_t troop = MiddleTroop(&place);
  auto start = [&] {
    ExecuteOrder(place, troop);
    uint16_t far = place;
    int best = 0;
    for (int i = 0; i < kMapHexCount; ++i) {
      MapHex hex;
      hex.Attach(i);
      const uint16_t p = static_cast<uint16_t>((i % kMapGridSize) | ((i / kMapGridSize) << 8));
      const int cost =
          (p & 0xFF) < 40 && (p >> 8) < 40 && hex.HasReachMark() && hex.GetTroop() == 0xFFFF
              ? RouteCellAt(GetRouteGrid(), p & 0xFF, p >> 8)->cost
              : 0;
      if (cost > best) {
        best = cost;
        far = p;
      }
    }
    ExecuteOrder(far, 0xFFFF);
  };
  start();
  for (auto _ : state) {
    if (GetOrderState() != ORDER_MOVING) {
      state.PauseTiming();
      while (GetOrderState() != ORDER_IDLE && CancelOrder() != 0) {}
      start();
      state.ResumeTiming();
    }
    StepMoveAnimation();
  }
}
TZ2_BENCHMARK(BM_StepMoveAnimation)->Unit(benchmark::kMicrosecond);

}  // namespace
