/*
 * Runs one sequencer track at a time and one movie window, both from a single MusicState. Opening,
 * playing and pausing through the front end first ask MusicOn, then go to the MIDI layer, which
 * tracks whether a device is open, playing or paused. A track must be opened before it can play,
 * and it loops because its end notification reaches OnMusicNotify, which plays it again. Stopping
 * and closing do not ask MusicOn.
 */
#include "media/game_music.h"

#include <cstring>

#include "core/data_paths.h"
#include "core/options.h"
#include "core/settings.h"
#include "core/state_resets.h"
#include "core/window_registry.h"
#include "platform/av/movie.h"
#include "platform/av/music.h"
#include "platform/win/win.h"

namespace {

const char* const kTracks[kMusicTrackCount] = {
    "S_AMERIC.MID", "N_AMERIC.MID", "RUSSIA.MID", "EUROPE.MID",  "AFRICA.MID",  "F_EAST.MID",
    "M_EAST.MID",   "RIVAL1.MID",   "RIVAL2.MID", "LASTMAP.MID", "FACTORY.MID", "HQ.MID",
    "MENU.MID",     "TITLE.MID",    "UTIL.MID",   "TZ2OPEN.MID", "TZ2END.MID"};

struct MusicState {
  // Set by OpenMusicTrack before the open is tried, so it can be filled while `open` is false; a
  // file opened directly through OpenMidiFile leaves it empty.
  char track_path[kPathBytes] = {};
  bool open = false;
  av::MciDeviceId device = 0;
  bool playing = false;
  bool paused = false;  // the last request was a pause
  bool off_for_run = false;
  win::Hwnd movie_window = nullptr;
  av::MciDeviceId movie_device = 0;
};

MusicState& S() {
  static MusicState state;
  return state;
}

// Music is heard only while the switch is on; a run whose device or first track failed keeps
// it off without touching the user's option.
bool MusicOn() { return SwitchBgm(0, 0) != 0 && !S().off_for_run; }

}  // namespace

const char* GetMusicTrackName(int index) {
  return index >= 0 && index < kMusicTrackCount ? kTracks[index] : nullptr;
}

int OpenMidiFile(win::Hwnd, const char* path) {
  MusicState& s = S();
  // The old device is closed and the flags cleared before the new open, so a failed open leaves a
  // plain closed state.
  if (s.open) av::CloseSequencer(s.device);
  s.open = false;
  s.playing = false;
  s.paused = false;
  av::MciDeviceId id = 0;
  if (av::OpenSequencer(path, &id) != 0) return 0;
  s.device = id;
  s.open = true;
  return 1;
}

uint32_t CloseMidiFile() {
  MusicState& s = S();
  uint32_t result = s.open ? av::CloseSequencer(s.device) : av::MCIERR_INVALID_DEVICE_ID;
  s.open = false;
  s.playing = false;
  s.paused = false;
  return result;
}

void CloseAllMidiDevices() {
  if (S().open) CloseMidiFile();
  // An id the sequencer layer still reports is closed too, even when `open` was false.
  av::MciDeviceId id = av::GetSequencerDeviceId();
  if (id != 0) av::CloseSequencer(id);
}

void PlayMidi(win::Hwnd window) {
  MusicState& s = S();
  if (!s.open) return;
  s.playing = true;
  // Cleared before playing, so that the notification at the end of the track is not taken for that
  // of a pause.
  s.paused = false;
  av::PlaySequencer(s.device, window);
}

void PauseMidi(win::Hwnd window) {
  MusicState& s = S();
  if (!s.open) return;
  // A paused track still counts as playing: IsMidiPlaying answers 1 and RestartMidi still acts on
  // it.
  s.playing = true;
  s.paused = true;
  av::PauseSequencer(s.device, window);
}

void RestartMidi(win::Hwnd window) {
  MusicState& s = S();
  if (s.open && s.playing) {
    s.paused = false;
    av::PlaySequencer(s.device, window);
  }
}

int IsMidiPlaying() { return S().playing ? 1 : 0; }
int MciStartup() { return 1; }

