// Sound effects and the wave player on the headless mixer: slot 28 is cut off by the next
// effect, the options silence, the WAV reader takes the format where it is and clamps the data.
#include <filesystem>

#include "core/options.h"
#include "media/wave_player.h"
#include "media/sound_reports.h"
#include "media_fixture.h"
#include "platform/av/sound.h"
#include "platform/os/clock.h"
#include "platform/win/message_box_log_probe.h"

namespace sound_test_cases {

using media_test::MediaTest;
using media_test::Wave;

class SoundTest : public MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    dir_.Put("Data6/CLEAR.WAV", Wave(11025, 11025));   // one second
    dir_.Put("Data6/CLICK01.WAV", Wave(11025, 1103));  // a tenth
    dir_.Put("Data6/MENU.mwv", Wave(22050, 2205));     // only under the other extension
    dir_.Put("Data6/001.wav", Wave(11025, 5513));
    InitDirectSound(nullptr);
    ASSERT_TRUE(IsDirectSoundActive());
  }
};

TEST_F(SoundTest, EffectPlaysForItsDurationAndTheNextCutsItOff) {
  EXPECT_EQ(PlaySoundEffect(12), 1);  // CLEAR.WAV
  EXPECT_FALSE(IsEffectSlotIdle());
  os::AdvanceVirtualClock(500);
  EXPECT_FALSE(IsEffectSlotIdle());
  EXPECT_EQ(PlaySoundEffect(13), 1);  // CLICK01 replaces slot 28 at once
  ASSERT_EQ(av::SoundPlayLog().size(), 2u);
  EXPECT_NE(av::SoundPlayLog()[1].label.find("CLICK01.WAV"), std::string::npos);
  os::AdvanceVirtualClock(101);
  EXPECT_TRUE(IsEffectSlotIdle());  // the one-second sound is gone, not still sounding
}

TEST_F(SoundTest, MissingNameFallsBackToTheOtherExtension) {
  EXPECT_EQ(PlaySoundEffect(48), 1);  // MENU.WAV -> MENU.mwv
  ASSERT_EQ(av::SoundPlayLog().size(), 1u);
  EXPECT_NE(av::SoundPlayLog()[0].label.find("MENU.mwv"), std::string::npos);
  EXPECT_EQ(av::SoundPlayLog()[0].rate, 22050u);
}

TEST_F(SoundTest, NumbersOutsideTheTableAndMissingFilesPlayNothing) {
  for (int n : {70, -1, 1}) EXPECT_EQ(PlaySoundEffect(n), 0) << n;  // 1: AIM01.WAV is missing
  EXPECT_TRUE(av::SoundPlayLog().empty());
  EXPECT_TRUE(win::MessageBoxLog().empty());
}

TEST_F(SoundTest, OptionsSilenceEffectsAndVoices) {
  Options().SetSw(0);
  EXPECT_EQ(PlaySoundEffect(12), 0);
  EXPECT_EQ(PlayVoice(1), 1);  // voices have their own switch
  Options().SetVoice(0);
  EXPECT_EQ(PlayVoice(1), 0);
  EXPECT_EQ(av::SoundPlayLog().size(), 1u);
  Options().SetVoice(1);
  EXPECT_EQ(PlayVoice(2), 0);  // 002.wav is missing: the result says so
}

TEST_F(SoundTest, StopEffectReleasesSlot28) {
  PlaySoundEffect(12);
  PlaySoundEffect(0);
  EXPECT_TRUE(IsEffectSlotIdle());
}

TEST_F(SoundTest, SlotsOutsideTheTableAreRefused) {
  std::string path = Program() + "Data6/CLEAR.WAV";
  EXPECT_EQ(LoadSoundSlot(3, path.c_str()), 1);
  EXPECT_EQ(LoadSoundSlot(42, path.c_str()), 0);
  EXPECT_EQ(LoadSoundSlot(-1, path.c_str()), 0);
  EXPECT_EQ(LoadSoundSlot(4, (Program() + "none.wav").c_str()), 0);
  EXPECT_EQ(GetWavePlayer().GetStatus(0), 0u);
}

