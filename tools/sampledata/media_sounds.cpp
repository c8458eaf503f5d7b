// Sound effects, voices, battle sounds and music: short generated tones (the battle sound tables
// are the battle viewer's: realfight_tables.cpp).
#include <cmath>
#include <cstdio>
#include <string>

#include "media/game_music.h"
#include "media/sound_effects.h"
#include "media/wave_player.h"
#include "tools/sampledata/media_files.h"

namespace {

// The bytes one after another at the end (appended one by one: GCC 12 at -O3 takes the insert
// of a list at the end of a vector for a write past it, wrongly).
void Append(std::vector<uint8_t>& v, std::initializer_list<uint8_t> bytes) {
  for (uint8_t b : bytes) v.push_back(b);
}

void Put32(std::vector<uint8_t>& v, uint32_t x) {
  for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
}
void Put16(std::vector<uint8_t>& v, uint16_t x) {
  v.push_back(static_cast<uint8_t>(x));
  v.push_back(static_cast<uint8_t>(x >> 8));
}
void PutBe32(std::vector<uint8_t>& v, uint32_t x) {
  for (int i = 3; i >= 0; --i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
}
// Writes x as a MIDI variable-length number: seven bits a byte, high group first, the top bit set
// on all but the last. 240 gives 0x81 0x70. Four groups hold 28 bits, so x must stay below 2^28 or
// its upper bits are lost.
void PutVarLen(std::vector<uint8_t>& v, uint32_t x) {
  uint8_t bytes[4];
  int n = 0;
  // The test comes last so that zero still yields one byte.
  do {
    bytes[n++] = static_cast<uint8_t>(x & 0x7F);
    x >>= 7;
  } while (x != 0 && n < 4);
  for (int i = n - 1; i >= 0; --i) v.push_back(static_cast<uint8_t>(bytes[i] | (i > 0 ? 0x80 : 0)));
}

// An 8-bit mono tone at 11025 Hz: a square-ish wave sliding from f0 to f1, fading out.
std::vector<uint8_t> Tone(double f0, double f1, int ms) {
  const int rate = 11025;
  int n = rate * ms / 1000;
  std::vector<uint8_t> s(static_cast<size_t>(n));
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / n;
    double f = f0 + (f1 - f0) * t;
    // The phase is summed sample by sample, because multiplying the changing frequency by the time
    // would bend the slide.
    phase += f / rate;
    double amp = 60.0 * (1.0 - t);
    double wave = (phase - std::floor(phase)) < 0.5 ? 1.0 : -1.0;
    // 128 is silence in unsigned 8-bit sound, so the samples stay between 68 and 188 and cannot
    // wrap.
    s[static_cast<size_t>(i)] = static_cast<uint8_t>(128 + static_cast<int>(amp * wave));
  }
  return s;
}

}  // namespace

