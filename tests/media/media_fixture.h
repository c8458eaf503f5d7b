// The surroundings of a media test: the headless window system on virtual time, a temporary
// program folder with the media folders marked, the game blocks and settings, silent audio.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data_paths.h"
#include "core/game_blocks.h"
#include "core/settings.h"
#include "platform/av/audio_backend.h"
#include "platform/av/sound.h"
#include "platform/headless/headless.h"
#include "platform/os/path.h"
#include "platform/win/message_box.h"
#include "tests/support/os_test_folder.h"

namespace media_test {

inline std::string Bytes(const std::vector<uint8_t>& v) { return std::string(v.begin(), v.end()); }

inline void Put32(std::string& s, uint32_t x) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>(x >> (8 * i));
}
inline void Put16(std::string& s, uint16_t x) {
  s += static_cast<char>(x);
  s += static_cast<char>(x >> 8);
}

// A canonical 8-bit mono PCM WAV of `samples` bytes at `rate`.
inline std::string Wave(uint32_t rate, uint32_t samples) {
  std::string s = "RIFF";
  Put32(s, 36 + samples);
  s += "WAVEfmt ";
  Put32(s, 16);
  Put16(s, 1);
  Put16(s, 1);
  Put32(s, rate);
  Put32(s, rate);
  Put16(s, 1);
  Put16(s, 8);
  s += "data";
  Put32(s, samples);
  s.append(samples, static_cast<char>(128));
  return s;
}

// A format-0 MIDI file: `quarters` notes of one quarter each at 120 beats a minute.
inline std::string Midi(int quarters) {
  std::string track;
  for (int i = 0; i < quarters; ++i) {
    track += std::string("\x00\x90\x3C\x60", 4);
    track += std::string("\x83\x60\x80\x3C\x00", 5);  // 480 ticks later, note off
  }
  track += std::string("\x00\xFF\x2F\x00", 4);
  std::string s("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x01\xE0", 14);
  s += "MTrk";
  for (int i = 3; i >= 0; --i) s += static_cast<char>(track.size() >> (8 * i));
  return s + track;
}

class MediaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    os::SetProgramFolderOverride(dir_.Path());
    InitProgramFolder(nullptr);
    for (const char* f : {"Data1", "Data2", "Data3", "Data6", "Midi", "Avi", "Wall"})
      dir_.Put(std::string(f) + "/" + f + ".dir", "");
    LoadSettings();
    win::SetMessageBoxPolicy(win::AnswerAlways(win::IDOK));
  }
  std::string Program() const { return dir_.Path(); }

  os_test::TempFolder dir_;
  GameBlocks blocks_;
};

}  // namespace media_test
