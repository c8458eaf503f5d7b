// The battle viewer's hot paths on the sample set (the program folder is the executable's, where
// the build generates it): one 600 x 400 battle frame of ten textured tanks against ten with
// shots, explosions and the present; a model-view frame; rendering the largest sample model; and
// the polygon filler in each pixel format, a 200 x 200 textured quad and many small triangles.
#include "bench/bench_case.h"

#include <algorithm>
#include <vector>

#include "core/app_instance.h"
#include "core/data_paths.h"
#include "core/game_blocks.h"
#include "core/random.h"
#include "core/settings.h"
#include "core/window_registry.h"
#include "platform/gdi/gdi.h"
#include "platform/headless/headless.h"
#include "platform/os/clock.h"
#include "platform/win/message_box.h"
#include "platform/win/win.h"
#include "realfight/battle_tables.h"
#include "realfight/display_layer.h"
#include "realfight/engine3d.h"
#include "realfight/engine3d_probe.h"
#include "realfight/frame_step.h"
#include "realfight/model_view.h"
#include "realfight/polygon_fill.h"
#include "realfight/ppp_model.h"
#include "realfight/realfight_classes.h"
#include "realfight/viewer.h"
#include "realfight/viewer_context.h"
#include "resources/game_colors.h"
#include "resources/game_resources.h"

namespace {

win::LResult HostProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  return win::DefWindowProc(h, m, wp, lp);
}

// The headless window system with the sample set, the viewer's classes and a host window.
struct ViewerBench {
  // As a member, this is built before the constructor body runs and destroyed after the destructor
  // body ends, so the blocks exist through the whole setup and through both close calls.
  GameBlocks blocks;
  win::Hwnd host = nullptr;
  ViewerBench() {
    win::SetDesktopSize(1024, 768);
    win::headless::Init();
    os::UseVirtualClock(0, 946684800);
    RegisterGameResources();
    InitProgramFolder(nullptr);
    LoadSettings();
    // Answers every message box with OK, since nobody is there to press a button in an unattended
    // run.
    win::SetMessageBoxPolicy(win::AnswerAlways(win::IDOK));
    RegisterRealFightClasses(GetAppInstance());
    win::WndClass wc;
    wc.lpfnWndProc = HostProc;
    wc.lpszClassName = "ViewerBenchHost";
    win::RegisterClass(wc);
    host = win::CreateWindow("ViewerBenchHost", "host", win::WS_POPUP | win::WS_VISIBLE, 0, 0, 640,
                             480, nullptr, nullptr, nullptr, nullptr);
    SetFrameWindow(host);
    // Handles the messages left by creating the window here, so they do not fall into the first
    // timed iterations.
    win::headless::RunUntilIdle();
  }
  // Closes the battle and the viewer while the window system still exists; the platform goes last.
  ~ViewerBench() {
    CloseRealFight();
    CloseViewer();
    win::ShutdownPlatform();
  }
};

BattleSide Tanks(int model, int destroyed) {
  BattleSide s;
  s.model_number = model;
  s.machines = 10;
  s.destroyed = destroyed;
  s.projectile_type = 12;
  s.altitude_class = 2;
  s.terrain = 1;
  s.route_number = -1;
  return s;
}

// Frames 10 to 60 of the first half, again and again: the tanks advance, fire and explode.
void BM_BattleFrame600x400(benchmark::State& state) {
  ViewerBench bench;
  BattleSide a = Tanks(6, 3), b = Tanks(20, 3);
  // Starts the battle afresh and steps it, untimed, to frame 10. The seed is set again on each
  // call, so every replay begins from the same random state and the timed frames stay comparable.
  auto open = [&]() {
    CloseRealFight();
    SeedRandom(7);
    ZRealFightOpen(bench.host, ViewerRect{0, 0, 600, 400}, &a, &b, kOpenNormal, nullptr);
    ResumeRealFight();
    RunViewerTimers(0);
    SetDrawingEnabled(1);
    while (GetFrameCounter() < 10) StepBattleFrame(GetViewerContext(), GetSceneCounts().n);
  };
  // The first battle is set up before the loop, where the benchmark clock is not yet running.
  open();
  for (auto _ : state) {
    // At frame 60 the battle is replaced with the clock paused, so neither the reopening nor the
    // ten lead-in frames are counted.
    if (GetFrameCounter() >= 60) {
      state.PauseTiming();
      open();
      state.ResumeTiming();
    }
    StepBattleFrame(GetViewerContext(), GetSceneCounts().n);
  }
}
TZ2_BENCHMARK(BM_BattleFrame600x400)->Unit(benchmark::kMicrosecond);

void BM_ModelViewFrameCarrier(benchmark::State& state) {
  ViewerBench bench;
  OpenModelView(bench.host);
  ShowModelNumber(14);  // the carrier, the largest sample model
  int32_t pose[6], spin[6], camera[6], unused[6];
  ReadUnitComRecord(14, pose, spin);
  // Record -1 supplies the camera here; its second group of six values is read only because the
  // call fills two arrays.
  ReadUnitComRecord(-1, camera, unused);
  SetModelPose(pose[0], pose[1], pose[2], pose[3], pose[4], pose[5]);
  SetModelCamera(camera[0], camera[1], camera[2], camera[3], camera[4], camera[5]);
  char background[260];
  BuildRealPath("back\\back_r\\BACK06r.bmp", background);
  SetViewerBackground(background);
  SetDrawingEnabled(1);
  // The loop changes neither pose nor camera, so each iteration draws the same view.
  for (auto _ : state) DrawScreen(GetViewerContext());
}
TZ2_BENCHMARK(BM_ModelViewFrameCarrier)->Unit(benchmark::kMicrosecond);

