/*
 * Runs one sequencer device on top of the current audio backend, with its state in a single static
 * MusicState. Opening validates and measures the file before the backend loads it. Playing arms a
 * timed check that renews itself until the backend falls silent, then posts success to the waiting
 * window. Play, pause and close first settle any notification still owed. No lock guards the
 * state, so commands and the check must not run at the same time.
 */
#include "platform/av/music.h"

#include <string>
#include <vector>

#include "platform/av/audio_backend.h"
#include "platform/av/host_file.h"
#include "platform/av/media_window.h"
#include "platform/av/midi_file.h"

namespace av {
namespace {

constexpr size_t kMaxMidiBytes = 16u << 20;

struct MusicState {
  MciDeviceId device = 0;
  // Only counts up, so an id kept from a closed file fails the comparison with the device now
  // open.
  MciDeviceId next_id = 1;
  bool playing = false;
  win::Hwnd notify = nullptr;  // the window owed a notification, if any
};

MusicState& State() {
  static MusicState state;
  return state;
}

// Settles a notification still owed for an earlier command.
void SettlePending(uint32_t code) {
  // The message carries s.device, so this must run before the device is cleared. The end check is
  // cancelled even when no window is waiting.
  MusicState& s = State();
  if (s.notify != nullptr) PostMediaNotify(s.notify, code, s.device);
  s.notify = nullptr;
  CancelMediaCall(MediaCall::kMusicEnd);
}

void CheckMusicEnd();

void ScheduleEndCheck() {
  // A delay of 0 becomes 1, and 250000 becomes 100000; after a shortened wait the check finds the
  // music still playing and schedules another.
  uint64_t delay = CurrentAudioBackend().MusicCheckDelayMs();
  if (delay == 0) delay = 1;
  if (delay > 100000) delay = 100000;
  ScheduleMediaCall(MediaCall::kMusicEnd, static_cast<uint32_t>(delay), CheckMusicEnd);
}

void CheckMusicEnd() {
  MusicState& s = State();
  if (s.device == 0 || !s.playing) return;
  // The delay is only an estimate, so the backend decides whether the track has ended.
  if (CurrentAudioBackend().IsMusicPlaying()) {
    ScheduleEndCheck();
    return;
  }
  s.playing = false;
  win::Hwnd window = s.notify;
  s.notify = nullptr;
  if (window != nullptr) PostMediaNotify(window, MCI_NOTIFY_SUCCESSFUL, s.device);
}

}  // namespace

uint32_t MidiOutGetNumDevs() { return CurrentAudioBackend().CanPlayMidi() ? 1 : 0; }

// The caller's id is zeroed first, so every failure leaves 0 there. The state changes only after
// the backend has accepted the file.
uint32_t OpenSequencer(const char* path, MciDeviceId* id) {
  MusicState& s = State();
  if (id != nullptr) *id = 0;
  if (path == nullptr) return MCIERR_FILE_NOT_FOUND;
  if (s.device != 0) return MCIERR_DEVICE_OPEN;
  AudioBackend& backend = CurrentAudioBackend();
  if (!backend.CanPlayMidi()) return MCIERR_HARDWARE;
  std::string host = ResolveHostPath(path);
  if (host.empty()) return MCIERR_FILE_NOT_FOUND;
  std::vector<uint8_t> bytes;
  uint64_t duration = 0;
  if (!ReadHostFile(path, &bytes, kMaxMidiBytes) ||
      !MeasureMidiFile(bytes.data(), bytes.size(), &duration))
    return MCIERR_INVALID_FILE;
  if (!backend.LoadMusic(host, duration)) return MCIERR_INVALID_FILE;
  s.device = s.next_id++;
  s.playing = false;
  s.notify = nullptr;
  if (id != nullptr) *id = s.device;
  return 0;
}

uint32_t PlaySequencer(MciDeviceId id, win::Hwnd notify) {
  MusicState& s = State();
  if (id == 0 || id != s.device) return MCIERR_INVALID_DEVICE_ID;
  SettlePending(MCI_NOTIFY_SUPERSEDED);
  if (!CurrentAudioBackend().PlayMusicFromStart()) {
    if (notify != nullptr) PostMediaNotify(notify, MCI_NOTIFY_FAILURE, id);
    return MCIERR_HARDWARE;
  }
  s.playing = true;
  s.notify = notify;
  ScheduleEndCheck();
  return 0;
}

uint32_t PauseSequencer(MciDeviceId id, win::Hwnd notify) {
  MusicState& s = State();
  if (id == 0 || id != s.device) return MCIERR_INVALID_DEVICE_ID;
  SettlePending(MCI_NOTIFY_ABORTED);
  // Pausing again skips the backend but still reports success.
  if (s.playing) CurrentAudioBackend().PauseMusic();
  s.playing = false;
  if (notify != nullptr) PostMediaNotify(notify, MCI_NOTIFY_SUCCESSFUL, id);
  return 0;
}

uint32_t CloseSequencer(MciDeviceId id) {
  MusicState& s = State();
  if (id == 0 || id != s.device) return MCIERR_INVALID_DEVICE_ID;
  SettlePending(MCI_NOTIFY_ABORTED);
  CurrentAudioBackend().FreeMusic();
  s.device = 0;
  s.playing = false;
  return 0;
}

MciDeviceId GetSequencerDeviceId() { return State().device; }

bool IsSequencerPlaying() {
  MusicState& s = State();
  // The flag stays set between the track's real end and the next check, so the backend is asked
  // too.
  return s.device != 0 && s.playing && CurrentAudioBackend().IsMusicPlaying();
}

}  // namespace av
