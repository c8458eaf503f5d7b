// The effect list of the weapon-modification screen: one line per effect kind of a modified
// weapon, in two columns under the weapon's picture.
#pragma once

#include <string>
#include <vector>

#include "platform/win/win_types.h"

// One line of the list as the screen writes it.
struct ModificationEffectLine {
  int kind = 0;
  int weapon = 0;
  int line = 0;        // 0 to 6, counted since the last call with first set
  int x = 0, y = 0;    // its place in the screen's picture, 142 x 13 pixels
  std::string value;   // the sum with its sign ("%" for price and missile defence), empty for
                       // an ability (1000 or 30000)
  bool drawn = false;  // a sum of 0 takes its line but writes nothing
};

// Writes the line of effect `kind` of the modified weapon into the screen's picture: the line
// after those listed since the last call with `first` set (1 starts a new list), at most seven;
// a kind listed already, and a kind without a label (0, 1, 4, 26 to 33), takes no line. 1 when
// a line was taken.
int DescribeModificationEffect(win::Hwnd window, int kind, int weapon, int first);

// Stand-in record until the screen lands: the lines of the current list.
const std::vector<ModificationEffectLine>& GetModificationEffectLines();
