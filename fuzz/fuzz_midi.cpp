// MIDI: the input measured as a standard MIDI file and opened, played and closed on the
// sequencer as a music track. The sequencer takes exactly the files the measure accepts, and
// closing leaves no device open. No block or file changes.
#include "fuzz/fuzz_env.h"
#include "media/game_music.h"
#include "platform/av/midi_file.h"
#include "platform/av/music.h"

namespace {
constexpr const char* kTarget = "midi";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Begin();
  uint64_t duration = 0;
  const bool measured = av::MeasureMidiFile(data, size, &duration);
  const std::string path = fuzz::PutInput("Midi/TITLE.MID", data, size);
  const auto files = fuzz::FolderSnapshot();
  fuzz::BlockSnapshot before;
  const int opened = OpenMidiFile(nullptr, path.c_str());
  fuzz::Check((opened != 0) == measured, kTarget,
              "the sequencer and the measure disagree about a file");
  if (opened) {
    PlayMidi(fuzz::HostWindow());
    PauseMidi(fuzz::HostWindow());
  }
  CloseMidiFile();
  fuzz::Check(av::GetSequencerDeviceId() == 0, kTarget, "a device stayed open after closing");
  fuzz::CheckOnlyBlocks(kTarget, before, 0, "opening a track");
  fuzz::Check(files == fuzz::FolderSnapshot(), kTarget, "a read changed the files on disk");
  return 0;
}
