// The General MIDI soundfont the music plays with: the one the system names as its default
// (Debian's alternative, which every General MIDI soundfont package can take), else the files
// Debian's soundfont packages install, the small one first.
#pragma once

#include <span>
#include <string>

namespace av {

// Where a soundfont is looked for, in order.
inline constexpr const char* kSoundFontPaths[] = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

// The first of `paths` that can be opened for reading (a link left dangling by a removed package
// cannot); empty when none can.
std::string FindSoundFont(std::span<const char* const> paths = kSoundFontPaths);

// The line that says no soundfont was found and what to install, naming every place looked at.
std::string MissingSoundFontMessage(std::span<const char* const> paths = kSoundFontPaths);

}  // namespace av