// A damaged or unplayable file shows the format box and leaves the slot with the sound it had.
TEST_F(SoundTest, AFileTheMixerRefusesKeepsTheSlotsSound) {
  auto with = [](std::initializer_list<std::pair<size_t, uint8_t>> bytes) {
    std::string w = Wave(11025, 300);
    for (auto [at, value] : bytes) w[at] = static_cast<char>(value);
    return w;
  };
  struct Case {
    const char* name;
    std::string file;
  };
  // One byte of 16-bit mono samples: less than a frame.
  std::string half_a_frame = Wave(11025, 1);
  half_a_frame[32] = 2;
  half_a_frame[34] = 16;
  const Case cases[] = {
      // 24-bit PCM, a valid RIFF WAV: 3 bytes a frame, rate x 3 a second.
      {"pcm_24_bit", with({{34, 24}, {32, 3}, {28, 0x03}, {29, 0x81}})},
      {"block_align_off", with({{32, 2}})},
      {"not_pcm", with({{20, 2}})},
      {"no_samples", Wave(11025, 0)},
      {"less_than_a_frame", half_a_frame},
      // Longer than the mixer takes: three minutes and a frame at 1,000 frames a second, and
      // 2 MB at that rate (35 minutes, 1.4 GB at the real output).
      {"three_minutes_and_a_frame", Wave(1000, 180001)},
      {"two_megabytes_at_1000_a_second", Wave(1000, 2u << 20)},
      {"not_a_wave", "RIFF junk"},
  };
  const std::string good = Program() + "Data6/CLEAR.WAV";
  const std::string bad = Program() + "Data6/BAD.WAV";
  for (const Case& c : cases) {
    ASSERT_EQ(LoadSoundSlot(3, good.c_str()), 1);
    dir_.Put("Data6/BAD.WAV", c.file);
    win::ClearMessageBoxLog();
    av::ClearSoundPlayLog();
    EXPECT_EQ(LoadSoundSlot(3, bad.c_str()), 0) << c.name;
    EXPECT_EQ(win::MessageBoxLog().size(), 1u) << c.name;
    GetWavePlayer().Play(3, 1, 0);
    ASSERT_EQ(av::SoundPlayLog().size(), 1u) << c.name;
    EXPECT_NE(av::SoundPlayLog()[0].label.find("CLEAR.WAV"), std::string::npos) << c.name;
    GetWavePlayer().Play(3, 0, 0);
  }
  // A good file still replaces the sound, the longest the mixer takes as well.
  for (uint32_t samples : {80u, 180000u}) {
    dir_.Put("Data6/BAD.WAV", Wave(samples == 80 ? 8000 : 1000, samples));
    win::ClearMessageBoxLog();
    EXPECT_EQ(LoadSoundSlot(3, bad.c_str()), 1) << samples;
    EXPECT_TRUE(win::MessageBoxLog().empty()) << samples;
    av::ClearSoundPlayLog();
    GetWavePlayer().Play(3, 1, 0);
    ASSERT_EQ(av::SoundPlayLog().size(), 1u) << samples;
    EXPECT_NE(av::SoundPlayLog()[0].label.find("BAD.WAV"), std::string::npos) << samples;
    EXPECT_EQ(av::SoundPlayLog()[0].duration_ms, samples == 80 ? 10u : 180000u) << samples;
    GetWavePlayer().Play(3, 0, 0);
  }
}

// The effect slot keeps the file it read: an unchanged file plays on every call without being
// read again, also after the slot was released; a file changed on disk (its size, or only its
// write time) is read again and its new sound plays.
TEST_F(SoundTest, TheSlotReadsAnUnchangedFileOnceAndPlaysItEveryTime) {
  const int before = GetWavePlayer().CountFileReads();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(PlaySoundEffect(12), 1) << i;  // CLEAR.WAV, one second
  PlaySoundEffect(0);                                                  // the slot is released
  EXPECT_EQ(PlaySoundEffect(12), 1);
  // A hard link to the file (a copied program folder) changes its status time, not the sound.
  const std::filesystem::path file = std::filesystem::path(Program()) / "Data6/CLEAR.WAV";
  std::filesystem::create_hard_link(file, std::filesystem::path(Program()) / "CLEAR_LINK.WAV");
  EXPECT_EQ(PlaySoundEffect(12), 1);
  EXPECT_EQ(GetWavePlayer().CountFileReads() - before, 1);
  ASSERT_EQ(av::SoundPlayLog().size(), 5u);
  for (const av::SoundPlayRecord& r : av::SoundPlayLog()) EXPECT_EQ(r.duration_ms, 1000u);

  dir_.Put("Data6/CLEAR.WAV", Wave(11025, 2205));  // a fifth of a second
  EXPECT_EQ(PlaySoundEffect(12), 1);
  EXPECT_EQ(GetWavePlayer().CountFileReads() - before, 2);
  EXPECT_EQ(av::SoundPlayLog().back().duration_ms, 200u);

  // The same size at another rate, told apart by its write time alone.
  dir_.Put("Data6/CLEAR.WAV", Wave(22050, 2205));
  std::filesystem::last_write_time(
      file, std::filesystem::last_write_time(file) + std::chrono::seconds(2));
  EXPECT_EQ(PlaySoundEffect(12), 1);
  EXPECT_EQ(GetWavePlayer().CountFileReads() - before, 3);
  EXPECT_EQ(av::SoundPlayLog().back().duration_ms, 100u);
  EXPECT_EQ(av::SoundPlayLog().back().rate, 22050u);
}