int InitMusic() {
  MusicState& s = S();
  if (av::MidiOutGetNumDevs() == 0) {
    s.off_for_run = true;
    return 0;
  }
  s.track_path[0] = 0;
  // With the switch off, the trial below is skipped and off_for_run stays false, so music can
  // still be turned on later in the run.
  if (!MusicOn()) return 0;
  char path[kPathBytes];
  JoinPath(GetMidiFolder(), kTracks[0], path);
  int ok = path[0] != 0 && OpenMidiFile(GetFrameWindow(), path);
  // The open was only a trial of the device and the first track; OpenMusicTrack opens the one to
  // be heard.
  if (ok) CloseMidiFile();
  if (!ok) s.off_for_run = true;
  return ok;
}

bool IsMusicOffForRun() { return S().off_for_run; }

void ResetMusic() {
  // Both closes must come before the assignment, which forgets the window and device ids they
  // need.
  CloseMovieWindow();
  CloseMusic();
  S() = MusicState{};
}

int OpenMusicTrack(win::Hwnd window, int index) {
  MusicState& s = S();
  if (!MusicOn() || index < 0 || index >= kMusicTrackCount) return 0;
  if (s.track_path[0] != 0) {
    CloseMidiFile();
    s.track_path[0] = 0;
  }
  JoinPath(GetMidiFolder(), kTracks[index], s.track_path);
  if (s.track_path[0] == 0) return 0;
  return OpenMidiFile(window, s.track_path);
}

void PlayMusic(win::Hwnd window) {
  if (MusicOn() && Options().GetBgm()) PlayMidi(window);
}

void PauseMusic(win::Hwnd window) {
  if (MusicOn() && Options().GetBgm()) PauseMidi(window);
}

int IsMusicPlaying() { return MusicOn() ? IsMidiPlaying() : 0; }

void StopMusic() {
  MusicState& s = S();
  // Works whatever the switch: a track left open when music was turned off is still closed.
  if (s.track_path[0] != 0 || s.open) {
    CloseMidiFile();
    s.track_path[0] = 0;
  }
}

void CloseMusic() {
  StopMusic();
  CloseAllMidiDevices();
}

void OnMusicNotify(win::Hwnd window, uint32_t code) {
  if (!MusicOn() || code != av::MCI_NOTIFY_SUCCESSFUL) return;
  // A pause that completed also notifies success: it must not start the track again.
  if (S().paused) return;
  // A notification that arrives after StopMusic does nothing, because closing cleared the `open`
  // and `playing` flags that RestartMidi checks.
  RestartMidi(window);
}

win::Hwnd OpenMovieWindow(win::Hwnd parent, const char* file) {
  MusicState& s = S();
  // The window may have been destroyed since the last movie, so a stored handle is reused only
  // while it still names a window.
  if (s.movie_window == nullptr || !win::IsWindow(s.movie_window)) {
    s.movie_window = av::MCIWndCreate(parent, nullptr, 0x90000172u, nullptr);
    if (s.movie_window == nullptr) return nullptr;
  }
  win::SendMessage(s.movie_window, av::MCIWNDM_OPEN, 0, reinterpret_cast<win::LParam>(file));
  s.movie_device =
      static_cast<av::MciDeviceId>(win::SendMessage(s.movie_window, av::MCIWNDM_GETDEVICEID, 0, 0));
  // A non-null result means that the window exists, not that the file opened; a failed open shows
  // when PlayMovie tries the device.
  return s.movie_window;
}

void PlayMovie(win::Hwnd callback) {
  MusicState& s = S();
  uint32_t result = av::PlayMovieDevice(s.movie_device, callback);
  // A movie that could not be opened still owes its caller a word: the box closes on it.
  if (result != 0 && callback != nullptr)
    win::PostMessage(callback, win::MM_MCINOTIFY, av::MCI_NOTIFY_FAILURE, s.movie_device);
}

win::Hwnd GetMovieWindow() { return S().movie_window; }

void CloseMovieWindow() {
  MusicState& s = S();
  if (s.movie_window != nullptr) {
    if (win::IsWindow(s.movie_window)) win::SendMessage(s.movie_window, win::WM_CLOSE, 0, 0);
    s.movie_window = nullptr;
    s.movie_device = 0;
  }
}

namespace {
const StateReset kMediaGameMusicReset(ResetStage::kMedia, ResetMusic);
}  // namespace
