// The weapon explanation files of the sample set, "unitmsg.dat" (short messages) and
// "unitpara.dat" (long explanations), written by the game's own container writer. Every text
// is invented.
#pragma once

#include <string>

#include "tools/sampledata/data_builders.h"

namespace sample_explanations {

// The short messages: one to three lines of at most 40 bytes for every sample weapon type.
inline constexpr int kShortLineBytes = 40;
// The long explanations: one to twelve lines of at most 56 bytes (the dialog's text area);
// the fighter's has exactly five lines, the tank's exactly four, and the enemy anti-air gun
// has none.
inline constexpr int kLongLineBytes = 56;
inline constexpr int kFiveLineWeapon = W_FIGHTER;
inline constexpr int kFourLineWeapon = W_TANK;
inline constexpr int kNoLongWeapon = W_ENEMY_ANTI_AIR;

// The number of lines of each text, by sample weapon (0: no record).
constexpr int ShortLineCount(int weapon) { return weapon % 3 + 1; }
constexpr int LongLineCount(int weapon) {
  if (weapon == kFiveLineWeapon) return 5;
  if (weapon == kFourLineWeapon) return 4;
  if (weapon == kNoLongWeapon) return 0;
  return weapon * 5 % 12 + 1;
}

}  // namespace sample_explanations

// Writes both files into the data folder under `program_folder`, with the weapon types of the
// sample set already in their block; false after printing why.
bool GenerateExplanationFiles(const std::string& program_folder);
// Writes "unitcom.xxt", the model view's poses and spins of every sample weapon and the camera,
// into the ReakBack folder; false after printing why.
bool GenerateUnitComTable(const std::string& program_folder);
