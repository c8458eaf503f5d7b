// The effect list of the weapon-modification screens: one line per effect kind of a modified
// weapon, in two columns under the weapon's performance bars, written into the working picture
// of the screen that shows the technology grid.
#pragma once

#include <string>
#include <vector>

#include "platform/win/win_types.h"

// One line of the list.
struct ModificationEffectLine {
  int kind = 0;
  int weapon = 0;
  int line = 0;        // 0 to 6, counted since the last call with first set
  int x = 0, y = 0;    // its place in the screen's picture, 142 x 13 pixels
  std::string text;    // the label with its sum ("射程 +2", "価格 -10%"), the label alone for a
                       // granted ability (1000 or 30000)
  bool drawn = false;  // a sum of 0 takes its line but writes nothing
};

// Writes the line of effect `kind` of the modified weapon: the line after those listed since the
// last call with `first` set (1 starts a new list), at most seven. A kind listed already, a kind
// above 40 and a kind past the seventh line take no line and answer 0; a kind without a label
// (0, 1, 4, 26 to 33) takes none and answers 1; a kind that takes its line answers 0.
int DescribeModificationEffect(win::Hwnd window, int kind, int weapon, int first);
// The label of an effect kind, or null for a kind without one.
const char* ModificationEffectLabel(int kind);
