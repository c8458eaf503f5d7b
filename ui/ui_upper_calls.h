// What the common helpers and the windows of several areas ask of the screens above them: the
// unit tiles open the troop or the weapon detail dialog of the information windows; the
// modification screen's chart has the effect list of the modified weapon written into the
// headquarters' technology grid; and the information windows, the map's dialogs and the face
// tiles open the commander detail of the headquarters from a portrait or a troop.
//
// A seam (core/seam.h): the shell installs the table when the frame is made. Before that a
// pressed tile opens nothing, the chart lists no effect and no commander detail opens (0).
#pragma once

#include "core/seam.h"
#include "platform/win/win_types.h"

struct UiUpperCalls {
  // The detail dialog of the troop, or of the weapon, run modally over the owner.
  void (*OpenTroopDetails)(win::Hwnd owner, int troop) = [](win::Hwnd, int) {};
  void (*OpenWeaponDetails)(win::Hwnd owner, int weapon) = [](win::Hwnd, int) {};
  // Writes the line of effect `kind` of the modified weapon into the effect list shown by the
  // window (`first` 1 starts a new list).
  void (*DescribeModificationEffect)(win::Hwnd window, int kind, int weapon,
                                     int first) = [](win::Hwnd, int, int, int) {};
  // The modal commander detail of the corps listing the country's troops (7: the stored army):
  // refused with a message while one is open (0), else 1.
  int (*ShowCommanderDetailForCountry)(win::Hwnd owner, int corps,
                                       int country) = [](win::Hwnd, int, int) { return 0; };
  // The same listing the troops of country 1 while an operation runs, else those of the stored
  // army.
  int (*ShowCommanderDetail)(win::Hwnd owner, int corps) = [](win::Hwnd, int) { return 0; };
};

// The table in force (its entries are never null).
inline const UiUpperCalls& GetUiUpperCalls() { return SeamCalls<UiUpperCalls>(); }
