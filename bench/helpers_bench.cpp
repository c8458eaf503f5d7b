// The info-window helpers on the headless desktop: one tick of each wipe on a 640 x 480 picture
// (rows of 641 cells included), the weapon chart, and the snapping of a moved window with five
// neighbours.
#include "bench/bench_case.h"

#include <cstring>
#include <memory>

#include "core/data_paths.h"
#include "core/game_blocks.h"
#include "core/messages.h"
#include "core/options.h"
#include "core/settings.h"
#include "core/window_registry.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "model/weapon.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/headless/headless.h"
#include "platform/win/desktop.h"
#include "platform/win/mdi.h"
#include "platform/win/win.h"
#include "ui/weapon_spec_chart.h"
#include "ui/window_snapping.h"
#include "ui/wipe_transitions.h"

namespace {

// Times wipe ticks, the weapon chart and window snapping on one fixture, Desk, which brings up the
// headless platform, a host window, a child window and two pictures. The wipes and the chart are
// given its destination picture, and PictureProc shows that picture on WM_PAINT through this
// global pointer. Desk sets the pointer once the pictures are filled and clears it before it frees
// them, so paints outside that span go to DefWindowProc. With a single pointer, one Desk may exist
// at a time.
DibPicture* g_shown = nullptr;

// A picture window as the game's screens have: WM_PAINT copies the update rectangle.
win::LResult PictureProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  if (m != win::WM_PAINT || g_shown == nullptr) return win::DefWindowProc(h, m, wp, lp);
  win::PaintStruct ps;
  const gdi::Hdc dc = win::BeginPaint(h, &ps);
  gdi::MemoryDc memory(dc);
  gdi::Selection picked(memory.get(), g_shown->GetBitmap());
  SelectGamePalette(dc);
  SelectGamePalette(memory.get());
  const win::Rect& u = ps.rcPaint;
  // Source and target use the same offsets, so a partial update shows the matching part of the
  // picture.
  gdi::BitBlt(dc, u.left, u.top, u.right - u.left, u.bottom - u.top, memory.get(), u.left, u.top,
              gdi::SRCCOPY);
  win::EndPaint(h, &ps);
  return 0;
}

// The headless desktop with the sample set and one 640 x 480 picture window over a host.
struct Desk {
  Desk() {
    win::SetDesktopSize(1024, 768);
    win::headless::Init();
    InitProgramFolder(nullptr);
    LoadSettings();
    win::WndClass wc;
    wc.lpfnWndProc = PictureProc;
    wc.lpszClassName = "BenchPicture";
    win::RegisterClass(wc);
    host = win::CreateWindow("BenchPicture", "host", win::WS_POPUP | win::WS_VISIBLE, 0, 0, 1024,
                             768, nullptr, nullptr, nullptr, nullptr);
    // The palette is loaded before the pictures are made, because both are built with
    // GetGameColorTable().
    char palette[kPathBytes];
    LoadGamePalette(host, MakeProgramPath("palette.mbm", palette));
    window = win::CreateWindow("BenchPicture", "", win::WS_CHILD | win::WS_VISIBLE, 0, 0, 640, 480,
                               host, 1, nullptr, nullptr);
    destination = std::make_unique<DibPicture>(host, 640, 480, GetGameColorTable());
    source = std::make_unique<DibPicture>(host, 640, 480, GetGameColorTable());
    // The destination is 40 throughout and the source runs from 41 to 240, so the two differ at
    // every pixel; source pixel (150, 100) gets 41 + 250 % 200 = 91.
    for (int y = 0; y < 480; ++y) {
      std::memset(destination->GetPixelAddress(0, y), 40, 640);
      for (int x = 0; x < 640; ++x)
        *source->GetPixelAddress(x, y) = static_cast<uint8_t>(41 + (x + y) % 200);
    }
    g_shown = destination.get();
    // Lets the pending paints of the new windows finish before a benchmark starts timing.
    win::headless::RunUntilIdle();
  }
  ~Desk() {
    g_shown = nullptr;
    destination.reset();
    source.reset();
    win::ShutdownPlatform();
  }
  // As a member it is built before the constructor body and destroyed after the destructor body,
  // so the blocks exist for the setup calls and through the shutdown.
  GameBlocks blocks;
  win::Hwnd host = nullptr, window = nullptr;
  std::unique_ptr<DibPicture> destination, source;
};

// effect and step must belong together: effect goes to StartWipeStrided, while the benchmark calls
// step directly. sx and sy are passed on as they are, zero in the first three cases.
struct WipeCase {
  int effect, columns, rows, sx, sy;
  int warm_ticks;  // ticks run before the measured one (the heaviest of effect 1 is its last)
  win::TimerProc step;
};

