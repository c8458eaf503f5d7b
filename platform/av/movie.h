// The movie window: a small MCIWnd-like pop-up that opens a movie file (AVI, decoded with
// FFmpeg), sizes itself to the movie, plays it once into its client area and notifies the end.
#pragma once

#include <cstdint>

#include "platform/av/music.h"
#include "platform/win/win_types.h"

namespace av {

// Window styles of the movie window (they change nothing else here).
constexpr uint32_t MCIWNDF_NOAUTOSIZEWINDOW = 0x0001;

// Messages the movie window answers.
constexpr win::Msg MCIWNDM_GETDEVICEID = win::WM_USER + 100;
constexpr win::Msg MCIWNDM_OPEN = win::WM_USER + 153;  // lParam: the path; answers 0 on success

constexpr const char* kMovieWindowClass = "MCIWndClass";

// Opens and probes a movie file on a thread of its own (the decoder's libraries loaded first
// when they are not yet), for a screen that opens it a moment later: opening and probing the
// file reads and decodes its first packets, some milliseconds that would otherwise come at once
// before the window is pumped again. The next MCIWndOpen of the same path takes the opened movie,
// waiting for what is left of it; an open of another path forgets it. One at a time: a later
// call forgets the one before.
void PrepareMovie(const char* path);

// Creates the movie window (its class is registered on first use); opens `file` when given.
// Null when the window cannot be created.
win::Hwnd MCIWndCreate(win::Hwnd parent, win::Hinstance instance, uint32_t style, const char* file);
// Opens a movie in the window (closing the one it had): 0, or an MCIERR_ code.
uint32_t MCIWndOpen(win::Hwnd window, const char* path);
// The device id of the movie open in the window, 0 when none.
MciDeviceId MCIWndGetDeviceID(win::Hwnd window);
// Plays the movie of a device from its first frame; with a notify window, the end posts
// MM_MCINOTIFY MCI_NOTIFY_SUCCESSFUL (a decoding error MCI_NOTIFY_FAILURE). A pending
// notification is superseded.
uint32_t PlayMovieDevice(MciDeviceId id, win::Hwnd notify);

// For tests: frames shown so far by the movie of a window, and whether it is playing.
int MovieFramesShown(win::Hwnd window);
bool IsMoviePlaying(win::Hwnd window);

}  // namespace av
