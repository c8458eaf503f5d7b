#include "media/wave_player.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/data_paths.h"
#include "core/disk_file.h"
#include "core/state_resets.h"
#include "media/sound_reports.h"
#include "media/whole_file.h"
#include "model/data_file.h"

namespace {

uint32_t Le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// A tag within the first 1025 positions from `from`, fully inside the file; -1 when absent.
long FindTag(const uint8_t* file, size_t size, size_t from, const char* tag) {
  for (size_t i = from; i < from + 1025 && i + 4 <= size; ++i)
    if (std::memcmp(file + i, tag, 4) == 0) return static_cast<long>(i);
  return -1;
}

}  // namespace

bool FindWaveData(const uint8_t* file, size_t size, WaveData* out) {
  if (file == nullptr || out == nullptr) return false;
  long fmt = FindTag(file, size, 0, "fmt ");
  if (fmt < 0) return false;
  // The format is read where its tag is (not at a fixed offset), and must be in the file.
  size_t body = static_cast<size_t>(fmt) + 8;
  if (body + 16 > size || !av::ReadWaveFormat(file + body, 16, &out->format)) return false;
  long data = FindTag(file, size, static_cast<size_t>(fmt) + 4 + 14, "data");
  if (data < 0 || static_cast<size_t>(data) + 8 > size) return false;
  size_t start = static_cast<size_t>(data) + 8;
  uint32_t claimed = Le32(file + data + 4);
  size_t present = size - start;
  out->samples = file + start;
  out->bytes = static_cast<uint32_t>(claimed < present ? claimed : present);
  return true;
}

// ---- WavePlayer ---------------------------------------------------------------------------

int WavePlayer::Init(win::Hwnd) {
  ReleaseAll();
  started_ = av::StartSoundOutput();
  return started_ ? 1 : 0;
}

void WavePlayer::ReleaseAll() {
  for (int i = 0; i < WAVE_SLOT_COUNT; ++i) {
    ReleaseSlot(i);
    loaded_[i] = LoadedWave{};
  }
  if (started_) av::StopSoundOutput();
  started_ = false;
}

int WavePlayer::LoadWave(int slot, const char* path) {
  if (slot < 0 || slot >= WAVE_SLOT_COUNT || path == nullptr) return 0;
  char name[kPathBytes];
  std::snprintf(name, sizeof name, "%s", path);
  // A missing file is looked for under the other extension. The stamp of the file found tells
  // whether it is the one the slot read last, unchanged: then the slot's sound (or a new one
  // made from the samples kept) serves without reading the disk.
  av::HostFileStamp stamp;
  bool stamped = av::StampHostFile(name, &stamp);
  if (!stamped) {
    SwapMediaExtension(1, name);
    stamped = av::StampHostFile(name, &stamp);
  }
  LoadedWave& kept = loaded_[slot];
  if (stamped && !kept.samples.empty() && kept.path == name && kept.stamp == stamp) {
    if (slots_[slot] != 0) return 1;
    av::Hsound sound =
        av::CreateSoundBuffer(kept.format, kept.samples.data(), kept.samples.size(), name);
    if (sound == 0) return 0;
    slots_[slot] = sound;
    return 1;
  }
  std::vector<uint8_t> file;
  WaveData wave;
  // A file that is not a WAV, or one whose samples the mixer does not play (a format it does not
  // play, less than one whole frame, or a sound longer than it takes), shows the format box.
  // The new sound is made before the old one goes, so that a refused file (or a mixer that is
  // not running) leaves the slot with the sound it had.
  ++file_reads_;
  if (!ReadWholeFile(name, &file) || !FindWaveData(file.data(), file.size(), &wave) ||
      !av::IsPlayableSound(wave.format, wave.bytes)) {
    GetSoundReports().ErrorBox("Wave Format Error!!", name);
    return 0;
  }
  av::Hsound sound = av::CreateSoundBuffer(wave.format, wave.samples, wave.bytes, name);
  if (sound == 0) return 0;
  ReleaseSlot(slot);
  slots_[slot] = sound;
  // Kept only with a stamp taken before the read: a file changed meanwhile is read again.
  if (stamped) {
    kept.path = name;
    kept.stamp = stamp;
    kept.format = wave.format;
    kept.samples.assign(wave.samples, wave.samples + wave.bytes);
  } else {
    kept = LoadedWave{};
  }
  return 1;
}

void WavePlayer::Play(int slot, int mode, uint32_t frequency) {
  if (slot < 0 || slot >= WAVE_SLOT_COUNT || slots_[slot] == 0) return;
  av::Hsound s = slots_[slot];
  av::SetSoundFrequency(s, frequency);
  if (mode == 0) {
    av::StopSoundBuffer(s);
  } else if (mode == 1) {
    av::StopSoundBuffer(s);
    av::PlaySoundBuffer(s, 0);
  } else if (mode == 2) {
    av::PlaySoundBuffer(s, av::DSBPLAY_LOOPING);
  }
}

void WavePlayer::ReleaseSlot(int slot) {
  if (slot < 0 || slot >= WAVE_SLOT_COUNT || slots_[slot] == 0) return;
  if (GetStatus(slot) & (av::DSBSTATUS_PLAYING | av::DSBSTATUS_LOOPING))
    av::StopSoundBuffer(slots_[slot]);
  av::ReleaseSoundBuffer(slots_[slot]);
  slots_[slot] = 0;
}

uint32_t WavePlayer::GetStatus(int slot) {
  if (slot < 0 || slot >= WAVE_SLOT_COUNT || slots_[slot] == 0) return 0;
  return av::GetSoundStatus(slots_[slot]);
}

WavePlayer& GetWavePlayer() {
  static WavePlayer player;
  return player;
}

namespace {
const StateReset kMediaWavePlayerReset(ResetStage::kMedia, [] { GetWavePlayer().ReleaseAll(); });
}  // namespace
