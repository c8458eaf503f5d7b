// What the information windows ask of the parts of the game above them: of the map, the marks
// of the troop being ordered shown again (after a window changed its mode or its multi-attack),
// a text typed into the comment window, a troop selected from the unit list and the announcement
// of a capture; of the campaign, the briefing of the map in play (the strategy window's button),
// the troops produced from the weapon detail's panel and the re-equipment it confirms, and the
// screens the launchers run: the system menu, and the production, modification and top-menu
// screens of the developer test frame.
//
// A seam (core/seam.h): the shell installs the table when the frame is made, as it does the
// rules' presentation. Before that every entry does nothing: nothing is shown or selected,
// nothing is produced, and a screen asked for ends at once with 0, as if it had been left.
#pragma once

#include <cstdint>

#include "core/seam.h"
#include "platform/win/dialog.h"
#include "platform/win/win_types.h"

// The dialog procedure of a screen that is not there: its dialog ends as it opens, with 0.
inline intptr_t ScreenNotThere(win::Hwnd dialog, win::Msg msg, win::WParam, win::LParam) {
  if (msg != win::WM_INITDIALOG) return 0;
  win::EndDialog(dialog, 0);
  return 1;
}

struct InfoUpperCalls {
  // The map.
  // The movement range and marks of the troop being ordered drawn again (nothing without one).
  void (*ShowSelectedRange)() = [] {};
  // The text typed into the comment window beside the map (null empties it).
  void (*ShowCommentText)(const char* text) = [](const char*) {};
  // The troop selected on the map as if the player had clicked it, the view centred on it.
  void (*SelectTroop)(uint16_t troop) = [](uint16_t) {};
  // The announcement box of the country's capture of the building over the owner; 1 when it has
  // closed.
  int (*ShowOccupation)(win::Hwnd owner, int country, int building) = [](win::Hwnd, int, int) {
    return 0;
  };

  // The campaign.
  // The briefing of the map in play, over the owner.
  void (*ShowMapBriefing)(win::Hwnd owner) = [](win::Hwnd) {};
  // The production of `count` troops of the weapon the production panel shows: 1 when bought.
  int (*ProduceTroops)(int count) = [](int) { return 0; };
  // The re-equipment the weapon detail dialog confirms.
  void (*ExecuteReequip)() = [] {};
  // The dialog procedures of the system menu and of the headquarters screens the test frame runs.
  win::DlgProc SystemMenuProc = ScreenNotThere;
  win::DlgProc ProductionProc = ScreenNotThere;
  win::DlgProc ModificationProc = ScreenNotThere;
  win::DlgProc TopMenuProc = ScreenNotThere;
};

// The table in force (its entries are never null).
inline const InfoUpperCalls& GetInfoUpperCalls() { return SeamCalls<InfoUpperCalls>(); }
