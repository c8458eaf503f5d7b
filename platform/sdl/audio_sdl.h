// The SDL2_mixer audio output: 42 mixing channels for the sound buffers, MIDI through SDL_mixer's
// FluidSynth player with the TimGM6mb soundfont.
#pragma once

namespace av {

// Makes SDL2_mixer the audio output of the media services (the interactive program calls it
// once at start-up, after SDL is initialised). The device itself opens when the game starts
// its sound player; when it cannot open, sound stays off and MIDI reports no device.
void InstallSdlAudio();

}  // namespace av
