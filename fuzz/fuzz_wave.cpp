// Sounds: the input as a WAV file, parsed by the player's reader and by the mixer's own, loaded
// into a slot that already holds a good sound, and played through the system-sound stand-in.
// A file the player refuses shows its box and leaves the slot's old sound playing; an accepted
// one replaces it. The samples found always lie inside the file.
#include <string>

#include "fuzz/fuzz_env.h"
#include "media/wave_player.h"
#include "platform/av/sound.h"
#include "platform/av/wave_file.h"

namespace {

constexpr const char* kTarget = "wave";
constexpr int kSlot = 5;

std::string GoodWave() {
  std::string s = "RIFF";
  auto put32 = [&s](uint32_t x) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>(x >> (8 * i));
  };
  auto put16 = [&s](uint16_t x) {
    s += static_cast<char>(x);
    s += static_cast<char>(x >> 8);
  };
  put32(36 + 64);
  s += "WAVEfmt ";
  put32(16);
  put16(1);
  put16(1);
  put32(11025);
  put32(11025);
  put16(1);
  put16(8);
  s += "data";
  put32(64);
  s.append(64, static_cast<char>(128));
  return s;
}

void CheckInside(const uint8_t* data, size_t size, const uint8_t* samples, size_t bytes,
                 const char* reader) {
  fuzz::Check(samples >= data && samples <= data + size &&
                  bytes <= static_cast<size_t>(data + size - samples),
              kTarget, std::string(reader) + ": samples outside the file");
}

// The label of the sound the slot plays now.
std::string PlayedLabel() {
  av::ClearSoundPlayLog();
  GetWavePlayer().Play(kSlot, 1, 0);
  GetWavePlayer().Play(kSlot, 0, 0);
  return av::SoundPlayLog().empty() ? std::string() : av::SoundPlayLog().back().label;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Begin();
  static const bool started = GetWavePlayer().Init(fuzz::HostWindow()) != 0;
  fuzz::Check(started, kTarget, "the silent mixer did not start");

  WaveData wave;
  const bool found = FindWaveData(data, size, &wave);
  if (found) CheckInside(data, size, wave.samples, wave.bytes, "the player's reader");
  av::WaveView view;
  if (av::ParseWaveFile(data, size, &view))
    CheckInside(data, size, view.samples, view.sample_bytes, "the mixer's reader");

  const std::string good = GoodWave();
  const std::string good_path =
      fuzz::PutInput("Data6/GOOD.WAV", reinterpret_cast<const uint8_t*>(good.data()), good.size());
  const std::string path = fuzz::PutInput("Data6/MENU.WAV", data, size);
  fuzz::Check(GetWavePlayer().LoadWave(kSlot, good_path.c_str()) == 1, kTarget,
              "the good sound was refused");
  const auto files = fuzz::FolderSnapshot();
  fuzz::BlockSnapshot before;
  const size_t boxes = fuzz::BoxCount();

  const int loaded = GetWavePlayer().LoadWave(kSlot, path.c_str());
  const std::string label = PlayedLabel();
  if (loaded) {
    fuzz::Check(found && av::IsPlayableFormat(wave.format), kTarget,
                "an unplayable file was loaded");
    fuzz::Check(label == path, kTarget, "the loaded sound is not the one that plays");
  } else {
    fuzz::Check(label == good_path, kTarget, "a refused file emptied or changed the slot");
    fuzz::Check(fuzz::BoxCount() > boxes, kTarget, "a refused file showed no box");
  }
  av::SndPlaySound(path.c_str(), av::SND_ASYNC);
  av::SndPlaySound(nullptr, av::SND_ASYNC);
  GetWavePlayer().ReleaseSlot(kSlot);
  fuzz::CheckOnlyBlocks(kTarget, before, 0, "loading a sound");
  fuzz::Check(files == fuzz::FolderSnapshot(), kTarget, "a read changed the files on disk");
  return 0;
}
