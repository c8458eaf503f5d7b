// The SDL2_mixer audio output: 42 mixing channels for the sound buffers, MIDI through SDL_mixer's
// FluidSynth player with the TimGM6mb soundfont.
#pragma once

#include <memory>

#include "platform/av/audio_backend.h"

namespace av {

// The SDL2_mixer audio output, which the SDL backend brings with its window. The device itself
// opens when the game starts its sound player; when it cannot open, sound stays off and MIDI
// reports no device.
std::unique_ptr<AudioBackend> MakeSdlAudio();

}  // namespace av
