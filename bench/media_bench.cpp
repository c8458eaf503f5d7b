// Speed of the hottest media paths: a keyed copy of a whole map picture, one line of styled
// text, and the look-up of a sound's file that every play of an effect makes.
#include "bench/bench_case.h"

#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "media/dib_picture.h"
#include "media/styled_text.h"
#include "platform/av/host_file.h"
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

// The stamp a sound effect takes of its file at every play, in a program folder of the usual
// depth: the file named as written on disk, or in another letter case (a look-up in the folder).
void BM_StampSoundFileAgain(benchmark::State& state, const char* spelled) {
  char folder[] = "/tmp/tz2-bench-sound.XXXXXX";
  if (mkdtemp(folder) == nullptr) return state.SkipWithError("no temporary folder");
  const std::filesystem::path wave = std::filesystem::path(folder) / "Data5" / "Wave";
  std::filesystem::create_directories(wave);
  if (std::FILE* f = std::fopen((wave / "se42.wav").c_str(), "wb")) {
    std::fputs("RIFF", f);
    std::fclose(f);
  }
  // The look-ups keep what they found only in folders that have not changed for two seconds.
  const auto settled = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1);
  for (const std::filesystem::path& p : {std::filesystem::path(folder), wave.parent_path(), wave})
    std::filesystem::last_write_time(p, settled);
  const std::string game = std::string(folder) + spelled;
  av::HostFileStamp stamp;
  for (auto _ : state) benchmark::DoNotOptimize(av::StampHostFile(game, &stamp));
  std::filesystem::remove_all(folder);
}
TZ2_BENCHMARK_CAPTURE(BM_StampSoundFileAgain, as_written, "\\Data5\\Wave\\se42.wav");
TZ2_BENCHMARK_CAPTURE(BM_StampSoundFileAgain, other_case, "\\DATA5\\WAVE\\SE42.WAV");

}  // namespace
