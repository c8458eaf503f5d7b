// Background music (17 MIDI tracks in the Midi folder, looped on the sequencer) and the movie
// pop-up of the captured-base announcement.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

constexpr int kMusicTrackCount = 17;

// The MIDI layer.
int OpenMidiFile(win::Hwnd ignored, const char* path);
uint32_t CloseMidiFile();
void CloseAllMidiDevices();
void PlayMidi(win::Hwnd window);
void PauseMidi(win::Hwnd window);
void RestartMidi(win::Hwnd window);
int IsMidiPlaying();
// The MIDI layer's start-up, which the frame runs after InitMusic: 1; the sequencer device needs
// nothing prepared before its first track.
int MciStartup();

// The music front end: nothing happens (result 0) while the music switch is off, except that
// StopMusic and CloseMusic always close what is open.
int InitMusic();
int OpenMusicTrack(win::Hwnd window, int index);
void PlayMusic(win::Hwnd window);
void PauseMusic(win::Hwnd window);
int IsMusicPlaying();
void StopMusic();
void CloseMusic();
// The frame's MM_MCINOTIFY handler: a track that played to its end starts again.
void OnMusicNotify(win::Hwnd window, uint32_t code);
// Closes the movie window, the track and the devices and forgets everything, "music off for this
// run" included, as at start (tests between cases).
void ResetMusic();
// The file name of track `index` (0 to 16) in the Midi folder, null for another index: the
// sample-set generator writes the tracks under these names.
const char* GetMusicTrackName(int index);

// Movies.
win::Hwnd OpenMovieWindow(win::Hwnd parent, const char* file);
void PlayMovie(win::Hwnd callback);
win::Hwnd GetMovieWindow();
void CloseMovieWindow();
