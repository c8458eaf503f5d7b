// The SDL audio output: one device, 42 sound voices mixed by our own mixer
// (platform/av/voice_mixer.h) and MIDI through FluidSynth with the system's General MIDI soundfont
// (platform/av/soundfont.h, platform/av/midi_synth.h), the music under the sounds.
#pragma once

#include <memory>

#include "platform/av/audio_backend.h"

namespace av {

// The SDL audio output, which the SDL backend brings with its window. The device itself
// opens when the game starts its sound player; when it cannot open, sound stays off and MIDI
// reports no device.
std::unique_ptr<AudioBackend> MakeSdlAudio();

}  // namespace av
