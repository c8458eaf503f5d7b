// Movies: the input as an AVI file, opened by the movie decoder and decoded for a few frames,
// then opened and closed in the movie window. An opened movie has a sensible size and every
// frame fills it exactly. No block or file changes.
#include <vector>

#include "fuzz/fuzz_env.h"
#include "media/game_music.h"
#include "platform/av/movie_decoder.h"

namespace {
constexpr const char* kTarget = "movie";
constexpr int kFrames = 8;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Begin();
  const std::string path = fuzz::PutInput("Avi/City.avi", data, size);
  const auto files = fuzz::FolderSnapshot();
  fuzz::BlockSnapshot before;
  {
    av::MovieDecoder decoder;
    if (decoder.Open(path)) {
      fuzz::Check(decoder.width() > 0 && decoder.height() > 0 && decoder.width() <= 4096 &&
                      decoder.height() <= 4096,
                  kTarget, "an opened movie has no sensible size");
      fuzz::Check(decoder.frame_ms() >= 1 && decoder.frame_ms() <= 10000, kTarget,
                  "a frame time out of range");
      std::vector<uint32_t> pixels;
      for (int i = 0; i < kFrames && decoder.NextFrame(&pixels); ++i)
        fuzz::Check(pixels.size() == static_cast<size_t>(decoder.width()) *
                                         static_cast<size_t>(decoder.height()),
                    kTarget, "a frame does not fill the movie");
    } else {
      fuzz::Check(!decoder.error().empty(), kTarget, "a refused movie gave no reason");
    }
  }
  OpenMovieWindow(fuzz::HostWindow(), path.c_str());
  CloseMovieWindow();
  fuzz::CheckOnlyBlocks(kTarget, before, 0, "opening a movie");
  fuzz::Check(files == fuzz::FolderSnapshot(), kTarget, "a read changed the files on disk");
  return 0;
}
