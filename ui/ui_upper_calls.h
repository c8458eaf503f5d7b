// What the common helpers ask of the windows above them: the unit tiles open the troop or the
// weapon detail dialog of the information windows, and the modification screen's chart has the
// effect list of the modified weapon written into the headquarters' technology grid.
//
// The shell fills in this table when the frame is made. Before that a pressed tile opens
// nothing and the chart lists no effect.
#pragma once

#include "platform/win/win_types.h"

struct UiUpperCalls {
  // The detail dialog of the troop, or of the weapon, run modally over the owner.
  void (*OpenTroopDetails)(win::Hwnd owner, int troop);
  void (*OpenWeaponDetails)(win::Hwnd owner, int weapon);
  // Writes the line of effect `kind` of the modified weapon into the effect list shown by the
  // window (`first` 1 starts a new list).
  void (*DescribeModificationEffect)(win::Hwnd window, int kind, int weapon, int first);
};

// The table (entries are never null).
const UiUpperCalls& GetUiUpperCalls();
// Takes the entries (a null entry keeps its default).
void SetUiUpperCalls(const UiUpperCalls& calls);