std::vector<uint8_t> MakeWaveFile(uint32_t rate, uint16_t bits, uint16_t channels,
                                  const std::vector<uint8_t>& samples) {
  std::vector<uint8_t> v;
  uint16_t align = static_cast<uint16_t>(channels * bits / 8);
  Append(v, {'R', 'I', 'F', 'F'});
  // The size counts what follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data
  // header, then the samples.
  Put32(v, static_cast<uint32_t>(36 + samples.size()));
  Append(v, {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(v, 16);
  Put16(v, 1);
  Put16(v, channels);
  Put32(v, rate);
  Put32(v, rate * align);
  Put16(v, align);
  Put16(v, bits);
  Append(v, {'d', 'a', 't', 'a'});
  Put32(v, static_cast<uint32_t>(samples.size()));
  v.insert(v.end(), samples.begin(), samples.end());
  // RIFF chunks start on even offsets; the pad byte is not counted in the data size. A 120 ms tone
  // has 1323 samples and gets one.
  if (samples.size() & 1) v.push_back(0);
  return v;
}

// A note of 0 is a rest. Notes and program must stay below 128, since a set top bit marks a status
// byte. The track is built apart because its length is written ahead of it.
std::vector<uint8_t> MakeMidiFile(const std::vector<uint8_t>& notes, uint32_t ticks, uint32_t tempo,
                                  uint8_t program) {
  std::vector<uint8_t> track;
  Append(track, {0x00, 0xFF, 0x51, 0x03, static_cast<uint8_t>(tempo >> 16),
                 static_cast<uint8_t>(tempo >> 8), static_cast<uint8_t>(tempo)});
  Append(track, {0x00, 0xC0, program});
  uint32_t rest = 0;
  for (uint8_t note : notes) {
    if (note == 0) {
      // A rest writes no event; its time becomes the delta before the next note, or before the end
      // mark.
      rest += ticks;
      continue;
    }
    PutVarLen(track, rest);
    Append(track, {0x90, note, 96});
    PutVarLen(track, ticks);
    Append(track, {0x80, note, 0});
    rest = 0;
  }
  PutVarLen(track, rest);
  Append(track, {0xFF, 0x2F, 0x00});
  // Format 0, one track, 0x01E0 = 480 ticks to the quarter note: 240 ticks at a tempo of 500000
  // microseconds last a quarter of a second.
  std::vector<uint8_t> v = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0};
  Append(v, {'M', 'T', 'r', 'k'});
  PutBe32(v, static_cast<uint32_t>(track.size()));
  v.insert(v.end(), track.begin(), track.end());
  return v;
}

bool GenerateMediaSounds(const std::string& folder) {
  bool ok = WriteFolderMarker(folder, "Data6");
  for (int n = 1; ok && n <= SOUND_EFFECT_COUNT; ++n) {
    // Odd numbers slide up and even ones down: 1 goes from 337 to 505.5 Hz, 2 from 374 to 261.8.
    double f0 = 300.0 + 37.0 * n, f1 = f0 * (n % 2 ? 1.5 : 0.7);
    int ms = 80 + (n % 5) * 40;
    ok = WriteSampleFile(folder, std::string("Data6/") + GetSoundEffectName(n),
                         MakeWaveFile(11025, 8, 1, Tone(f0, f1, ms)));
  }
  for (int v = 1; ok && v <= 5; ++v) {
    char name[32];
    std::snprintf(name, sizeof name, "Data6/%03d.wav", v);
    ok = WriteSampleFile(folder, name, MakeWaveFile(11025, 8, 1, Tone(180.0 + 20 * v, 220.0, 900)));
  }
  // Battle sounds, in the Real folder (Data2): 0 none-like click, 1..3 machines, 4..6 guns,
  // 7..9 explosions.
  ok = ok && WriteFolderMarker(folder, "Data2");
  for (int n = 0; ok && n < 10; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "Data2/RFS%02d.WAV", n);
    ok = WriteSampleFile(folder, name, MakeWaveFile(11025, 8, 1, Tone(90.0 + 60 * n, 60.0, 300)));
  }
  return ok;
}

bool GenerateMediaMusic(const std::string& folder) {
  bool ok = WriteFolderMarker(folder, "Midi");
  const uint8_t scale[8] = {60, 62, 64, 65, 67, 69, 71, 72};
  for (int t = 0; ok && t < kMusicTrackCount; ++t) {
    std::vector<uint8_t> notes;
    // Track 0 steps by three through the scale an octave down: 48, 53, 59 and so on, with a rest
    // at each eighth place.
    for (int i = 0; i < 16; ++i)
      notes.push_back(i % 8 == 7 ? 0 : scale[(i * (t + 3)) % 8] - 12 + (t % 3) * 12);
    ok = WriteSampleFile(folder, std::string("Midi/") + GetMusicTrackName(t),
                         MakeMidiFile(notes, 240, 500000, static_cast<uint8_t>(t * 5 % 80)));
  }
  return ok;
}
