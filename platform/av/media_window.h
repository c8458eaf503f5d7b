// The media services' link to the window system: notifications posted to the game's windows and
// calls run later from the message loop (on a timer of a hidden window of the media's own, so
// the headless loop moves virtual time to them like to any other timer).
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

namespace av {

enum class MediaCall : uintptr_t { kMusicEnd = 1, kMovieFrame = 2 };

void PostMediaNotify(win::Hwnd window, uint32_t code, uint32_t device);
// Runs `fn` once, `delay_ms` from now, from the message loop; replaces a pending call of the
// same kind.
void ScheduleMediaCall(MediaCall kind, uint32_t delay_ms, void (*fn)());
void CancelMediaCall(MediaCall kind);

}  // namespace av
