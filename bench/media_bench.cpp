// Speed of the two hottest media paths: a keyed copy of a whole map picture and one line of
// styled text.
#include "bench/bench_case.h"

#include <cstring>

#include "media/dib_picture.h"
#include "media/styled_text.h"
#include "platform/headless/headless.h"
#include "resources/game_colors.h"

namespace {

void BM_BlitKeyedMapPicture(benchmark::State& state) {
  win::headless::Init();
  DibPicture dst(nullptr, 1680, 1680, DesignedGameColors());
  DibPicture src(nullptr, 1680, 1680, DesignedGameColors());
  for (int y = 0; y < 1680; ++y)
    for (int x = 0; x < 1680; ++x)
      *src.GetPixelAddress(x, y) = static_cast<uint8_t>((x * 7 + y) % 251);
  for (auto _ : state) benchmark::DoNotOptimize(BlitKeyed(&dst, 0, 0, 1680, 1680, &src, 0, 0, 250));
  state.SetBytesProcessed(state.iterations() * 1680LL * 1680LL);
}
TZ2_BENCHMARK(BM_BlitKeyedMapPicture);

void BM_DrawStyledTextLine(benchmark::State& state) {
  win::headless::Init();
  DibPicture p(nullptr, 640, 40, DesignedGameColors());
  gdi::Hdc dc = gdi::CreateCompatibleDC(nullptr);
  gdi::Hgdiobj old = gdi::SelectObject(dc, p.GetBitmap());
  const char* line = "第３機甲師団は東の丘陵を越えて前進する。敵の補給線を";  // 26 characters
  for (auto _ : state) DrawStyledText(dc, 4, 4, line, 16, 0, 1, 2);
  gdi::SelectObject(dc, old);
  gdi::DeleteDC(dc);
}
TZ2_BENCHMARK(BM_DrawStyledTextLine);

}  // namespace
