// Where the sound player tells of its failures: a sound device that cannot be started is
// reported by the battle viewer's error mode (a line of its developer log, or a box), and a
// WAV file it cannot play always in a box. The viewer keeps both; the shell installs them when
// the frame is made (a seam, core/seam.h). Before that the player reports nothing, and the box
// is answered 0.
#pragma once

#include "core/seam.h"

struct SoundReports {
  // The text followed by the detail (none for null), reported by the viewer's error mode.
  void (*Report)(const char* text, const char* detail) = [](const char*, const char*) {};
  // The text followed by the detail, always in a box: the box's answer.
  int (*ErrorBox)(const char* text, const char* detail) = [](const char*, const char*) {
    return 0;
  };
};

// The reports in force (their entries are never null).
inline const SoundReports& GetSoundReports() { return SeamCalls<SoundReports>(); }
