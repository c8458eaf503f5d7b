// The real audio output's parts that make no noise themselves: the mixing of the sound voices,
// and the MIDI synthesiser rendering a track into buffers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/av/midi_synth.h"
#include "platform/av/voice_mixer.h"

namespace av_output_test_cases {

using av::VoiceMixer;

VoiceMixer::Samples Make(std::vector<int16_t> v) {
  return std::make_shared<const std::vector<int16_t>>(std::move(v));
}

std::vector<int16_t> Mixed(VoiceMixer& m, size_t count, int16_t under = 0) {
  std::vector<int16_t> out(count, under);
  m.MixInto(out.data(), out.size());
  return out;
}

TEST(VoiceMixer, VoicesAddSaturatingAndEndOrLoop) {
  VoiceMixer m(4);
  ASSERT_TRUE(m.Start(1, Make({30000, -30000, 5}), false));
  ASSERT_TRUE(m.Start(2, Make({10000, -10000}), true));
  // Over the music already in the buffer (100 each), clamped at the limits; the looped voice
  // wraps within the same buffer; the one-shot ends after its three samples.
  EXPECT_EQ(Mixed(m, 5, 100), (std::vector<int16_t>{32767, -32768, 10105, 100 - 10000, 10100}));
  EXPECT_FALSE(m.IsPlaying(1));
  EXPECT_TRUE(m.IsPlaying(2));
  EXPECT_EQ(Mixed(m, 3), (std::vector<int16_t>{-10000, 10000, -10000}));
  m.Stop(2);
  EXPECT_FALSE(m.IsPlaying(2));
  EXPECT_EQ(Mixed(m, 2), (std::vector<int16_t>{0, 0}));
}

TEST(VoiceMixer, ASoundStartedAgainStartsOverOnItsOwnVoice) {
  VoiceMixer m(2);
  ASSERT_TRUE(m.Start(7, Make({1, 2, 3, 4}), false));
  Mixed(m, 2);
  ASSERT_TRUE(m.Start(7, Make({1, 2, 3, 4}), false));
  // Still one voice free for another sound, and the restarted one plays from its first sample.
  EXPECT_TRUE(m.Start(8, Make({0}), false));
  EXPECT_EQ(Mixed(m, 4), (std::vector<int16_t>{1, 2, 3, 4}));
}

TEST(VoiceMixer, RefusesASoundWhenEveryVoiceIsBusyOrThereIsNothingToPlay) {
  VoiceMixer m(2);
  EXPECT_TRUE(m.Start(1, Make({1, 1}), true));
  EXPECT_TRUE(m.Start(2, Make({1, 1}), true));
  EXPECT_FALSE(m.Start(3, Make({1}), false));
  EXPECT_FALSE(m.Start(4, Make({}), false));
  EXPECT_FALSE(m.Start(5, nullptr, false));
  m.StopAll();
  EXPECT_TRUE(m.Start(3, Make({1}), false));
}

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int kRate = 22050;

// A standard MIDI file of one track: a piano note held for a quarter note at 120 beats a minute
// (half a second), then the end of the track.
std::vector<uint8_t> OneNote() {
  std::vector<uint8_t> track = {0x00, 0xC0, 0x00,         // program change: piano
                                0x00, 0x90, 60,   100,    // note on, middle C
                                0x60, 0x80, 60,   0,      // 96 ticks later, note off
                                0x00, 0xFF, 0x2F, 0x00};  // end of track
  std::vector<uint8_t> file = {
      'M', 'T', 'h', 'd', 0,   0,   0,   6, 0, 0, 0,
      1,   0,   96,  'M', 'T', 'r', 'k', 0, 0, 0, static_cast<uint8_t>(track.size())};
  file.insert(file.end(), track.begin(), track.end());
  return file;
}

// The loudest sample of `seconds` of the synthesiser's output.
int Loudest(av::MidiSynth& synth, double seconds) {
  std::vector<int16_t> buffer(2 * 1024);
  int loudest = 0;
  for (int frames = 0; frames < seconds * kRate; frames += 1024) {
    synth.Render(buffer.data(), 1024);
    for (int16_t v : buffer) loudest = std::max(loudest, std::abs(static_cast<int>(v)));
  }
  return loudest;
}

TEST(MidiSynth, PlaysATrackToItsEndAndAgainFromItsStart) {
  std::string error;
  auto synth = av::MidiSynth::Create(kSoundFont, kRate, &error);
  ASSERT_NE(synth, nullptr) << error;
  EXPECT_EQ(Loudest(*synth, 0.1), 0) << "silence before any track";
  ASSERT_TRUE(synth->Start(OneNote()));
  EXPECT_TRUE(synth->Playing());
  EXPECT_GT(Loudest(*synth, 0.3), 500) << "the note sounds";
  EXPECT_TRUE(synth->Playing());
  // The player lets the last notes ring out for some seconds after the track's last event.
  Loudest(*synth, 5.0);
  EXPECT_FALSE(synth->Playing()) << "the track has played to its end";
  // The same synthesiser, its soundfont kept, plays the track again.
  ASSERT_TRUE(synth->Start(OneNote()));
  EXPECT_TRUE(synth->Playing());
  EXPECT_GT(Loudest(*synth, 0.3), 500);
  synth->Stop();
  EXPECT_FALSE(synth->Playing());
  EXPECT_EQ(Loudest(*synth, 0.1), 0) << "a stopped track leaves no note sounding";
}

TEST(MidiSynth, RefusesWhatIsNoMidiFileAndASoundfontThatIsNotThere) {
  std::string error;
  auto synth = av::MidiSynth::Create(kSoundFont, kRate, &error);
  ASSERT_NE(synth, nullptr) << error;
  std::vector<uint8_t> garbage = OneNote();
  garbage[0] = 'X';
  EXPECT_FALSE(synth->Start(garbage));
  EXPECT_FALSE(synth->Start({}));
  EXPECT_FALSE(synth->Playing());

  EXPECT_EQ(av::MidiSynth::Create("/nonexistent/none.sf2", kRate, &error), nullptr);
  EXPECT_NE(error.find("/nonexistent/none.sf2"), std::string::npos) << error;
}

}  // namespace av_output_test_cases