// Times one chosen tick again and again. start() begins the wipe and runs warm_ticks steps outside
// the measurement; with 78 of them the loop measures tick 79 on each pass, then sets up the next
// pass with the timing paused.
void BM_WipeTick(benchmark::State& state, WipeCase c) {
  Desk desk;
  auto start = [&] {
    StartWipeStrided(desk.window, desk.destination.get(), desk.source.get(), c.effect, 1000,
                     c.columns, c.rows, c.sx, c.sy);
    for (int i = 0; i < c.warm_ticks; ++i) c.step(desk.window, win::WM_TIMER, TIMER_WIPE, 0);
  };
  start();
  for (auto _ : state) {
    c.step(desk.window, win::WM_TIMER, TIMER_WIPE, 0);
    state.PauseTiming();
    start();
    win::headless::RunUntilIdle();  // the UM_NEXT_STEP of a wipe that ended
    state.ResumeTiming();
  }
}
TZ2_BENCHMARK_CAPTURE(BM_WipeTick, centre_last_tick,
                      WipeCase{1, 160, 120, 0, 0, 78, WipeCentreStep})
    ->Unit(benchmark::kMicrosecond);
TZ2_BENCHMARK_CAPTURE(BM_WipeTick, rows_of_641_cells, WipeCase{2, 640, 8, 0, 0, 3, WipeRowsStep})
    ->Unit(benchmark::kMicrosecond);
TZ2_BENCHMARK_CAPTURE(BM_WipeTick, sweep_of_64_columns, WipeCase{3, 64, 1, 0, 0, 10, WipeSweepStep})
    ->Unit(benchmark::kMicrosecond);
TZ2_BENCHMARK_CAPTURE(BM_WipeTick, lattice_of_1x1_cells_3x2,
                      WipeCase{4, 640, 480, 3, 2, 2, WipeLatticeStep})
    ->Unit(benchmark::kMicrosecond);
TZ2_BENCHMARK_CAPTURE(BM_WipeTick, blinds_both_ways, WipeCase{5, 320, 240, 8, 8, 1, WipeBlindsStep})
    ->Unit(benchmark::kMicrosecond);
TZ2_BENCHMARK_CAPTURE(BM_WipeTick, blocks, WipeCase{6, 40, 30, 64, 48, 3, WipeBlocksStep})
    ->Unit(benchmark::kMicrosecond);

void BM_WeaponSpecChart(benchmark::State& state) {
  Desk desk;
  Weapon::ClearAll();
  uint8_t* row = GetWeaponBlock() + WeaponRecord::kSize * 20;
  row[WeaponRecord::kUnitClass] = 5;
  // All 16 arm slots are filled, with attack values from 20 (set 0, slot 0, k 0) to 20 + 30 + 20 +
  // 3 = 73 (set 3, slot 3, k 4).
  for (int set = 0; set < 4; ++set) {
    for (int slot = 0; slot < 4; ++slot) {
      uint8_t* arm = row + WeaponRecord::ArmOffset(set, slot);
      arm[WeaponRecord::kArmPicture] = 1;
      for (int k = 0; k < 5; ++k)
        arm[WeaponRecord::kArmAttack + k] = static_cast<uint8_t>(20 + 10 * set + 5 * k + slot);
    }
  }
  for (int k = 0; k < 5; ++k) row[WeaponRecord::kDefence + k] = static_cast<uint8_t>(60 + 20 * k);
  for (auto _ : state) DrawWeaponSpecChart(desk.window, desk.destination.get(), 20, 40, 300);
}
TZ2_BENCHMARK(BM_WeaponSpecChart)->Unit(benchmark::kMicrosecond);

void BM_SnapWithFiveNeighbours(benchmark::State& state, int x) {
  Desk desk;
  Options().SetDockIngWnd(1);
  win::ClientCreateStruct ccs;
  const win::Hwnd client = win::CreateWindow("MDICLIENT", "", win::WS_CHILD | win::WS_VISIBLE, 0, 0,
                                             1000, 700, desk.host, 2, nullptr, &ccs);
  SetMdiClient(client);
  win::Hwnd neighbours[5];
  // Left edges at 20, 170, 320, 470 and 620, with each window 100 wide, leave gaps of 50 pixels
  // between them.
  for (int i = 0; i < 5; ++i)
    neighbours[i] = win::CreateWindow("BenchPicture", "", win::WS_CHILD | win::WS_VISIBLE,
                                      20 + 150 * i, 400, 100, 80, client, 10 + i, nullptr, nullptr);
  // SnapWindowToNeighbours takes no list of neighbours, so they are entered in the window
  // registry, one under each role.
  SetCommentWindow(neighbours[0]);
  SetHqWindow(neighbours[1]);
  SetTroopWindow(neighbours[2]);
  SetLandFormWindow(neighbours[3]);
  SetMapViewWindow(neighbours[4]);
  const win::Hwnd moved = win::CreateWindow("BenchPicture", "", win::WS_CHILD | win::WS_VISIBLE, x,
                                            200, 60, 40, client, 20, nullptr, nullptr);
  // The place the window was created at, so the same request is repeated in each iteration.
  const win::LParam position = win::MakeLParam(x, 200);
  for (auto _ : state) SnapWindowToNeighbours(moved, position);
  // The registry outlives this function while the windows end with desk, so their handles are
  // dropped first.
  ForgetAllWindows();
}
// Within reach of no edge: every neighbour is looked at. Then within reach of the last one's
// right edge (720), where the window is moved (to where it already is).
TZ2_BENCHMARK_CAPTURE(BM_SnapWithFiveNeighbours, no_edge_in_reach, 300)
    ->Unit(benchmark::kMicrosecond);
TZ2_BENCHMARK_CAPTURE(BM_SnapWithFiveNeighbours, snapping_to_the_fifth, 720)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