void BM_RenderModelLargest(benchmark::State& state) {
  ViewerBench bench;
  OpenModelView(bench.host);
  ShowModelNumber(14);
  SetCamera(0, -40, 0, 0xF000, 0, 0);
  SetScreenCentre(320, 240);
  ViewerContext& c = GetViewerContext();
  const PPPModel& model = GetModelSlot(0);
  int angle = 0;
  for (auto _ : state) {
    SetObjectTransform(&c.parts, 0, 0, 400, 0, angle, 0);
    // The mask wraps the angle at 65536: after 65400 comes 65700, which becomes 164. The model is
    // thus rendered from changing sides instead of one favourable view.
    angle = (angle + 300) & 0xFFFF;
    c.polygon_words = RenderModel(model.header, &c.parts, c.polygon_buffer, 0);
    benchmark::DoNotOptimize(c.polygon_words);
  }
  // Read once after the loop, so it is not an average over the angles.
  state.counters["polygons"] = BucketPolygonCount();
}
TZ2_BENCHMARK(BM_RenderModelLargest)->Unit(benchmark::kMicrosecond);

// The filler aimed at a 600 x 400 buffer of the depth with a converted texture.
struct FillTarget {
  std::vector<uint8_t> bits;
  std::vector<uint8_t> texture = std::vector<uint8_t>(kTextureBytes);
  // Four bytes per pixel are reserved whatever the depth, 960,000 in all; at 8 bits only the first
  // 240,000 are used.
  explicit FillTarget(int bpp) : bits(static_cast<size_t>(600 * 400 * 4)) {
    if (bpp == 8)
      SetTargetPixelFormat(8, 0, 0, 0, DesignedGameColors());
    else if (bpp == 16)
      SetTargetPixelFormat(16, 0xF800, 0x07E0, 0x001F, DesignedGameColors());
    else
      SetTargetPixelFormat(bpp, 0xFF0000, 0xFF00, 0xFF, DesignedGameColors());
    std::vector<uint8_t> texture8(kTextureSize * kTextureSize);
    // Gives neighbouring texels different indices: i = 300 gives 1 ^ 2100 = 2101, stored as 53.
    for (size_t i = 0; i < texture8.size(); ++i)
      texture8[i] = static_cast<uint8_t>((i >> 8) ^ (i * 7));
    // The conversion takes no depth argument, so the pixel format must be set before it. The 8-bit
    // source may go when the constructor ends; the converted texture is a member because the
    // filler is pointed at it.
    ConvertTexture(texture8.data(), texture.data());
    // The row length is in bytes without padding: 600 at 8 bits, 1800 at 24, 2400 at 32.
    SetFillSurface(bits.data(), 600 * (bpp / 8));
    SetFillLimitRect(0, 0, 600, 400);
    SetFillClipRect(0, 0, 600, 400);
    SetFillTexture(texture.data());
  }
};

void BM_FillTexturedQuad200(benchmark::State& state) {
  FillTarget target(static_cast<int>(state.range(0)));
  // The corners are slightly skewed, so the edges are not parallel to the axes and the row ends
  // shift from line to line.
  const uint32_t points[4] = {PackScreenPoint(100, 50), PackScreenPoint(299, 60),
                              PackScreenPoint(290, 249), PackScreenPoint(110, 240)};
  const uint32_t uvs[4] = {PackTexel(0, 0), PackTexel(255, 0), PackTexel(255, 255),
                           PackTexel(0, 255)};
  for (auto _ : state) {
    FillPolygon(4, points, uvs);
    benchmark::DoNotOptimize(target.bits.data());
  }
  // Counts a nominal 40,000 pixels per quad; the outline itself encloses about 35,900.
  state.SetItemsProcessed(state.iterations() * 200 * 200);
}
TZ2_BENCHMARK(BM_FillTexturedQuad200)
    ->Arg(8)
    ->Arg(16)
    ->Arg(24)
    ->Arg(32)
    ->Unit(benchmark::kMicrosecond);

// 1000 triangles of about 60 pixels each, spread over the buffer.
void BM_FillSmallTriangles(benchmark::State& state) {
  FillTarget target(static_cast<int>(state.range(0)));
  std::vector<uint32_t> points;
  for (int i = 0; i < 1000; ++i) {
    // Keeps every triangle inside the buffer: x is at most 579 and y at most 379, so the farthest
    // corners reach 591 and 390 and nothing is clipped.
    const int x = (i * 37) % 580, y = (i * 53) % 380;
    points.push_back(PackScreenPoint(x, y));
    points.push_back(PackScreenPoint(x + 12, y + 2));
    points.push_back(PackScreenPoint(x + 4, y + 11));
  }
  const uint32_t uvs[3] = {PackTexel(10, 10), PackTexel(60, 12), PackTexel(20, 50)};
  for (auto _ : state) {
    // Triangle i starts at point 3 * i. One iteration fills all 1000, so the reported time is for
    // the whole batch.
    for (int i = 0; i < 1000; ++i) FillPolygon(3, &points[static_cast<size_t>(i) * 3], uvs);
    benchmark::DoNotOptimize(target.bits.data());
  }
  // The 60 is rounded from the triangle's area, (12 * 11 - 4 * 2) / 2 = 62.
  state.SetItemsProcessed(state.iterations() * 1000 * 60);
}
TZ2_BENCHMARK(BM_FillSmallTriangles)
    ->Arg(8)
    ->Arg(16)
    ->Arg(24)
    ->Arg(32)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
