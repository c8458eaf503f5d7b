// The detail pages that the windows of several areas open from a portrait or a troop: the
// commander detail of the headquarters. The page is a screen of the campaign, which stands above
// the information windows, the map's dialogs and the face tiles that open it; they open it
// through this table, which the shell fills in when the frame is made. Before that nothing opens
// and every entry answers 0.
#pragma once

#include "platform/win/win_types.h"

struct DetailScreens {
  // The modal commander detail of the corps listing the country's troops (7: the stored army):
  // refused with a message while one is open (0), else 1.
  int (*ShowCommanderDetailForCountry)(win::Hwnd owner, int corps, int country);
  // The same listing the troops of country 1 while an operation runs, else those of the stored
  // army.
  int (*ShowCommanderDetail)(win::Hwnd owner, int corps);
};

// The table (entries are never null).
const DetailScreens& GetDetailScreens();
// Takes the entries (a null entry keeps its default).
void SetDetailScreens(const DetailScreens& screens);
