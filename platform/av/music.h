// The MIDI sequencer device of the media control interface: open a standard MIDI file, play it
// from the start with an end notification, pause it, close it. Notifications arrive as
// MM_MCINOTIFY posted to the window given, wParam the notify code, lParam the device id.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

namespace av {

using MciDeviceId = uint32_t;  // 0 is none; ids are never handed out twice

// Notify codes (wParam of MM_MCINOTIFY).
constexpr uint32_t MCI_NOTIFY_SUCCESSFUL = 0x0001;
constexpr uint32_t MCI_NOTIFY_SUPERSEDED = 0x0002;
constexpr uint32_t MCI_NOTIFY_ABORTED = 0x0004;
constexpr uint32_t MCI_NOTIFY_FAILURE = 0x0008;

// Results: 0 is success.
constexpr uint32_t MCIERR_INVALID_DEVICE_ID = 257;
constexpr uint32_t MCIERR_FILE_NOT_FOUND = 275;
constexpr uint32_t MCIERR_DEVICE_OPEN = 263;
constexpr uint32_t MCIERR_INVALID_FILE = 296;
constexpr uint32_t MCIERR_HARDWARE = 262;

// Number of MIDI output devices: 0 when no synthesiser can start.
uint32_t MidiOutGetNumDevs();

// Opens the file on the sequencer (one file at a time: MCIERR_DEVICE_OPEN while one is open).
uint32_t OpenSequencer(const char* path, MciDeviceId* id);
// Plays from position 0 (the only position the game asks for). With a notify window, the end
// of the track posts MCI_NOTIFY_SUCCESSFUL; a notification still pending from an earlier
// command is superseded (MCI_NOTIFY_SUPERSEDED) first.
uint32_t PlaySequencer(MciDeviceId id, win::Hwnd notify);
// Pauses; a pending play notification is aborted (MCI_NOTIFY_ABORTED); with a notify window
// the pause itself notifies MCI_NOTIFY_SUCCESSFUL when done (at once).
uint32_t PauseSequencer(MciDeviceId id, win::Hwnd notify);
// Closes; a pending notification is aborted.
uint32_t CloseSequencer(MciDeviceId id);
// The device id of the open sequencer file (mciGetDeviceID of "sequencer"), 0 when none.
MciDeviceId GetSequencerDeviceId();
// True while the open file is playing (not paused, not at its end).
bool IsSequencerPlaying();

}  // namespace av