// Without the mixer's slots the fallback player does the same: an unchanged file plays again
// once the last play ended, a changed one is read again.
TEST_F(SoundTest, TheFallbackPlayerReadsAChangedFileAgain) {
  ShutdownDirectSound();
  EXPECT_EQ(PlaySoundEffect(13), 1);  // CLICK01.WAV, a tenth of a second
  os::AdvanceVirtualClock(150);
  EXPECT_EQ(PlaySoundEffect(13), 1);
  os::AdvanceVirtualClock(150);
  dir_.Put("Data6/CLICK01.WAV", Wave(11025, 3308));  // three tenths
  EXPECT_EQ(PlaySoundEffect(13), 1);
  ASSERT_EQ(av::SoundPlayLog().size(), 3u);
  EXPECT_EQ(av::SoundPlayLog()[0].duration_ms, 101u);
  EXPECT_EQ(av::SoundPlayLog()[1].duration_ms, 101u);
  EXPECT_EQ(av::SoundPlayLog()[2].duration_ms, 301u);
}

TEST_F(SoundTest, BattleSoundsFollowTheirSwitchAndSlots) {
  std::string path = Program() + "Data6/CLEAR.WAV";
  LoadSoundSlot(22, path.c_str());
  LoadSoundSlot(11, path.c_str());
  EXPECT_EQ(PlayMapBattleFireSound(1, 7), 1);  // slot 22
  EXPECT_NE(GetWavePlayer().GetStatus(22), 0u);
  EXPECT_EQ(PlayMapBattleExplosionSound(0, 2), 1);  // slot 11
  EXPECT_NE(GetWavePlayer().GetStatus(11), 0u);
  EnableBattleSounds(0);
  EXPECT_EQ(PlayBattleSound(11), 0);
}

struct WaveCase {
  const char* name;
  std::string file;
  bool ok;
  uint32_t bytes;
  uint32_t rate;
};

std::string WithJunkBeforeFmt() {
  std::string w = Wave(8000, 100);
  // A LIST chunk of 10 bytes before "fmt ": the format is no longer at offset 20.
  return w.substr(0, 12) + std::string("LIST\x0a\x00\x00\x00", 8) + std::string(10, 'x') +
         w.substr(12);
}

TEST(WaveDataTest, FormatWhereItIsAndDataClampedToTheFile) {
  std::string far_fmt = std::string(1026, 'z') + Wave(8000, 10).substr(12);
  std::string claims_more = Wave(8000, 100);
  claims_more[40] = static_cast<char>(0xFF);  // the data size says far more than is there
  claims_more[41] = static_cast<char>(0xFF);
  const WaveCase cases[] = {
      {"canonical", Wave(11025, 50), true, 50, 11025},
      {"list_chunk_first", WithJunkBeforeFmt(), true, 100, 8000},
      {"data_size_too_big", claims_more, true, 100, 8000},
      {"fmt_at_1026", far_fmt, false, 0, 0},
      {"no_data", Wave(8000, 10).substr(0, 36), false, 0, 0},
      {"cut_in_format", Wave(8000, 10).substr(0, 28), false, 0, 0},
  };
  for (const WaveCase& c : cases) {
    WaveData w;
    auto* bytes = reinterpret_cast<const uint8_t*>(c.file.data());
    EXPECT_EQ(FindWaveData(bytes, c.file.size(), &w), c.ok) << c.name;
    if (!c.ok) continue;
    EXPECT_EQ(w.bytes, c.bytes) << c.name;
    EXPECT_EQ(w.format.samples_per_sec, c.rate) << c.name;
    EXPECT_LE(w.samples + w.bytes, bytes + c.file.size()) << c.name;
  }
}

// The player tells of a WAV file it cannot play through the reports the viewer hands it: the
// box gets the text and the file's name apart. Without them it tells nobody, and the slot keeps
// its sound all the same.
TEST_F(SoundTest, AFileItCannotPlayIsToldThroughTheReportsItWasGiven) {
  static std::vector<std::pair<std::string, std::string>> boxes;
  boxes.clear();
  SoundReports recording{};
  recording.ErrorBox = [](const char* text, const char* detail) {
    boxes.emplace_back(text, detail ? detail : "");
    return 1;
  };
  const std::string good = Program() + "Data6/CLEAR.WAV";
  const std::string bad = Program() + "Data6/BAD.WAV";
  dir_.Put("Data6/BAD.WAV", "RIFF junk");
  for (bool given : {true, false}) {
    InstallSeam(given ? recording : SoundReports{});
    win::ClearMessageBoxLog();
    boxes.clear();
    ASSERT_EQ(LoadSoundSlot(3, good.c_str()), 1);
    EXPECT_EQ(LoadSoundSlot(3, bad.c_str()), 0) << given;
    EXPECT_TRUE(win::MessageBoxLog().empty()) << "no box of the player's own";
    if (given) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].first, "Wave Format Error!!");
      EXPECT_EQ(boxes[0].second, bad);
    } else {
      EXPECT_TRUE(boxes.empty());
    }
    av::ClearSoundPlayLog();
    GetWavePlayer().Play(3, 1, 0);
    ASSERT_EQ(av::SoundPlayLog().size(), 1u) << given;
    EXPECT_NE(av::SoundPlayLog()[0].label.find("CLEAR.WAV"), std::string::npos) << given;
    GetWavePlayer().Play(3, 0, 0);
  }
}

}  // namespace sound_test_cases
